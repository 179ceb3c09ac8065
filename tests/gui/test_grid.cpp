// The roster grid: where cells stand, what they let the user type, the tab order,
// select-all on focus and emptying the grid.
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>
#include <functional>
#include <QClipboard>
#include <QFrame>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <set>
#include <thread>

#include "editor/core/rom_layout.h"
#include "editor/core/stance_pickers.h"
#include "editor/qt/grid_cell.h"
#include "editor/qt/metrics.h"
#include "editor/qt/widgets.h"
#include "tests/gui/support/editor_fixture.h"
#include "tests/gui/support/qstring_printer.h"
#include "tests/support/synthetic_rom.h"

namespace zor::testing {
namespace {

using qt::Form1;
using qt::GridCell;

class Grid : public EditorFixture {
 protected:
  void SetUp() override {
    startWithTeam();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  GridCell* at(int row, int column) { return window->cell(row, column); }
};

TEST_F(Grid, SampleCellsStandWhereTheDesignPutsThem) {
  // In pixels of 15 twips, inside Frame1.
  const struct {
    int row, column, x, y, width, height, limit;
  } cases[] = {
      {0, 1, 0, 56, 109, 19, 10},   {0, 2, 108, 56, 25, 19, 2},  {0, 4, 156, 56, 25, 19, 1},
      {0, 9, 276, 56, 33, 19, 4},   {14, 11, 332, 336, 29, 19, 3}, {0, 14, 408, 56, 25, 19, 2},
      {15, 2, 108, 384, 25, 19, 1}, {15, 4, 156, 384, 25, 19, 3}, {15, 9, 180, 384, 33, 19, 4},
      {15, 5, 212, 384, 25, 19, 2}, {24, 11, 332, 564, 25, 19, 2}, {24, 14, 404, 564, 25, 19, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(at(c.row, c.column)->objectName().toStdString());
    EXPECT_EQ(at(c.row, c.column)->geometry(), QRect(c.x, c.y, c.width, c.height));
    EXPECT_EQ(at(c.row, c.column)->typingLimit(), c.limit);
  }
  EXPECT_EQ(window->frame(1)->geometry(), QRect(4, 48, 437, 601));
  EXPECT_EQ(window->header(19)->text(), QStringLiteral("ERA"));
  EXPECT_EQ(window->header(19)->geometry().x(), 180) << "the ERA header stands over the pitchers' Text9";
  EXPECT_EQ(window->header(9)->text(), QStringLiteral("Fd"));
  EXPECT_EQ(window->centralWidget()->size(), QSize(441, 633));
  // The lowest row lies inside the client area.
  const QPoint bottom = at(24, 1)->mapTo(window->centralWidget(), QPoint(0, at(24, 1)->height()));
  EXPECT_LE(bottom.y(), 633);
}

// The grid's title (Label4(0)) and the 28 column headers.
TEST_F(Grid, HeadersShareOneBorderAndKeepTheirTextColours) {
  std::set<std::string> borders;
  for (int index = 0; index <= 28; ++index) {
    QLabel* header = window->header(index);
    SCOPED_TRACE(header->objectName().toStdString());
    const QImage image = header->grab().toImage();
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (QPoint edge : {QPoint(0, 0), QPoint(right, bottom / 2), QPoint(right / 2, bottom), QPoint(0, bottom)})
      borders.insert(image.pixelColor(edge).name().toStdString());
    EXPECT_EQ(image.pixelColor(2, 2), qt::syscolor::kHighlight);
    const bool batter = header->y() < qt::px(5400);
    EXPECT_EQ(header->palette().color(header->foregroundRole()),
              batter ? qt::syscolor::kWindow : qt::syscolor::kCaptionText);
  }
  EXPECT_EQ(borders, std::set<std::string>{qt::syscolor::kWindowFrame.name().toStdString()});
}

TEST_F(Grid, TypingStopsAtEachColumnsLimit) {
  const struct {
    int row, column;
    const char* typed;
    const char* kept;
  } cases[] = {
      {15, 2, "PC", "P"}, {0, 2, "LFX", "LF"}, {0, 4, "RL", "R"}, {15, 4, "RS<X", "RS<"},
      {3, 9, ".3001", ".300"}, {3, 11, "1234", "123"}, {20, 11, "123", "12"},
      {0, 1, "ABCDEFGHIJKL", "ABCDEFGHIJ"}, {7, 12, "573", "57"},
  };
  for (const auto& c : cases) {
    GridCell* box = at(c.row, c.column);
    SCOPED_TRACE(box->objectName().toStdString());
    box->setText(QString());
    box->setFocus();
    QTest::keyClicks(box, QString::fromLatin1(c.typed));
    EXPECT_EQ(box->text(), QString::fromLatin1(c.kept));
  }
}

// Each road by which the user brings text into a cell, against a full cell, a cell with room
// for part of it, and texts that the program made longer than the limit. What does not fit is
// dropped from the end of what comes in; a pasted text keeps its first line; a change of which
// nothing fits changes nothing, and a selection stays.
TEST_F(Grid, EveryRoadOfInputKeepsTheLimitAndProgramTextStaysWhole) {
  auto clickMenuPaste = [](GridCell* box) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(3, 3), box->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith(QStringLiteral("&Paste"))) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
      }
    }
    menu->close();
    FAIL() << "no Paste in the context menu";
  };
  // Where the platform has no selection clipboard (the offscreen one), the release does what the
  // line edit does with one: it drops the selection and inserts the clipboard's text.
  class MiddleButtonPaste : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override {
      const bool middle = event->type() == QEvent::MouseButtonRelease &&
                          static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
      if (middle) {
        auto* box = static_cast<GridCell*>(watched);
        box->deselect();
        box->insert(QApplication::clipboard()->text());
      }
      return false;
    }
  } middleButtonPaste;
  const bool selectionClipboard = QApplication::clipboard()->supportsSelection();
  const struct {
    const char* name;
    bool pastes;      // brings line breaks along
    bool selecting;   // keeps a selection to replace
    bool needsFocus;  // brings text into the cell with the focus only
    bool clicks;      // brings the focus along
    std::function<void(GridCell*, const QString&)> bring;
  } roads[] = {
      {"typed keys", false, true, true, false,
       [](GridCell* box, const QString& text) {
         for (qsizetype i = 0; i < text.size(); ++i) {
           const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;  // a character a key
           QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length), {});
           i += length - 1;
         }
       }},
      {"input-method commit", true, true, true, false,
       [](GridCell* box, const QString& text) {
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(box, &commit);
       }},
      {"Ctrl+V", true, true, true, false,
       [](GridCell* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
       }},
      {"Shift+Insert", true, true, true, false,
       [](GridCell* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
       }},
      {"Paste of the context menu", true, true, true, false,
       [&](GridCell* box, const QString& text) {
         QApplication::clipboard()->setText(text);
         clickMenuPaste(box);
         QCoreApplication::processEvents();  // a paste that must be cut is made again, once the menu has gone
         QApplication::setActiveWindow(window.get());  // the offscreen platform does not give it back
       }},
      // Pastes where the button is pressed: at the caret's place here. Its press drops the selection.
      {"middle button", true, false, false, true,
       [&](GridCell* box, const QString& text) {
         if (selectionClipboard) {
           QApplication::clipboard()->setText(text, QClipboard::Selection);
         } else {
           QApplication::clipboard()->setText(text);
           box->installEventFilter(&middleButtonPaste);
         }
         const int caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
         const QPoint place(std::clamp(caret, 2, box->width() - 2), box->height() / 2);
         QTest::mouseClick(box, Qt::MiddleButton, {}, place);
         box->removeEventFilter(&middleButtonPaste);
       }},
      {"assistive technology", true, true, false, false,
       [](GridCell* box, const QString& text) {
         QAccessibleEditableTextInterface* editor = QAccessible::queryAccessibleInterface(box)->editableTextInterface();
         ASSERT_NE(editor, nullptr);
         const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
         editor->replaceText(start, start + box->selectionLength(), text);
       }},
  };
  const QString emoji = QString::fromUcs4(U"\U0001F600");  // two UTF-16 code units
  const struct {
    const char* what;
    int row, column;
    QString before;      // set by the program, the cursor at its end
    int selectFrom = -1;  // or the caret here, and this much selected from it on
    int selected = 0;
    bool backspace = false;  // the user deletes the last character first
    QString brought;
    QString kept;
    bool lineBreaks = false;
    bool unfocused = false;  // then clicks another cell
  } cells[] = {
      {"a full cell", 15, 2, "C", -1, 0, false, "P", "C"},
      {"room for part", 3, 1, "AB", -1, 0, false, "CDEFGHIJKLMN", "ABCDEFGHIJ"},
      {"a selection replaced, cut to the room", 4, 1, "ABCDEFGHIJ", 2, 3, false, "XYZW", "ABXYZFGHIJ"},
      {"program text over the limit", 2, 3, "150", -1, 0, false, "7", "150"},
      {"its selection replaced", 2, 3, "150", 1, 1, false, "7", "150"},
      {"its selection replaced, room for part", 3, 9, "$3205", 1, 4, false, "1234", "$123"},
      {"part of it replaced by less", 7, 1, "ABCDEFGHIJKLMNOP", 2, 6, false, "X", "ABCDEFGHIJKLMNOP"},
      // What came in is judged by what it replaced, whatever letters it starts with.
      {"part of it replaced by its own first letter", 7, 1, "ABCDEFGHIJKLMNOP", 2, 6, false, "C", "ABCDEFGHIJKLMNOP"},
      {"part of it replaced by its own first letters", 7, 1, "ABCDEFGHIJKLMNOP", 4, 6, false, "EF",
       "ABCDEFGHIJKLMNOP"},
      {"all of it replaced by all but its last letter", 8, 1, "ABCDEFGHIJKL", 0, 12, false, "ABCDEFGHIJK",
       "ABCDEFGHIJ"},
      {"all of it replaced by what starts like it", 8, 1, "ABCDEFGHIJKL", 0, 12, false, "ABCDEFGHIJKX", "ABCDEFGHIJ"},
      {"all of a home run count replaced by what starts like it", 2, 10, "172", 0, 3, false, "173", "17"},
      {"all of a home run count replaced by what does not", 2, 10, "172", 0, 3, false, "199", "19"},
      {"all of a home run count replaced by itself", 2, 10, "172", 0, 3, false, "172", "17"},
      {"all of a home run count replaced by itself and more", 2, 10, "172", 0, 3, false, "1725", "17"},
      {"all of a name replaced by itself and more", 8, 1, "ABCDEFGHIJKL", 0, 12, false, "ABCDEFGHIJKLMN",
       "ABCDEFGHIJ"},
      {"all of a number replaced by what starts like it", 13, 3, "987654", 0, 6, false, "9871", "98"},
      // A pasted line that starts like the selection it replaces, as a spreadsheet cell or a
      // terminal line is copied.
      {"a name's line over all of it", 8, 1, "W.Y", 0, 3, false, "W.\n", "W.", true},
      {"a number's line over all of it", 2, 3, "174", 0, 3, false, "17\n", "17", true},
      {"a CR LF line over all of it", 9, 1, "T.HYQJJ", 0, 7, false, "T.HY\r\n", "T.HY", true},
      {"a line separated by U+2028 over all of it", 2, 3, "65", 0, 2, false, QStringLiteral("6\u2028"), "6", true},
      {"a line over a selection inside the text", 9, 1, "ABCDEFGH", 2, 3, false, "CD\n", "ABCDFGH", true},
      // At the caret before the text, in the cell with the focus and from another cell: the middle
      // button pastes where it is pressed.
      {"at the start", 8, 1, "W.Y", 0, 0, false, "AB", "ABW.Y"},
      {"at the start, from another cell", 8, 1, "W.Y", 0, 0, false, "AB", "ABW.Y", false, true},
      {"shortened by the user", 2, 3, "150", -1, 0, true, "7", "15"},
      {"a paste of which nothing fits, over a selection", 2, 3, "65", 1, 1, false, emoji, "65"},
      // The user shortens a program text and clicks another cell; the click that brings the focus
      // back selects the whole text, but the paste replaces none of it, and what the user kept
      // leaves no room.
      {"a shortened name, from another cell", 12, 1, "QRSTUVWXYZABCDE", -1, 0, true, "Q", "QRSTUVWXYZABCD", false,
       true},
      {"a shortened throw style, from another cell", 15, 4, "RS<>5", -1, 0, true, "Q", "RS<>", false, true},
      {"a shortened number, from another cell", 13, 3, "9876543", -1, 0, true, "Q", "987654", false, true},
      {"a shortened face, from another cell", 14, 12, "ABCDEF", -1, 0, true, "Q", "ABCDE", false, true},
      {"line breaks", 5, 1, "J.", -1, 0, false, "DOE\r\nX.Y", "J.DOE", true},
      {"a line break first", 6, 1, "J.", -1, 0, false, "\nX.Y", "J.", true},
      {"a line tabulation", 5, 1, "J.", -1, 0, false, "DOE\vX.Y", "J.DOE", true},
      {"a form feed", 5, 1, "J.", -1, 0, false, "DOE\fX.Y", "J.DOE", true},
      {"a next line", 5, 1, "J.", -1, 0, false, QStringLiteral("DOE\u0085X.Y"), "J.DOE", true},
      {"a line separator", 5, 1, "J.", -1, 0, false, QStringLiteral("DOE\u2028X.Y"), "J.DOE", true},
      {"a paragraph separator", 5, 1, "J.", -1, 0, false, QStringLiteral("DOE\u2029X.Y"), "J.DOE", true},
  };
  GridCell* other = at(1, 2);
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    for (const auto& c : cells) {
      SCOPED_TRACE(c.what);
      if ((c.lineBreaks && !road.pastes) || (c.selected > 0 && !road.selecting) || (c.unfocused && road.needsFocus)) {
        continue;
      }
      GridCell* box = at(c.row, c.column);
      box->setFocus();
      box->setText(c.before);
      if (c.selectFrom >= 0) box->setSelection(c.selectFrom, c.selected);
      if (c.backspace) QTest::keyClick(box, Qt::Key_Backspace);
      if (c.unfocused) QTest::mouseClick(other, Qt::LeftButton);
      const QString selected = box->selectedText();
      road.bring(box, c.brought);
      EXPECT_EQ(box->text(), c.kept);
      EXPECT_EQ(QApplication::focusWidget(), c.unfocused && !road.clicks ? other : box);
      if (c.kept == c.before && c.selected > 0) {
        EXPECT_EQ(box->selectedText(), selected) << "the selection stays";
      }
    }
  }
}

