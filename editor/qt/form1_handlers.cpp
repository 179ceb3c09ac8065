// What the main window does when the user acts.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <filesystem>
#include <system_error>

#include "codecs/code_text.h"
#include "editor/core/rom_image.h"
#include "editor/core/rom_layout.h"
#include "editor/core/team_data_file.h"
#include "editor/core/team_load.h"
#include "editor/core/team_save.h"
#include "editor/qt/form1.h"
#include "editor/qt/grid_cell.h"
#include "editor/qt/metrics.h"
#include "editor/qt/widgets.h"

namespace zor::qt {
namespace {

// Each filter has the form description|pattern and is passed on unchanged to the services' file
// dialogs.
constexpr const char* kRomFilter = "SNES File (*.smc)|*.smc";
constexpr const char* kRomDialogTitle = "Open Vandrel Jr. Baseball Rom";
constexpr const char* kCheckTitle = "ZOR Editor";
constexpr const char* kTeamDataFilter = "ZOR Team Data File (*.txt)|*.txt";

// A name that a team data dialog must not offer: an Enter and a Yes would overwrite the
// image with 25 lines of text.
bool isImageName(const std::string& name, const std::string& romPath) {
  // The extension test ignores case, so both team.SMC and team.smc count as an image name.
  if (asciiUpper(std::filesystem::path(name).extension().string()) == ".SMC") return true;
  // With no image open, only the extension counts.
  if (romPath.empty()) return false;
  std::error_code unknown;
  // A name matches the image if it is spelt the same or names the same file on disk. If equivalent
  // fails, for example because the name does not exist yet, the error goes into `unknown` and the
  // name does not count as the image.
  return name == romPath || std::filesystem::equivalent(name, romPath, unknown);
}

}  // namespace

std::optional<std::string> Form1::romDialog() {
  // Offers the name chosen last and remembers a new choice. Cancel leaves the remembered name as
  // it was.
  auto chosen = services_->openFileDialog(kRomFilter, kRomDialogTitle, romFileName_);
  if (chosen) romFileName_ = *chosen;
  return chosen;
}

std::optional<std::string> Form1::teamDataDialog(bool save, const char* title) {
  // If the remembered name is the image, the dialog offers an empty name instead.
  const std::string offered = isImageName(teamDataFileName_, romPath_) ? "" : teamDataFileName_;
  return save ? services_->saveFileDialog(kTeamDataFilter, title, offered)
              : services_->openFileDialog(kTeamDataFilter, title, offered);
}

// --- the ROM image ----------------------------------------------------------

void Form1::Form_Load() {
  // A command-line image skips the dialog altogether.
  if (startUpImage_) {
    romFileName_ = *startUpImage_;  // what the Open dialog offers later, as if chosen there
    checkChosenImage(*startUpImage_, true);
    return;
  }
  // A Cancel here leaves the file name empty, and the check of no file fails.
  const std::string chosen = romDialog().value_or("");
  checkChosenImage(chosen, true);
}

void Form1::mnuOpen_Click() {
  const auto chosen = romDialog();
  if (!chosen) return;
  checkChosenImage(*chosen, false);
}

void Form1::checkChosenImage(const std::string& path, bool atStartUp) {
  const CheckResult check = checkImage(path);
  // At start-up, a file that cannot be opened still goes on to the message, so the user is told.
  // From the menu it is dropped without a word.
  if (check.outcome == CheckOutcome::CannotOpen && !atStartUp) return;
  label3_->setText(QString::fromStdString(codeText(check.checkByte)));
  // The image is accepted only when the check byte's text reads 3C. romPath_ changes only then, so
  // a rejected file leaves the current image in use.
  if (label3_->text() == QLatin1String("3C")) {
    romPath_ = path;
    toolbar1_->show();
    // From the menu, a newly accepted image hides the grid of the old team. At start-up, Frame1 is
    // still hidden from its creation.
    if (!atStartUp) noshowboxes();
    return;
  }
  services_->messageBox(atStartUp ? "You must first open a Vandrel Baseball SNES rom."
                                  : "This is not a Vandrel Baseball SNES rom.",
                        kOkOnly, kCheckTitle);
}

// --- teams ------------------------------------------------------------------

void Form1::Toolbar1_ButtonClick(const QString& key) {
  const Team* team = findTeam(key.toStdString());
  // A key that names no team in the table is ignored.
  if (!team) return;
  // The block is read before anything changes, so a failed read leaves the window as it was.
  const std::optional<GridTexts> texts = loadTeam(romPath_, team->base, *services_);
  if (!texts) return;
  title()->setText(QString::fromUtf8(team->fullName.data(), static_cast<qsizetype>(team->fullName.size())));
  teambase_ = team->base;
  showboxes();
  setGridTexts(*texts);
}

// Writes the grid to the block at teambase_, which Toolbar1_ButtonClick sets when it loads a team.
void Form1::Command1_Click() { saveTeam(gridTexts(), romPath_, teambase_, *services_); }

// --- the grid ---------------------------------------------------------------

void Form1::clearboxes() {
  // The loop leaves boxrow_ at kRows, one past the last row, and boxrow() then reports that value.
  for (boxrow_ = 0; boxrow_ <= kRows - 1; ++boxrow_) {
    for (int c = 1; c <= kColumns; ++c) cell(boxrow_, c)->setText(QString());
  }
}

void Form1::showboxes() {
  toolbar1_->show();
  frame1_->show();
  // Showing and hiding the grid both set the narrow outer width.
  services_->setOuterWidthTwips(kNarrowWidthTwips);
}

void Form1::noshowboxes() {
  frame1_->hide();
  services_->setOuterWidthTwips(kNarrowWidthTwips);
}

void Form1::cellGotFocus(int column, int row) {
  switch (column) {
    case 12: Text12_GotFocus(row); return;
    case 13: Text13_GotFocus(row); return;
    case 14: Text14_GotFocus(row); return;
    // Any other column selects its whole text on focus, so typing replaces what was there.
    default: cell(row, column)->selectAll();
  }
}

// --- team data file ---------------------------------------------------------

void Form1::mnuExport_Click() {
  const auto chosen = teamDataDialog(true, "Save Vandrel Jr. Baseball Team Data");
  if (!chosen) return;
  // The file name is remembered only when the export succeeds.
  if (exportTeam(*chosen, gridTexts(), *services_)) teamDataFileName_ = *chosen;
}

void Form1::mnuImport_Click() {
  const auto chosen = teamDataDialog(false, "Open Vandrel Jr. Baseball Team Data");
  if (!chosen) return;
  const Result<GridTexts> imported = readTeamDataFile(*chosen);
  if (!imported) return;  // the grid keeps its texts
  teamDataFileName_ = *chosen;
  clearboxes();
  setGridTexts(*imported);
}

// --- menus ------------------------------------------------------------------

void Form1::mnuQuit_Click() {
  const int answer = services_->messageBox(
      "Are you sure you want to quit ZOR EDITOR?\n\nIf not then click NO.", kYesNoQuestionDefaultNo,
      kEditorTitle);
  // Only a Yes ends the program, and the box defaults to No.
  if (answer == kAnswerYes) services_->endProgram();
}

void Form1::mnuMini_Click() { services_->setOuterWidthTwips(kNarrowWidthTwips); }

void Form1::mnuAlwaysOnTop_Click() {
  // clsOnTop is made on first use and kept afterwards. The two menu items then swap visibility, so
  // only the one that applies is shown.
  if (!OnTop) OnTop = std::make_unique<clsOnTop>(*services_);
  OnTop->MakeTopMost(winId());
  menuAction("mnuNotTop")->setVisible(true);
  menuAction("mnuAlwaysOnTop")->setVisible(false);
}

void Form1::mnuNotTop_Click() {
  if (!OnTop) OnTop = std::make_unique<clsOnTop>(*services_);
  OnTop->MakeNormal(winId());
  menuAction("mnuAlwaysOnTop")->setVisible(true);
  menuAction("mnuNotTop")->setVisible(false);
}

void Form1::mnuZORHELP_Click() { frame5_->show(); }
void Form1::Text15_DblClick() { frame5_->hide(); }

void Form1::mnuAboutZOR_Click() {
  services_->messageBox("ZOR EDITOR for SNES Vandrel Baseball.", kOkOnly, kEditorTitle);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // A double click on the help text hides the panel and is consumed.
  if (event->type() == QEvent::MouseButtonDblClick && watched == text15_->viewport()) {
    Text15_DblClick();
    return true;
  }
  // When the application palette changes, the help text takes the platform colours again.
  if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp) usePlatformColours(text15_);
  if (event->type() == QEvent::ShortcutOverride) {
    // A text box would take Ctrl+A, Ctrl+E and the like for itself; the menu comes first.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const QKeySequence pressed(key->keyCombination());
      for (QAction* action : menuBar()->findChildren<QAction*>()) {
        // A hidden item's shortcut is left to the text box. For example, Ctrl+N goes to the text
        // box while Not Always On Top is hidden.
        if (action->isVisible() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
          return true;  // left unaccepted, so the shortcut fires
        }
      }
    }
  }
  // Every other event goes on to the base class.
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace zor::qt
