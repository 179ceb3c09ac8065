#include "editor/qt/grid_cell.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

#include "editor/qt/grid_cell_accessible.h"
#include "editor/qt/typed_key.h"

namespace zor::qt {
namespace {

// The menu bar, a popup or another window takes the keyboard for a while and gives it back:
// that is not a new focus.
bool givesFocusBack(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

qsizetype lineBreakIn(QStringView text) {
  const auto at = std::find_if(text.cbegin(), text.cend(),
                               [](QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); });
  return at == text.cend() ? -1 : at - text.cbegin();
}

bool bringsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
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
  static const bool accessible = [] {
    QAccessible::installFactory(&GridCellAccessible::create);
    return true;
  }();
  Q_UNUSED(accessible);
}

// The typing limit is the line edit's own maximum length, which cuts what comes in from its
// end on every road. A longer text of the program's raises it to the text's length; then
// `admit` keeps the limit for what comes in.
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
  rememberState();
}

void GridCell::setProgramText(const QString& text) {
  setText(text);
  setCursorPosition(0);
  cursorBefore_ = 0;
}

void GridCell::bringIn(int start, int end, const QString& text) {
  const int size = static_cast<int>(this->text().size());
  start = std::clamp(start, 0, size);
  end = std::clamp(end, start, size);
  if (end > start) {
    setSelection(start, end - start);
  } else {
    setCursorPosition(start);
  }
  rememberState();
  ++handling_;
  insert(text);
  --handling_;
  rememberState();
  applyArrival();
}

// Taken before and after each event by which the user can change the text, after the
// program's text and before assistive technology's edits: the line edit tells of a change
// before it asks the validator about it, so its signals come too late.
void GridCell::rememberState() {
  textBefore_ = text();
  cursorBefore_ = cursorPosition();
  selectionStartBefore_ = selectionStart();
  selectionLengthBefore_ = selectionLength();
}

// The rule for what the user brings in. What does not fit under the limit is dropped from its
// end, and a cell holds one line: of a pasted text it keeps the first. The line edit has
// already cut what comes in to its maximum length, which is the limit unless the program's
// text is longer; a change that must be cut further is refused, so that the line edit puts
// the text back as it was, and then made again with the part that fits, as an edit of its own
// that can be undone.
QValidator::State GridCell::admit(const QString& text, int cursor) {
  if (settingText_ || text == textBefore_) return QValidator::Acceptable;
  const QValidator::State state = judge(text);
  if (state == QValidator::Acceptable) {
    // The change stands: the next one in the same event starts from it.
    textBefore_ = text;
    cursorBefore_ = cursor;
    selectionStartBefore_ = -1;
    selectionLengthBefore_ = 0;
  }
  return state;
}

QValidator::State GridCell::judge(const QString& text) {
  if (text.size() <= typingLimit_ && lineBreakIn(text) < 0) return QValidator::Acceptable;
  const QString& before = textBefore_;
  const int size = static_cast<int>(before.size());
  // The range of the text before that the change replaces: the selection, the range an input
  // method names around the cursor, or none, at the cursor.
  int start = cursorBefore_;
  int end = cursorBefore_;
  if (selectionLengthBefore_ > 0) {
    start = selectionStartBefore_;
    end = start + selectionLengthBefore_;
  } else if (replacementStart_ != 0 || replacementLength_ != 0) {
    start = std::clamp(cursorBefore_ + replacementStart_, 0, size);
    end = std::clamp(start + replacementLength_, start, size);
  }
  const int kept = size - (end - start);
  const bool replaced = text.size() >= kept && text.startsWith(QStringView(before).left(start)) &&
                        text.endsWith(QStringView(before).mid(end));
  // Anything else is a deletion, or an undo or a redo, which go back to texts the cell held.
  if (!replaced) return lineBreakIn(text) < 0 ? QValidator::Acceptable : QValidator::Invalid;
  const QString came = text.mid(start, text.size() - kept);
  if (came.isEmpty()) return QValidator::Acceptable;
  const int room = typingLimit_ - kept;
  if (room <= 0) return QValidator::Invalid;  // nothing fits: refused, the selection stays
  QString fits = came.left(lineBreakIn(came) < 0 ? came.size() : lineBreakIn(came));
  fits.truncate(room);
  if (fits == came) return QValidator::Acceptable;
  bringInLater({before, start, end, fits});
  return QValidator::Invalid;
}

// At the end of the event that brought it, or, after a menu's Paste, at the next turn of the
// event loop.
void GridCell::bringInLater(Arrival arrival) {
  arrival_ = std::move(arrival);
  if (handling_ == 0) QMetaObject::invokeMethod(this, &GridCell::applyArrival, Qt::QueuedConnection);
}

void GridCell::applyArrival() {
  if (!arrival_) return;
  const Arrival arrival = *std::exchange(arrival_, std::nullopt);
  if (text() != arrival.before) return;  // changed in between: the moment has passed
  if (arrival.end > arrival.start) {
    setSelection(arrival.start, arrival.end - arrival.start);
  } else {
    setCursorPosition(arrival.start);
  }
  rememberState();
  insert(arrival.text);
}

// Once the user has shortened a text longer than the limit, the line edit's maximum length
// comes down with it. Setting it sets the text anew, which ends an input method's composition
// and the undo history, so it waits for the end of a composition.
void GridCell::followShortenedText() {
  const int length = std::max(typingLimit_, static_cast<int>(text().size()));
  if (settingText_ || composing_ || length >= maxLength()) return;
  const QScopedValueRollback setting(settingText_, true);
  const int cursor = cursorPosition();
  const int start = selectionStart();
  const int selected = selectionLength();
  setMaxLength(length);  // the caret goes to the end, the selection away
  if (start < 0) {
    setCursorPosition(cursor);
  } else if (cursor == start) {
    setSelection(start + selected, -selected);
  } else {
    setSelection(start, selected);
  }
}

// Around each event by which the user can change the text. Others, such as the input method's
// queries, reach the cell while the line edit is in the middle of a change.
bool GridCell::event(QEvent* event) {
  const bool outermost = handling_ == 0 && bringsInput(event->type());
  if (outermost) {
    followShortenedText();
    rememberState();
  }
  ++handling_;
  const bool handled = QLineEdit::event(event);
  --handling_;
  if (outermost) {
    rememberState();
    applyArrival();
    followShortenedText();
  }
  return handled;
}

void GridCell::inputMethodEvent(QInputMethodEvent* event) {
  replacementStart_ = event->replacementStart();
  replacementLength_ = event->replacementLength();
  QLineEdit::inputMethodEvent(event);
  replacementStart_ = replacementLength_ = 0;
  composing_ = !event->preeditString().isEmpty();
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
  // The line edit would insert the text of Alt+O or logo+X, a shortcut that no menu took.
  const QString text = event->text();
  if (!text.isEmpty() && text.at(0).category() != QChar::Other_Control && typedText(*event).isEmpty()) {
    event->ignore();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace zor::qt
