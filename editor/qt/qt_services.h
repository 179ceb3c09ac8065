#pragma once
// The desktop side of the editor's services, on Qt.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "editor/core/services.h"

namespace zor::qt {

// Turns "Description (*.ext)|*.ext[|...]" into Qt's "Description (*.ext);;...".
QString qtFilter(const std::string& filter);

class QtServices : public Services {
 public:
  explicit QtServices(QWidget* window) : window_(window) {}
  // The window that dialogs and message boxes stand over while the main window is not shown:
  // the splash, while the main window loads.
  void setStandIn(QWidget* window) { standIn_ = window; }

  int messageBox(const std::string& text, int buttons, const std::string& title) override;
  std::optional<std::string> openFileDialog(const std::string& filter, const std::string& title,
                                            const std::string& fileName) override;
  std::optional<std::string> saveFileDialog(const std::string& filter, const std::string& title,
                                            const std::string& fileName) override;
  void setOuterWidthTwips(int twips) override;
  void setStaysOnTop(bool onTop) override;
  void endProgram() override;

 private:
  std::optional<std::string> fileDialog(bool save, const std::string& filter,
                                        const std::string& title, const std::string& fileName);
  QWidget* dialogParent() const;

  QWidget* window_;
  QPointer<QWidget> standIn_;
};

}  // namespace zor::qt