// Undo and redo go back to the texts the cell held, the program's longer ones too; a paste cut
// to what fits is one edit; and after an undo the limit holds as before.
TEST_F(Grid, UndoGoesBackToEarlierTextsAndTheLimitStillHolds) {
  auto paste = [](GridCell* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  };
  auto menuUndo = [](GridCell* box) {
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(3, 3), box->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* undo = menu->actions().value(0);
    ASSERT_TRUE(undo && undo->text().startsWith(QStringLiteral("&Undo")));
    ASSERT_TRUE(undo->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(undo).center());
  };
  const struct {
    const char* what;
    int row, column;
    QString before;  // the program's
    std::function<void(GridCell*)> edit;
    QString edited;
    QString pastedAfter;  // over the whole text, after the undo
    QString keptAfter;
  } cases[] = {
      {"typing, then a paste cut to its first line", 9, 1, "",
       [&](GridCell* b) { QTest::keyClicks(b, QStringLiteral("J.")); paste(b, QStringLiteral("DOE\nX.Y")); }, "J.DOE",
       "ABCDEFGHIJKL", "ABCDEFGHIJ"},
      {"Backspace on a longer text", 2, 3, "150",
       [](GridCell* b) { b->end(false); QTest::keyClick(b, Qt::Key_Backspace); }, "15", "78\n9", "78"},
      {"typing over all of it", 3, 9, "$3205", [](GridCell* b) { b->selectAll(); QTest::keyClick(b, Qt::Key_7); }, "7",
       "12345", "1234"},
      {"a paste over part of it, cut to the room", 3, 9, "$3205",
       [&](GridCell* b) { b->setSelection(1, 4); paste(b, QStringLiteral("1234\n")); }, "$123", "9999\n9", "9999"},
      {"assistive technology deleting from it", 2, 3, "150",
       [](GridCell* b) { QAccessible::queryAccessibleInterface(b)->editableTextInterface()->deleteText(1, 2); }, "10",
       "777", "77"},
  };
  for (QAction* action : window->menuBar()->findChildren<QAction*>()) {
    EXPECT_NE(action->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_Y)) << action->objectName().toStdString();
  }
  for (bool byMenu : {false, true}) {
    SCOPED_TRACE(byMenu ? "the context menu's Undo" : "Ctrl+Z");
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      GridCell* box = at(c.row, c.column);
      box->setFocus();
      box->setProgramText(c.before);
      c.edit(box);
      ASSERT_EQ(box->text(), c.edited);
      if (byMenu) {
        menuUndo(box);
        QApplication::setActiveWindow(window.get());  // the offscreen platform does not give it back
      } else {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      }
      const int steps = std::string_view(c.what).starts_with("typing,") ? 2 : 1;
      if (steps == 2) {
        EXPECT_EQ(box->text(), QStringLiteral("J.")) << "the paste alone is taken back";
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
      }
      EXPECT_EQ(box->text(), c.before);
      // Ctrl+Y redoes, as the platform's own redo keys do.
      for (const QKeyCombination redo :
           {Qt::ControlModifier | Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z}) {
        SCOPED_TRACE(QKeySequence(redo).toString().toStdString());
        for (int i = 0; i < steps; ++i) QTest::keyClick(box, redo.key(), redo.keyboardModifiers());
        EXPECT_EQ(box->text(), c.edited) << "redone";
        for (int i = 0; i < steps; ++i) QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.before) << "undone again";
      }
      box->selectAll();
      paste(box, c.pastedAfter);
      EXPECT_EQ(box->text(), c.keptAfter);
      box->end(false);
      paste(box, QStringLiteral("5"));
      EXPECT_EQ(box->text(), c.keptAfter) << "full";
    }
  }
}

