#pragma once
// The main window: team toolbar, roster grid, picture panels, help panel and menus.

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "editor/core/grid_texts.h"
#include "editor/core/services.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace zor::qt {

class GridCell;
class ClickablePicture;
class QtServices;
class TeamToolbar;
class clsOnTop;

class Form1 : public QMainWindow {
  Q_OBJECT
 public:
  // `services` answers dialogs and message boxes and sizes the window; when null the
  // window uses its own, on Qt.
  explicit Form1(Services* services = nullptr, QWidget* parent = nullptr);
  ~Form1() override;

  // --- editor state --------------------------------------------------------
  const std::string& romPath() const { return romPath_; }
  std::int64_t teambase() const { return teambase_; }
  int stancerow() const { return stancerow_; }

  // The image named on the command line: the start-up check takes it in place of the
  // Open dialog's choice.
  void setStartUpImage(std::string path) { startUpImage_ = std::move(path); }
  // The window on screen while this one loads (the splash): the start-up dialog and message
  // stand over it.
  void setLoadingOver(QWidget* window);

  // --- handlers ------------------------------------------------------------
  void Form_Load();
  void mnuOpen_Click();
  void Toolbar1_ButtonClick(const QString& key);
  void Command1_Click();
  void cellGotFocus(int column, int row);  // Text1_GotFocus .. Text14_GotFocus
  void Text12_GotFocus(int row);
  void Text13_GotFocus(int row);
  void Text14_GotFocus(int row);
  void Picture1_Click(int index);
  void Picture2_Click(int index);
  void Picture3_Click(int index);
  void mnuImport_Click();
  void mnuExport_Click();
  void mnuQuit_Click();
  void mnuMini_Click();
  void mnuAlwaysOnTop_Click();
  void mnuNotTop_Click();
  void mnuZORHELP_Click();
  void mnuAboutZOR_Click();
  void Text15_DblClick();

  // --- grid procedures -----------------------------------------------------
  void clearboxes();
  void showboxes();
  void noshowboxes();
  int boxrow() const { return boxrow_; }

  // --- controls ------------------------------------------------------------
  GridCell* cell(int row, int column) const { return cells_[row][column - 1]; }
  GridTexts gridTexts() const;
  void setGridTexts(const GridTexts& texts);
  TeamToolbar* toolbar() const { return toolbar1_; }
  QToolButton* teamButton(int tableIndex) const { return teamButtons_[tableIndex]; }
  QFrame* frame(int number) const;  // Frame1 .. Frame5
  QLabel* title() const { return label4_[0]; }
  QLabel* header(int index) const { return label4_[index]; }  // Label4(1) .. Label4(28)
  QPushButton* saveButton() const { return command1_; }
  ClickablePicture* picture(int array, int index) const;  // Picture1..3
  QPlainTextEdit* helpText() const { return text15_; }
  QAction* menuAction(const char* objectName) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildToolbar(QWidget* client);
  void buildGrid(QWidget* client);
  void buildPanels(QWidget* client);
  void buildHelpPanel(QWidget* client);
  void buildTabOrder();
  std::optional<std::string> romDialog();
  std::optional<std::string> teamDataDialog(bool save, const char* title);
  void checkChosenImage(const std::string& path, bool atStartUp);
  void stanceCellGotFocus(int column, int row);
  void pictureClicked(int column, const std::string& code);

  std::unique_ptr<QtServices> ownServices_;
  Services* services_;

  std::string romPath_;
  std::optional<std::string> startUpImage_;
  // The name the image dialog offers: the one chosen in it last.
  std::string romFileName_;
  // The name the team data dialogs offer: the team data file read or written last.
  std::string teamDataFileName_;
  std::int64_t teambase_ = 0;
  int stancerow_ = 0;
  int boxrow_ = 0;

  TeamToolbar* toolbar1_ = nullptr;
  std::array<QToolButton*, 28> teamButtons_{};
  QFrame* frame1_ = nullptr;
  std::array<QLabel*, 29> label4_{};
  QLabel* label3_ = nullptr;
  QPushButton* command1_ = nullptr;
  std::array<std::array<GridCell*, kColumns>, kRows> cells_{};
  QWidget* pictureArea_ = nullptr;          // holds the three panels, beside the grid
  std::array<QFrame*, 3> pictureFrames_{};  // Frame2 faces, Frame3 bodies, Frame4 legs
  std::array<std::array<ClickablePicture*, 48>, 3> pictures_{};
  QFrame* frame5_ = nullptr;
  QPlainTextEdit* text15_ = nullptr;
  std::unique_ptr<clsOnTop> OnTop;
};

}  // namespace zor::qt
