// SPDX-License-Identifier: GPL-3.0-or-later
// Play by keyboard in the main window, with real key events: the focus mark,
// picking up, holding, moving, dropping and putting back with keys, and the
// edges where keys meet the pointer, the board's edges and modal windows.
#include "HandMadePuzzle.h"

#include "FocusMark.h"
#include "PuzzleNumberDialog.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

using Calls = std::vector<std::string>;

// The list of the hand-made puzzle: CART 0, DOVE 1, ENDS 2, SALT 3, LUCID 4,
// STONE 5.
class Keyboard : public HandMadePuzzle {
  protected:
    // EdgeCases calls this again before each of its cases, so it has to leave a fresh board every
    // time. The window is shown here because the key and pointer events go to its native handle,
    // which a widget is sure to have only once it has been shown.
    void SetUp() override
    {
        HandMadePuzzle::SetUp();
        window->show();
    }
    QWindow* handle() { return window->windowHandle(); }
    // Takes a point in the client area's twips. The events are sent to the top-level window, so
    // the point is mapped from the client area into the window's own pixels.
    QPoint at(int left, int top)
    {
        return window->clientArea()->mapTo(window.get(), QPoint(twipsToPixels(left), twipsToPixels(top)));
    }
    QPoint inside(const WordTile* t) { return at(t->twipsLeft() + 100, t->twipsTop() + 100); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(handle(), k, modifiers);
    }
    void keys(std::initializer_list<Qt::Key> ks)
    {
        for (const Qt::Key k : ks)
            key(k);
    }
    // Zero times sends nothing. placeByKeys() relies on this when the row or the column is already
    // right.
    void repeat(Qt::Key k, int times)
    {
        for (int i = 0; i < times; ++i)
            key(k);
    }
    int focus() const { return window->keyboard().focus(); }
    // Shows the mark and puts the focus on `word` with Home and Down.
    void focusOn(const std::string& word)
    {
        // Home goes twice because the first key after the mark was hidden only shows the mark. The
        // second one then moves the focus to the top of the list.
        keys({Qt::Key_Home, Qt::Key_Home});
        // Finding the word is the loop's only way out, so the word must belong to the puzzle in
        // play.
        while (window->playBoard().tile(focus()).word != word)
            key(Qt::Key_Down);
    }
    // Places a word from the list with keys: from the cursor, over and down
    // to its cell, turned when it runs down.
    void placeByKeys(const std::string& word, bool horizontal, int cell)
    {
        focusOn(word);
        // A tile picked up from the list comes to the cursor, so the arrows are counted from there
        // and not from the tile's place in the list.
        const int cursor = window->keyboard().cursor();
        key(Qt::Key_Return);
        // Cells are numbered row by row, 17 to a row. From cell 34 to cell 0 the columns differ by
        // 0 and the rows by 0 - 2 = -2, which makes two presses of Up.
        const int columns = cell % 17 - cursor % 17, rows = cell / 17 - cursor / 17;
        repeat(columns < 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(columns));
        repeat(rows < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(rows));
        // One turn is right only for a tile that still lies across, as the tiles in the list do. A
        // tile already running down would be turned back.
        if (!horizontal)
            key(Qt::Key_Space);
        key(Qt::Key_Return);
    }

    // The mark is shown round `t`, as held or not.
    void expectMarkOn(const std::string& word, bool held)
    {
        const FocusMark* mark = window->focusMark();
        // A failure here ends this helper alone. The test that called it carries on with its next
        // line.
        ASSERT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->widget(), tile(word));
        EXPECT_EQ(mark->held(), held);
        // The expected frame is the tile's rectangle in window coordinates, grown by Margin on all
        // four sides. The tile's own geometry would not do, since that is relative to the client
        // area.
        const QRect around =
            QRect(tile(word)->mapTo(window.get(), QPoint(0, 0)), tile(word)->size())
                .adjusted(-FocusMark::Margin, -FocusMark::Margin, FocusMark::Margin, FocusMark::Margin);
        EXPECT_EQ(mark->geometry(), around);
        // Goes through all the puzzle's tiles, so that a tile which kept its key focus after the
        // mark moved on is caught as well.
        for (int t = 0; t < window->playBoard().tileCount(); ++t)
            EXPECT_EQ(window->wordList().tile(t)->keyFocus(), t == tileOf(word));
    }
};

