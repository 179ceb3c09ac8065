#include "editor/qt/typing_limit.h"

#include <algorithm>

#include "editor/core/line_breaks.h"

namespace zor::qt {
namespace {

// Whether `after` is `before` with the characters of `replaced` replaced by something.
bool replacedAt(QStringView before, Selection replaced, QStringView after) {
  const QStringView head = before.first(replaced.start);
  const QStringView tail = before.sliced(replaced.end);
  return after.size() >= head.size() + tail.size() && after.startsWith(head) && after.endsWith(tail);
}

// The smallest range of `before` whose replacement gives `after`: for a change made elsewhere
// than at the selection, such as a Backspace or a Delete next to the caret.
Selection smallestChange(QStringView before, QStringView after) {
  const qsizetype head = std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin();
  const qsizetype common =
      std::mismatch(before.rbegin(), before.rend(), after.rbegin(), after.rend()).first - before.rbegin();
  const qsizetype tail = std::min({common, before.size() - head, after.size() - head});
  return {static_cast<int>(head), static_cast<int>(before.size() - tail)};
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

TypingVerdict judgeChange(QStringView before, Selection replaced, QStringView after, int limit) {
  const int size = static_cast<int>(before.size());
  replaced.start = std::clamp(replaced.start, 0, size);
  replaced.end = std::clamp(replaced.end, replaced.start, size);
  if (!replacedAt(before, replaced, after)) replaced = smallestChange(before, after);
  const qsizetype kept = before.size() - (replaced.end - replaced.start);
  const QStringView came = after.sliced(replaced.start, after.size() - kept);
  if (came.isEmpty()) return {};  // a deletion brings nothing in
  QString fits = fitting(came, limit - kept);
  if (fits.size() == came.size()) return {};
  if (fits.isEmpty()) return {TypingVerdict::Refused, 0, 0, {}};
  return {TypingVerdict::Cut, replaced.start, replaced.end, std::move(fits)};
}

}  // namespace zor::qt
