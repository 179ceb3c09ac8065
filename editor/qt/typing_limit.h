#pragma once
// The typing limit of a grid cell, as a text box with a maximum length applies it: a change is
// judged by what it replaced, the selection (or the caret) as it stood right before the change,
// with the text before and the text after it. The room is the limit less the characters outside
// the selection; what fits of what came in is its first line, cut to the room. A change of which
// nothing fits is refused whole, and a deletion always stands, so a text of the program's that is
// longer than the limit is never cut.

#include <QString>
#include <QStringView>

namespace zor::qt {

// The characters from `start` to `end` of a text; the caret alone when they are equal.
struct Selection {
  int start = 0;
  int end = 0;
  friend bool operator==(const Selection&, const Selection&) = default;
};

struct TypingVerdict {
  enum Kind {
    Stands,   // all that came in fits, or nothing came in
    Refused,  // nothing of what came in fits: the text before stays, and so does its selection
    Cut,      // part of it fits
  };
  Kind kind = Stands;
  // For a cut: `fits` goes in place of the characters from `start` to `end` of the text before.
  int start = 0;
  int end = 0;
  QString fits;
};

// How the change from `before`, with `replaced` selected, to `after` meets the limit of `limit`
// UTF-16 code units.
TypingVerdict judgeChange(QStringView before, Selection replaced, QStringView after, int limit);

}  // namespace zor::qt
