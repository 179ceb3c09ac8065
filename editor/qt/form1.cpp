// Building the main window: where every control stands and how it looks.
#include "editor/qt/form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringDecoder>
#include <QToolButton>

#include "editor/core/rom_layout.h"
#include "editor/core/stance_pickers.h"
#include "editor/core/utf8_text.h"
#include "editor/qt/grid_cell.h"
#include "editor/qt/metrics.h"
#include "editor/qt/qt_services.h"
#include "editor/qt/widgets.h"

namespace zor::qt {
namespace {

// The design client area of the window, in twips.
constexpr int kClientWidthTwips = 6615;
// Converted by px, this height and the width above become the window's fixed size in the
// constructor. The menu bar's height is added on top, so the client area keeps its full design
// height.
constexpr int kClientHeightTwips = 9495;

// Where one grid column stands in each of its two forms, indexed [batter, pitcher] as buildGrid
// picks them through isBatterRow. Columns 5 to 9 are laid out differently in the two forms. Column
// 9, four characters wide, stands at 4140 for batters but at 2700 for pitchers. Columns 5 to 8
// each move right by 480 to make room, so column 5 goes from 2700 to 3180.
struct ColumnPlace {
  int width[2];      // [batter, pitcher]
  int left[2];
  // Handed to each cell's setTypingLimit. For example, the fourth column takes one character in
  // batter rows and three in pitcher rows.
  int maxLength[2];
};
// Text1 .. Text14 inside Frame1, in twips.
constexpr std::array<ColumnPlace, kColumns> kColumnPlaces{{
    {{1635, 1635}, {0, 0}, {10, 10}},
    {{375, 375}, {1620, 1620}, {2, 1}},
    {{375, 375}, {1980, 1980}, {2, 2}},
    {{375, 375}, {2340, 2340}, {1, 3}},
    {{375, 375}, {2700, 3180}, {2, 2}},
    {{375, 375}, {3060, 3540}, {2, 2}},
    {{375, 375}, {3420, 3900}, {2, 2}},
    {{375, 375}, {3780, 4260}, {2, 2}},
    {{495, 495}, {4140, 2700}, {4, 4}},
    {{375, 375}, {4620, 4620}, {2, 2}},
    {{435, 375}, {4980, 4980}, {3, 2}},
    {{375, 375}, {5400, 5340}, {2, 2}},
    {{375, 375}, {5760, 5700}, {2, 2}},
    {{375, 375}, {6120, 6060}, {2, 2}},
}};

// Label4 index of the header over each column: [batter, pitcher].
constexpr std::array<std::array<int, 2>, kColumns> kHeaderIndex{{
    {1, 2}, {3, 16}, {4, 17}, {5, 18}, {6, 20}, {7, 21}, {8, 22},
    {9, 23}, {10, 19}, {11, 24}, {12, 25}, {13, 26}, {14, 27}, {15, 28},
}};

// Each header row sits 360 twips above its first cell row: 480 + 360 = 840 and 5400 + 360 = 5760,
// the two starting tops in rowTop.
constexpr int kBatterHeaderTop = 480;
constexpr int kPitcherHeaderTop = 5400;
constexpr int kHeaderHeight = 345;
// Cells are 285 twips tall, but rowTop steps by 300, which leaves a 15-twip gap between rows.
constexpr int kCellHeight = 285;

// The grid's title and column headers: white or black text on the highlight colour, in a
// single black line. A frame line would take the text's colour; a style sheet draws its own
// background, so it names the colours too.
void paintHeading(QLabel* heading, const QColor& text) {
  paint(heading, syscolor::kHighlight, &text);
  // The placeholders are filled in order: the frame colour for the border, the highlight colour
  // for the background and `text` for the letters.
  heading->setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1; background-color: %2; color: %3; }")
                             .arg(syscolor::kWindowFrame.name(), syscolor::kHighlight.name(), text.name()));
}

