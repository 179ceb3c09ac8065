#pragma once
// A text box of the roster grid. Its typing limit stops what the user types, pastes or
// commits through an input method; text that the program sets is never cut to it.

#include <QClipboard>
#include <QLineEdit>

namespace zor::qt {

class GridCell : public QLineEdit {
  Q_OBJECT
 public:
  GridCell(int column, int row, QWidget* parent);

  int column() const { return column_; }
  int row() const { return row_; }
  int typingLimit() const { return typingLimit_; }
  void setTypingLimit(int limit) { typingLimit_ = limit; }
  // Text from the program (team load, import, picture click): shown from its beginning.
  void setProgramText(const QString& text);

 signals:
  void gotFocus(int column, int row);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void pasteWithinLimit(QClipboard::Mode mode = QClipboard::Clipboard);
  int room() const;

  int column_;
  int row_;
  int typingLimit_ = 32767;
  bool focusedByMouse_ = false;
};

}  // namespace zor::qt
