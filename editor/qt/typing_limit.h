#pragma once
// The typing limit of a grid cell, judged from texts alone: the text the cell held, the text
// after a change, and the cursor after it. Every road that brings text in (typing, input
// methods, pastes of every kind, assistive technology) leaves the cursor right after what it
// inserted. So what follows the cursor is the kept tail of the text before, as much of the text
// before as the new text starts with is its kept head, and what lies between came in. Of that,
// no more than the limit less what is kept stays.
//
// A change that could be read more than one way, such as a letter typed before the same letter,
// is read as keeping the most of the text before: a deletion then never cuts the program's
// longer texts, and for a text within the limit every reading gives the same text.

#include <QString>
#include <QStringView>

namespace zor::qt {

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

// How the change from `before` to `after`, with the cursor at `cursor` afterwards, meets the
// limit of `limit` UTF-16 code units.
TypingVerdict judgeChange(QStringView before, QStringView after, int cursor, int limit);

}  // namespace zor::qt