// What an input method commits meets the rule wherever it lands: in place of a range it names
// around the cursor, or with the cursor put elsewhere afterwards; and its composition is kept
// while the user shortens a text longer than the limit.
TEST_F(Grid, InputMethodCommitsMeetTheRule) {
  const struct {
    const char* what;
    int row, column;
    QString before;
    int cursor;
    int selected;  // from the cursor on
    QString commit;
    int replaceFrom, replaceLength;
    QList<QInputMethodEvent::Attribute> attributes;
    QString kept;
  } cases[] = {
      {"in place of two characters of a text over the limit", 3, 9, "$3205", 5, 0, "99", -2, 2, {}, "$329"},
      {"in place of all of it", 3, 9, "$3205", 5, 0, "12345", -5, 5, {}, "1234"},
      {"a line break, the cursor put at the start", 1, 1, "ABCD", 2, 0, "X\nY", 0, 0,
       {QInputMethodEvent::Attribute(QInputMethodEvent::Selection, 0, 0)}, "ABXCD"},
      {"in place of a selection and the character before it", 3, 9, "$3205", 2, 1, "ABC", -1, 1, {}, "$A05"},
      {"a line break, in place of a selection and more", 1, 1, "J.DOE", 3, 2, "X\nY", -1, 1, {}, "J.X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GridCell* box = at(c.row, c.column);
    box->setFocus();
    box->setText(c.before);
    box->setSelection(c.cursor, c.selected);
    QInputMethodEvent commit(QString(), c.attributes);
    commit.setCommitString(c.commit, c.replaceFrom, c.replaceLength);
    QApplication::sendEvent(box, &commit);
    EXPECT_EQ(box->text(), c.kept);
  }

  // Deleting the last digit of "150" while composing "k" after it: the composition stays.
  GridCell* number = at(2, 3);
  number->setFocus();
  auto composeAfter = [&](const QString& text, int deleteBefore) {
    number->setText(text);
    number->end(false);
    QInputMethodEvent compose(QStringLiteral("k"), {});
    compose.setCommitString(QString(), -deleteBefore, deleteBefore);
    QApplication::sendEvent(number, &compose);
    return number->grab().toImage();
  };
  const QImage shortened = composeAfter(QStringLiteral("150"), 1);
  EXPECT_EQ(number->text(), QStringLiteral("15"));
  EXPECT_EQ(shortened, composeAfter(QStringLiteral("15"), 0));
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("7"));
  QApplication::sendEvent(number, &commit);
  EXPECT_EQ(number->text(), QStringLiteral("15")) << "no room for what it commits";

  // A commit cut to its first line keeps the composition that comes with it.
  GridCell* name = at(9, 1);
  name->setFocus();
  auto commitComposing = [&](const QString& before, const QString& committed) {
    name->setText(before);
    QInputMethodEvent event(QStringLiteral("k"), {});
    event.setCommitString(committed);
    QApplication::sendEvent(name, &event);
    return name->grab().toImage();
  };
  const QImage cut = commitComposing(QStringLiteral("J."), QStringLiteral("DOE\nX.Y"));
  EXPECT_EQ(name->text(), QStringLiteral("J.DOE"));
  EXPECT_EQ(cut, commitComposing(QStringLiteral("J.DOE"), QString()));
}

