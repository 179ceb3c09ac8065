#pragma once
// A text box of the roster grid. Its typing limit holds for everything the user brings in:
// typed keys, dead keys and input-method commits, pastes from the keyboard, the context menu
// or the middle button, assistive technology, and whatever else inserts through the line
// edit. Text that the program sets is never cut to it.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPoint>
#include <QValidator>
#include <optional>

#include "editor/qt/typing_limit.h"

namespace zor::qt {

class GridCell : public QLineEdit {
  Q_OBJECT
 public:
  GridCell(int column, int row, QWidget* parent);

  int column() const { return column_; }
  int row() const { return row_; }
  int typingLimit() const { return typingLimit_; }
  void setTypingLimit(int limit);
  // Text from the program, never cut to the typing limit, with the cursor at its end.
  void setText(const QString& text);
  // Text from the program (team load, import, picture click): shown from its beginning.
  void setProgramText(const QString& text);
  // Text the user brings in from outside the keyboard and the mouse (assistive technology), in
  // place of the characters from `start` to `end`, under the typing limit like a paste.
  void bringIn(int start, int end, const QString& text);
  // Where the character at `offset` is drawn, in the cell's coordinates.
  QRect characterRect(int offset) const;

 signals:
  void gotFocus(int column, int row);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  class Rule;
  // What came in, cut to what fits, to be put in place of the characters from `start` to
  // `end` of the text `before`.
  struct Arrival {
    QString before;
    int start = 0;
    int end = 0;
    QString text;
  };
  QValidator::State admit(const QString& text);
  void bringInLater(Arrival arrival);
  void applyArrival();
  void goBack(void (QLineEdit::*undoOrRedo)());
  void tellFocus();

  int column_;
  int row_;
  int typingLimit_ = 32767;
  bool focusedByMouse_ = false;
  bool settingText_ = false;
  bool goingBack_ = false;  // an undo or a redo under way
  bool judged_ = false;     // a change that the rule has judged already under way
  // The text, and the selection or caret, as the line edit last told of them: between changes
  // they are the cell's own, and while the line edit asks about a change, those it replaces.
  QString accepted_;
  Selection selection_;
  // The selection is the select-all of the focus, not one the user made: it is kept out of the
  // primary selection of the window system.
  bool selectedByFocus_ = false;
  Selection focusSelection_;  // what the focus selected
  QPoint pressedAt_;          // where the last mouse button went down
  std::optional<Arrival> arrival_;
  // Since the window gave the cell the keyboard back on becoming active.
  QElapsedTimer activated_;
};

}  // namespace zor::qt
