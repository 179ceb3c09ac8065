#pragma once
// Small widgets of the main window.

#include <QLabel>
#include <QToolButton>
#include <vector>

#include "editor/core/services.h"

namespace zor::qt {

// A picture box of a picker panel; reports a click with its index in the panel's array.
class ClickablePicture : public QLabel {
  Q_OBJECT
 public:
  ClickablePicture(int index, QWidget* parent) : QLabel(parent), index_(index) {}
  int index() const { return index_; }

 signals:
  void clicked(int index);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int index_;
};

// A button of the team toolbar. The one that the arrow keys have chosen is drawn raised
// and framed while the toolbar has the focus.
class TeamButton : public QToolButton {
  Q_OBJECT
 public:
  using QToolButton::QToolButton;
  void setCurrent(bool current);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool current_ = false;
};

// The team toolbar takes the focus as one control, from the Tab key; then the arrow keys
// (and Home, End) choose one of its buttons and Space or Enter clicks it.
class TeamToolbar : public QWidget {
  Q_OBJECT
 public:
  TeamToolbar(int buttonsPerRow, QWidget* parent);
  void addButton(TeamButton* button);
  int current() const { return current_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void choose(int index);
  void showCurrent();

  int buttonsPerRow_;
  std::vector<TeamButton*> buttons_;
  int current_ = 0;
};

// Keeps the main window above every other window, or puts it back among them,
// without moving or sizing it.
class clsOnTop {
 public:
  explicit clsOnTop(Services& services) : services_(services) {}
  void MakeNormal(WId hWnd) const;
  void MakeTopMost(WId hWnd) const;

 private:
  Services& services_;
};

}  // namespace zor::qt