// Assistive technology reads a cell and edits it as the user would.
TEST_F(Grid, AssistiveTechnologyReadsAndEditsACellUnderItsLimit) {
  GridCell* name = at(10, 1);
  name->setText(QStringLiteral("K.HARRIS"));
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(name);
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->role(), QAccessible::EditableText);
  EXPECT_EQ(reader->text(QAccessible::Value), QStringLiteral("K.HARRIS"));
  ASSERT_NE(reader->textInterface(), nullptr);
  EXPECT_EQ(reader->textInterface()->text(2, 5), QStringLiteral("HAR"));
  EXPECT_EQ(reader->textInterface()->characterCount(), 8);
  EXPECT_TRUE(reader->state().editable);

  reader->setText(QAccessible::Value, QStringLiteral("ABCDEFGHIJKLMN"));
  EXPECT_EQ(name->text(), QStringLiteral("ABCDEFGHIJ"));
  reader->editableTextInterface()->insertText(0, QStringLiteral("XYZ"));
  EXPECT_EQ(name->text(), QStringLiteral("ABCDEFGHIJ")) << "nothing fits, and the cell keeps its own text";

  // Each character where the line edit draws it: where the caret stands before it.
  for (GridCell* box : {at(1, 1), at(1, 3), at(3, 9), at(15, 4)}) {
    SCOPED_TRACE(box->objectName().toStdString());
    box->setFocus();
    box->setText(box == at(3, 9) ? QStringLiteral("$3205") : box == at(15, 4) ? QStringLiteral("R$03") : QStringLiteral("150"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    for (int offset = 0; offset < box->text().size(); ++offset) {
      const QRect said = text->characterRect(offset);
      box->setCursorPosition(offset);
      const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
      EXPECT_NEAR(said.x(), box->mapToGlobal(caret.topLeft()).x() + 5, 1) << offset;
      EXPECT_GT(said.width(), 0);
      EXPECT_EQ(said.y(), box->mapToGlobal(caret.topLeft()).y());
    }
  }

  GridCell* number = at(2, 3);
  number->setText(QStringLiteral("150"));
  QAccessibleInterface* numberReader = QAccessible::queryAccessibleInterface(number);
  numberReader->editableTextInterface()->deleteText(1, 2);
  EXPECT_EQ(number->text(), QStringLiteral("10")) << "deleting from a longer text of the program's";
  numberReader->editableTextInterface()->insertText(2, QStringLiteral("5"));
  EXPECT_EQ(number->text(), QStringLiteral("10"));
}

// Alt and the logo key make shortcuts: with a letter they type nothing into a cell, even with
// room left, while a layout's AltGr letters type.
TEST_F(Grid, OnlyKeysThatTypeACharacterTypeIntoACell) {
  const struct {
    const char* what;
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    QString kept;
  } cases[] = {
      {"Alt+O", Qt::Key_O, "o", Qt::AltModifier, "B."},
      {"Alt+H", Qt::Key_H, "h", Qt::AltModifier, "B."},
      {"Alt+Shift+X", Qt::Key_X, "X", Qt::AltModifier | Qt::ShiftModifier, "B."},
      {"logo+X", Qt::Key_X, "x", Qt::MetaModifier, "B."},
      {"Alt with a joiner", Qt::Key_X, QString(QChar(0x200C)), Qt::AltModifier, "B."},
      {"Alt with a private-use character", Qt::Key_X, QString(QChar(0xF8FF)), Qt::AltModifier, "B."},
      {"logo key with an emoji", Qt::Key_X, QString::fromUcs4(U"\U0001F600"), Qt::MetaModifier, "B."},
      {"an emoji with room for half of it", Qt::Key_unknown, QString::fromUcs4(U"\U0001F600"), Qt::NoModifier,
       "B.CDEFGHI"},
      {"AltGr+Q (no modifier on X11)", Qt::Key_At, "@", Qt::NoModifier, "B.@"},
      {"Ctrl+Alt+E (AltGr elsewhere)", Qt::Key_E, QStringLiteral("\u20ac"), Qt::ControlModifier | Qt::AltModifier,
       QStringLiteral("B.\u20ac")},
      {"a layout's accented letter", Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier,
       QStringLiteral("B.\u00e9")},
      {"a key that types a line separator", Qt::Key_unknown, QStringLiteral("\u2028"), Qt::NoModifier, "B."},
  };
  GridCell* name = at(1, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    name->setText(c.kept.startsWith(QStringLiteral("B.C")) ? c.kept : QStringLiteral("B."));
    name->setFocus();
    name->end(false);
    QTest::sendKeyEvent(QTest::Click, name, c.key, c.text, c.modifiers);
    EXPECT_EQ(name->text(), c.kept);
  }
}

// The program's texts are never cut, however long.
TEST_F(Grid, ProgramTextOfAnyLengthStaysWhole) {
  const QString longText(40000, QLatin1Char('A'));
  at(0, 1)->setProgramText(longText);
  EXPECT_EQ(at(0, 1)->text(), longText);
  at(0, 1)->setProgramText(QStringLiteral("R.SHORT"));
  at(0, 1)->setFocus();
  at(0, 1)->end(false);
  QTest::keyClicks(at(0, 1), QStringLiteral("ABCDEF"));
  EXPECT_EQ(at(0, 1)->text(), QStringLiteral("R.SHORTABC")) << "and the limit is back after it";
}

TEST_F(Grid, FocusSelectsTheWholeTextAndTheFirstKeyReplacesIt) {
  GridCell* name = at(4, 1);
  name->setText(QStringLiteral("J.ORTIZ"));
  at(0, 2)->setFocus();
  QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(name->selectedText(), QStringLiteral("J.ORTIZ"));
  QTest::keyClick(name, Qt::Key_K);
  EXPECT_EQ(name->text(), QStringLiteral("k"));

  GridCell* empty = at(5, 3);
  empty->setText(QString());
  empty->setFocus();
  EXPECT_FALSE(empty->hasSelectedText());
}

// The select-all of the focus, by a click or by Tab, leaves the window system's primary selection
// to what the user selected last, in another program too; a selection the user makes, with the
// mouse or with Shift and an arrow, goes there as in any text field.
TEST_F(Grid, OnlyTheUsersOwnSelectionBecomesThePrimarySelection) {
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard->supportsSelection()) GTEST_SKIP() << "the platform has no primary selection";
  auto primary = [&] { return clipboard->text(QClipboard::Selection); };
  GridCell* name = at(10, 1);
  GridCell* other = at(10, 3);
  name->setText(QStringLiteral("S.ICJD"));
  other->setText(QStringLiteral("27"));
  other->setFocus();
  clipboard->setText(QStringLiteral("ZZ"), QClipboard::Selection);

  QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() / 2, name->height() / 2));
  EXPECT_EQ(name->selectedText(), QStringLiteral("S.ICJD"));
  EXPECT_EQ(primary(), QStringLiteral("ZZ")) << "a focusing click";
  QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), QStringLiteral("S.ICJD"));
  EXPECT_EQ(primary(), QStringLiteral("ZZ")) << "a copy of the focus's select-all";
  clipboard->setText(QStringLiteral("\nX"));
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(name->selectedText(), QStringLiteral("S.ICJD"));
  EXPECT_EQ(primary(), QStringLiteral("ZZ")) << "a copy after a paste of which nothing fits";
  QTest::mouseClick(name, Qt::MiddleButton, {}, QPoint(2, name->height() / 2));
  EXPECT_EQ(name->text(), QStringLiteral("ZZS.ICJD")) << "what the other program selected, where it is pressed";

  // A focusing click whose pointer moves a pixel before the button goes up.
  other->setFocus();
  const auto move = [](GridCell* cell, QPoint to) {
    QMouseEvent moved(QEvent::MouseMove, to, cell->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(cell, &moved);
  };
  const QPoint middle(name->width() / 2, name->height() / 2);
  QTest::mousePress(name, Qt::LeftButton, {}, middle);
  move(name, middle + QPoint(1, 0));
  QTest::mouseRelease(name, Qt::LeftButton, {}, middle + QPoint(1, 0));
  EXPECT_EQ(name->selectedText(), QStringLiteral("ZZS.ICJD"));
  EXPECT_EQ(primary(), QStringLiteral("ZZ")) << "a focusing click that wobbles";

  at(11, 1)->setText(QStringLiteral("SS"));
  QTest::keyClick(name, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), at(11, 1));
  EXPECT_EQ(at(11, 1)->selectedText(), QStringLiteral("SS"));
  EXPECT_EQ(primary(), QStringLiteral("ZZ")) << "Tab";

  name->setFocus();
  name->end(false);
  QTest::keyClick(name, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(name, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(primary(), QStringLiteral("JD")) << "Shift and an arrow";

  other->setFocus();
  const QPoint from = name->characterRect(2).center(), dragged(name->width() - 2, name->height() / 2);
  QTest::mousePress(name, Qt::LeftButton, {}, from);
  move(name, dragged);
  QTest::mouseRelease(name, Qt::LeftButton, {}, dragged);
  EXPECT_FALSE(name->selectedText().isEmpty());
  EXPECT_LT(name->selectedText().size(), name->text().size()) << "from where the button went down";
  EXPECT_EQ(primary(), name->selectedText()) << "a selection dragged after a focusing press";
}

// A click into a cell that makes the window active selects the clicked cell's text, as a click
// from another cell does: with no window manager the press comes while another program's
// window has the keyboard, with one it comes right after the window became active.
TEST_F(Grid, AClickThatMakesTheWindowActiveSelectsTheClickedCellsText) {
  QWidget elsewhere;
  GridCell* name = at(4, 1);
  GridCell* number = at(4, 3);
  const struct {
    const char* what;
    GridCell* clicked;
    bool activeFirst;
  } cases[] = {
      {"another cell, no window manager", number, false},
      {"the same cell, no window manager", name, false},
      {"another cell, with a window manager", number, true},
      {"the same cell, with a window manager", name, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    name->setText(QStringLiteral("J.ORTIZ"));
    number->setText(QStringLiteral("27"));
    name->setFocus();
    name->end(false);
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    ASSERT_FALSE(window->isActiveWindow());
    if (c.activeFirst) QApplication::setActiveWindow(window.get());
    QTest::mouseClick(c.clicked, Qt::LeftButton, {}, QPoint(3, c.clicked->height() / 2));
    if (!c.activeFirst) QApplication::setActiveWindow(window.get());
    elsewhere.hide();
    EXPECT_EQ(QApplication::focusWidget(), c.clicked);
    EXPECT_EQ(c.clicked->selectedText(), c.clicked->text());
    QTest::keyClick(c.clicked, Qt::Key_K);
    EXPECT_EQ(c.clicked->text(), QStringLiteral("k")) << "the first key replaces the text";
  }

  // The keyboard's return is no click: a click well after it puts the caret where it is.
  name->setText(QStringLiteral("J.ORTIZ"));
  name->setFocus();
  name->end(false);
  elsewhere.show();
  QApplication::setActiveWindow(&elsewhere);
  elsewhere.hide();
  QApplication::setActiveWindow(window.get());
  EXPECT_FALSE(name->hasSelectedText());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the events wait
  ASSERT_TRUE(window->isActiveWindow());
  QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(3, name->height() / 2));
  EXPECT_FALSE(name->hasSelectedText());
  EXPECT_EQ(name->cursorPosition(), 0);
}

// The menu bar, a popup or another window takes the keyboard for a while and then gives it
// back: the cell keeps its caret and selection, and its focus handler does not run again.
TEST_F(Grid, GettingTheFocusBackIsNoNewFocus) {
  auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup ? popup : QApplication::focusWidget(), key, modifiers);
  };
  QWidget elsewhere;
  const struct {
    const char* what;
    std::function<void()> steps;
  } roads[] = {
      {"Alt+F, Esc, Esc", [&] { press(Qt::Key_F, Qt::AltModifier); press(Qt::Key_Escape); press(Qt::Key_Escape); }},
      {"Alt+F, Right, Esc, Esc",
       [&] { press(Qt::Key_F, Qt::AltModifier); press(Qt::Key_Right); press(Qt::Key_Escape); press(Qt::Key_Escape); }},
      {"Alt alone, twice", [&] { press(Qt::Key_Alt); press(Qt::Key_Alt); }},
      {"Alt alone, then Esc", [&] { press(Qt::Key_Alt); press(Qt::Key_Escape); }},
      {"F10, Esc", [&] { press(Qt::Key_F10); press(Qt::Key_Escape); }},
      {"a context menu",
       [&] {
         QTimer::singleShot(0, [] { if (QWidget* popup = QApplication::activePopupWidget()) popup->close(); });
         QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(2, 2), QPoint(2, 2));
         QApplication::sendEvent(QApplication::focusWidget(), &menu);
         QApplication::setActiveWindow(window.get());  // the offscreen platform does not give it back
       }},
      {"another window, then back",
       [&] {
         elsewhere.show();
         QApplication::setActiveWindow(&elsewhere);
         elsewhere.hide();
         QApplication::setActiveWindow(window.get());
       }},
  };
  GridCell* name = at(2, 1);
  GridCell* stance = at(2, 13);
  for (const auto& road : roads) {
    SCOPED_TRACE(road.what);
    name->setText(QStringLiteral("C.GARCIA"));
    name->setFocus(Qt::MouseFocusReason);
    name->setSelection(2, 3);
    road.steps();
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->selectedText(), QStringLiteral("GAR")) << "neither all selected nor deselected";

    stance->setFocus(Qt::TabFocusReason);
    window->mnuMini_Click();
    services.widths.clear();
    road.steps();
    EXPECT_EQ(QApplication::focusWidget(), stance);
    EXPECT_TRUE(services.widths.empty()) << "the window stays narrow";
  }
}