TEST_F(Keyboard, TheMarkIsHiddenUntilTheKeyboardIsUsedAndAgainAfterAPointerPress)
{
    EXPECT_FALSE(window->focusMark()->isVisible());
    key(Qt::Key_Down); // only shows where the focus is
    EXPECT_EQ(focus(), 0);
    expectMarkOn("CART", false);
    key(Qt::Key_Down);
    expectMarkOn("DOVE", false);

    QTest::mouseClick(handle(), Qt::LeftButton, {}, at(3000, 6000)); // on the board, no tile
    EXPECT_FALSE(window->focusMark()->isVisible());
    EXPECT_FALSE(tile("DOVE")->keyFocus());
    key(Qt::Key_Down); // only shows it again
    expectMarkOn("DOVE", false);

    buildPuzzle(12); // a new puzzle: hidden, on the first tile
    EXPECT_FALSE(window->focusMark()->isVisible());
    // End would otherwise go to the last tile. As the first key since the mark was hidden it only
    // shows the mark, so the focus stays on tile 0.
    key(Qt::Key_End);
    EXPECT_EQ(focus(), 0);
    EXPECT_TRUE(window->focusMark()->isVisible());
}

TEST_F(Keyboard, APlacedWordMovesTheFocusOnAndTheCursorToItsCell)
{
    // The cursor starts at cell 0 and LUCID's cell is 34, two rows straight down. A row is 300
    // twips high, so the top goes from 720 to 1320 while the left stays at 480.
    placeByKeys("LUCID", true, Lucid);
    EXPECT_TRUE(entry("LUCID").Placed);
    EXPECT_EQ(tile("LUCID")->twipsLeft(), 480);
    EXPECT_EQ(tile("LUCID")->twipsTop(), 1320);
    EXPECT_TRUE(tile("LUCID")->letters()[0].green);
    EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("1"));
    EXPECT_EQ(cuesStarted(), (Calls{"start 2"}));
    EXPECT_EQ(window->keyboard().cursor(), Lucid);
    // The focus went from LUCID, tile 4, to the next unplaced tile in the list, STONE, tile 5.
    expectMarkOn("STONE", false);
    // STONE is held on LUCID's cell, the cursor, in front of the tiles.
    key(Qt::Key_Return);
    expectMarkOn("STONE", true);
    EXPECT_EQ(tile("STONE")->twipsLeft(), 480);
    EXPECT_EQ(tile("STONE")->twipsTop(), 1320);
    const QObjectList& stacked = window->clientArea()->children(); // back to front
    // The later of two children in this list is drawn in front, so the held tile must come after
    // the one it covers.
    EXPECT_GT(std::find(stacked.begin(), stacked.end(), tile("STONE")),
              std::find(stacked.begin(), stacked.end(), tile("LUCID")));
    // Two rows up from cell 34 is cell 0, where STONE belongs.
    keys({Qt::Key_Up, Qt::Key_Up, Qt::Key_Return});
    EXPECT_TRUE(entry("STONE").Placed);
    // Wrapping round the list to the first unplaced tile.
    expectMarkOn("CART", false);
}

