// Start-up, the image check and "&Open Rom", driven through scripted services.
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "editor/core/rom_layout.h"
#include "editor/qt/frm_splash.h"
#include "editor/qt/metrics.h"
#include "editor/qt/widgets.h"
#include "tests/gui/support/editor_fixture.h"
#include "tests/support/synthetic_rom.h"

namespace zor::testing {
namespace {

using qt::Form1;

// Expected after any failed check at start-up; kOpenRejection below is what a failed check under
// "&Open Rom" gives, so the tests tell the two paths apart by the text.
const Message kStartUpRejection{"You must first open a Vandrel Baseball SNES rom.", kOkOnly, "ZOR Editor"};
const Message kOpenRejection{"This is not a Vandrel Baseball SNES rom.", kOkOnly, "ZOR Editor"};

// The check reads the byte at index kCheckPosition - 1, so this image differs from a synthetic one
// only in that byte; 0x3C passes and 0x3D fails.
std::vector<std::uint8_t> imageWithCheckByte(std::uint8_t byte) {
  auto image = makeSyntheticImage();
  image[kCheckPosition - 1] = byte;
  return image;
}

class StartUp : public EditorFixture {};

TEST_F(StartUp, SplashKeyLoadsTheMainWindowThenHidesTheSplash) {
  const std::string rom = validImage();
  // The fake pops dialogAnswers in order, so this path answers the Open dialog that start-up shows
  // once the splash is dismissed.
  services.dialogAnswers.push_back(rom);
  qt::frmSplash splash([&] { return std::make_unique<Form1>(&services); });
  bool splashVisibleDuringLoad = false;
  // whileShown runs each time the fake shows a dialog or message, so the flag records whether the
  // splash was still up while the main window loaded.
  services.whileShown = [&] { splashVisibleDuringLoad = splash.isVisible(); };
  splash.show();

  QTest::keyClick(&splash, Qt::Key_Shift);  // no character: nothing happens
  EXPECT_EQ(splash.mainWindow(), nullptr);

  // A letter key starts the load: the dialog returns rom, the check passes, and only then is the
  // splash hidden.
  QTest::keyClick(&splash, Qt::Key_A);
  ASSERT_NE(splash.mainWindow(), nullptr);
  EXPECT_TRUE(splashVisibleDuringLoad);
  EXPECT_FALSE(splash.isVisible());
  Form1& w = *splash.mainWindow();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.romPath(), rom);
  EXPECT_TRUE(w.toolbar()->isVisible());
  EXPECT_FALSE(w.frame(1)->isVisible());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(services.widths.empty()) << "the window keeps its design size";
  // Exactly one dialog, the start-up Open, with no save flag; a second would mean the load asked
  // twice.
  ASSERT_EQ(services.dialogs.size(), 1u);
  EXPECT_EQ(services.dialogs[0].filter, "SNES File (*.smc)|*.smc");
  EXPECT_EQ(services.dialogs[0].title, "Open Vandrel Jr. Baseball Rom");
  EXPECT_FALSE(services.dialogs[0].save);
  w.close();
  EXPECT_EQ(services.endProgramCalls, 1) << "closing the main window ends the program";
}

// Only a key that produces a character dismisses the splash; the texts are those the
// keyboard gives on X11.
TEST_F(StartUp, OnlyKeysThatProduceACharacterDismissTheSplash) {
  // Delete gives 0x7F yet does not dismiss, Shift+Tab gives no text yet does, and Ctrl+Alt with a
  // letter dismisses while Alt or the logo key does not, so the rule is more than non-empty text.
  const struct {
    const char* what;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers;
    bool dismisses;
  } cases[] = {
      {"letter", Qt::Key_A, "a", Qt::NoModifier, true},
      {"capital", Qt::Key_A, "A", Qt::ShiftModifier, true},
      {"digit", Qt::Key_7, "7", Qt::NoModifier, true},
      {"space", Qt::Key_Space, " ", Qt::NoModifier, true},
      {"Enter", Qt::Key_Return, "\r", Qt::NoModifier, true},
      {"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier, true},
      {"Backspace", Qt::Key_Backspace, "\b", Qt::NoModifier, true},
      {"Ctrl+letter", Qt::Key_A, "\x01", Qt::ControlModifier, true},
      {"Tab", Qt::Key_Tab, "\t", Qt::NoModifier, true},
      {"Shift+Tab", Qt::Key_Backtab, "", Qt::ShiftModifier, true},
      {"AltGr letter (no modifier on X11)", Qt::Key_At, "@", Qt::NoModifier, true},
      {"Ctrl+Alt+letter (AltGr elsewhere)", Qt::Key_E, "\u20ac", Qt::ControlModifier | Qt::AltModifier, true},
      {"Delete", Qt::Key_Delete, "\x7f", Qt::NoModifier, false},
      {"Alt+letter", Qt::Key_X, "x", Qt::AltModifier, false},
      {"Alt+Shift+letter", Qt::Key_X, "X", Qt::AltModifier | Qt::ShiftModifier, false},
      {"logo key+letter", Qt::Key_X, "x", Qt::MetaModifier, false},
      {"F1", Qt::Key_F1, "", Qt::NoModifier, false},
      {"arrow", Qt::Key_Left, "", Qt::NoModifier, false},
      {"Home", Qt::Key_Home, "", Qt::NoModifier, false},
      {"Shift alone", Qt::Key_Shift, "", Qt::ShiftModifier, false},
      {"Alt alone", Qt::Key_Alt, "", Qt::AltModifier, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh splash for each case, because a dismissing key hides the splash and loads a window.
    qt::frmSplash splash([&] { return std::make_unique<Form1>(&services); }, &services);
    splash.show();
    // sendKeyEvent takes the text explicitly, so each case gets the X11 text instead of whatever
    // the test platform would map the key to.
    QTest::sendKeyEvent(QTest::Click, &splash, c.key, QString::fromUtf8(c.text), c.modifiers);
    EXPECT_EQ(splash.mainWindow() != nullptr, c.dismisses);
    EXPECT_EQ(splash.isVisible(), !c.dismisses);
  }
}

TEST_F(StartUp, ClosingTheSplashEndsTheProgram) {
  qt::frmSplash splash([&] { return std::make_unique<Form1>(&services); }, &services);
  splash.show();
  splash.close();  // as the window manager's close does (Alt+F4, a close button)
  EXPECT_EQ(services.endProgramCalls, 1);
  EXPECT_EQ(splash.mainWindow(), nullptr) << "no main window is loaded on the way out";
}

// A click is a press and a release on the picture; a press let go outside the window is none.
TEST_F(StartUp, ClickOnTheSplashPictureDismissesItToo) {
  // Cancelling the start-up dialog makes the check fail, so a message box follows the dialog.
  services.dialogAnswers.push_back(std::nullopt);
  qt::frmSplash splash([&] { return std::make_unique<Form1>(&services); });
  std::vector<bool> splashVisible;
  services.whileShown = [&] { splashVisible.push_back(splash.isVisible()); };
  splash.show();
  auto* picture = splash.findChild<QLabel*>(QStringLiteral("Picture1"));
  // Press inside the picture, then release 40 pixels beyond its lower-left corner: the pair must
  // not count as a click.
  QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(-40, picture->height() + 40));
  EXPECT_EQ(splash.mainWindow(), nullptr) << "released outside";
  // mouseClick presses and releases at the same point 50 ms apart, which does count.
  QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10), 50);
  ASSERT_NE(splash.mainWindow(), nullptr);
  EXPECT_EQ(splashVisible, (std::vector<bool>{true, true})) << "the dialog and the message show over the splash";
  EXPECT_FALSE(splash.isVisible());
  EXPECT_EQ(services.messages, std::vector<Message>{kStartUpRejection});
  // After the rejected start-up the toolbar stays hidden even though the window loaded.
  EXPECT_FALSE(splash.mainWindow()->toolbar()->isVisible());
}

