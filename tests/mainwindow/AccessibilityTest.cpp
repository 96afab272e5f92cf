// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the main window: tiles named by their words
// and described by their states in one list, the board as a table of named
// cells, the status values, the change events sent as play goes on, and what
// is said at once of each key and of the end of play.
#include "HandMadePuzzle.h"

#include "HelpWindow.h"
#include "MainWindowAccessibility.h"
#include "PuzzleNumberDialog.h"
#include "ScreenReaderBridge.h"
#include "Twips.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// The events Qt would hand to the platform's accessibility bridge.
struct Sent {
    QAccessible::Event type;
    QObject* object;
    QString name; // of the object when the event was sent
    int child;
    QVariant value;
};
std::vector<Sent>* sentEvents = nullptr;

void record(QAccessibleEvent* event)
{
    if (!sentEvents)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    sentEvents->push_back({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString(),
                           event->child(), value});
}

class ScreenReader : public HandMadePuzzle {
  protected:
    void SetUp() override
    {
        HandMadePuzzle::SetUp();
        window->show();
        // As when a screen reader is listening: Qt sends change events
        // only then.
        platform()->setActive(true);
        // What the window's activation tells is left to its own test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
        sentEvents = &sent;
        previous = QAccessible::installUpdateHandler(record);
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(previous);
        sentEvents = nullptr;
        platform()->setActive(false);
    }
    static QPlatformAccessibility* platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    void key(Qt::Key k) { QTest::keyClick(window->windowHandle(), k); }
    void keys(std::initializer_list<Qt::Key> ks)
    {
        for (const Qt::Key k : ks)
            key(k);
    }
    // The accessible object of a control; Qt's lookup takes a control it
    // may change, though reading it changes nothing.
    static QAccessibleInterface* of(const QObject* object)
    {
        return QAccessible::queryAccessibleInterface(const_cast<QObject*>(object));
    }
    QString description(const std::string& word) { return of(tile(word))->text(QAccessible::Description); }
    QAccessibleTableInterface* table() { return of(window->screenReader().cells())->tableInterface(); }
    QString cell(int row, int column) { return table()->cellAt(row, column)->text(QAccessible::Name); }
    // The events of one type sent since the last look, by the names of
    // their objects.
    std::vector<QString> sentOf(QAccessible::Event type)
    {
        std::vector<QString> names;
        for (const Sent& s : sent)
            if (s.type == type)
                names.push_back(s.name);
        return names;
    }

