#pragma once
// The splash window shown at start: a key that types a character, or a click on the
// picture, opens the main window.

#include <QWidget>
#include <functional>
#include <memory>


namespace zor {
class Services;
}

namespace zor::qt {

class ClickablePicture;
class Form1;

class frmSplash : public QWidget {
  Q_OBJECT
 public:
  using MainWindowFactory = std::function<std::unique_ptr<Form1>()>;
  // `services` ends the program when the splash is closed; when null the splash uses its
  // own, on Qt.
  explicit frmSplash(MainWindowFactory makeMainWindow, Services* services = nullptr);
  ~frmSplash() override;

  void Form_KeyPress(int keyAscii);
  void Picture1_Click();
  Form1* mainWindow() const { return form1_.get(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showMainWindow();
  void centreOnScreen();

  MainWindowFactory makeMainWindow_;
  std::unique_ptr<Services> ownServices_;
  Services* services_;
  std::unique_ptr<Form1> form1_;
  ClickablePicture* picture1_;
};

}  // namespace zor::qt
