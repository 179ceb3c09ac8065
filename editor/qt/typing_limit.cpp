#include "editor/qt/typing_limit.h"

#include <algorithm>

#include "editor/core/line_breaks.h"

namespace zor::qt {
namespace {

qsizetype commonStart(QStringView a, QStringView b) {
  return std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
}

qsizetype commonEnd(QStringView a, QStringView b) {
  return std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin();
}

// What fits of a text that came in: its first line, and of that no more than `room` UTF-16 code
// units, never half of a character.
QString fitting(QStringView came, qsizetype room) {
  const auto lineBreak = std::find_if(came.begin(), came.end(), [](QChar c) { return isLineBreak(c.unicode()); });
  QStringView fits = came.first(lineBreak - came.begin()).left(std::max<qsizetype>(room, 0));
  if (!fits.isEmpty() && fits.back().isHighSurrogate()) fits.chop(1);
  return fits.toString();
}

}  // namespace

TypingVerdict judgeChange(QStringView before, QStringView after, int cursor, int limit) {
  if (after == before) return {};
  QStringView tail = after.sliced(std::clamp<qsizetype>(cursor, 0, after.size()));
  // Should the text before not end with what follows the cursor, the cursor was put elsewhere
  // after the change (an input method may do so): then the two texts' common end is kept.
  if (!before.endsWith(tail)) tail = after.last(commonEnd(before, after));
  const qsizetype cameEnd = after.size() - tail.size();
  const qsizetype head = std::min({commonStart(before, after), before.size() - tail.size(), cameEnd});
  const QStringView came = after.sliced(head, cameEnd - head);
  if (came.isEmpty()) return {};  // a deletion brings nothing in
  QString fits = fitting(came, limit - (head + tail.size()));
  if (fits.size() == came.size()) return {};
  if (fits.isEmpty()) return {TypingVerdict::Refused, 0, 0, {}};
  return {TypingVerdict::Cut, static_cast<int>(head), static_cast<int>(before.size() - tail.size()), std::move(fits)};
}

}  // namespace zor::qt
