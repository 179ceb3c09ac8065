// Picking batting-stance codes from the picture panels.
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QTest>
#include <set>
#include <utility>

#include "editor/core/stance_pickers.h"
#include "editor/qt/grid_cell.h"
#include "editor/qt/metrics.h"
#include "editor/qt/qt_services.h"
#include "editor/qt/widgets.h"
#include "tests/gui/support/editor_fixture.h"

namespace zor::testing {
namespace {

// Fixture that starts with a team loaded. click sends a left click to the picture at one index of
// one picture array, and shown tells whether a frame would be visible in the window.
class Pickers : public EditorFixture {
 protected:
  void SetUp() override { startWithTeam(); }
  QString text(int row, int column) { return window->cell(row, column)->text(); }
  void click(int array, int index) { QTest::mouseClick(window->picture(array, index), Qt::LeftButton); }
  bool shown(int frame) { return window->frame(frame)->isVisibleTo(window.get()); }
};

// cellGotFocus takes the column first, then the row. Focusing a cell in column 12, 13 or 14 shows
// only frame 2, 3 or 4 respectively, asks for the wide width each time, and records the row as
// stancerow. Column 12 comes twice, so the panels must swap back.
TEST_F(Pickers, FocusShowsThePanelOfItsColumnAndWidensTheWindow) {
  EXPECT_FALSE(shown(2) || shown(3) || shown(4));
  const struct {
    int column, frame;
  } cases[] = {{14, 4}, {12, 2}, {13, 3}, {12, 2}};
  for (const auto& c : cases) {
    services.widths.clear();
    window->cellGotFocus(c.column, 6);
    for (int f = 2; f <= 4; ++f) EXPECT_EQ(shown(f), f == c.frame) << "Frame" << f;
    EXPECT_EQ(services.widths, std::vector<int>{qt::kWideWidthTwips});
    EXPECT_EQ(window->stancerow(), 6);
  }
  window->cell(6, 12)->setText(QStringLiteral("57"));
  // Focusing a column 12 cell selects its whole text.
  window->Text12_GotFocus(6);
  EXPECT_EQ(window->cell(6, 12)->selectedText(), QStringLiteral("57"));
}

// Focus that comes back through window activation or a popup must not widen the window again after
// Minimize. A tab into the cell counts as new focus and does widen it.
TEST_F(Pickers, GettingTheFocusBackIsNoNewFocus) {
  window->cellGotFocus(12, 4);
  window->mnuMini_Click();
  services.widths.clear();
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent back(QEvent::FocusIn, reason);
    QApplication::sendEvent(window->cell(4, 12), &back);
  }
  EXPECT_TRUE(services.widths.empty()) << "the narrow width stays";
  QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(window->cell(4, 12), &tab);
  EXPECT_EQ(services.widths, std::vector<int>{qt::kWideWidthTwips});
}

// Array 1 writes into column 12, array 2 into column 13 and array 3 into column 14, always in the
// remembered row 17. The code written does not simply equal the picture's index.
TEST_F(Pickers, ClickWritesTheCodeIntoTheRememberedRow) {
  const struct {
    int array, index, column;
    const char* code;
  } cases[] = {
      {1, 0, 12, "0"},  {1, 2, 12, "10"}, {1, 12, 12, "1"},  {1, 13, 12, "5"},  {1, 24, 12, "2"},
      {1, 25, 12, "6"}, {1, 47, 12, "57"}, {2, 46, 13, "53"}, {2, 47, 13, "57"}, {2, 16, 13, "21"},
      {3, 14, 14, "14"}, {3, 2, 14, "13"}, {3, 13, 14, "10"}, {3, 36, 14, "3"},  {3, 37, 14, "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(window->picture(c.array, c.index)->objectName().toStdString());
    window->cellGotFocus(c.column, 17);
    // The cell is set to 99 first, so a match shows the click wrote the code.
    window->cell(17, c.column)->setText(QStringLiteral("99"));
    click(c.array, c.index);
    EXPECT_EQ(text(17, c.column), QString::fromLatin1(c.code));
  }
}

// A click writes into the row remembered from the last stance-column focus, here row 3 column 12,
// even after focus moved to row 9's name. Row 9 and the other stance columns stay untouched.
TEST_F(Pickers, ClickAfterTheFocusMovedOnStillWritesTheStanceCell) {
  const QString before9 = text(9, 1), before12 = text(3, 13), before14 = text(3, 14);
  window->cell(3, 12)->setFocus();
  window->cellGotFocus(12, 3);
  window->cellGotFocus(1, 9);  // a click into another row's name
  click(1, 13);
  EXPECT_EQ(text(3, 12), QStringLiteral("5"));
  EXPECT_EQ(text(9, 1), before9);
  EXPECT_EQ(text(3, 13), before12);
  EXPECT_EQ(text(3, 14), before14);
}

// Narrowing leaves the panel marked visible but outside the narrow width, and loading a team keeps
// the narrow width. Focusing column 14 widens the window again and swaps frame 3 for frame 4.
TEST_F(Pickers, NarrowingMovesThePanelOutOfViewWithoutHidingIt) {
  window->cellGotFocus(13, 2);
  window->mnuMini_Click();
  EXPECT_EQ(services.widths.back(), qt::kNarrowWidthTwips);
  EXPECT_TRUE(shown(3));
  window->Toolbar1_ButtonClick(QStringLiteral("Reds"));
  EXPECT_EQ(services.widths.back(), qt::kNarrowWidthTwips);
  EXPECT_TRUE(shown(3));
  window->cellGotFocus(14, 2);
  EXPECT_EQ(services.widths.back(), qt::kWideWidthTwips);
  EXPECT_TRUE(shown(4));
  EXPECT_FALSE(shown(3));
}

TEST_F(Pickers, NoPixelOfAPanelShowsAtTheNarrowWidth) {
  // Collects every x, from qt::px(6615) to the right edge, where a pixel has the button shadow
  // colour, which marks a panel's edges.
  const auto panelColumnsShown = [this] {
    const QImage client = window->centralWidget()->grab().toImage();
    std::set<int> columns;
    for (int x = qt::px(6615); x < client.width(); ++x)
      for (int y = 0; y < client.height(); ++y)
        if (client.pixelColor(x, y) == qt::syscolor::kButtonShadow) columns.insert(x);
    return columns;
  };
  // The offscreen platform gives a window a thin frame; without one the client area takes the
  // whole outer width.
  for (bool frameless : {false, true}) {
    SCOPED_TRACE(frameless ? "without a frame" : "with a frame");
    startWithTeam();
    window->setWindowFlag(Qt::FramelessWindowHint, frameless);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // QtServices applies each requested width to the real window, while the fixture's services
    // only record the requests.
    qt::QtServices screen(window.get());  // sizes the window as the program does

    window->cellGotFocus(13, 2);
    screen.setOuterWidthTwips(services.widths.back());
    const std::set<int> wide = panelColumnsShown();
    ASSERT_FALSE(wide.empty());
    EXPECT_EQ(*wide.begin(), 444) << "the panel's left edge";
    EXPECT_EQ(*wide.rbegin(), 660) << "the panel's right edge";

    window->Toolbar1_ButtonClick(QStringLiteral("Reds"));
    screen.setOuterWidthTwips(services.widths.back());
    // frameGeometry includes the window frame, so this compares the outer width with the narrow
    // width converted from twips to pixels.
    ASSERT_EQ(window->frameGeometry().width(), qt::px(qt::kNarrowWidthTwips));
    EXPECT_TRUE(shown(3));
    EXPECT_EQ(panelColumnsShown(), std::set<int>{});

    window->cellGotFocus(12, 2);
    screen.setOuterWidthTwips(services.widths.back());
    EXPECT_EQ(panelColumnsShown(), wide) << "the face panel, whole again";
  }
}

// Frame 2 and three of its pictures sit at fixed pixel places in the window. The legs panel has no
// picture at index 3. Only some pictures carry tooltips, and pictures are 52 by 48.
TEST_F(Pickers, PicturesStandInTheirPanelPlacesWithTheirTooltips) {
  const QPoint panelCorner = window->frame(2)->mapTo(window->centralWidget(), QPoint(0, 0));
  EXPECT_EQ(QRect(panelCorner, window->frame(2)->size()), QRect(444, 4, 217, 625));
  EXPECT_EQ(window->picture(1, 0)->geometry(), QRect(0, 48, 53, 49));
  EXPECT_EQ(window->picture(2, 47)->geometry(), QRect(156, 576, 53, 49));
  EXPECT_EQ(window->picture(3, 37)->geometry(), QRect(156, 96, 53, 49));
  EXPECT_EQ(window->picture(3, 3), nullptr);
  EXPECT_EQ(window->picture(2, 16)->toolTip(), QStringLiteral("brown hair"));
  EXPECT_EQ(window->picture(2, 46)->toolTip(), QStringLiteral("blonde hair"));
  EXPECT_TRUE(window->picture(1, 18)->toolTip().isEmpty());
  EXPECT_FALSE(window->picture(1, 5)->pixmap().isNull());
  EXPECT_EQ(window->picture(3, 25)->pixmap().size(), QSize(52, 48));
}

// Three pairs of codes share a picture, each pair within one skin tone or one hair; every other
// picture of the three panels is its own.
TEST(Pictures, OnlyTheNamedPairsAreAlike) {
  struct Picture {
    std::string name;
    QImage image;
  };
  std::vector<Picture> pictures;
  // Loads ":/folder/NN.png" with a two-digit, zero-padded index, for example faces/05. Converting
  // to ARGB32 makes the equality below compare pixels rather than storage formats.
  const auto add = [&pictures](const char* folder, int index) {
    const QString name = QStringLiteral("%1/%2").arg(QLatin1String(folder)).arg(index, 2, 10, QLatin1Char('0'));
    const QImage image(QStringLiteral(":/%1.png").arg(name));
    EXPECT_EQ(image.size(), QSize(52, 48)) << name.toStdString();
    pictures.push_back({name.toStdString(), image.convertToFormat(QImage::Format_ARGB32)});
  };
  for (int k = 0; k < kFaceBodyPictureCount; ++k) add("faces", k);
  for (int k = 0; k < kFaceBodyPictureCount; ++k) add("bodies", k);
  for (int k : kLegsPictureIndices) add("legs", k);

  std::set<std::pair<std::string, std::string>> alike;
  // Each unordered pair is compared once, with j greater than i, so each alike pair is recorded
  // once, lower index first.
  for (size_t i = 0; i < pictures.size(); ++i)
    for (size_t j = i + 1; j < pictures.size(); ++j)
      if (pictures[i].image == pictures[j].image) alike.insert({pictures[i].name, pictures[j].name});
  const std::set<std::pair<std::string, std::string>> named{
      {"faces/24", "faces/25"}, {"faces/30", "faces/31"}, {"bodies/16", "bodies/17"}};
  EXPECT_EQ(alike, named);
  // The two body codes that share a picture also share a tooltip.
  EXPECT_STREQ(bodyTooltip(16), bodyTooltip(17));
}

// The 72 by 20 save picture has fully transparent corners, so the button colour shows there, and
// an opaque inside.
TEST(Pictures, SavePictureLetsTheButtonColourShowAroundIt) {
  const QImage save(QStringLiteral(":/save_button.png"));
  ASSERT_EQ(save.size(), QSize(72, 20));
  for (QPoint corner : {QPoint(0, 0), QPoint(71, 0), QPoint(0, 19), QPoint(71, 19)})
    EXPECT_EQ(save.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
  EXPECT_EQ(save.pixelColor(10, 10).alpha(), 255) << "the diskette itself is opaque";
}

}  // namespace
}  // namespace zor::testing
