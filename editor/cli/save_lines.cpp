/*
 * Turns a save's message boxes into console lines. The exact success text becomes one keyed line,
 * which is printed, held or replaced by the dry-run text. Any other text goes to standard error
 * line by line and marks that the save said more.
 */
#include "editor/cli/save_lines.h"

#include <string_view>

#include "editor/core/team_save.h"

namespace zor::cli {

SaveLines::SaveLines(Console& console, std::string key, Success success)
    : console_(console), key_(std::move(key)), success_(success) {}

int SaveLines::messageBox(const std::string& text, int, const std::string&) {
  if (text == kChangesSaved) {
    const std::string line = key_ + ": " + (success_ == Success::DryRun ? kDryRunSaved : kChangesSaved);
    if (success_ == Success::Hold) {
      held_.push_back(line);
    } else {
      printLine(console_, line);
    }
    // Every box is answered with OK.
    return kAnswerOk;
  }
  saidMore_ = true;
  // A box's blank lines only space it out; every other line keeps the key, for grep.
  std::string_view rest = text;
  // "A\n\nB" gives "KEY: A" and "KEY: B"; for "A\n" the loop ends after "KEY: A" because nothing
  // is left.
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    if (!line.empty()) {
      const std::string shown = key_ + ": " + std::string(line) + "\n";
      std::fwrite(shown.data(), 1, shown.size(), console_.err);
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return kAnswerOk;
}

}  // namespace zor::cli