TEST_F(Grid, TabGoesThroughTheCellsInTheDesignedOrder) {
  const struct {
    int fromRow, fromColumn, toRow, toColumn;
  } cases[] = {
      {1, 11, 1, 12}, {1, 13, 2, 9}, {14, 14, 15, 9}, {0, 14, 2, 1}, {24, 3, 1, 4},
      {1, 1, 0, 2},   {15, 8, 16, 6}, {24, 11, 24, 12}, {15, 12, 24, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(at(c.fromRow, c.fromColumn)->objectName().toStdString());
    at(c.fromRow, c.fromColumn)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), at(c.toRow, c.toColumn));
  }
  // From the last pitcher's legs cell to Text1(0), passing over the hidden panels' pictures.
  at(15, 14)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), at(0, 1));
}

// After the program writes a cell, the cell shows the start of its text: a hand letter is
// not scrolled away behind its "$" marker.
TEST_F(Grid, ProgramTextShowsItsBeginning) {
  auto firstNotAtStart = [&]() -> std::string {
    for (int r = 0; r < kRows; ++r)
      for (int c = 1; c <= 14; ++c)
        if (at(r, c)->cursorPosition() != 0) return at(r, c)->objectName().toStdString();
    return "";
  };
  at(15, 4)->setFocus();
  window->Toolbar1_ButtonClick(QStringLiteral("Cubs"));
  EXPECT_EQ(firstNotAtStart(), "") << "team load";

  std::string team;
  for (int r = 0; r < kRows; ++r) {
    std::string line = r == 0 ? "J.WIDETEXTS,$1F,150,$0C,$0A,10,10,10,$3205,199,255,$57,$5F,$1F,"
                              : r == 15 ? "P.WIDE,$E0,3,R$03,1,1,50,1,$3205,1,1,0,0,0," : ",,,,,,,,,,,,,,";
    team += line + "\r\n";
  }
  const std::string file = dir.filePath(QStringLiteral("wide.txt")).toStdString();
  ASSERT_TRUE(writeFile(file, std::vector<std::uint8_t>(team.begin(), team.end())));
  services.dialogAnswers.push_back(file);
  window->mnuImport_Click();
  EXPECT_EQ(at(15, 4)->text(), QStringLiteral("R$03"));
  EXPECT_EQ(firstNotAtStart(), "") << "import";

  at(6, 12)->setText(QStringLiteral("99"));
  at(6, 12)->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(at(6, 12)->cursorPosition(), at(6, 12)->text().size()) << "the focus selected the whole text";
  QTest::mouseClick(window->picture(1, 47), Qt::LeftButton);
  EXPECT_EQ(at(6, 12)->text(), QStringLiteral("57"));
  EXPECT_EQ(at(6, 12)->cursorPosition(), 0) << "picture click";
}