// Batter rows step down by 300 from 840. Pitcher rows restart at 5760, counted from kBatterRows,
// so the first pitcher row sits at 5760 whatever the batter count. For example, row kBatterRows +
// 2 gets a top of 5760 + 600 = 6360.
int rowTop(int row) { return isBatterRow(row) ? 840 + 300 * row : 5760 + 300 * (row - kBatterRows); }

// Every frame starts hidden. Frame1 appears through showboxes, and Frame5 through the Help menu.
QFrame* makeFrame(QWidget* parent, const char* name, QRect place, const QColor& background) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setGeometry(place);
  paint(frame, background);
  frame->hide();
  return frame;
}

}  // namespace

// The controls are built before the window is sized, because the fixed height reads the menu bar's
// size hint after buildMenus has filled it. buildTabOrder comes after the toolbar, grid, panels
// and help panel, because it chains widgets from all of them.
Form1::Form1(Services* services, QWidget* parent) : QMainWindow(parent) {
  // Without injected services the window makes and owns a QtServices. services_ then points at
  // whichever one is in use, so the handlers call it without a null check.
  if (!services) ownServices_ = std::make_unique<QtServices>(this);
  services_ = services ? services : ownServices_.get();

  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("ZOR EDITOR"));
  setWindowIcon(QIcon(QStringLiteral(":/program_icon.png")));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  paint(client, syscolor::kAppWorkspace);
  setCentralWidget(client);

  buildMenus();
  buildToolbar(client);
  buildGrid(client);
  buildPanels(client);
  buildHelpPanel(client);
  buildTabOrder();

  // Label3 stays hidden. checkChosenImage writes the check byte's text into it and accepts an
  // image by comparing that text.
  label3_ = new QLabel(client);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->hide();

  // The design client area; from then on the program sets only the window's width.
  const int height = px(kClientHeightTwips) + menuBar()->sizeHint().height();
  setFixedSize(px(kClientWidthTwips), height);
  // Centres the window on the primary screen's available area. With no primary screen, the window
  // keeps the position the toolkit gives it.
  if (QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height / 2));
  }
  // Filters the events of every object in the application. This lets eventFilter see
  // ShortcutOverride from any text box and the application's palette change. The destructor
  // removes the filter again.
  qApp->installEventFilter(this);
}

void Form1::setLoadingOver(QWidget* window) {
  if (ownServices_) ownServices_->setStandIn(window);
}

Form1::~Form1() { qApp->removeEventFilter(this); }

// Each item goes under the menu whose object name it carries, in table order. An item naming no
// menu in kMenus would be left out.
void Form1::buildMenus() {
  struct Item {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut;
    void (Form1::*handler)();
  };
  static const Item kItems[] = {
      {"mnuFile", "mnuOpen", "&Open Rom", "Ctrl+O", &Form1::mnuOpen_Click},
      {"mnuFile", "mnuQuit", "&Quit", "Ctrl+Q", &Form1::mnuQuit_Click},
      {"mnuOptions", "mnuImport", "&Import Team Data", "Ctrl+I", &Form1::mnuImport_Click},
      {"mnuOptions", "mnuExport", "&Export Team Data", "Ctrl+E", &Form1::mnuExport_Click},
      {"mnuOptions", "mnuMini", "&Minimize Player Features", "Ctrl+M", &Form1::mnuMini_Click},
      {"mnuOptions", "mnuAlwaysOnTop", "Always On top", "Ctrl+T", &Form1::mnuAlwaysOnTop_Click},
      {"mnuOptions", "mnuNotTop", "Not Always On Top", "Ctrl+N", &Form1::mnuNotTop_Click},
      {"mnuHelp", "mnuZORHELP", "ZOR &Help", "Ctrl+H", &Form1::mnuZORHELP_Click},
      {"mnuHelp", "mnuAboutZOR", "&About ZOR EDITOR", "Ctrl+A", &Form1::mnuAboutZOR_Click},
  };
  struct Menu {
    const char* name;
    const char* caption;
  };
  static const Menu kMenus[] = {{"mnuFile", "&File"}, {"mnuOptions", "Options"}, {"mnuHelp", "Help"}};

  for (const Menu& m : kMenus) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(m.caption));
    menu->setObjectName(QString::fromLatin1(m.name));
    for (const Item& item : kItems) {
      if (std::string_view(item.menu) != m.name) continue;
      QAction* action = menu->addAction(QString::fromLatin1(item.caption));
      action->setObjectName(QString::fromLatin1(item.name));
      action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
      // Window context makes a shortcut fire wherever focus is inside this window. eventFilter
      // relies on this when it leaves a matching key unaccepted.
      action->setShortcutContext(Qt::WindowShortcut);
      connect(action, &QAction::triggered, this, item.handler);
    }
  }
  // At start only Always On Top shows. Its counterpart stays hidden until mnuAlwaysOnTop_Click
  // swaps the two.
  menuAction("mnuNotTop")->setVisible(false);
}

