#pragma once
// Scripted desktop services: dialogs answer from a queue, every message is recorded.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/services.h"

namespace zor::testing {

struct Message {
  std::string text;
  int buttons;
  std::string title;
  friend bool operator==(const Message&, const Message&) = default;
};

struct DialogCall {
  bool save;
  std::string filter;
  std::string title;
  std::string fileName;  // offered at first
};

class FakeServices : public Services {
 public:
  // Answers of the coming dialogs, in order; nothing stands for Cancel.
  std::deque<std::optional<std::string>> dialogAnswers;
  // Answers of the coming message boxes; when empty a box is answered OK (or No).
  std::deque<int> messageAnswers;

  std::vector<Message> messages;
  std::vector<DialogCall> dialogs;
  std::vector<int> widths;
  std::vector<bool> onTop;
  int endProgramCalls = 0;
  // Runs while each dialog or message box is "on screen".
  std::function<void()> whileShown;

  int messageBox(const std::string& text, int buttons, const std::string& title) override {
    messages.push_back({text, buttons, title});
    if (whileShown) whileShown();
    if (!messageAnswers.empty()) {
      const int answer = messageAnswers.front();
      messageAnswers.pop_front();
      return answer;
    }
    return buttons == kYesNoQuestionDefaultNo ? kAnswerNo : kAnswerOk;
  }
  std::optional<std::string> openFileDialog(const std::string& filter, const std::string& title,
                                            const std::string& fileName) override {
    return answer({false, filter, title, fileName});
  }
  std::optional<std::string> saveFileDialog(const std::string& filter, const std::string& title,
                                            const std::string& fileName) override {
    return answer({true, filter, title, fileName});
  }
  void setOuterWidthTwips(int twips) override { widths.push_back(twips); }
  void setStaysOnTop(bool top) override { onTop.push_back(top); }
  void endProgram() override { ++endProgramCalls; }

 private:
  std::optional<std::string> answer(DialogCall call) {
    dialogs.push_back(std::move(call));
    if (whileShown) whileShown();
    if (dialogAnswers.empty()) return std::nullopt;
    auto chosen = dialogAnswers.front();
    dialogAnswers.pop_front();
    return chosen;
  }
};

}  // namespace zor::testing