    std::vector<Sent> sent;
    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(ScreenReader, EachTileIsNamedByItsWordAndDescribedByItsState)
{
    QAccessibleInterface* stone = of(tile("STONE"));
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->role(), QAccessible::ListItem);
    EXPECT_EQ(stone->text(QAccessible::Name), QStringLiteral("STONE"));
    EXPECT_EQ(description("STONE"), QStringLiteral("5 letters, in the list"));
    EXPECT_EQ(description("CART"), QStringLiteral("4 letters, in the list"));
    // The puzzle's tiles, and only they, are one list in list order; the
    // tiles of words the puzzle does not have are nowhere.
    QAccessibleInterface* list = stone->parent();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->childCount(), 6);
    EXPECT_EQ(list->indexOfChild(stone), tileOf("STONE"));
    EXPECT_EQ(list->child(tileOf("CART")), of(tile("CART")));
    EXPECT_EQ(list->indexOfChild(of(window->wordList().tile(6))), -1);

    // STONE: found, held, moved, turned, dropped where it does not fit,
    // then placed across from row 1, column 1.
    keys({Qt::Key_S, Qt::Key_T});
    EXPECT_TRUE(stone->state().focused);
    EXPECT_EQ(sentOf(QAccessible::Focus),
              (std::vector<QString>{QStringLiteral("SALT"), QStringLiteral("STONE")}));
    sent.clear();
    // Each key's news is said through a notification, shown anew.
    const QAccessibleInterface* announcer = nullptr;
    const struct {
        std::vector<Qt::Key> keys;
        const char* description;
        const char* said; // by the last key
    } steps[] = {
        {{Qt::Key_Return}, "5 letters, held at row 1, column 1, across", "STONE held at row 1, column 1, across"},
        {{Qt::Key_Down, Qt::Key_Right}, "5 letters, held at row 2, column 2, across", "row 2, column 2"},
        {{Qt::Key_Space}, "5 letters, held at row 2, column 2, down", "down"},
        {{Qt::Key_Return}, "5 letters, loose on the board", "STONE loose on the board at row 2, column 2"},
        {{Qt::Key_Return, Qt::Key_Space, Qt::Key_Up, Qt::Key_Left, Qt::Key_Return},
         "5 letters, across from row 1, column 1", "STONE placed across from row 1, column 1, 1 of 6 placed"},
    };
    for (const auto& step : steps) {
        for (const Qt::Key k : step.keys)
            key(k);
        EXPECT_EQ(description("STONE"), QString::fromLatin1(step.description));
        EXPECT_EQ(window->screenReader().lastSaid(), QString::fromLatin1(step.said));
        const auto shown = std::find_if(sent.rbegin(), sent.rend(), [](const Sent& s) {
            return s.type == QAccessible::ObjectShow && s.object && s.object->objectName() == QLatin1String("announcer");
        });
        ASSERT_NE(shown, sent.rend()) << step.said;
        EXPECT_EQ(shown->name, QString::fromLatin1(step.said));
        announcer = of(shown->object);
        // One event for each key that changed the description.
        EXPECT_EQ(sentOf(QAccessible::DescriptionChanged),
                  std::vector<QString>(step.keys.size(), QStringLiteral("STONE")))
            << step.description;
        sent.clear();
    }
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(announcer->role(), QAccessible::Notification);
    EXPECT_FALSE(stone->state().focused); // the focus moved on
    EXPECT_TRUE(of(tile("CART"))->state().focused);

    // By the pointer: picked up and dragged away, loose; sent home by a
    // double-click, in the list.
    const QPoint onStone =
        window->clientArea()->mapTo(window.get(), QPoint(twipsToPixels(600), twipsToPixels(800)));
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, onStone);
    EXPECT_EQ(description("STONE"), QStringLiteral("5 letters, in the list"));
    EXPECT_FALSE(sentOf(QAccessible::DescriptionChanged).empty());
    EXPECT_FALSE(of(tile("CART"))->state().focused); // a press hides the focus
}

