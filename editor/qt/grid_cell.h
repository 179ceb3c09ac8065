#pragma once
// A text box of the roster grid. Its typing limit holds for everything the user brings in:
// typed keys, dead keys and input-method commits, pastes from the keyboard, the context menu
// or the middle button, and whatever else inserts through the line edit. Text that the program
// sets is never cut to it.

#include <QLineEdit>
#include <QValidator>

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

 signals:
  void gotFocus(int column, int row);

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Rule;
  QValidator::State admit(QString& text, int& cursor) const;
  void followShortenedText();

  int column_;
  int row_;
  int typingLimit_ = 32767;
  bool focusedByMouse_ = false;
  bool settingText_ = false;
  // The text and the length of its selection before the event now handled.
  QString textBefore_;
  qsizetype selectedBefore_ = 0;
};

}  // namespace zor::qt
