#include "editor/qt/grid_cell.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>

namespace zor::qt {

GridCell::GridCell(int column, int row, QWidget* parent)
    : QLineEdit(parent), column_(column), row_(row) {
  setObjectName(QStringLiteral("Text%1(%2)").arg(column).arg(row));
  setDragEnabled(false);
  setAcceptDrops(false);
}

int GridCell::room() const {
  return typingLimit_ - static_cast<int>(text().size() - selectedText().size());
}

void GridCell::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Coming back to the window, or out of a menu or message box, the cell only gets back
  // the focus it had: that is not a new focus.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  focusedByMouse_ = reason == Qt::MouseFocusReason;
  emit gotFocus(column_, row_);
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
  const QString typed = event->text();
  const bool inserts = !typed.isEmpty() && typed.at(0).isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (inserts && static_cast<int>(typed.size()) > room()) {
    event->accept();  // the box is full: the key is refused
    return;
  }
  QLineEdit::keyPressEvent(event);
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
