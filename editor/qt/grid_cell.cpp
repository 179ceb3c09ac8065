#include "editor/qt/grid_cell.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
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

// Half of a character that takes two: what a cut at a fixed length can leave.
bool hasHalfCharacter(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate())) return true;
  }
  return false;
}

// The one rule for what the user brings in: of a text with line breaks the first line, as a
// cell holds one line, and of that no more than `room` characters, never half of one.
QString fitting(QStringView came, qsizetype room) {
  const qsizetype lineBreak = lineBreakIn(came);
  QStringView fits = came.left(lineBreak < 0 ? came.size() : lineBreak).left(std::max<qsizetype>(room, 0));
  if (!fits.isEmpty() && fits.back().isHighSurrogate()) fits.chop(1);
  return fits.toString();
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

// The typing limit is also the line edit's own maximum length, which cuts what comes in from
// its end on every road and keeps that one step of the undo history. A longer text of the
// program's raises it to the text's length; then `admit` keeps the limit for what comes in.
void GridCell::setTypingLimit(int limit) {
  typingLimit_ = limit;
  setMaxLength(std::max(limit, static_cast<int>(text().size())));
}

void GridCell::setText(const QString& text) {
  const QScopedValueRollback setting(settingText_, true);
  arrival_.reset();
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

QValidator::State GridCell::admit(const QString& text, int cursor) {
  if (text == textBefore_) return QValidator::Acceptable;
  // The program's texts and the undo history's are let through as they are.
  const QValidator::State state = settingText_ || goingBack_ ? QValidator::Acceptable : judge(text);
  if (state == QValidator::Acceptable) {
    // The change stands: another one in the same event starts from it.
    textBefore_ = text;
    cursorBefore_ = cursor;
    selectionStartBefore_ = -1;
    selectionLengthBefore_ = 0;
  }
  return state;
}

// The line edit has already cut what comes in to its maximum length, which is the limit unless
// the program's text is longer. A change that must be cut further is refused, so that the
// line edit puts the text back as it was, and then made again with the part that fits, as an
// edit of its own that undo can take back.
QValidator::State GridCell::judge(const QString& text) {
  if (text.size() <= typingLimit_ && lineBreakIn(text) < 0 && !hasHalfCharacter(text)) return QValidator::Acceptable;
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
  // Anything else is a deletion, which brings nothing in.
  if (!replaced) return lineBreakIn(text) < 0 ? QValidator::Acceptable : QValidator::Invalid;
  const QStringView came = QStringView(text).mid(start, text.size() - kept);
  if (came.isEmpty()) return QValidator::Acceptable;
  const int room = typingLimit_ - kept;
  if (room <= 0) return QValidator::Invalid;  // nothing fits: refused, the selection stays
  QString fits = fitting(came, room);
  if (fits == came) return QValidator::Acceptable;
  bringInLater({before, start, end, std::move(fits)});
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
  bringIn(arrival.start, arrival.end, arrival.text);
}

// Around each event by which the user can change the text. Others, such as the input method's
// queries, reach the cell while the line edit is in the middle of a change.
bool GridCell::event(QEvent* event) {
  const bool outermost = handling_ == 0 && bringsInput(event->type());
  if (outermost) rememberState();
  ++handling_;
  const bool handled = QLineEdit::event(event);
  --handling_;
  if (outermost) {
    rememberState();
    applyArrival();
  }
  return handled;
}

// An input method's commit is fitted before the line edit takes it, so that the composition
// that comes with it stays. The line edit first removes the selection, then the range the
// commit replaces around the cursor.
void GridCell::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  QString rest = text();
  int cursor = cursorPosition();
  if (hasSelectedText()) {
    cursor = selectionStart();
    rest.remove(cursor, selectionLength());
  }
  const qsizetype restSize = rest.size();
  const int from = static_cast<int>(std::clamp<qsizetype>(cursor + event->replacementStart(), 0, restSize));
  const int to = static_cast<int>(std::clamp<qsizetype>(from + event->replacementLength(), from, restSize));
  const QString fits = fitting(commit, typingLimit_ - (restSize - (to - from)));
  QInputMethodEvent fitted(event->preeditString(), event->attributes());
  if (fits.isEmpty() && !commit.isEmpty()) {
    fitted.setCommitString(QString());  // nothing fits: nothing is replaced either
  } else {
    fitted.setCommitString(fits, event->replacementStart(), event->replacementLength());
  }
  QInputMethodEvent* taken = fits == commit ? event : &fitted;
  replacementStart_ = taken->replacementStart();
  replacementLength_ = taken->replacementLength();
  QLineEdit::inputMethodEvent(taken);
  replacementStart_ = replacementLength_ = 0;
  event->setAccepted(taken->isAccepted());
}

// An undo or a redo goes back to a text that the cell held: the rule does not stand in its way.
void GridCell::goBack(void (QLineEdit::*undoOrRedo)()) {
  const QScopedValueRollback back(goingBack_, true);
  (this->*undoOrRedo)();
}

void GridCell::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  for (QAction* action : menu->actions()) {
    if (disconnect(action, SIGNAL(triggered()), this, SLOT(undo()))) {
      connect(action, &QAction::triggered, this, [this] { goBack(&QLineEdit::undo); });
    } else if (disconnect(action, SIGNAL(triggered()), this, SLOT(redo()))) {
      connect(action, &QAction::triggered, this, [this] { goBack(&QLineEdit::redo); });
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

QRect GridCell::characterRect(int offset) const {
  const QString shown = text();
  if (offset < 0 || offset >= shown.size()) return {};
  // The line edit gives only the caret's place: 5 pixels left of the caret, 9 wider than it.
  const QRect caret = cursorRect();
  const QFontMetrics metrics = fontMetrics();
  const int x = caret.x() + 5 + metrics.horizontalAdvance(shown.left(offset)) -
                metrics.horizontalAdvance(shown.left(cursorPosition()));
  return {x, caret.y(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height() - 1};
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
  const QScopedValueRollback back(goingBack_, event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo));
  QLineEdit::keyPressEvent(event);
}

}  // namespace zor::qt
