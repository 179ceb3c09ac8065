// The menus, the help panel, About, Quit, always on top, and the team data file commands.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <sys/stat.h>

#include "editor/core/team_data_file.h"
#include "editor/qt/grid_cell.h"
#include "editor/qt/metrics.h"
#include "tests/gui/support/editor_fixture.h"
#include "tests/support/synthetic_rom.h"

namespace zor::testing {
namespace {

// Fixture that starts every test with a valid image loaded.
class Menus : public EditorFixture {
 protected:
  void SetUp() override { startWith(validImage()); }
  // Shows the window and waits until it is active, because the shortcut and grab tests need a
  // live, focused window.
  void showActive() {
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Help sits in frame 5. isVisibleTo the window reports whether it would be shown, even while the
  // window itself is hidden.
  bool helpShown() { return window->frame(5)->isVisibleTo(window.get()); }
};

// The menu bar must hold exactly three menus, each with the listed object names, captions,
// shortcuts and item order. Of all the items, only mnuNotTop starts hidden.
TEST_F(Menus, TreeHasItsCaptionsShortcutsAndOrder) {
  const struct {
    const char* menu;
    const char* menuCaption;
    std::vector<std::array<const char*, 3>> items;  // name, caption, shortcut
  } expected[] = {
      {"mnuFile", "&File", {{"mnuOpen", "&Open Rom", "Ctrl+O"}, {"mnuQuit", "&Quit", "Ctrl+Q"}}},
      {"mnuOptions", "Options",
       {{"mnuImport", "&Import Team Data", "Ctrl+I"},
        {"mnuExport", "&Export Team Data", "Ctrl+E"},
        {"mnuMini", "&Minimize Player Features", "Ctrl+M"},
        {"mnuAlwaysOnTop", "Always On top", "Ctrl+T"},
        {"mnuNotTop", "Not Always On Top", "Ctrl+N"}}},
      {"mnuHelp", "Help", {{"mnuZORHELP", "ZOR &Help", "Ctrl+H"}, {"mnuAboutZOR", "&About ZOR EDITOR", "Ctrl+A"}}},
  };
  const QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  for (int m = 0; m < 3; ++m) {
    QMenu* menu = menus[m]->menu();
    EXPECT_EQ(menu->objectName(), QString::fromLatin1(expected[m].menu));
    EXPECT_EQ(menu->title(), QString::fromLatin1(expected[m].menuCaption));
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(expected[m].items.size()));
    const auto& rows = expected[m].items;
    for (qsizetype i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(rows[static_cast<size_t>(i)][0]));
      EXPECT_EQ(items[i]->text(), QString::fromLatin1(rows[static_cast<size_t>(i)][1]));
      EXPECT_EQ(items[i]->shortcut(), QKeySequence(QString::fromLatin1(rows[static_cast<size_t>(i)][2])));
      EXPECT_EQ(items[i]->isVisible(), items[i]->objectName() != QLatin1String("mnuNotTop"));
    }
  }
}

// Every shortcut is sent to a focused grid cell, so it must reach the menu even while a text box
// has the focus. A hidden item's shortcut must do nothing. services.onTop records each on-top
// change the window asks for.
TEST_F(Menus, ShortcutsWorkFromAGridCellAndHiddenItemsIgnoreTheirs) {
  window->Toolbar1_ButtonClick(QStringLiteral("Mets"));
  showActive();
  window->cell(2, 1)->setFocus();
  QTest::keyClick(window->cell(2, 1), Qt::Key_A, Qt::ControlModifier);
  ASSERT_EQ(services.messages.size(), 1u) << "Ctrl+A opens About, even from a text box";
  EXPECT_EQ(services.messages[0], (Message{"ZOR EDITOR for SNES Vandrel Baseball.", kOkOnly, "ZOR EDITOR"}));

  QTest::keyClick(window->cell(2, 1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(services.onTop.empty()) << "Not Always On Top is hidden at start";
  // Ctrl+T turns on top on once and swaps which of the two items is visible. A second Ctrl+T is
  // then ignored, and only Ctrl+N turns it off and swaps the items back.
  QTest::keyClick(window->cell(2, 1), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(services.onTop, std::vector<bool>{true});
  QTest::keyClick(window->cell(2, 1), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(services.onTop, std::vector<bool>{true}) << "Always On top is hidden now";
  EXPECT_FALSE(window->menuAction("mnuAlwaysOnTop")->isVisible());
  EXPECT_TRUE(window->menuAction("mnuNotTop")->isVisible());
  QTest::keyClick(window->cell(2, 1), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(services.onTop, (std::vector<bool>{true, false}));
  EXPECT_TRUE(window->menuAction("mnuAlwaysOnTop")->isVisible());
  EXPECT_FALSE(window->menuAction("mnuNotTop")->isVisible());

  QTest::keyClick(window->cell(2, 1), Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(helpShown());
}

// The help resource must end each of its 43 lines with CRLF. The panel shows the text read-only. A
// click, a selection, scrolling or reopening from the menu must keep it open, and only a double
// click closes it.
TEST_F(Menus, HelpTextHoldsItsFortyThreeLinesAndOnlyADoubleClickClosesIt) {
  QFile resource(QStringLiteral(":/help.txt"));
  ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
  const QByteArray help = resource.readAll();
  EXPECT_EQ(help.count("\r\n"), 43);
  EXPECT_TRUE(help.endsWith("DOUBLE CLICK TO CLOSE HELP\r\n"));
  // When the LF count equals the CRLF count, every line feed belongs to a CRLF pair.
  EXPECT_EQ(help.count('\n'), 43) << "no line feed without its carriage return";
  // The text is split on line feeds and indexed from 0, so lines[42] is the closing line.
  const QStringList lines = window->helpText()->toPlainText().split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 43);
  EXPECT_EQ(lines[0], QStringLiteral("::::::::::::::"));
  EXPECT_EQ(lines[17], QStringLiteral("OPEN A ROM- When you start the editor it will ask you to open a SNES ZOR rom. It has an extension of \".smc\""));
  EXPECT_TRUE(lines[27].startsWith(QStringLiteral("SAVE EDITS- Click on the \"SAVE\" button")));
  EXPECT_EQ(lines[42], QStringLiteral("DOUBLE CLICK TO CLOSE HELP"));
  EXPECT_TRUE(window->helpText()->isReadOnly());

  showActive();
  window->mnuZORHELP_Click();
  ASSERT_TRUE(helpShown());
  QWidget* viewport = window->helpText()->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, 20));
  // Ctrl+Shift+End selects from the cursor to the end of the text.
  QTest::keyClick(window->helpText(), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
  // QScrollBar clamps a value past its range, so this scrolls as far as the text allows.
  window->helpText()->verticalScrollBar()->setValue(200);
  EXPECT_TRUE(helpShown()) << "a click, a selection or scrolling leaves it open";
  window->mnuZORHELP_Click();
  EXPECT_TRUE(helpShown());
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(helpShown());
}

// The help frame uses the app workspace system colour, while the text area keeps following the
// platform's Base and Text colours. This holds as built, after a palette change, and after the
// original palette is restored.
TEST_F(Menus, HelpTextHasThePlatformColoursInItsGreyPanel) {
  showActive();
  window->mnuZORHELP_Click();
  QPlainTextEdit* help = window->helpText();
  // Samples a pixel two in from the bottom-right corner, where no text is drawn, so it shows the
  // painted Base colour.
  const auto blankCorner = [help] {  // inside the page's margin
    const QImage page = help->viewport()->grab().toImage();
    return page.pixelColor(page.width() - 2, page.height() - 2).name();
  };
  EXPECT_EQ(window->frame(5)->palette().color(QPalette::Window), qt::syscolor::kAppWorkspace);

  // As built, after a change of the platform's colours, and back.
  const QPalette original = QApplication::palette();
  QPalette changed = original;
  changed.setColor(QPalette::Base, QColor(0x10, 0x20, 0x30));
  changed.setColor(QPalette::Text, QColor(0xF0, 0xE0, 0xD0));
  for (const QPalette& platform : {original, changed, original}) {
    // The first pass checks the palette as built, without setting it.
    if (platform != QApplication::palette()) QApplication::setPalette(platform);
    EXPECT_EQ(help->palette().color(QPalette::Base).name(), platform.color(QPalette::Base).name());
    EXPECT_EQ(help->palette().color(QPalette::Text).name(), platform.color(QPalette::Text).name());
    EXPECT_EQ(blankCorner(), platform.color(QPalette::Base).name());
  }
}

// Quit asks a yes/no question with No as the default. The queued answers in messageAnswers are
// used in turn: No keeps the program running with its unsaved edit, and Yes ends it once.
TEST_F(Menus, QuitAsksAndEndsOnlyOnYes) {
  window->Toolbar1_ButtonClick(QStringLiteral("Braves"));
  window->cell(0, 1)->setText(QStringLiteral("X.UNSAVED"));
  const Message question{"Are you sure you want to quit ZOR EDITOR?\n\nIf not then click NO.",
                         kYesNoQuestionDefaultNo, "ZOR EDITOR"};
  services.messageAnswers.push_back(kAnswerNo);
  window->mnuQuit_Click();
  EXPECT_EQ(services.messages, std::vector<Message>{question});
  EXPECT_EQ(services.endProgramCalls, 0);
  EXPECT_EQ(window->cell(0, 1)->text(), QStringLiteral("X.UNSAVED"));
  services.messageAnswers.push_back(kAnswerYes);
  window->mnuQuit_Click();
  EXPECT_EQ(services.endProgramCalls, 1);
}

// Minimize asks for the narrow width on every call, even when the window is already narrow, and
// frame 1 is not shown afterwards.
TEST_F(Menus, MinimizeSetsTheNarrowWidthInAnyState) {
  window->mnuMini_Click();
  window->mnuMini_Click();
  EXPECT_EQ(services.widths, (std::vector<int>{qt::kNarrowWidthTwips, qt::kNarrowWidthTwips}));
  EXPECT_FALSE(window->frame(1)->isVisibleTo(window.get()));
}

// Fixture whose path helper names files inside the fixture's dir.
class TeamDataFile : public EditorFixture {
 protected:
  std::string path(const char* name) { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
};

// With no image loaded, export writes 25 CRLF lines of 14 commas each: one comma after each empty
// field of columns 1 to 14, for rows 0 to 24.
TEST_F(TeamDataFile, ExportRightAfterStartUpWritesTwentyFiveEmptyLines) {
  startWith(std::nullopt);
  services.dialogAnswers.push_back(path("empty.txt"));
  window->mnuExport_Click();
  std::string expected;
  for (int i = 0; i < 25; ++i) expected += ",,,,,,,,,,,,,,\r\n";
  const auto bytes = readFile(path("empty.txt"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  // The first recorded dialog is the start-up one, so the export's save dialog is the second.
  ASSERT_EQ(services.dialogs.size(), 2u);
  EXPECT_TRUE(services.dialogs[1].save);
  EXPECT_EQ(services.dialogs[1].filter, "ZOR Team Data File (*.txt)|*.txt");
  EXPECT_EQ(services.dialogs[1].title, "Save Vandrel Jr. Baseball Team Data");
  EXPECT_EQ(services.messages.back(),
            (Message{"Your team data has been saved to " + path("empty.txt"), kOkOnly, "ZOR EDITOR"}));
}

// A round trip through a team data file must restore every cell, including a non-ASCII letter and
// embedded double quotes. The import shows no message and keeps the Mets title, because it fills
// the grid without changing the current team.
TEST_F(TeamDataFile, ExportThenImportGivesBackEveryCell) {
  startWithTeam(QStringLiteral("Yankees"));
  window->cell(3, 1)->setText(QStringLiteral("Ü.\"QUOTED\""));
  window->cell(20, 9)->setText(QStringLiteral("3.33"));
  const GridTexts before = window->gridTexts();
  services.dialogAnswers.push_back(path("team.txt"));
  window->mnuExport_Click();
  window->Toolbar1_ButtonClick(QStringLiteral("Mets"));
  ASSERT_NE(window->gridTexts(), before);
  services.messages.clear();
  services.dialogAnswers.push_back(path("team.txt"));
  window->mnuImport_Click();
  EXPECT_EQ(window->gridTexts(), before);
  EXPECT_TRUE(services.messages.empty()) << "the import shows no message";
  EXPECT_EQ(services.dialogs.back().title, "Open Vandrel Jr. Baseball Team Data");
  EXPECT_EQ(window->title()->text(), QStringLiteral("NEW YORK METS")) << "the current team stays";
}

// A cancelled export, then imports that are cancelled or that pick a missing file, a named pipe,
// /dev/zero or a directory, must all leave the grid as it was and show no message.
TEST_F(TeamDataFile, CancelAndFailedImportsLeaveTheGridAloneWithoutAMessage) {
  startWithTeam();
  const GridTexts before = window->gridTexts();
  // mkfifo makes a named pipe, which is not a regular file, as the export test below shows.
  ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0600), 0);
  services.messages.clear();
  services.dialogAnswers.push_back(std::nullopt);
  window->mnuExport_Click();
  for (const std::optional<std::string>& picked :
       {std::optional<std::string>(), std::optional(path("missing.txt")), std::optional(path("pipe.txt")),
        std::optional<std::string>("/dev/zero"), std::optional(dir.path().toStdString())}) {
    services.dialogAnswers.push_back(picked);
    window->mnuImport_Click();
  }
  EXPECT_EQ(window->gridTexts(), before);
  EXPECT_TRUE(services.messages.empty());
}

// An export to a file that is not regular must show one message giving the path and the reason,
// instead of the usual confirmation.
TEST_F(TeamDataFile, FailedExportSaysWhyInsteadOfConfirming) {
  startWithTeam();
  ASSERT_EQ(::mkfifo(path("pipe.txt").c_str(), 0600), 0);
  services.messages.clear();
  services.dialogAnswers.push_back(path("pipe.txt"));
  window->mnuExport_Click();
  EXPECT_EQ(services.messages,
            (std::vector<Message>{{"Your team data could not be saved to \"" + path("pipe.txt") +
                                       "\": it is not a regular file.",
                                   kOkOnly, "ZOR EDITOR"}}));
}

// The image dialog offers the name chosen in it last; the team data dialogs offer the
// team data file read or written last, and never an image, which an Enter and a Yes would
// overwrite with text.
TEST_F(TeamDataFile, DialogsOfferTheLastNameOfTheirOwnKindAndNeverTheImage) {
  const std::string image = validImage("game.smc");
  const std::string otherImage = validImage("game.bin");
  const std::string team = path("team.txt");
  const std::string typed = path("typed.SMC");
  startWith(image);
  using Handler = void (qt::Form1::*)();
  // Worked through: after exporting to typed.SMC, the next team dialog offers nothing rather than
  // team.txt. After importing game.bin, the following export also offers nothing. The open dialog
  // keeps offering the last image chosen in it.
  const struct {
    Handler handler;
    std::optional<std::string> answer;
    std::string offered;
  } steps[] = {
      {&qt::Form1::mnuExport_Click, std::nullopt, ""},
      {&qt::Form1::mnuImport_Click, std::nullopt, ""},
      {&qt::Form1::mnuOpen_Click, std::nullopt, image},
      {&qt::Form1::mnuExport_Click, team, ""},
      {&qt::Form1::mnuImport_Click, std::nullopt, team},
      {&qt::Form1::mnuOpen_Click, std::nullopt, image},
      // Failed imports and exports leave the name as it was.
      {&qt::Form1::mnuImport_Click, path("missing.txt"), team},
      {&qt::Form1::mnuImport_Click, "/dev/zero", team},
      {&qt::Form1::mnuExport_Click, path("missing/team.txt"), team},
      {&qt::Form1::mnuExport_Click, std::nullopt, team},
      // A written .smc name is not offered.
      {&qt::Form1::mnuExport_Click, typed, team},
      {&qt::Form1::mnuImport_Click, std::nullopt, ""},
      {&qt::Form1::mnuImport_Click, team, ""},
      {&qt::Form1::mnuOpen_Click, otherImage, image},
      {&qt::Form1::mnuImport_Click, otherImage, team},
      {&qt::Form1::mnuExport_Click, std::nullopt, ""},
      {&qt::Form1::mnuOpen_Click, std::nullopt, otherImage},
  };
  for (const auto& step : steps) {
    services.dialogAnswers.push_back(step.answer);
    (window.get()->*step.handler)();
    // dialogs.back() is the dialog this step's handler has just opened.
    EXPECT_EQ(services.dialogs.back().fileName, step.offered)
        << "dialog " << services.dialogs.size() << ": " << services.dialogs.back().title;
  }
  // Opening game.bin was accepted, and the later import that picked game.bin did not change the
  // image path.
  EXPECT_EQ(window->romPath(), otherImage);
  EXPECT_EQ(services.dialogs.front().fileName, "") << "the start-up dialog offers nothing";
}

// A 9-byte file with an LF line end and no final line break fills row 0, columns 1 and 2, and row
// 1, column 1. Every other cell, through row 24 column 14, comes back empty, so the import clears
// what the loaded team had there.
TEST_F(TeamDataFile, ImportOfAShortFileFillsOnlyItsRows) {
  startWithTeam();
  writeFile(path("short.txt"), {'A', '.', 'B', ',', 'C', ',', '\n', 'D', ','});
  services.dialogAnswers.push_back(path("short.txt"));
  window->mnuImport_Click();
  EXPECT_EQ(window->cell(0, 1)->text(), QStringLiteral("A.B"));
  EXPECT_EQ(window->cell(0, 2)->text(), QStringLiteral("C"));
  EXPECT_EQ(window->cell(1, 1)->text(), QStringLiteral("D"));
  EXPECT_TRUE(window->cell(0, 3)->text().isEmpty());
  EXPECT_TRUE(window->cell(24, 14)->text().isEmpty());
}

}  // namespace
}  // namespace zor::testing