// Every way the start-up check can fail ends the same: the message, and no image.
TEST_F(StartUp, RejectedImagesLeaveNoImage) {
  const std::string missing = dir.filePath(QStringLiteral("missing.smc")).toStdString();
  // One byte shorter than the check position and filled with 0x3C, so only the length can cause
  // the rejection.
  const std::string shortFile = writeImage("short.smc", std::vector<std::uint8_t>(kCheckPosition - 1, 0x3C));
  const std::string wrongByte = writeImage("wrong.smc", imageWithCheckByte(0x3D));
  const struct {
    const char* what;
    std::optional<std::string> chosen;
  } cases[] = {
      {"cancelled", std::nullopt},
      {"missing file", missing},
      {"directory", dir.path().toStdString()},
      {"shorter than the check position", shortFile},
      {"check byte 0x3D", wrongByte},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for each case so messages, dialogs and answers from the previous one do not carry
    // over.
    services = FakeServices();
    Form1& w = startWith(c.chosen);
    EXPECT_EQ(services.messages, std::vector<Message>{kStartUpRejection});
    EXPECT_EQ(w.romPath(), "");
    // isVisibleTo judges the toolbar against the window, whether or not the window itself is on
    // screen.
    EXPECT_FALSE(w.toolbar()->isVisibleTo(&w));
  }
  EXPECT_FALSE(std::filesystem::exists(missing)) << "the check never creates a file";
  EXPECT_EQ(readFile(wrongByte), imageWithCheckByte(0x3D)) << "the check never changes a file";
}

