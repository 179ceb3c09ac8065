// The Qt side of the services: filters, the window's width and the on-top switch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include "editor/qt/metrics.h"
#include "editor/qt/qt_services.h"

namespace zor::testing {
namespace {

TEST(QtServices, FiltersBecomeQtFilters) {
  EXPECT_EQ(qt::qtFilter("SNES File (*.smc)|*.smc"), QStringLiteral("SNES File (*.smc)"));
  EXPECT_EQ(qt::qtFilter("ZOR Team Data File (*.txt)|*.txt"), QStringLiteral("ZOR Team Data File (*.txt)"));
  EXPECT_EQ(qt::qtFilter("Text|*.txt|All|*.*"), QStringLiteral("Text (*.txt);;All (*.*)"));
}

TEST(QtServices, WidthIsTheOuterWidthInTwips) {
  QMainWindow window;
  window.resize(441, 650);
  window.show();
  qt::QtServices services(&window);
  services.setOuterWidthTwips(qt::kWideWidthTwips);
  EXPECT_EQ(window.frameGeometry().width(), qt::px(qt::kWideWidthTwips));
  EXPECT_EQ(window.height(), 650) << "the height never changes";
  services.setOuterWidthTwips(qt::kNarrowWidthTwips);
  EXPECT_EQ(window.frameGeometry().width(), 447);
}

// The switch leaves the window active and the keyboard where it was, with the caret and the
// selection: without a window manager, a window made anew would lose it to the pointer's window.
TEST(QtServices, OnTopSwitchKeepsPlaceSizeAndKeyboard) {
  QMainWindow window;
  auto* edit = new QLineEdit(QStringLiteral("C.GARCIA"), &window);
  window.setCentralWidget(edit);
  window.setGeometry(100, 120, 441, 650);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  edit->setFocus(Qt::MouseFocusReason);
  edit->setSelection(2, 3);
  qt::QtServices services(&window);
  const QRect before = window.geometry();
  for (bool onTop : {true, false}) {
    SCOPED_TRACE(onTop ? "on top" : "normal");
    services.setStaysOnTop(onTop);
    EXPECT_EQ(bool(window.windowFlags() & Qt::WindowStaysOnTopHint), onTop);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("GAR"));
  }
}

// Answers the file dialog that the next call shows: notes the file it offers, then
// accepts or cancels it.
void answerNextFileDialog(QStringList& offered, bool accept) {
  QTimer::singleShot(0, [&offered, accept] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    offered = dialog->selectedFiles();
    QDialog* asDialog = dialog;  // QFileDialog keeps accept() to itself
    if (accept) asDialog->accept(); else asDialog->reject();
  });
}

TEST(QtServices, FileDialogOffersTheGivenNameAndRemembersNothing) {
  QTemporaryDir dir;
  const QString team = dir.filePath(QStringLiteral("team.txt"));
  QFile(team).open(QIODevice::WriteOnly);
  QMainWindow window;
  window.show();
  qt::QtServices services(&window);
  const std::string filter = "ZOR Team Data File (*.txt)|*.txt";

  QStringList offered;
  answerNextFileDialog(offered, true);
  EXPECT_EQ(services.openFileDialog(filter, "Open", team.toStdString()), team.toStdString());
  EXPECT_EQ(offered, QStringList{team});

  answerNextFileDialog(offered, false);
  EXPECT_EQ(services.openFileDialog(filter, "Open", ""), std::nullopt);
  EXPECT_FALSE(offered.contains(team)) << offered.join(QLatin1Char(' ')).toStdString();
}

// Without a window manager nothing gives the window the keyboard back after a modal closes.
TEST(QtServices, TheWindowHasTheKeyboardAgainWhenADialogCloses) {
  QMainWindow window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  qt::QtServices services(&window);
  const auto closeNextModal = [] {
    QTimer::singleShot(0, [] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_NE(modal, nullptr);
      modal->close();
    });
  };
  closeNextModal();
  services.messageBox("Your changes have been saved.", 0, "ZOR EDITOR");
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "after a message box";

  closeNextModal();
  services.saveFileDialog("ZOR Team Data File (*.txt)|*.txt", "Save", "");
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << "after a file dialog";
}

}  // namespace
}  // namespace zor::testing
