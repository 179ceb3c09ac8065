#include "editor/qt/frm_splash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "editor/qt/form1.h"
#include "editor/qt/metrics.h"
#include "editor/qt/qt_services.h"

namespace zor::qt {
namespace {

// Delete gives DEL on X11, and Alt or the logo key with a letter makes a shortcut: neither
// produces a character. Ctrl+Alt stays a character key, for it is AltGr on some keyboards.
bool producesCharacter(const QKeyEvent& key) {
  if (key.text().isEmpty() || key.key() == Qt::Key_Delete) return false;
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  if (modifiers & Qt::MetaModifier) return false;
  return !(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier);
}

}  // namespace

frmSplash::frmSplash(MainWindowFactory makeMainWindow, Services* services)
    // No title bar and no task bar button, but a window that takes the keyboard.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      makeMainWindow_(std::move(makeMainWindow)) {
  if (!services) ownServices_ = std::make_unique<QtServices>(this);
  services_ = services ? services : ownServices_.get();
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
  if (!producesCharacter(*event)) {
    QWidget::keyPressEvent(event);
    return;
  }
  Form_KeyPress(event->text().at(0).unicode());
}

void frmSplash::closeEvent(QCloseEvent* event) {
  // Only the window manager closes the splash (Alt+F4, a close button). Qt would not end
  // the program for a tool window, and no other window is there yet.
  event->accept();
  services_->endProgram();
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
