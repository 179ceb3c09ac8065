#pragma once
// A save's message boxes as lines: what the save has to say on standard error, each line
// after the team's key, and its success message on standard output.

#include <string>
#include <vector>

#include "codecs/message_shower.h"
#include "editor/cli/console.h"

namespace zor::cli {

// Said in place of the success message when nothing is written.
inline constexpr const char* kDryRunSaved = "Your changes would be saved (dry run: nothing was written).";

class SaveLines final : public MessageShower {
 public:
  enum class Success {
    Print,  // as soon as it is said
    Hold,   // kept in held() until the written file is in place
    DryRun, // kDryRunSaved in its place
  };
  SaveLines(Console& console, std::string key, Success success);

  int messageBox(const std::string& text, int buttons, const std::string& title) override;

  // Whether the save said anything besides its success.
  bool saidMore() const { return saidMore_; }
  const std::vector<std::string>& held() const { return held_; }

 private:
  Console& console_;
  std::string key_;
  Success success_;
  bool saidMore_ = false;
  std::vector<std::string> held_;
};

}  // namespace zor::cli