void Form1::buildToolbar(QWidget* client) {
  // Two rows of fourteen buttons fill the strip above the grid, so every team is in
  // reach even at the narrow width.
  constexpr int kButtonSize = 23;
  constexpr int kPerRow = 14;
  toolbar1_ = new TeamToolbar(kPerRow, client);
  toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar1_->setGeometry(0, 0, px(6645), px(720));
  toolbar1_->hide();
  // Button i goes to column i % 14 and row i / 14. For example, i = 15 sits at x = 1 + 23 and y =
  // 1 + 23, the second button of the second row.
  for (int i = 0; i < static_cast<int>(kTeams.size()); ++i) {
    const Team& team = kTeams[i];
    const QString key = QString::fromUtf8(team.key.data(), static_cast<qsizetype>(team.key.size()));
    auto* button = new TeamButton(toolbar1_);
    button->setObjectName(QStringLiteral("Toolbar1:") + key);
    button->setProperty("key", key);
    button->setToolTip(key);
    button->setAccessibleName(key);
    // The icon's name is team.icon padded to two decimal digits, so icon 7 gives
    // :/imagelist/07.png.
    button->setIcon(QIcon(QStringLiteral(":/imagelist/%1.png").arg(team.icon, 2, 10, QLatin1Char('0'))));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setGeometry(1 + (i % kPerRow) * kButtonSize, 1 + (i / kPerRow) * kButtonSize,
                        kButtonSize, kButtonSize);
    toolbar1_->addButton(button);
    // The key is captured by value, so each button reports its own team to Toolbar1_ButtonClick.
    connect(button, &QToolButton::clicked, this, [this, key] { Toolbar1_ButtonClick(key); });
    teamButtons_[i] = button;
  }
}

