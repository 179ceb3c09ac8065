#include "editor/qt/frm_splash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "editor/qt/form1.h"
#include "editor/qt/metrics.h"
#include "editor/qt/qt_services.h"
#include "editor/qt/typed_key.h"
#include "editor/qt/widgets.h"

namespace zor::qt {

frmSplash::frmSplash(MainWindowFactory makeMainWindow, Services* services)
    // No title bar and no task bar button, but a window that takes the keyboard.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      makeMainWindow_(std::move(makeMainWindow)) {
  if (!services) ownServices_ = std::make_unique<QtServices>(this);
  services_ = services ? services : ownServices_.get();
  setObjectName(QStringLiteral("frmSplash"));
  setFixedSize(px(5880), px(3660));
  picture1_ = new ClickablePicture(0, this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(twipsRect(0, 0, 5895, 3675));
  picture1_->setPixmap(QPixmap(QStringLiteral(":/splash.png")));
  connect(picture1_, &ClickablePicture::clicked, this, &frmSplash::Picture1_Click);
  setFocusPolicy(Qt::StrongFocus);
  centreOnScreen();
}

void frmSplash::centreOnScreen() {
  if (QScreen* screen = QApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

frmSplash::~frmSplash() = default;

void frmSplash::keyPressEvent(QKeyEvent* event) {
  // Only keys that produce a character: letters, digits, space, Enter, Escape, Backspace...
  const QString typed = typedText(*event);
  if (typed.isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  Form_KeyPress(typed.at(0).unicode());
}

void frmSplash::closeEvent(QCloseEvent* event) {
  // Only the window manager closes the splash (Alt+F4, a close button). Qt would not end
  // the program for a tool window, and no other window is there yet.
  event->accept();
  services_->endProgram();
}

void frmSplash::Form_KeyPress(int /*keyAscii*/) { showMainWindow(); }
void frmSplash::Picture1_Click() { showMainWindow(); }

void frmSplash::showMainWindow() {
  if (!form1_) {
    // Loading the main window asks for the image while the splash is still on screen.
    // A window manager that put the splash in place in two steps may have let Qt hear of the
    // first alone, the screen's corner: asked again, it tells where the splash stands, and the
    // dialogs that stand over the splash follow.
    centreOnScreen();
    form1_ = makeMainWindow_();
    form1_->setLoadingOver(this);
    form1_->Form_Load();
  }
  form1_->show();
  hide();
  form1_->raise();
  form1_->activateWindow();
}

}  // namespace zor::qt
