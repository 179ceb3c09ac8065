#include "editor/qt/grid_cell.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <algorithm>

#include "editor/qt/typed_key.h"

namespace zor::qt {
namespace {

// The menu bar, a popup or another window takes the keyboard for a while and gives it back:
// that is not a new focus.
bool givesFocusBack(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

qsizetype lineBreakIn(const QString& text) {
  const auto at = std::find_if(text.cbegin(), text.cend(),
                               [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
  return at == text.cend() ? -1 : at - text.cbegin();
}

// A cell holds one line. Only a paste brings line breaks, inside the pasted part, which ends
// at the cursor: of that part the first line is kept.
void keepFirstLine(QString& text, int& cursor) {
  for (qsizetype cut = lineBreakIn(text); cut >= 0; cut = lineBreakIn(text)) {
    text.remove(cut, (cut < cursor ? cursor : text.size()) - cut);
    cursor = static_cast<int>(std::min<qsizetype>(cut, cursor));
  }
}

// `after` is `before` with one run of characters taken out, or the same.
bool isShortened(const QString& before, const QString& after) {
  if (after.size() > before.size()) return false;
  qsizetype same = 0;
  while (same < after.size() && after[same] == before[same]) ++same;
  return QStringView(before).mid(same + before.size() - after.size()) == QStringView(after).mid(same);
}

}  // namespace

// Every change of the text passes the line edit's validator, whichever road it came by.
class GridCell::Rule final : public QValidator {
 public:
  explicit Rule(GridCell& cell) : QValidator(&cell), cell_(cell) {}
  State validate(QString& input, int& pos) const override { return cell_.admit(input, pos); }

 private:
  GridCell& cell_;
};

GridCell::GridCell(int column, int row, QWidget* parent)
    : QLineEdit(parent), column_(column), row_(row) {
  setObjectName(QStringLiteral("Text%1(%2)").arg(column).arg(row));
  setDragEnabled(false);
  setAcceptDrops(false);
  setValidator(new Rule(*this));
}

// The typing limit is the line edit's own maximum length, which cuts what comes in from its
// end on every road. A longer text of the program's raises it to the text's length, and
// `admit` keeps the limit for what comes in there.
void GridCell::setTypingLimit(int limit) {
  typingLimit_ = limit;
  setMaxLength(std::max(limit, static_cast<int>(text().size())));
}

void GridCell::setText(const QString& text) {
  // Setting the text or the length sends the cell events, which must not move the limit.
  const QScopedValueRollback setting(settingText_, true);
  const int length = std::max(typingLimit_, static_cast<int>(text.size()));
  if (length > maxLength()) setMaxLength(length);  // raised before, or the text would be cut
  QLineEdit::setText(text);
  if (length < maxLength()) setMaxLength(length);  // lowered after, or the old text would be
}

void GridCell::setProgramText(const QString& text) {
  setText(text);
  setCursorPosition(0);
}

QValidator::State GridCell::admit(QString& text, int& cursor) const {
  if (settingText_) return QValidator::Acceptable;
  keepFirstLine(text, cursor);
  if (text.size() <= typingLimit_ || isShortened(textBefore_, text)) return QValidator::Acceptable;
  // Typed or pasted over a selection in a text longer than the limit: what comes in gets only
  // the room that the rest of the text leaves under the limit.
  const qsizetype room = typingLimit_ - (textBefore_.size() - selectedBefore_);
  if (room <= 0) return QValidator::Invalid;  // the line edit puts the text back as it was
  const int after = static_cast<int>(text.size()) - cursor;
  text = text.left(typingLimit_ - after) + text.mid(cursor);
  cursor = typingLimit_ - after;
  return QValidator::Acceptable;
}

// Once the user has shortened a text longer than the limit, the limit comes down with it:
// the characters deleted cannot be typed back.
void GridCell::followShortenedText() {
  const int length = std::max(typingLimit_, static_cast<int>(text().size()));
  if (settingText_ || length >= maxLength()) return;
  const QScopedValueRollback setting(settingText_, true);
  const int cursor = cursorPosition();
  const int start = selectionStart();
  const int selected = static_cast<int>(selectedText().size());
  setMaxLength(length);  // sets the text anew: the caret goes to its end, the selection away
  if (start < 0) {
    setCursorPosition(cursor);
  } else if (cursor == start) {
    setSelection(start + selected, -selected);
  } else {
    setSelection(start, selected);
  }
}

bool GridCell::event(QEvent* event) {
  followShortenedText();
  textBefore_ = text();
  selectedBefore_ = selectedText().size();
  const bool handled = QLineEdit::event(event);
  followShortenedText();
  return handled;
}

void GridCell::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (givesFocusBack(reason)) {
    // Told as a popup's return, the line edit keeps its caret and selection and selects nothing.
    QFocusEvent back(QEvent::FocusIn, Qt::PopupFocusReason);
    QLineEdit::focusInEvent(&back);
    return;
  }
  QLineEdit::focusInEvent(event);
  focusedByMouse_ = reason == Qt::MouseFocusReason;
  emit gotFocus(column_, row_);
}

void GridCell::focusOutEvent(QFocusEvent* event) {
  if (givesFocusBack(event->reason())) {
    // Told as a popup's, for the line edit would drop the selection when the menu bar takes over.
    QFocusEvent away(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&away);
    return;
  }
  QLineEdit::focusOutEvent(event);
}

void GridCell::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  // The click that brought the focus must not undo the select-all of the focus handler.
  if (focusedByMouse_) {
    focusedByMouse_ = false;
    emit gotFocus(column_, row_);
  }
}

void GridCell::keyPressEvent(QKeyEvent* event) {
  // The line edit would insert the letter of Alt+O or logo+X, a shortcut that no menu took.
  const QString text = event->text();
  if (!text.isEmpty() && text.at(0).isPrint() && typedText(*event).isEmpty()) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace zor::qt
