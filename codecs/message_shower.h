#pragma once
// The one way a converter may talk to the user: a modal message box.

#include <string>

namespace zor {

// Buttons codes of a message box.
inline constexpr int kOkOnly = 0;
inline constexpr int kOkCritical = 16;
inline constexpr int kYesNoQuestionDefaultNo = 292;
// Answers.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

class MessageShower {
 public:
  virtual ~MessageShower() = default;
  // Shows a modal box with `text`, the buttons of `buttons` and `title`;
  // returns the answer (kAnswerOk, kAnswerYes or kAnswerNo).
  virtual int messageBox(const std::string& text, int buttons, const std::string& title) = 0;
};

}  // namespace zor