// A screen reader tells the cells, the SAVE button, the pictures and the help text apart.
TEST_F(Grid, AssistiveTechnologyHearsTheNameOfEachControl) {
  auto nameOf = [](QWidget* w) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w);
    return reader ? reader->text(QAccessible::Name).toStdString() : std::string("(none)");
  };
  const struct {
    QWidget* control;
    const char* name;
  } cases[] = {
      {at(0, 1), "Batter 1 P.NAME"},       {at(14, 11), "Batter 15 RBI"},   {at(17, 9), "Pitcher 3 ERA"},
      {at(24, 10), "Pitcher 10 L (losses)"}, {at(24, 14), "Pitcher 10 L (legs)"}, {at(3, 14), "Batter 4 L"},
      {window->saveButton(), "SAVE"},      {window->picture(1, 13), "Face 5"}, {window->picture(2, 47), "Body 57"},
      {window->picture(3, 14), "Legs 14"}, {window->picture(3, 2), "Legs 13"}, {window->helpText(), "Help"},
  };
  for (const auto& c : cases) EXPECT_EQ(nameOf(c.control), c.name) << c.control->objectName().toStdString();

  std::set<std::string> names;
  for (int r = 0; r < kRows; ++r)
    for (int c = 1; c <= 14; ++c) names.insert(nameOf(at(r, c)));
  for (int k = 0; k < 48; ++k) {
    names.insert(nameOf(window->picture(1, k)));
    names.insert(nameOf(window->picture(2, k)));
  }
  for (int k : kLegsPictureIndices) names.insert(nameOf(window->picture(3, k)));
  EXPECT_EQ(names.size(), 350u + 48u + 48u + 10u) << "no two alike";
}

