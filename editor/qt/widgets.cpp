/*
 * Provides the main window's small widgets. A picture label reports a left click released inside
 * it, giving its own index. The team toolbar holds its buttons in the order added. It takes the
 * keyboard focus itself and moves one chosen index among them with the arrow, Home and End keys.
 * On each change of choice or focus it redraws every button's chosen state and reports the chosen
 * button to accessibility as focused. clsOnTop passes its two requests to the services'
 * setStaysOnTop, ignoring the handle.
 */
#include "editor/qt/widgets.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace zor::qt {

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
  // Only a release inside the label counts, so a press dragged off the picture and let go
  // elsewhere reports nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked(index_);
  }
  QLabel::mouseReleaseEvent(event);
}

void TeamButton::setCurrent(bool current) {
  if (current_ == current) return;
  current_ = current;
  update();
}

void TeamButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionToolButton button;
  initStyleOption(&button);
  // The chosen button takes the hover, raised and focus states, so the style draws it as if under
  // the pointer even when it is not.
  if (current_) button.state |= QStyle::State_MouseOver | QStyle::State_Raised | QStyle::State_HasFocus;
  painter.drawComplexControl(QStyle::CC_ToolButton, button);
  // An unchosen button is drawn by the style alone, with no focus frame.
  if (!current_) return;
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = rect().adjusted(1, 1, -1, -1);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

TeamToolbar::TeamToolbar(int buttonsPerRow, QWidget* parent) : QWidget(parent), buttonsPerRow_(buttonsPerRow) {
  setFocusPolicy(Qt::TabFocus);
}

void TeamToolbar::addButton(TeamButton* button) {
  const int index = static_cast<int>(buttons_.size());
  buttons_.push_back(button);
  button->setFocusPolicy(Qt::NoFocus);
  // The keyboard goes on from the button last clicked.
  connect(button, &QToolButton::clicked, this, [this, index] { choose(index); });
}

void TeamToolbar::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(buttons_.size());
  // An empty toolbar takes no keys, for current_ would index no button. Ctrl, Alt and logo
  // combinations go on to QWidget's handling, so the window's shortcuts still reach it.
  if (count == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left: choose((current_ + count - 1) % count); break;
    case Qt::Key_Right: choose((current_ + 1) % count); break;
    // Up moves back one row and wraps to the end. With 28 buttons, 14 to a row and current_ 3: (3
    // + 28 − 14) % 28 = 17, the same column in the second row.
    case Qt::Key_Up: choose((current_ + count - buttonsPerRow_ % count) % count); break;
    // Down moves one row forward: with 28 buttons, 14 to a row and current_ 17, (17 + 14) % 28 =
    // 3.
    case Qt::Key_Down: choose((current_ + buttonsPerRow_) % count); break;
    case Qt::Key_Home: choose(0); break;
    case Qt::Key_End: choose(count - 1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    // The click emits clicked, which the connection made in addButton turns back into choose with
    // this same index.
    case Qt::Key_Enter: buttons_[current_]->click(); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void TeamToolbar::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  showCurrent();
}

void TeamToolbar::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  showCurrent();
}

// Indexes come from addButton or from the modular steps above, so they fall in 0..count−1.
void TeamToolbar::choose(int index) {
  current_ = index;
  showCurrent();
}

void TeamToolbar::showCurrent() {
  const bool focused = hasFocus();
  // A button shows as chosen only while the toolbar has the focus, so a focus-out draws them all
  // plain.
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) buttons_[i]->setCurrent(focused && i == current_);
  if (focused && !buttons_.empty()) {
    // Assistive technology reads the chosen button as the one with the focus.
    QAccessibleEvent moved(buttons_[current_], QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
  }
}

// The handle names the window to the platform; on Qt the services know their window.
void clsOnTop::MakeNormal(WId /*hWnd*/) const { services_.setStaysOnTop(false); }
void clsOnTop::MakeTopMost(WId /*hWnd*/) const { services_.setStaysOnTop(true); }

}  // namespace zor::qt