// A window of the game left with a key gives the keyboard back to the main
// window: it is the active window again, the mark shows on the focused
// tile, and that tile is the last one told as focused, so that a screen
// reader names it and not the window alone. Left with the pointer, the mark
// stays hidden, as after any press.
TEST_F(ScreenReader, AWindowLeftWithAKeyGivesTheKeyboardBackToTheFocusedTile)
{
    const QString focused = window->wordList().tile(window->keyboard().focus())->accessibleName();
    const auto leaveNumberDialog = [](bool byKey) {
        whenModal([byKey](QWidget* modal) {
            auto* dialog = qobject_cast<PuzzleNumberDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (byKey)
                QTest::keyClick(dialog->neverMindButton, Qt::Key_Space);
            else
                QTest::mouseClick(dialog->neverMindButton, Qt::LeftButton);
        });
    };
    const struct {
        const char* name;
        bool byKey;
        std::function<void()> openAndLeave;
    } cases[] = {
        {"the number dialog, Never Mind clicked", false,
         [&] {
             leaveNumberDialog(false);
             trigger(Command::ChoosePuzzleNumber);
         }},
        {"the number dialog, Never Mind by the space bar", true,
         [&] {
             leaveNumberDialog(true);
             trigger(Command::ChoosePuzzleNumber);
         }},
        {"help, closed with Escape", true,
         [&] {
             trigger(Command::Help);
             ASSERT_TRUE(QTest::qWaitFor([&] { return window->helpWindow()->textBox->hasFocus(); }));
             QTest::keyClick(window->helpWindow()->textBox, Qt::Key_Escape);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        sent.clear();
        c.openAndLeave();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Until what the activation queued has run.
        bool settled = false;
        QTimer::singleShot(0, [&] { settled = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return settled; }));
        EXPECT_EQ(window->keyboard().markShown(), c.byKey);
        const std::vector<QString> focus = sentOf(QAccessible::Focus);
        EXPECT_EQ(!focus.empty() && focus.back() == focused, c.byKey)
            << (focus.empty() ? std::string("no focus told") : "the last told " + focus.back().toStdString());
    }
}

TEST_F(ScreenReader, TheBoardIsATableOfSeventeenBySeventeenNamedCells)
{
    QAccessibleInterface* board = of(window->screenReader().cells());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Board"));
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rowCount(), 17);
    EXPECT_EQ(table()->columnCount(), 17);
    EXPECT_EQ(board->childCount(), 289);
    EXPECT_EQ(cell(0, 0), QStringLiteral("empty"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("blocked"));
    EXPECT_EQ(cell(16, 16), QStringLiteral("blocked"));
    QAccessibleInterface* corner = table()->cellAt(2, 4);
    EXPECT_EQ(corner->role(), QAccessible::Cell);
    EXPECT_EQ(corner->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(corner->tableCellInterface()->columnIndex(), 4);
    EXPECT_EQ(corner->parent(), board);
    EXPECT_EQ(board->indexOfChild(corner), 2 * 17 + 4);
    // The cell under a point of the screen.
    const QRect square = corner->rect();
    EXPECT_EQ(board->childAt(square.center().x(), square.center().y()), corner);

    dropOnCell("STONE", true, Stone);
    dropOnCell("ENDS", false, EndsCell);
    EXPECT_EQ(cell(0, 0), QStringLiteral("S"));
    EXPECT_EQ(cell(0, 4), QStringLiteral("E")); // where STONE and ENDS cross
    EXPECT_EQ(cell(2, 4), QStringLiteral("D"));
    // A name-change event for each cell that changed, and no other. (A
    // cell is an accessible object without a QObject of its own.)
    std::vector<QString> changed;
    for (const Sent& s : sent)
        if (s.type == QAccessible::NameChanged && s.object == nullptr)
            changed.push_back(s.name);
    for (const char* name : {"S", "T", "O", "N", "E", "N", "D", "S"})
        EXPECT_NE(std::find(changed.begin(), changed.end(), QString::fromLatin1(name)), changed.end())
            << name;
    EXPECT_EQ(changed.size(), 8u);
}

// A word placed across, then dropped down on the same cell, then the drop
// undone: it lies across on that cell again, and the cells of both its runs
// read as the board has them, though the tile's cell never changed.
TEST_F(ScreenReader, CellsFollowAWordThatAnUndoTurnsOnItsOwnCell)
{
    window->playPuzzle(CornerPairLayout::puzzle());
    const int corner = CornerPairLayout::Corner;
    dropOnCell("STAR", true, corner);
    dropOnCell("STAR", false, corner);
    ASSERT_FALSE(window->playBoard().tile(tileOf("STAR")).horizontal);
    ASSERT_EQ(window->playBoard().tile(tileOf("STAR")).placedCell, corner);
    trigger(Command::Undo);
    ASSERT_TRUE(window->playBoard().tile(tileOf("STAR")).horizontal);
    ASSERT_EQ(window->playBoard().tile(tileOf("STAR")).placedCell, corner);

    // Row 1 holds STAR again; below its S, SPOT's run is open.
    const struct {
        int row, column;
        const char* name;
    } cells[] = {{0, 0, "S"},     {0, 1, "T"},     {0, 2, "A"},    {0, 3, "R"},
                 {1, 0, "empty"}, {2, 0, "empty"}, {3, 0, "empty"}};
    for (const auto& c : cells)
        EXPECT_EQ(cell(c.row, c.column).toStdString(), c.name) << c.row << "," << c.column;
}

TEST_F(ScreenReader, TheStatusValuesAreNamedByTheirFramesAndValuesAndWordsPlacedTellsItsChanges)
{
    const struct {
        const QLabel* label;
        const char* name;
    } values[] = {{stripLabel(Text::ElapsedTime), "Elapsed time"},
                  {stripLabel(Text::WordCount), "Number of Words"},
                  {stripLabel(Text::WordsPlaced), "Words placed"},
                  {stripLabel(Text::PuzzleNumber), "Puzzle number"}};
    window->gameFlow().showElapsedTime();
    for (const auto& v : values) {
        QAccessibleInterface* iface = of(v.label);
        ASSERT_FALSE(v.label->text().isEmpty()) << v.name;
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(v.name) + QLatin1Char(' ') + v.label->text());
        EXPECT_EQ(iface->text(QAccessible::Value), v.label->text());
        ASSERT_NE(iface->textInterface(), nullptr);
        EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()), v.label->text());
        // Nothing to raise or lower: a screen reader would offer it.
        EXPECT_EQ(iface->valueInterface(), nullptr) << v.name;
    }

    // The count's new name is told once; the cells' names change too.
    const auto countTold = [this] {
        const std::vector<QString> named = sentOf(QAccessible::NameChanged);
        return std::count(named.begin(), named.end(), QStringLiteral("Words placed 1"));
    };
    dropOnCell("LUCID", true, Lucid);
    EXPECT_EQ(countTold(), 1);
    sent.clear();
    drop("SALT", true, 3000, 3000); // loose: the count stays
    EXPECT_EQ(countTold(), 0);
}