void Form1::buildGrid(QWidget* client) {
  frame1_ = makeFrame(client, "Frame1", twipsRect(60, 720, 6555, 9015), syscolor::kAppWorkspace);

  // Label4(0) is the grid's title. Toolbar1_ButtonClick later sets it to the full name of the
  // chosen team.
  QLabel*& title = label4_[0];
  title = new QLabel(frame1_);
  title->setObjectName(QStringLiteral("Label4(0)"));
  title->setGeometry(twipsRect(0, 60, 4215, 345));
  title->setFont(arialBold(12));
  title->setAlignment(Qt::AlignCenter);
  paintHeading(title, syscolor::kWindow);

  command1_ = new QPushButton(frame1_);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setGeometry(twipsRect(4200, 60, 2310, 345));
  command1_->setIcon(QIcon(QStringLiteral(":/save_button.png")));
  command1_->setIconSize(QSize(72, 20));
  command1_->setToolTip(QStringLiteral("SAVE"));
  command1_->setAccessibleName(QStringLiteral("SAVE"));
  paint(command1_, syscolor::kInactiveBorder);
  // The Button role is set as well, so the face of the push button also takes the inactive-border
  // colour.
  QPalette buttonPalette = command1_->palette();
  buttonPalette.setColor(QPalette::Button, syscolor::kInactiveBorder);
  command1_->setPalette(buttonPalette);
  connect(command1_, &QPushButton::clicked, this, &Form1::Command1_Click);

  for (int c = 1; c <= kColumns; ++c) {
    const ColumnPlace& place = kColumnPlaces[c - 1];
    for (int kind = 0; kind < 2; ++kind) {
      // Pitcher header indices do not follow column order. Column 9's pitcher header is
      // Label4(19), and it is placed at 2700 by that column's pitcher layout.
      const int index = kHeaderIndex[c - 1][kind];
      auto* header = new QLabel(QString::fromLatin1(kind == 0 ? kBatterHeaders[c - 1] : kPitcherHeaders[c - 1]),
                                frame1_);
      header->setObjectName(QStringLiteral("Label4(%1)").arg(index));
      header->setGeometry(twipsRect(place.left[kind], kind == 0 ? kBatterHeaderTop : kPitcherHeaderTop,
                                    place.width[kind], kHeaderHeight));
      header->setFont(arialBold(9));
      header->setAlignment(c == 1 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter);
      paintHeading(header, kind == 0 ? syscolor::kWindow : syscolor::kCaptionText);
      label4_[index] = header;
    }
    for (int row = 0; row < kRows; ++row) {
      const int kind = isBatterRow(row) ? 0 : 1;
      // The cell's gotFocus goes to cellGotFocus, which passes columns 12 to 14 on to their own
      // handlers.
      auto* box = new GridCell(c, row, frame1_);
      box->setGeometry(twipsRect(place.left[kind], rowTop(row), place.width[kind], kCellHeight));
      box->setTypingLimit(place.maxLength[kind]);
      box->setAccessibleName(QString::fromStdString(cellName(row, c)));
      box->setFont(arialBold(9));
      box->setAlignment(c == 1 ? Qt::AlignLeft : Qt::AlignCenter);
      // A thin border and no padding leave the narrow cells room for three characters.
      box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #808080; padding: 0px; background: %1; }")
                             .arg(syscolor::kInfoBk.name()));
      box->setTextMargins(-2, 0, -2, 0);  // takes back the line edit's own inner margin
      connect(box, &GridCell::gotFocus, this, &Form1::cellGotFocus);
      // cells_ is zero-based in both directions, while the public cell() takes columns from 1.
      cells_[row][c - 1] = box;
    }
  }
}