// Each case acts and then checks with its gesture still open where that matters. A check that
// finds a pointer drag under way also releases the button, so that no drag runs on into the next
// case.
TEST_F(Keyboard, EdgeCases)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Escape after picking up a placed tile: placed again, the count unchanged, no cue",
         [&] {
             placeByKeys("SALT", false, Stone);
             focusOn("SALT");
             sounds->calls.clear();
             // The tile is turned and moved before Escape, so the checks can tell a real return to
             // the old cell and direction from a tile that never left.
             keys({Qt::Key_Return, Qt::Key_Space, Qt::Key_Right, Qt::Key_Down});
             // Cleared once more after the pick-up, the turn and the moves, so that the empty list
             // checked below speaks for Escape alone.
             sounds->calls.clear();
             key(Qt::Key_Escape);
         },
         [&] {
             EXPECT_TRUE(entry("SALT").Placed);
             EXPECT_EQ(entry("SALT").PlacedCell, Stone);
             EXPECT_FALSE(tile("SALT")->isHorizontal());
             EXPECT_EQ(tile("SALT")->twipsLeft(), 480);
             EXPECT_EQ(tile("SALT")->twipsTop(), 720);
             EXPECT_TRUE(tile("SALT")->letters()[3].green);
             // SALT runs down from column 1, row 1, so its letters fill rows 1 to 4 and the T is
             // in row 4. This shows that Escape restored the play layer as well as the tile's
             // looks.
             EXPECT_EQ(layers().DownLayer(1, 4), 'T');
             EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("1"));
             EXPECT_TRUE(sounds->calls.empty());
             expectMarkOn("SALT", false);
         }},
        {"Backspace sends a placed tile home",
         [&] {
             placeByKeys("ENDS", false, EndsCell);
             focusOn("ENDS");
             key(Qt::Key_Backspace);
         },
         [&] {
             EXPECT_FALSE(entry("ENDS").Placed);
             EXPECT_TRUE(tile("ENDS")->isHorizontal());
             EXPECT_EQ(tile("ENDS")->twipsLeft(), entry("ENDS").HomeLeft);
             EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("0"));
         }},
        {"keys during a pointer drag do nothing but the space bar",
         [&] {
             key(Qt::Key_Down);
             QTest::mousePress(handle(), Qt::LeftButton, {}, inside(tile("LUCID")));
             QTest::mouseMove(handle(), at(3000, 3000));
             // The space bar comes last and only once, so the tile ends up running down. Two
             // presses would cancel out and prove nothing.
             keys({Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Left, Qt::Key_S,
                   Qt::Key_End, Qt::Key_Space});
         },
         [&] {
             EXPECT_TRUE(window->dragging());
             EXPECT_FALSE(tile("LUCID")->isHorizontal()); // the space bar turned it
             EXPECT_EQ(focus(), 0);
             // held() is an optional tile index, so this asks whether there is a tile at all.
             // CART, at index 0, would still count as held.
             EXPECT_FALSE(window->keyboard().held());
             EXPECT_FALSE(window->focusMark()->isVisible());
             EXPECT_EQ(tile("CART")->twipsLeft(), entry("CART").HomeLeft);
             QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(3000, 3000));
             EXPECT_FALSE(window->dragging());
         }},
        {"a pointer press while a tile is held puts it back first",
         [&] {
             placeByKeys("STONE", true, Stone);
             focusOn("STONE");
             keys({Qt::Key_Return, Qt::Key_Down, Qt::Key_Down});
             sounds->calls.clear();
             // A press on LUCID in the list picks LUCID up as usual.
             QTest::mousePress(handle(), Qt::LeftButton, {}, inside(tile("LUCID")));
         },
         [&] {
             EXPECT_TRUE(entry("STONE").Placed);
             // Two presses of Down had taken STONE to 1320, so a top of 720 means that it went
             // back to its own cell and was not dropped where it hung.
             EXPECT_EQ(tile("STONE")->twipsTop(), 720);
             EXPECT_TRUE(tile("STONE")->letters()[0].green);
             EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("1"));
             EXPECT_FALSE(window->keyboard().held());
             EXPECT_FALSE(window->focusMark()->isVisible());
             EXPECT_TRUE(window->dragging());
             EXPECT_EQ(window->dragTile(), tileOf("LUCID"));
             EXPECT_TRUE(sounds->calls.empty());
             QTest::mouseRelease(handle(), Qt::LeftButton, {}, inside(tile("LUCID")));
         }},
        {"a pointer press on the held tile puts it back and picks it up",
         [&] {
             focusOn("DOVE");
             keys({Qt::Key_Return, Qt::Key_Down, Qt::Key_Down});
             // DOVE was picked up at cell 0 and taken two rows down, so its corner is at 480,
             // 1320. The press lands 60 twips inside that corner.
             QTest::mousePress(handle(), Qt::LeftButton, {}, at(480 + 60, 1320 + 60));
         },
         [&] {
             EXPECT_EQ(tile("DOVE")->twipsLeft(), entry("DOVE").HomeLeft);
             EXPECT_TRUE(window->dragging());
             EXPECT_EQ(window->dragTile(), tileOf("DOVE"));
             // The drag keeps the grip of 60 twips from where the held tile was pressed, although
             // the tile has gone home since. The corner therefore lands at 540 - 60 = 480 and 780
             // - 60 = 720.
             QTest::mouseMove(handle(), at(480 + 60, 720 + 60));
             QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(480 + 60, 720 + 60));
             EXPECT_EQ(tile("DOVE")->twipsLeft(), 480);
             EXPECT_EQ(tile("DOVE")->twipsTop(), 720);
         }},
        {"letters with Control are the menus', not a search",
         [&] {
             boxes.answer({Answer::No});
             key(Qt::Key_S, Qt::ControlModifier);
         },
         [&] {
             // Taken as a search, the letter would have shown the mark. Hidden, with the focus
             // still on tile 0, it shows that the keyboard's hand never took the key.
             EXPECT_EQ(focus(), 0);
             EXPECT_FALSE(window->focusMark()->isVisible());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs on top of the set-up the test framework has already done, so that no case sees the
        // tiles, cursor or focus of the one before it.
        SetUp();
        c.act();
        c.check();
        EXPECT_TRUE(window->playBoard().valid());
    }
}