TEST_F(ScreenReader, TheBannerAndTheInstructionsAreReadWhenShownAndTheShadowsNever)
{
    QAccessibleInterface* banner = of(stripLabel(Text::Success));
    EXPECT_TRUE(banner->state().invisible);
    EXPECT_EQ(of(stripLabel(Text::FirstLine))->text(QAccessible::Name),
              QStringLiteral("Drag and drop words with mouse"));
    EXPECT_EQ(of(stripLabel(Text::SecondLine))->text(QAccessible::Name),
              QStringLiteral("Right click  to change orientation"));
    EXPECT_EQ(of(stripLabel(Text::WithHint))->text(QAccessible::Name), QStringLiteral("(with hint)"));

    // The client area's children for a screen reader: everything but the
    // word shadows, which repeat the tiles' words.
    QAccessibleInterface* area = of(window->clientArea());
    std::vector<QString> names;
    for (int i = 0; i < area->childCount(); ++i) {
        QAccessibleInterface* child = area->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(area->indexOfChild(child), i);
        names.push_back(child->text(QAccessible::Name));
    }
    for (const char* expected : {"Words", "Board", "Success!", "Drag and drop words with mouse"})
        EXPECT_EQ(std::count(names.begin(), names.end(), QString::fromLatin1(expected)), 1) << expected;
    for (const QString& name : names)
        EXPECT_FALSE(name.startsWith(QLatin1Char(' '))) << name.toStdString();

    // The banner is read once the puzzle is solved, by a word, and the
    // success is said before the solution window opens.
    bool solved = false;
    whenModal([&](QWidget*) {
        solved = true;
        EXPECT_FALSE(banner->state().invisible);
        EXPECT_EQ(banner->text(QAccessible::Name), QStringLiteral("Success!"));
        EXPECT_EQ(window->screenReader().lastSaid(), QStringLiteral("Solved"));
        window->solutionWindow().newRandomButton->click();
    });
    dropOnCell("STONE", true, Stone);
    dropOnCell("SALT", false, Stone);
    dropOnCell("ENDS", false, EndsCell);
    dropOnCell("LUCID", true, Lucid);
    dropOnCell("CART", true, Cart);
    dropOnCell("DOVE", false, Dove);
    EXPECT_TRUE(solved);
}

} // namespace
} // namespace quorvane::testing
