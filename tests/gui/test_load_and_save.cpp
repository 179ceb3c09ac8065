// Picking a team and saving it, through the window.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "editor/core/rom_layout.h"
#include "editor/core/team_save.h"
#include "editor/qt/grid_cell.h"
#include "tests/gui/support/editor_fixture.h"
#include "tests/support/synthetic_rom.h"

namespace zor::testing {
namespace {

// Fixture whose helpers read and write grid cells by row and column through the window's text
// boxes, so the tests edit the grid the way a user sees it.
class LoadAndSave : public EditorFixture {
 protected:
  // Sets the whole text of one cell in a single step from a UTF-8 string, rather than through key
  // presses.
  void type(int row, int column, const char* text) { window->cell(row, column)->setText(QString::fromUtf8(text)); }
  QString text(int row, int column) { return window->cell(row, column)->text(); }
};

// Edits spread over several rows and columns must reach the image on save. Switching to another
// team and back makes the window reload the Dodgers, so cells that match afterwards show the save
// wrote them.
TEST_F(LoadAndSave, EditsSavedToTheImageShowAgainAfterAnotherTeam) {
  startWithTeam(QStringLiteral("Dodgers"));
  EXPECT_EQ(window->title()->text(), QStringLiteral("LOS ANGELES DODGERS"));
  type(0, 1, "Z.NEWNAME");
  type(4, 3, "42");
  type(16, 4, "LS<");
  type(16, 12, "23");
  type(2, 9, ".333");
  type(20, 9, "2.56");
  QTest::mouseClick(window->saveButton(), Qt::LeftButton);
  // A successful save confirms with one OK-only message titled with the program name.
  EXPECT_EQ(services.messages.back(), (Message{kChangesSaved, kOkOnly, "ZOR EDITOR"}));

  // Loading a different team first replaces the grid, so the later checks read what the image
  // holds, not cells left untouched.
  window->Toolbar1_ButtonClick(QStringLiteral("Padres"));
  EXPECT_NE(text(0, 1), QStringLiteral("Z.NEWNAME"));
  window->Toolbar1_ButtonClick(QStringLiteral("Dodgers"));
  EXPECT_EQ(text(0, 1), QStringLiteral("Z.NEWNAME"));
  EXPECT_EQ(text(4, 3), QStringLiteral("42"));
  EXPECT_EQ(text(16, 4), QStringLiteral("LS<"));
  EXPECT_EQ(text(16, 12), QStringLiteral("23"));
  EXPECT_EQ(text(2, 9), QStringLiteral(".333"));
  EXPECT_EQ(text(20, 9), QStringLiteral("2.56"));
}

// Reloading the team already shown must overwrite every edited cell in columns 1 to 14 and leave
// the image bytes unchanged, because loading only reads.
TEST_F(LoadAndSave, LoadingReplacesEveryCellAndNeverWritesTheImage) {
  startWithTeam(QStringLiteral("Twins"));
  const GridTexts twins = window->gridTexts();
  const auto image = readFile(window->romPath());
  for (int r = 0; r < kRows; ++r)
    for (int c = 1; c <= 14; ++c) window->cell(r, c)->setText(QStringLiteral("junk"));
  window->Toolbar1_ButtonClick(QStringLiteral("Twins"));
  EXPECT_EQ(window->gridTexts(), twins);
  for (int r = 0; r < kRows; ++r)
    for (int c = 1; c <= 14; ++c) ASSERT_FALSE(window->cell(r, c)->text().isEmpty());
  EXPECT_EQ(readFile(window->romPath()), image);
}

// A truncated image makes the next team load fail. The window must report it once, naming the
// image path, and keep the previous team's title, teambase and grid.
TEST_F(LoadAndSave, AnImageThatCannotBeReadLeavesTheShownTeam) {
  startWithTeam(QStringLiteral("Expos"));
  const GridTexts expos = window->gridTexts();
  std::filesystem::resize_file(window->romPath(), 1275000);  // ends inside the first run of blocks
  services.messages.clear();
  window->Toolbar1_ButtonClick(QStringLiteral("Blue Jays"));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ZOR EDITOR");
  EXPECT_NE(services.messages[0].text.find(window->romPath()), std::string::npos);
  EXPECT_EQ(window->title()->text(), QStringLiteral("MONTREAL EXPOS"));
  EXPECT_EQ(window->teambase(), 1282465);
  EXPECT_EQ(window->gridTexts(), expos);
}

// The open is expected to reject this altered image. A later save must then still go to the Braves
// image accepted at start, and must leave wrong.smc exactly as it was written.
TEST_F(LoadAndSave, SaveAfterRejectedOpenRomStillWritesTheAcceptedImage) {
  startWithTeam(QStringLiteral("Braves"));
  const std::string rom = window->romPath();
  auto wrong = makeSyntheticImage();
  wrong[kCheckPosition - 1] = 0x3D;
  services.dialogAnswers.push_back(writeImage("wrong.smc", wrong));
  window->mnuOpen_Click();
  type(0, 3, "77");
  window->Command1_Click();
  // The edited number lands at the first team's base, less one, plus rec::kNumber, in the image
  // opened at start.
  EXPECT_EQ(readFile(rom)[kTeams[0].base - 1 + rec::kNumber], 77);
  EXPECT_EQ(readFile(dir.filePath(QStringLiteral("wrong.smc")).toStdString()), wrong);
}

}  // namespace
}  // namespace zor::testing