TEST_F(Grid, ClearboxesEmptiesEveryCellAndNothingElse) {
  window->cell(3, 5)->setText(QStringLiteral("7"));
  window->cell(24, 14)->setText(QStringLiteral("57"));
  window->clearboxes();
  for (int r = 0; r < kRows; ++r)
    for (int c = 1; c <= 14; ++c) ASSERT_TRUE(window->cell(r, c)->text().isEmpty());
  EXPECT_EQ(window->boxrow(), 25);
  EXPECT_EQ(window->title()->text(), QStringLiteral("ATLANTA BRAVES"));
}

class Toolbar : public EditorFixture {};

TEST_F(Toolbar, TwentyEightButtonsInTwoRowsAllInViewAtTheNarrowWidth) {
  Form1& w = startWith(validImage());
  w.show();
  const int narrow = qt::px(qt::kNarrowWidthTwips);
  for (int i = 0; i < 28; ++i) {
    QToolButton* b = w.teamButton(i);
    SCOPED_TRACE(b->toolTip().toStdString());
    EXPECT_EQ(b->toolTip().toStdString(), kTeams[i].key);
    EXPECT_TRUE(b->isVisible());
    const QRect place(b->mapTo(w.centralWidget(), QPoint(0, 0)), b->size());
    EXPECT_LE(place.right(), narrow - 1);
    EXPECT_LE(place.bottom(), 47) << "inside the strip above the grid";
    EXPECT_FALSE(b->icon().isNull());
  }
  EXPECT_EQ(w.teamButton(13)->y(), w.teamButton(0)->y());
  EXPECT_GT(w.teamButton(14)->y(), w.teamButton(13)->y());
}

