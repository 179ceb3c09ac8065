/*
 * Presents a GridCell to assistive technology as editable text. Reads come straight from the line
 * edit: text, selection, caret, and character places mapped to screen coordinates. Every edit
 * (setting the value, deleting, inserting, replacing) goes through the cell's bringIn, so it is
 * cut to the typing limit just like a paste. GridCell's constructor installs the factory `create`
 * once for the whole program.
 */
#include "editor/qt/grid_cell_accessible.h"

#include "editor/qt/grid_cell.h"

namespace zor::qt {

GridCellAccessible::GridCellAccessible(GridCell* cell) : QAccessibleWidget(cell, QAccessible::EditableText) {}

QAccessibleInterface* GridCellAccessible::create(const QString& className, QObject* object) {
  // Returns null for any other class name, so QAccessible's other factories answer for those
  // objects.
  if (className != QLatin1String(GridCell::staticMetaObject.className())) return nullptr;
  auto* cell = qobject_cast<GridCell*>(object);
  return cell ? new GridCellAccessible(cell) : nullptr;
}

GridCell* GridCellAccessible::cell() const { return static_cast<GridCell*>(widget()); }

void* GridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString GridCellAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return cell()->text();
  return QAccessibleWidget::text(kind);
}

void GridCellAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind != QAccessible::Value) {
    QAccessibleWidget::setText(kind, text);
    return;
  }
  // Setting the value replaces the whole text, from 0 to the character count, under the typing
  // limit.
  cell()->bringIn(0, characterCount(), text);
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // Read-only and editable are exclusive: exactly one of them is set.
  if (cell()->isReadOnly()) {
    state.readOnly = true;
  } else {
    state.editable = true;
  }
  state.selectableText = true;
  return state;
}

void GridCellAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // The line edit holds at most one selection: any other index, or no selection, reports 0 to 0.
  if (selectionIndex != 0 || !cell()->hasSelectedText()) return;
  *startOffset = cell()->selectionStart();
  *endOffset = *startOffset + cell()->selectionLength();
}

int GridCellAccessible::selectionCount() const { return cell()->hasSelectedText() ? 1 : 0; }

// Adding a selection replaces the one already there, since only index 0 exists.
void GridCellAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void GridCellAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) cell()->deselect();
}

void GridCellAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex == 0) cell()->setSelection(startOffset, endOffset - startOffset);
}

int GridCellAccessible::cursorPosition() const { return cell()->cursorPosition(); }

void GridCellAccessible::setCursorPosition(int position) { cell()->setCursorPosition(position); }

QString GridCellAccessible::text(int startOffset, int endOffset) const {
  // A reversed range gives empty text; mid cuts a range running past the end.
  if (startOffset > endOffset) return {};
  return cell()->text().mid(startOffset, endOffset - startOffset);
}

int GridCellAccessible::characterCount() const { return static_cast<int>(cell()->text().size()); }

QRect GridCellAccessible::characterRect(int offset) const {
  const QRect place = cell()->characterRect(offset);
  // An offset outside the text gives an empty place, which is passed on rather than mapped.
  if (place.isEmpty()) return {};
  return {cell()->mapToGlobal(place.topLeft()), place.size()};
}

int GridCellAccessible::offsetAtPoint(const QPoint& point) const {
  return cell()->cursorPositionAt(cell()->mapFromGlobal(point));
}

// Moving the caret makes the line edit scroll it into view; the end index plays no part.
void GridCellAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) { cell()->setCursorPosition(startIndex); }

// The cell has no text attributes: the range is empty at the offset.
QString GridCellAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

// bringIn clamps both offsets to the text, so an out-of-range deletion removes only what exists.
void GridCellAccessible::deleteText(int startOffset, int endOffset) { cell()->bringIn(startOffset, endOffset, {}); }

void GridCellAccessible::insertText(int offset, const QString& text) { cell()->bringIn(offset, offset, text); }

void GridCellAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  cell()->bringIn(startOffset, endOffset, text);
}

}  // namespace zor::qt