// An image named on the command line is checked at start-up in place of the dialog's choice.
TEST_F(StartUp, ImageOnTheCommandLineTakesThePlaceOfTheDialog) {
  const std::string valid = validImage();
  const struct {
    const char* what;
    std::string image;
    bool accepted;
  } cases[] = {
      {"accepted image", valid, true},
      {"missing file", dir.filePath(QStringLiteral("missing.smc")).toStdString(), false},
      {"directory", dir.path().toStdString(), false},
      {"empty name", "", false},
      {"check byte 0x3D", writeImage("wrong.smc", imageWithCheckByte(0x3D)), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    services = FakeServices();
    // A new window for each case; the name set before Form_Load replaces the start-up dialog, even
    // when it is empty.
    window = std::make_unique<Form1>(&services);
    window->setStartUpImage(c.image);
    window->Form_Load();
    EXPECT_TRUE(services.dialogs.empty()) << "no Open dialog at start-up";
    EXPECT_EQ(services.messages, c.accepted ? std::vector<Message>{} : std::vector<Message>{kStartUpRejection});
    EXPECT_EQ(window->romPath(), c.accepted ? c.image : "");
    EXPECT_EQ(window->toolbar()->isVisibleTo(window.get()), c.accepted);
    EXPECT_FALSE(window->frame(1)->isVisibleTo(window.get()));
    EXPECT_TRUE(services.widths.empty()) << "the window keeps its design size";

    // "&Open Rom" then works as ever, offering the image named at start-up.
    const std::string second = validImage("second.smc");
    services.dialogAnswers.push_back(second);
    window->mnuOpen_Click();
    ASSERT_EQ(services.dialogs.size(), 1u);
    // The Open dialog offers the start-up name as given, rejected or empty names included.
    EXPECT_EQ(services.dialogs[0].fileName, c.image);
    EXPECT_EQ(window->romPath(), second);
  }
}

// The start-up message for an image named on the command line stands over the splash, as it
// does after the Open dialog, however early the key comes: before the window manager has given
// the splash the keyboard, and while Qt still knows only the first step of placing it.
TEST_F(StartUp, TheMessageForARejectedCommandLineImageStandsOverTheSplash) {
  const std::string wrong = writeImage("wrong.smc", imageWithCheckByte(0x3D));
  qt::frmSplash splash([&] {
    auto form1 = std::make_unique<Form1>();
    form1->setStartUpImage(wrong);
    return form1;
  });
  splash.show();
  const QRect placed = splash.frameGeometry();
  QWidget elsewhere;
  elsewhere.show();
  // Another window takes activation, so the splash does not have the keyboard when the key comes.
  QApplication::setActiveWindow(&elsewhere);
  splash.move(0, 0);
  QString shown;
  QWidget* over = nullptr;
  QPoint centre;
  // Runs once the message box's modal loop spins: records its text, parent and centre, then
  // accepts it so Form_KeyPress returns; with no box up it leaves shown empty and the checks below
  // fail.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = box->text();
    over = box->parentWidget();
    centre = box->frameGeometry().center();
    box->accept();
  });
  // Called directly, skipping the key event, so the test does not depend on which widget has the
  // keyboard.
  splash.Form_KeyPress('a');
  EXPECT_EQ(shown.toStdString(), kStartUpRejection.text);
  EXPECT_EQ(over, &splash);
  EXPECT_TRUE(placed.contains(centre)) << "centred over the splash where it stands, not over the screen's corner";
  EXPECT_FALSE(splash.isVisible());
}

