#include "editor/qt/grid_cell.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

namespace zor::qt {
namespace {

// The menu bar, a popup or another window takes the keyboard for a while and gives it back:
// that is not a new focus.
bool givesFocusBack(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
         reason == Qt::MenuBarFocusReason;
}

}  // namespace

GridCell::GridCell(int column, int row, QWidget* parent)
    : QLineEdit(parent), column_(column), row_(row) {
  setObjectName(QStringLiteral("Text%1(%2)").arg(column).arg(row));
  setDragEnabled(false);
  setAcceptDrops(false);
}

int GridCell::room() const {
  return typingLimit_ - static_cast<int>(text().size() - selectedText().size());
}

void GridCell::setProgramText(const QString& text) {
  setText(text);
  setCursorPosition(0);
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
  if (event->matches(QKeySequence::Paste)) {
    pasteWithinLimit();
    return;
  }
  // The line edit inserts the text of every key that is no Ctrl or Ctrl+Shift shortcut:
  // with Alt or AltGr, a layout's own letters, a composed letter.
  const QString typed = event->text();
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool shortcut = modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
  const bool inserts = !typed.isEmpty() && !shortcut && typed.at(0).category() != QChar::Other_Control;
  if (inserts && static_cast<int>(typed.size()) > room()) {
    event->accept();  // the box is full: the key is refused
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void GridCell::inputMethodEvent(QInputMethodEvent* event) {
  // A dead key, a compose sequence or an input method commits its text here.
  const int fits = std::max(0, room() + event->replacementLength());
  if (event->commitString().size() <= fits) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent cut(event->preeditString(), event->attributes());
  cut.setCommitString(event->commitString().left(fits), event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&cut);
}

void GridCell::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection of another program: within the limit too.
  if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
    pasteWithinLimit(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void GridCell::pasteWithinLimit(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  QString pasted = QApplication::clipboard()->text(mode);
  pasted.remove(QLatin1Char('\r'));
  pasted = pasted.section(QLatin1Char('\n'), 0, 0);
  const int fits = std::max(0, room());
  insert(pasted.left(fits));
}

void GridCell::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this, [this] { pasteWithinLimit(); });
  }
  menu->exec(event->globalPos());
  delete menu;
}

}  // namespace zor::qt
