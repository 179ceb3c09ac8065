#include "editor/qt/grid_cell.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

#include "editor/qt/grid_cell_accessible.h"
#include "editor/qt/typed_key.h"
#include "editor/qt/typing_limit.h"

namespace zor::qt {
namespace {

// The menu bar, a popup or another window takes the keyboard for a while and gives it back:
// that is not a new focus.
bool givesFocusBack(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

// A window manager makes the window active on a button's press and then lets the press through:
// a press this soon after the window gave a cell the keyboard back is the click that did it.
constexpr qint64 kActivatingClickMs = 250;

// Ctrl+Y redoes besides the platform's own keys (Ctrl+Shift+Z here): the players come from the
// platform that the game's tools were written for.
bool redoes(const QKeyEvent& key) {
  return key.matches(QKeySequence::Redo) || key.keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

// The events by which the user brings text in. A cut that such an event brought is made again
// at its end; others, such as an input method's queries, can reach the cell in the middle of a
// change.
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
  State validate(QString& input, int&) const override { return cell_.admit(input); }

 private:
  GridCell& cell_;
};

GridCell::GridCell(int column, int row, QWidget* parent)
    : QLineEdit(parent), column_(column), row_(row) {
  setObjectName(QStringLiteral("Text%1(%2)").arg(column).arg(row));
  setDragEnabled(false);
  setAcceptDrops(false);
  setValidator(new Rule(*this));
  // The line edit tells of every change that stands, its own, the program's, an undo's, and of
  // none that it puts back. It tells of the caret and the selection after every edit, click and
  // selection, and of neither before it asks its validator about the next change.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
  auto noteSelection = [this] {
    const int caret = cursorPosition();
    selection_ = hasSelectedText() ? Selection{selectionStart(), selectionEnd()} : Selection{caret, caret};
  };
  connect(this, &QLineEdit::cursorPositionChanged, this, noteSelection);
  // A change the line edit puts back tells of the selection it puts back too: that selection
  // is still the focus's.
  connect(this, &QLineEdit::selectionChanged, this, [this, noteSelection] {
    noteSelection();
    if (selection_ != focusSelection_) selectedByFocus_ = false;
  });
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
}

void GridCell::setProgramText(const QString& text) {
  setText(text);
  setCursorPosition(0);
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
  insert(text);
  applyArrival();
}

// The program's texts and the undo history's are let through as they are. A change that must
// be cut is refused, so that the line edit puts the text back as it was, and then made again
// with the part that fits, as one edit that undo can take back: a validator that changed the
// text itself would clear the undo history.
QValidator::State GridCell::admit(const QString& text) {
  if (settingText_ || goingBack_ || judged_) return QValidator::Acceptable;
  // The line edit also asks about its text as it stands (on Enter, on leaving the cell), its
  // selection still there; a change has always taken the selection away before it asks.
  if (text == accepted_ && hasSelectedText()) return QValidator::Acceptable;
  TypingVerdict verdict = judgeChange(accepted_, selection_, text, typingLimit_);
  switch (verdict.kind) {
    case TypingVerdict::Stands:
      return QValidator::Acceptable;
    case TypingVerdict::Refused:
      return QValidator::Invalid;
    case TypingVerdict::Cut:
      bringInLater({accepted_, verdict.start, verdict.end, std::move(verdict.fits)});
      return QValidator::Invalid;
  }
  return QValidator::Invalid;
}

// At the end of the event that brought it, or, for a change that came by no event of the
// cell's own (the context menu's Paste), at the next turn of the event loop.
void GridCell::bringInLater(Arrival arrival) {
  arrival_ = std::move(arrival);
  QMetaObject::invokeMethod(this, &GridCell::applyArrival, Qt::QueuedConnection);
}

void GridCell::applyArrival() {
  if (!arrival_) return;
  const Arrival arrival = *std::exchange(arrival_, std::nullopt);
  if (text() != arrival.before) return;  // changed in between: the moment has passed
  bringIn(arrival.start, arrival.end, arrival.text);
}

bool GridCell::event(QEvent* event) {
  // Ctrl+Y is the cell's, as the platform's own redo keys are, before any shortcut.
  if (event->type() == QEvent::ShortcutOverride && redoes(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  const bool handled = QLineEdit::event(event);
  if (arrival_ && bringsInput(event->type())) applyArrival();
  return handled;
}

// An input method's commit is fitted before the line edit takes it, so that the composition
// that comes with it stays; the line edit tells of the caret before it asks its validator about
// a commit. The line edit removes the selection, a deletion, which stands; then it puts the
// commit in place of the range that the commit names around the caret.
void GridCell::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  QString rest = text();
  int caret = cursorPosition();
  if (hasSelectedText()) {
    caret = selectionStart();
    rest.remove(caret, selectionLength());
  }
  const qsizetype size = rest.size();
  const int from = static_cast<int>(std::clamp<qsizetype>(caret + event->replacementStart(), 0, size));
  const int to = static_cast<int>(std::clamp<qsizetype>(from + event->replacementLength(), from, size));
  const TypingVerdict verdict = judgeChange(rest, {from, to}, rest.left(from) + commit + rest.sliced(to), typingLimit_);
  QInputMethodEvent fitted(event->preeditString(), event->attributes());
  if (verdict.kind == TypingVerdict::Refused) {
    fitted.setCommitString(QString());  // nothing fits: nothing is replaced either
  } else {
    fitted.setCommitString(verdict.kind == TypingVerdict::Cut ? verdict.fits : commit, event->replacementStart(),
                           event->replacementLength());
  }
  QInputMethodEvent* taken = verdict.kind == TypingVerdict::Stands ? event : &fitted;
  const QScopedValueRollback judged(judged_, true);
  QLineEdit::inputMethodEvent(taken);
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
    if (reason == Qt::ActiveWindowFocusReason) activated_.start();
    return;
  }
  QLineEdit::focusInEvent(event);
  focusedByMouse_ = reason == Qt::MouseFocusReason;
  tellFocus();
}

// The focus handler selects the whole text: the first key replaces it, but the window system's
// primary selection keeps what the user selected last, here or in another program.
void GridCell::tellFocus() {
  emit gotFocus(column_, row_);
  selectedByFocus_ = hasSelectedText();
  focusSelection_ = selection_;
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

// The click that brings the focus selects the whole text, as the focus handler does, and the
// press must not put the caret in its place: a click from another cell, and a click that makes
// the window active, whether it comes before the window is active (with no window manager) or
// just after (a window manager activates the window on the press). The middle button pastes
// where it is pressed, whether or not it brought the focus.
void GridCell::mousePressEvent(QMouseEvent* event) {
  const bool focusing = focusedByMouse_ || !isActiveWindow() ||
                        (activated_.isValid() && activated_.elapsed() < kActivatingClickMs);
  focusedByMouse_ = false;
  activated_.invalidate();
  pressedAt_ = event->position().toPoint();
  QLineEdit::mousePressEvent(event);
  if (focusing && event->button() != Qt::MiddleButton) tellFocus();
}

// The line edit would put the focus's select-all into the primary selection when the button is
// let go; a selection dragged with the mouse goes there as ever.
// A focusing click whose pointer wobbles a little is still a click, and keeps the select-all;
// a drag selects from where the button went down.
void GridCell::mouseMoveEvent(QMouseEvent* event) {
  if (selectedByFocus_ && (event->buttons() & Qt::LeftButton)) {
    if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) {
      event->accept();
      return;
    }
    setCursorPosition(cursorPositionAt(pressedAt_));
  }
  QLineEdit::mouseMoveEvent(event);
}

void GridCell::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && selectedByFocus_) {
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void GridCell::keyPressEvent(QKeyEvent* event) {
  // The line edit would insert the text of Alt+O or logo+X, a shortcut that no menu took.
  const QString text = event->text();
  if (!text.isEmpty() && text.at(0).category() != QChar::Other_Control && typedText(*event).isEmpty()) {
    event->ignore();
    return;
  }
  if (event->matches(QKeySequence::Undo) || redoes(*event)) {
    goBack(redoes(*event) ? &QLineEdit::redo : &QLineEdit::undo);
    event->accept();
    return;
  }
  // After the keys it knows, the line edit puts the selection into the primary selection: a copy,
  // or a paste of which nothing fits, would leave the focus's select-all there.
  if (selectedByFocus_ && event->matches(QKeySequence::Copy)) {
    copy();
    event->accept();
    return;
  }
  if (selectedByFocus_ && event->matches(QKeySequence::Paste) &&
      event->keyCombination() != QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Insert)) {
    paste();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace zor::qt