TEST_F(Keyboard, KeysWhileAModalWindowIsOpenReachOnlyThatWindow)
{
    keys({Qt::Key_Down, Qt::Key_Down});
    bool seen = false;
    // Must be arranged before the command is triggered: the dialog runs its own event loop, and
    // trigger() returns only after it has closed.
    whenModal([&](QWidget* dialog) {
        seen = true;
        // These still go to the main window's handle, not to the dialog. Had they got through,
        // Down would have moved the focus and Return would have picked a tile up.
        keys({Qt::Key_Down, Qt::Key_Return, Qt::Key_Right, Qt::Key_Delete});
        EXPECT_EQ(focus(), 1);
        EXPECT_FALSE(window->keyboard().held());
        EXPECT_EQ(tile("DOVE")->twipsLeft(), entry("DOVE").HomeLeft);
        // Letters typed into the dialog are its own.
        auto* numbers = static_cast<PuzzleNumberDialog*>(dialog);
        QTest::keyClicks(numbers->numberBox, QStringLiteral("12"));
        EXPECT_EQ(numbers->numberBox->text(), QStringLiteral("12"));
        numbers->neverMindButton->click();
    });
    window->command(Command::ChoosePuzzleNumber)->trigger();
    // Without this, a dialog that never opened would leave the checks above unmade and the test
    // would still pass.
    EXPECT_TRUE(seen);
    expectMarkOn("DOVE", false);
}

TEST_F(Keyboard, TheLastWordSolvesAndANewPuzzleStartsTheKeyboardAfresh)
{
    placeByKeys("STONE", true, Stone);
    // SALT starts in the same cell as STONE. One runs down and the other across, and they share
    // the S.
    placeByKeys("SALT", false, Stone);
    placeByKeys("ENDS", false, EndsCell);
    placeByKeys("LUCID", true, Lucid);
    placeByKeys("CART", true, Cart);
    ASSERT_EQ(window->playBoard().wordsPlaced(), 5);
    expectMarkOn("DOVE", false); // the only one left, found by wrapping
    bool solved = false;
    // The board at success can be checked only in here. The click on the button starts a new
    // puzzle, and by the time placeByKeys() returns the solved board is gone.
    whenModal([&](QWidget* modal) {
        solved = modal == &window->solutionWindow();
        EXPECT_TRUE(stripLabel(Text::Success)->isVisible());
        EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("6"));
        // The focus has nowhere to go: it stays on the last word placed.
        EXPECT_EQ(focus(), tileOf("DOVE"));
        window->solutionWindow().newRandomButton->click();
    });
    placeByKeys("DOVE", false, Dove);
    EXPECT_TRUE(solved);
    EXPECT_EQ(cuesStarted().back(), "start 0"); // the new puzzle's
    EXPECT_EQ(focus(), 0);
    EXPECT_EQ(window->keyboard().cursor(), 0);
    EXPECT_FALSE(window->keyboard().held());
    // The keys were the last in use: once the solution window has gone, the
    // mark shows on the first tile.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->focusMark()->isVisible(); }, 1000));
    EXPECT_EQ(window->focusMark()->widget(), window->wordList().tile(0));
}

TEST_F(Keyboard, TheDesktopShortcutsStandBesideTheirItemsAndAskTheSameQuestions)
{
    EXPECT_EQ(window->command(Command::NewRandomPuzzle)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    EXPECT_EQ(window->command(Command::Quit)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(window->command(Command::Help)->shortcut(), QKeySequence(QStringLiteral("F1")));
    // No item of the menus has a shortcut of a single letter.
    for (const QAction* action : window->findChildren<QAction*>())
        for (const QKeySequence& sequence : action->shortcuts()) {
            // Shift is masked out below, so both A and Shift+A count as a bare letter while Ctrl+N
            // does not. A shortcut on a bare letter would take the key before the type-to-find
            // search could see it.
            const QKeyCombination first = sequence[0];
            EXPECT_FALSE((first.keyboardModifiers() & ~Qt::ShiftModifier) == Qt::NoModifier &&
                         first.key() >= Qt::Key_A && first.key() <= Qt::Key_Z)
                << action->text().toStdString();
        }

    const std::int32_t number = window->puzzleNumber();
    // The answer is queued before the key is sent, because the question is asked and answered
    // while the key is being handled.
    boxes.answer({Answer::No});
    key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("are you sure you want to create a new puzzle now?"));
    EXPECT_EQ(window->puzzleNumber(), number);
    boxes.answer({Answer::No});
    key(Qt::Key_Q, Qt::ControlModifier);
    // The list of questions grows over the whole test, so the second one is at index 1. The
    // assertion stops the test before a missing entry is read.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("are you sure you want to quit?"));
    EXPECT_TRUE(window->isVisible());
    key(Qt::Key_F1);
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    window->helpWindow()->close();
    EXPECT_EQ(focus(), 0); // neither the letters nor F1 moved the focus
}

} // namespace
} // namespace quorvane::testing
