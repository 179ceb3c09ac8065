#pragma once
// Small widgets of the main window.

#include <QLabel>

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