void Form1::buildHelpPanel(QWidget* client) {
  // Frame5 covers the whole design client area. It is made after the toolbar, grid and panels, so
  // when shown it lies above them.
  frame5_ = makeFrame(client, "Frame5", twipsRect(0, 0, 6615, 9495), syscolor::kAppWorkspace);
  text15_ = new QPlainTextEdit(frame5_);
  text15_->setObjectName(QStringLiteral("Text15"));
  text15_->setAccessibleName(QStringLiteral("Help"));
  text15_->setGeometry(twipsRect(60, 60, 6495, 9375));
  usePlatformColours(text15_);  // not the panel's grey
  text15_->setReadOnly(true);
  text15_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text15_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text15_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The help comes from a resource, and if that cannot be opened the panel stays empty. Windows
  // line ends become single newlines before the text is shown.
  QFile help(QStringLiteral(":/help.txt"));
  if (help.open(QIODevice::ReadOnly)) {
    QString text = QString::fromUtf8(help.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text15_->setPlainText(text);
  }
  // Double clicks land on the viewport, not on the editor itself. eventFilter catches them there
  // and hides the panel.
  text15_->viewport()->installEventFilter(this);
}

void Form1::buildTabOrder() {
  // Only this list decides the Tab sequence, since each neighbouring pair is chained. Column 9's
  // pitcher rows come before column 5's, following the pitcher layout where column 9 stands
  // furthest left. Columns 12 to 14 of the pitcher rows run bottom to top. Cell (0, 1) comes after
  // every other cell.
  std::vector<QWidget*> order{toolbar1_, command1_, cell(1, 1)};
  auto add = [&order](QWidget* w) { order.push_back(w); };
  for (int c = 2; c <= 14; ++c) add(cell(0, c));
  for (int r = 2; r <= 24; ++r) add(cell(r, 1));
  for (int c = 2; c <= 4; ++c)
    for (int r = 1; r <= 24; ++r) add(cell(r, c));
  for (int r = 1; r <= 14; ++r) add(cell(r, 5));
  for (int r = 1; r <= 14; ++r)
    for (int c : {6, 7, 8}) add(cell(r, c));
  for (int r = 1; r <= 14; ++r)
    for (int c : {9, 10, 11, 12, 13}) add(cell(r, c));
  for (int r = 1; r <= 14; ++r) add(cell(r, 14));
  for (int r = 15; r <= 24; ++r) add(cell(r, 9));
  for (int r = 15; r <= 24; ++r) add(cell(r, 5));
  for (int r = 15; r <= 24; ++r)
    for (int c : {6, 7, 8}) add(cell(r, c));
  for (int c : {10, 11})
    for (int r = 15; r <= 24; ++r) add(cell(r, c));
  for (int c : {12, 13, 14})
    for (int r = 24; r >= 15; --r) add(cell(r, c));
  add(cell(0, 1));
  // Picture1 is visited in index order, Picture2 in reverse, and Picture3 only at
  // kLegsPictureIndices. All of them come from buildPanels, which runs earlier.
  for (int i = 0; i < 48; ++i) add(pictures_[0][i]);
  for (int i = 47; i >= 0; --i) add(pictures_[1][i]);
  for (int i : kLegsPictureIndices) add(pictures_[2][i]);
  add(text15_);
  for (size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

QFrame* Form1::frame(int number) const {
  // Numbers 2 to 4 map onto pictureFrames_[0] to [2]. Any number outside 1 to 5 gives null.
  switch (number) {
    case 1: return frame1_;
    case 2: case 3: case 4: return pictureFrames_[number - 2];
    case 5: return frame5_;
    default: return nullptr;
  }
}

// `array` counts from 1 as in Picture1 to Picture3, while `index` counts from 0.
ClickablePicture* Form1::picture(int array, int index) const { return pictures_[array - 1][index]; }

QAction* Form1::menuAction(const char* objectName) const {
  // Searches the menu bar's descendants by object name, so it finds the actions made in
  // buildMenus. An unknown name gives null.
  return menuBar()->findChild<QAction*>(QString::fromLatin1(objectName));
}

GridTexts Form1::gridTexts() const {
  GridTexts texts;
  // Each cell's text is converted to UTF-8 with toStdString and stored under its row and 1-based
  // column.
  for (int r = 0; r < kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) zor::cell(texts, r, c) = cell(r, c)->text().toStdString();
  return texts;
}

namespace {

// The core hands over well-formed UTF-8, already read as the toolkit reads a file; a U+FEFF
// left at its start is a character of the text, which QString::fromUtf8 would drop.
QString exactText(const std::string& text) {
  // Text without a leading mark goes straight through fromStdString. With a mark, a decoder set to
  // ConvertInitialBom keeps it as a U+FEFF character in the result.
  if (!text.starts_with(kByteOrderMark)) return QString::fromStdString(text);
  QStringDecoder keepingTheMark(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return keepingTheMark(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace

void Form1::setGridTexts(const GridTexts& texts) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) cell(r, c)->setProgramText(exactText(zor::cell(texts, r, c)));
}

void Form1::closeEvent(QCloseEvent* event) {
  // The splash window is only hidden; closing this window must end the program.
  event->accept();
  // endProgram runs after the close has been accepted, whichever services are in use.
  services_->endProgram();
}

}  // namespace zor::qt
