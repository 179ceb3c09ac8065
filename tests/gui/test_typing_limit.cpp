// The typing limit's rule, from the text a cell held, the selection it replaced and the text
// after a change.
#include <gtest/gtest.h>

#include <QString>

#include "editor/core/line_breaks.h"
#include "editor/qt/typing_limit.h"
#include "tests/gui/support/qstring_printer.h"

namespace zor::testing {
namespace {

using qt::judgeChange;
using qt::Selection;
using qt::TypingVerdict;

const QString kEmoji = QString::fromUcs4(U"\U0001F600");  // two UTF-16 code units
const QString kHighHalf = kEmoji.left(1);

// The text that a cell holds after the verdict.
QString outcome(const TypingVerdict& verdict, const QString& before, const QString& after) {
  switch (verdict.kind) {
    case TypingVerdict::Stands: return after;
    case TypingVerdict::Refused: return before;
    case TypingVerdict::Cut: return before.left(verdict.start) + verdict.fits + before.mid(verdict.end);
  }
  return {};
}

TEST(TypingLimit, AChangeIsJudgedByWhatItReplaced) {
  const struct {
    const char* what;
    QString before;
    Selection selected;  // as it stood right before the change
    QString after;
    int limit;
    TypingVerdict::Kind kind;
    QString kept;
  } cases[] = {
      {"unchanged", "ABC", {1, 1}, "ABC", 2, TypingVerdict::Stands, "ABC"},
      {"a letter typed with room", "AB", {2, 2}, "ABC", 10, TypingVerdict::Stands, "ABC"},
      {"a letter typed into a full cell", "ABCDEFGHIJ", {10, 10}, "ABCDEFGHIJK", 10, TypingVerdict::Refused,
       "ABCDEFGHIJ"},
      {"a letter typed in the middle of a full cell", "ABCDEFGHIJ", {3, 3}, "ABCXDEFGHIJ", 10, TypingVerdict::Refused,
       "ABCDEFGHIJ"},
      {"a letter typed before the same letter, with room", "AB", {1, 1}, "ABB", 3, TypingVerdict::Stands, "ABB"},
      {"a letter typed before the same letter, full", "ABC", {1, 1}, "ABBC", 3, TypingVerdict::Refused, "ABC"},
      {"a paste before its own repetition, cut to the room", "ABCD", {2, 2}, "ABCDCDCD", 6, TypingVerdict::Cut,
       "ABCDCD"},
      {"a paste cut to the room", "AB", {2, 2}, "ABCDEFGHIJKL", 10, TypingVerdict::Cut, "ABCDEFGHIJ"},
      {"a selection replaced, cut to the room", "ABCDEFGHIJ", {2, 5}, "ABXYZWFGHIJ", 10, TypingVerdict::Cut,
       "ABXYZFGHIJ"},
      {"all of it replaced, cut to the room", "$3205", {0, 5}, "12345", 4, TypingVerdict::Cut, "1234"},
      {"a selection replaced by what has no room", "150", {1, 2}, "170", 2, TypingVerdict::Refused, "150"},
      // The same texts before and after read otherwise with another selection: what it replaced
      // decides, not the letters that came in.
      {"a letter over a selection that starts with it, with no room", "ABCDEFGHIJKLMNOP", {2, 8}, "ABCIJKLMNOP", 10,
       TypingVerdict::Refused, "ABCDEFGHIJKLMNOP"},
      {"the same texts after a deletion of the selection", "ABCDEFGHIJKLMNOP", {3, 8}, "ABCIJKLMNOP", 10,
       TypingVerdict::Stands, "ABCIJKLMNOP"},
      {"a pasted line over the selection it starts like", "W.Y", {0, 3}, "W.\n", 10, TypingVerdict::Cut, "W."},
      {"the same line inside a longer text", "ABCDEFGH", {2, 5}, "ABCD\nFGH", 10, TypingVerdict::Cut, "ABCDFGH"},
      {"all of a program text, by what starts like it", "172", {0, 3}, "173", 2, TypingVerdict::Cut, "17"},
      {"all of a program text, by what does not", "172", {0, 3}, "199", 2, TypingVerdict::Cut, "19"},
      // The line edit's own maximum length, raised to the program text's, may cut what came in
      // back to the very text it replaced.
      {"all of a program text, by itself", "172", {0, 3}, "172", 2, TypingVerdict::Cut, "17"},
      {"all of a program text, by all but its last letter", "ABCDEFGHIJKL", {0, 12}, "ABCDEFGHIJK", 10,
       TypingVerdict::Cut, "ABCDEFGHIJ"},
      {"a paste over part of a program text, no room", "ABCDEFGHIJKLMNOP", {4, 10}, "ABCDEFKLMNOP", 10,
       TypingVerdict::Refused, "ABCDEFGHIJKLMNOP"},
      // The program's texts are longer than the limit: what the user keeps of them leaves no room.
      {"a shortened program text, pasted into at its end", "QRSTUVWXYZABCD", {14, 14}, "QRSTUVWXYZABCDQ", 10,
       TypingVerdict::Refused, "QRSTUVWXYZABCD"},
      {"a shortened program text, pasted into at the caret", "QRSTUVWXYZABCD", {4, 4}, "QRSTQUVWXYZABCD", 10,
       TypingVerdict::Refused, "QRSTUVWXYZABCD"},
      {"a shortened throw style", "RS<>", {4, 4}, "RS<>Q", 3, TypingVerdict::Refused, "RS<>"},
      {"all of a program text replaced", "QRSTUVWXYZABCDE", {0, 15}, "12345678901", 10, TypingVerdict::Cut,
       "1234567890"},
      {"part of a program text replaced, cut to the room", "$3205", {1, 5}, "$1234", 4, TypingVerdict::Cut, "$123"},
      // A deletion always stands: Backspace and Delete take characters beside the caret.
      {"a Backspace in a program text", "QRSTUVWXYZABCDE", {15, 15}, "QRSTUVWXYZABCD", 10, TypingVerdict::Stands,
       "QRSTUVWXYZABCD"},
      {"a Delete in a program text", "QRSTUVWXYZABCDE", {3, 3}, "QRSUVWXYZABCDE", 10, TypingVerdict::Stands,
       "QRSUVWXYZABCDE"},
      {"a selection deleted", "QRSTUVWXYZABCDE", {2, 6}, "QRWXYZABCDE", 10, TypingVerdict::Stands, "QRWXYZABCDE"},
      // Characters that take two code units.
      {"an emoji with room", "6", {1, 1}, "6" + kEmoji, 3, TypingVerdict::Stands, "6" + kEmoji},
      {"an emoji over a selection, room for half of it", "65", {1, 2}, "6" + kEmoji, 2, TypingVerdict::Refused, "65"},
      {"half an emoji, as the line edit's own maximum length leaves it", "65", {1, 2}, "6" + kHighHalf, 2,
       TypingVerdict::Refused, "65"},
      {"an emoji and more, room for the emoji and half the next", "A", {1, 1}, "A" + kEmoji + kEmoji, 4,
       TypingVerdict::Cut, "A" + kEmoji},
      // Only the first line comes in.
      {"a CR LF", "J.", {2, 2}, "J.DOE\r\nX.Y", 10, TypingVerdict::Cut, "J.DOE"},
      {"a line break first", "J.", {2, 2}, "J.\nX.Y", 10, TypingVerdict::Refused, "J."},
      {"a tab is no line break", "J.", {2, 2}, "J.A\tB", 10, TypingVerdict::Stands, "J.A\tB"},
      // A selection that does not tell the change: what the texts have in common at both ends is kept.
      {"a change made elsewhere than at the selection", "ABCD", {0, 0}, "ABXCD", 4, TypingVerdict::Refused, "ABCD"},
      {"a selection beyond the text", "AB", {5, 9}, "ABC", 10, TypingVerdict::Stands, "ABC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TypingVerdict verdict = judgeChange(c.before, c.selected, c.after, c.limit);
    EXPECT_EQ(verdict.kind, c.kind);
    EXPECT_EQ(outcome(verdict, c.before, c.after), c.kept);
  }
}

TEST(TypingLimit, EveryLineBreakEndsTheFirstLine) {
  for (char32_t lineBreak : kLineBreaks) {
    const QString pasted = QStringLiteral("DOE") + QString::fromUcs4(&lineBreak, 1) + QStringLiteral("X.Y");
    SCOPED_TRACE(static_cast<unsigned>(lineBreak));
    const TypingVerdict verdict = judgeChange(QStringLiteral("J."), {2, 2}, QStringLiteral("J.") + pasted, 10);
    EXPECT_EQ(outcome(verdict, QStringLiteral("J."), QStringLiteral("J.") + pasted), QStringLiteral("J.DOE"));
  }
}

}  // namespace
}  // namespace zor::testing
