// The typing limit's rule, from the text a cell held, the text after a change and the cursor
// after it.
#include <gtest/gtest.h>

#include <QString>

#include "editor/core/line_breaks.h"
#include "editor/qt/typing_limit.h"
#include "tests/gui/support/qstring_printer.h"

namespace zor::testing {
namespace {

using qt::judgeChange;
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

TEST(TypingLimit, AChangeIsJudgedFromTheTextsAndTheCursorAlone) {
  const struct {
    const char* what;
    QString before;
    QString after;
    int cursor;
    int limit;
    TypingVerdict::Kind kind;
    QString kept;
  } cases[] = {
      {"unchanged", "ABC", "ABC", 1, 2, TypingVerdict::Stands, "ABC"},
      {"a letter typed with room", "AB", "ABC", 3, 10, TypingVerdict::Stands, "ABC"},
      {"a letter typed into a full cell", "ABCDEFGHIJ", "ABCDEFGHIJK", 11, 10, TypingVerdict::Refused, "ABCDEFGHIJ"},
      {"a letter typed in the middle of a full cell", "ABCDEFGHIJ", "ABCXDEFGHIJ", 4, 10, TypingVerdict::Refused,
       "ABCDEFGHIJ"},
      // Whichever of the two Bs came in, the text is the same.
      {"a letter typed before the same letter, with room", "AB", "ABB", 2, 3, TypingVerdict::Stands, "ABB"},
      {"a letter typed before the same letter, full", "ABC", "ABBC", 2, 3, TypingVerdict::Refused, "ABC"},
      {"a paste before its own repetition, cut to the room", "ABCD", "ABCDCDCD", 6, 6, TypingVerdict::Cut, "ABCDCD"},
      {"a paste cut to the room", "AB", "ABCDEFGHIJKL", 12, 10, TypingVerdict::Cut, "ABCDEFGHIJ"},
      {"a selection replaced, cut to the room", "ABCDEFGHIJ", "ABXYZWFGHIJ", 6, 10, TypingVerdict::Cut, "ABXYZFGHIJ"},
      {"all of it replaced, cut to the room", "$3205", "12345", 5, 4, TypingVerdict::Cut, "1234"},
      {"a selection replaced by what has no room", "150", "170", 2, 2, TypingVerdict::Refused, "150"},
      // The program's texts are longer than the limit: what the user keeps of them leaves no room.
      {"a shortened program text, pasted into at its end", "QRSTUVWXYZABCD", "QRSTUVWXYZABCDQ", 15, 10,
       TypingVerdict::Refused, "QRSTUVWXYZABCD"},
      {"a shortened program text, pasted into at the caret", "QRSTUVWXYZABCD", "QRSTQUVWXYZABCD", 5, 10,
       TypingVerdict::Refused, "QRSTUVWXYZABCD"},
      {"a shortened throw style", "RS<>", "RS<>Q", 5, 3, TypingVerdict::Refused, "RS<>"},
      {"a deletion from a program text", "QRSTUVWXYZABCDE", "QRSTUVWXYZABCD", 14, 10, TypingVerdict::Stands,
       "QRSTUVWXYZABCD"},
      {"all of a program text replaced", "QRSTUVWXYZABCDE", "12345678901", 11, 10, TypingVerdict::Cut, "1234567890"},
      {"part of a program text replaced, cut to the room", "$3205", "$1234", 5, 4, TypingVerdict::Cut, "$123"},
      // Keeping the most of the text before, these read as deletions, as they would after End
      // and Backspace, or a selection and Delete: a deletion never cuts.
      {"all of a program text replaced by all but its last letter", "ABCDEFGHIJKL", "ABCDEFGHIJK", 11, 10,
       TypingVerdict::Stands, "ABCDEFGHIJK"},
      {"part of a program text replaced by its own first letter", "ABCDEFGHIJKLMNOP", "ABCIJKLMNOP", 3, 10,
       TypingVerdict::Stands, "ABCIJKLMNOP"},
      // Characters that take two code units.
      {"an emoji with room", "6", "6" + kEmoji, 3, 3, TypingVerdict::Stands, "6" + kEmoji},
      {"an emoji over a selection, room for half of it", "65", "6" + kEmoji, 3, 2, TypingVerdict::Refused, "65"},
      {"half an emoji, as the line edit's own maximum length leaves it", "65", "6" + kHighHalf, 2, 2,
       TypingVerdict::Refused, "65"},
      {"an emoji and more, room for the emoji and half the next", "A", "A" + kEmoji + kEmoji, 5, 4,
       TypingVerdict::Cut, "A" + kEmoji},
      // Only the first line comes in.
      {"a CR LF", "J.", "J.DOE\r\nX.Y", 10, 10, TypingVerdict::Cut, "J.DOE"},
      {"a line break first", "J.", "J.\nX.Y", 6, 10, TypingVerdict::Refused, "J."},
      {"a tab is no line break", "J.", "J.A\tB", 5, 10, TypingVerdict::Stands, "J.A\tB"},
      // An input method can put the cursor elsewhere after its commit: then the texts' common
      // end is kept.
      {"a commit with the cursor put at the start", "ABCD", "ABXCD", 0, 10, TypingVerdict::Stands, "ABXCD"},
      {"a commit with the cursor put at the start, full", "ABCD", "ABXCD", 0, 4, TypingVerdict::Refused, "ABCD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TypingVerdict verdict = judgeChange(c.before, c.after, c.cursor, c.limit);
    EXPECT_EQ(verdict.kind, c.kind);
    EXPECT_EQ(outcome(verdict, c.before, c.after), c.kept);
  }
}

TEST(TypingLimit, EveryLineBreakEndsTheFirstLine) {
  for (char32_t lineBreak : kLineBreaks) {
    const QString pasted = QStringLiteral("DOE") + QString::fromUcs4(&lineBreak, 1) + QStringLiteral("X.Y");
    SCOPED_TRACE(static_cast<unsigned>(lineBreak));
    const TypingVerdict verdict = judgeChange(QStringLiteral("J."), QStringLiteral("J.") + pasted, 9, 10);
    EXPECT_EQ(outcome(verdict, QStringLiteral("J."), QStringLiteral("J.") + pasted), QStringLiteral("J.DOE"));
  }
}

}  // namespace
}  // namespace zor::testing