TEST_F(Toolbar, EveryButtonIsNamedByItsKeyForAssistiveTechnology) {
  Form1& w = startWith(validImage());
  for (int i = 0; i < 28; ++i) {
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(w.teamButton(i));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name).toStdString(), kTeams[i].key);
    EXPECT_EQ(button->role(), QAccessible::Button);
  }
}

TEST_F(Toolbar, WithTheFocusArrowsChooseAButtonAndSpaceOrEnterClicksIt) {
  Form1& w = startWith(validImage());
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.toolbar()->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(w.toolbar()->hasFocus());
  EXPECT_EQ(w.toolbar()->current(), 0);
  const struct {
    Qt::Key key;
    int current;        // the button shown as current afterwards
    const char* title;  // the team loaded, or nothing
  } steps[] = {
      {Qt::Key_Right, 1, nullptr},  {Qt::Key_Right, 2, nullptr}, {Qt::Key_Return, 2, "BOSTON RED SOX"},
      {Qt::Key_Down, 16, nullptr},  {Qt::Key_Left, 15, nullptr}, {Qt::Key_Space, 15, "MINNESOTA TWINS"},
      {Qt::Key_Up, 1, nullptr},     {Qt::Key_Up, 15, nullptr},   {Qt::Key_Left, 14, nullptr},
      {Qt::Key_Left, 13, nullptr},  {Qt::Key_Right, 14, nullptr}, {Qt::Key_Home, 0, nullptr},
      {Qt::Key_Left, 27, nullptr},  {Qt::Key_Right, 0, nullptr}, {Qt::Key_End, 27, nullptr},
      {Qt::Key_Enter, 27, "TORONTO BLUE JAYS"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
    w.title()->clear();
    QTest::keyClick(w.toolbar(), step.key);
    EXPECT_EQ(w.toolbar()->current(), step.current);
    EXPECT_EQ(w.title()->text().toStdString(), step.title ? step.title : "");
    EXPECT_TRUE(w.toolbar()->hasFocus());
  }
  QTest::keyClick(w.toolbar(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.saveButton()) << "Tab still leaves the toolbar";
}

TEST_F(Toolbar, ClickShowsTheTeamTitleAndRemembersItsBase) {
  const struct {
    int index;
    const char* fullName;
    std::int64_t base;
  } cases[] = {{0, "ATLANTA BRAVES", 1278465}, {1, "BALTIMORE ORIOLES", 1264385},
               {25, "ST. LOUIS CARDINALS", 1284865}, {27, "TORONTO BLUE JAYS", 1274785}};
  Form1& w = startWith(validImage());
  for (const auto& c : cases) {
    services.widths.clear();
    QTest::mouseClick(w.teamButton(c.index), Qt::LeftButton);
    EXPECT_EQ(w.title()->text(), QString::fromLatin1(c.fullName));
    EXPECT_EQ(w.teambase(), c.base);
    EXPECT_TRUE(w.frame(1)->isVisibleTo(&w));
    EXPECT_EQ(services.widths, std::vector<int>{qt::kNarrowWidthTwips});
  }
}

}  // namespace
}  // namespace zor::testing
