#include "editor/qt/widgets.h"

#include <QMouseEvent>

namespace zor::qt {

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked(index_);
  }
  QLabel::mouseReleaseEvent(event);
}

// The handle names the window to the platform; on Qt the services know their window.
void clsOnTop::MakeNormal(WId /*hWnd*/) const { services_.setStaysOnTop(false); }
void clsOnTop::MakeTopMost(WId /*hWnd*/) const { services_.setStaysOnTop(true); }

}  // namespace zor::qt
