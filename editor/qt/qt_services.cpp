#include "editor/qt/qt_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QWindow>
#include <QStringList>

#include "editor/qt/metrics.h"

namespace zor::qt {

QString qtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    QString pattern = parts[i + 1];
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << (description.contains(QLatin1Char('(') + pattern + QLatin1Char(')'))
                    ? description
                    : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
  }
  return filters.join(QStringLiteral(";;"));
}

// Never the window that happens to be active: at start-up that depends on when the window
// manager gave the splash the keyboard, and a box without its window stands anywhere.
QWidget* QtServices::dialogParent() const {
  if (window_ && window_->isVisible()) return window_;
  return standIn_;
}

namespace {

// Runs a modal dialog, then hands the keyboard back to the window it was shown over: without
// a window manager nobody else would, and the menu shortcuts would stay dead.
int execModal(QDialog& dialog) {
  const int result = dialog.exec();
  if (QWidget* parent = dialog.parentWidget(); parent && parent->isVisible()) {
    parent->activateWindow();
  }
  return result;
}

}  // namespace

int QtServices::messageBox(const std::string& text, int buttons, const std::string& title) {
  QMessageBox box(dialogParent());
  box.setWindowTitle(QString::fromStdString(title));
  box.setTextFormat(Qt::PlainText);  // paths and cell texts are shown as they stand
  box.setText(QString::fromStdString(text));
  if (buttons == kYesNoQuestionDefaultNo) {
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return execModal(box) == QMessageBox::Yes ? kAnswerYes : kAnswerNo;
  }
  box.setIcon(buttons == kOkCritical ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  execModal(box);
  return kAnswerOk;
}

std::optional<std::string> QtServices::fileDialog(bool save, const std::string& filter,
                                                  const std::string& title,
                                                  const std::string& fileName) {
  QFileDialog dialog(dialogParent(), QString::fromStdString(title), QString(), qtFilter(filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
  if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> QtServices::openFileDialog(const std::string& filter,
                                                      const std::string& title,
                                                      const std::string& fileName) {
  return fileDialog(false, filter, title, fileName);
}

std::optional<std::string> QtServices::saveFileDialog(const std::string& filter,
                                                      const std::string& title,
                                                      const std::string& fileName) {
  return fileDialog(true, filter, title, fileName);
}

void QtServices::setOuterWidthTwips(int twips) {
  const int frame = window_->frameGeometry().width() - window_->width();
  window_->setFixedWidth(std::max(1, px(twips) - std::max(0, frame)));
}

void QtServices::setStaysOnTop(bool onTop) {
  QWindow* shown = window_->windowHandle();
  if (!shown) {
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    return;
  }
  // Told to the window as it stands. A change of the widget's flags would make the window anew:
  // hidden and shown again, it would lose the keyboard, to the window under the pointer when
  // no window manager is running.
  Qt::WindowFlags flags = window_->windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
  window_->overrideWindowFlags(flags);
  shown->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void QtServices::endProgram() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QApplication::exit(0);
}

}  // namespace zor::qt
