#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "editor/qt/form1.h"
#include "editor/qt/frm_splash.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ZOR EDITOR"));
  // The hidden splash window must not keep the program alive once the main window is closed.
  QApplication::setQuitOnLastWindowClosed(true);
  // The editor keeps no settings: what Qt's own dialogs would remember goes to a scratch
  // folder that is removed at exit.
  QTemporaryDir scratch;
  if (scratch.isValid()) QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
  zor::qt::frmSplash splash([] { return std::make_unique<zor::qt::Form1>(); });
  splash.show();
  splash.activateWindow();
  return QApplication::exec();
}
