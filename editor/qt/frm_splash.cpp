#include "editor/qt/frm_splash.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "editor/qt/form1.h"
#include "editor/qt/metrics.h"

namespace zor::qt {

frmSplash::frmSplash(MainWindowFactory makeMainWindow)
    // No title bar and no task bar button, but a window that takes the keyboard.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      makeMainWindow_(std::move(makeMainWindow)) {
  setObjectName(QStringLiteral("frmSplash"));
  setFixedSize(px(5880), px(3660));
  picture1_ = new QLabel(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(twipsRect(0, 0, 5895, 3675));
  picture1_->setPixmap(QPixmap(QStringLiteral(":/splash.png")));
  picture1_->installEventFilter(this);
  setFocusPolicy(Qt::StrongFocus);
  if (QScreen* screen = QApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

frmSplash::~frmSplash() = default;

void frmSplash::keyPressEvent(QKeyEvent* event) {
  // Only keys that produce a character: letters, digits, space, Enter, Escape, Backspace...
  const QString text = event->text();
  if (text.isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  Form_KeyPress(text.at(0).unicode());
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
  if (watched == picture1_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Picture1_Click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmSplash::Form_KeyPress(int /*keyAscii*/) { showMainWindow(); }
void frmSplash::Picture1_Click() { showMainWindow(); }

void frmSplash::showMainWindow() {
  if (!form1_) {
    // Loading the main window asks for the image while the splash is still on screen.
    form1_ = makeMainWindow_();
    form1_->Form_Load();
  }
  form1_->show();
  hide();
  form1_->raise();
  form1_->activateWindow();
}

}  // namespace zor::qt
