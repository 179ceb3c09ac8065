#pragma once
// A MessageShower that answers OK and remembers every box it was asked to show.

#include <string>
#include <vector>

#include "codecs/message_shower.h"

namespace zor::testing {

struct ShownMessage {
  std::string text;
  int buttons;
  std::string title;
  friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

class RecordingShower : public MessageShower {
 public:
  int messageBox(const std::string& text, int buttons, const std::string& title) override {
    shown.push_back({text, buttons, title});
    return kAnswerOk;
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (const ShownMessage& m : shown) all.push_back(m.text);
    return all;
  }

  std::vector<ShownMessage> shown;
};

}  // namespace zor::testing