TEST_F(StartUp, AnyNameIsAcceptedWhenTheCheckByteIs3C) {
  // Exactly kCheckPosition bytes, all zero but the last, with no extension: the check reads only
  // that one byte, never the name or the rest.
  auto exact = std::vector<std::uint8_t>(kCheckPosition, 0);
  exact.back() = 0x3C;
  const std::string path = writeImage("no extension", exact);
  Form1& w = startWith(path);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(w.romPath(), path);
}

class OpenRom : public EditorFixture {};

TEST_F(OpenRom, CancelChangesNothing) {
  Form1& w = startWithTeam();
  // Widths set while loading the team are kept to show that a cancelled Open sets none.
  const auto widths = services.widths;
  services.dialogAnswers.push_back(std::nullopt);
  w.mnuOpen_Click();
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(w.frame(1)->isVisibleTo(&w));
  EXPECT_EQ(services.widths, widths);
}

// Unlike start-up, a missing file or a directory under "&Open Rom" gives no message; only a file
// the check reads and fails shows kOpenRejection.
TEST_F(OpenRom, RejectedOrUnopenableFileKeepsTheShownTeam) {
  Form1& w = startWithTeam();
  const std::string rom = w.romPath();
  const struct {
    const char* what;
    std::string chosen;
    bool message;
  } cases[] = {
      {"check byte 0x3D", writeImage("wrong.smc", imageWithCheckByte(0x3D)), true},
      {"too short", writeImage("short.smc", {0x3C}), true},
      {"missing: ends silently", dir.filePath(QStringLiteral("missing.smc")).toStdString(), false},
      {"directory: ends silently", dir.path().toStdString(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The window is kept across cases, so each case must leave the first image's path and the
    // shown grid exactly as they were.
    services.messages.clear();
    services.dialogAnswers.push_back(c.chosen);
    w.mnuOpen_Click();
    EXPECT_EQ(services.messages, c.message ? std::vector<Message>{kOpenRejection} : std::vector<Message>{});
    EXPECT_EQ(w.romPath(), rom);
    EXPECT_TRUE(w.frame(1)->isVisibleTo(&w));
  }
}

TEST_F(OpenRom, AcceptedSecondImageHidesTheGridAtTheNarrowWidth) {
  Form1& w = startWithTeam(QStringLiteral("Cubs"));
  const std::string second = validImage("second.smc");
  // Cleared so only the widths set by the second Open are counted.
  services.widths.clear();
  services.dialogAnswers.push_back(second);
  w.mnuOpen_Click();
  EXPECT_EQ(w.romPath(), second);
  EXPECT_FALSE(w.frame(1)->isVisibleTo(&w));
  EXPECT_TRUE(w.toolbar()->isVisibleTo(&w));
  // Exactly one width change, to the narrow width, as the grid is hidden.
  EXPECT_EQ(services.widths, std::vector<int>{qt::kNarrowWidthTwips});
  // The title label keeps the previous team's name; only its frame is hidden.
  EXPECT_EQ(w.title()->text(), QStringLiteral("CHICAGO CUBS")) << "kept, only hidden";
  EXPECT_EQ(w.teambase(), 1279265);
  // The first dialog is start-up's, the second this Open's, both under the same title.
  ASSERT_EQ(services.dialogs.size(), 2u);
  EXPECT_EQ(services.dialogs[1].title, "Open Vandrel Jr. Baseball Rom");
}

TEST_F(OpenRom, AcceptedImageAfterRejectedStartUpShowsTheToolbar) {
  // A cancelled start-up leaves no image and a hidden toolbar; an accepted Open afterwards must
  // show the toolbar but not the grid, as no team is chosen yet.
  Form1& w = startWith(std::nullopt);
  services.dialogAnswers.push_back(validImage());
  w.mnuOpen_Click();
  EXPECT_TRUE(w.toolbar()->isVisibleTo(&w));
  EXPECT_FALSE(w.frame(1)->isVisibleTo(&w));
}

}  // namespace
}  // namespace zor::testing
