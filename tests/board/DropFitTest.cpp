// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandMadePuzzle.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane::testing {
namespace {

using Calls = std::vector<std::string>;
const std::string WordPlacedCue = "start 2";
const std::string NoFitCue = "start 4";

class DropFit : public HandMadePuzzle {};

// Each row releases one tile at a corner given in twips; cell 0 has its corner at 480, 720. There
// are three outcomes: the word fits, snaps to the cell and plays cue 2; it is near a run start of
// its direction but does not fit, stays put and plays cue 4; or it is near no such start and stays
// without a cue. The limit is under 150 twips, half a cell: 331 snaps to 480, 330 does not.
TEST_F(DropFit, DropCases)
{
    const struct {
        const char* name;
        // Cells count from 0 along the rows, so cell 0 is the corner cell.
        std::vector<std::tuple<std::string, bool, int>> before; // words placed first, on cells
        std::string word;
        bool horizontal;
        int left, top;      // where the tile's corner is released
        bool placed;        // the word ends up placed
        const char* cue;    // the last cue, or "" for none
        int endLeft, endTop;
    } cases[] = {
        {"on its run", {}, "STONE", true, 480, 720, true, "start 2", 480, 720},
        {"149 twips left of the cell", {}, "STONE", true, 331, 720, true, "start 2", 480, 720},
        {"150 twips left of the cell", {}, "STONE", true, 330, 720, false, "", 330, 720},
        {"149 twips below the cell", {}, "STONE", true, 480, 869, true, "start 2", 480, 720},
        {"150 twips below the cell", {}, "STONE", true, 480, 870, false, "", 480, 870},
        {"off the window, clamped", {}, "STONE", true, 11000, -200, false, "", 10500, 0},
        {"below and left, clamped", {}, "STONE", true, -900, 9000, false, "", 0, 6120},
        {"four letters on a run of five", {}, "SALT", true, 480, 720, false, "start 4", 480, 720},
        {"five letters past column 17", {}, "LUCID", true, 4380, 3420, false, "start 4", 4380, 3420},
        {"four letters ending at column 17", {}, "CART", true, 4380, 3420, true, "start 2", 4380, 3420},
        {"five letters past row 17", {}, "STONE", false, 3180, 4620, false, "start 4", 3180, 4620},
        {"near a start of the other direction only", {}, "SALT", true, 1680, 720, false, "", 1680, 720},
        {"second word on an occupied run", {{"STONE", true, 0}}, "LUCID", true, 480, 720, false, "start 4", 480, 720},
        {"crossing letter disagrees", {{"STONE", true, 0}}, "SALT", false, 1680, 720, false, "start 4", 1680, 720},
        {"crossing still open", {}, "SALT", false, 1680, 720, true, "start 2", 1680, 720},
        {"crossing letter agrees", {{"STONE", true, 0}}, "ENDS", false, 1680, 720, true, "start 2", 1680, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row from a fresh puzzle; otherwise a word placed by one row would occupy a
        // run in the next.
        SetUp();
        for (const auto& [word, horizontal, cell] : c.before)
            dropOnCell(word, horizontal, cell);
        // Read after the preparatory drops, so the count below measures only the drop under test.
        const int placedBefore = window->playBoard().wordsPlaced();
        // The preparatory drops play cues too, and a row that expects silence would otherwise find
        // theirs.
        sounds->calls.clear();
        drop(c.word, c.horizontal, c.left, c.top);
        const WordTile* t = tile(c.word);
        EXPECT_EQ(entry(c.word).Placed, c.placed);
        EXPECT_EQ(window->playBoard().wordsPlaced(), placedBefore + (c.placed ? 1 : 0));
        EXPECT_EQ(window->lblWordsPlaced->text(), QString::number(window->playBoard().wordsPlaced()));
        EXPECT_EQ(cuesStarted().empty() ? std::string() : cuesStarted().back(), std::string(c.cue));
        EXPECT_EQ(t->Left(), c.endLeft);
        EXPECT_EQ(t->Top(), c.endTop);
        EXPECT_EQ(t->imgLetter[0].green, c.placed);
        EXPECT_FALSE(window->dragging());
        EXPECT_TRUE(t->isEnabled());
    }
}

// STONE runs across row 1 and ENDS goes down from its E in column 5, so the shared cell must hold
// the letter in both layers.
TEST_F(DropFit, APlacedWordIsWrittenIntoItsOwnLayerOnly)
{
    dropOnCell("STONE", true, Stone);
    dropOnCell("ENDS", false, EndsCell);
    const Layers grids = layers();
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(grids.AcrossLayer(1 + k, 1), "STONE"[k]);
    }
    EXPECT_EQ(grids.DownLayer(1, 1), ' '); // SALT's run is still open
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(grids.DownLayer(5, 1 + k), "ENDS"[k]);
    // The D of ENDS lies here, and must not appear in the across layer.
    EXPECT_EQ(grids.AcrossLayer(5, 3), ' ');
    EXPECT_EQ(entry("ENDS").PlacedCell, EndsCell);
}

TEST_F(DropFit, APlacedTileLiftedAndReleasedInPlaceFitsAgain)
{
    dropOnCell("STONE", true, Stone);
    sounds->calls.clear();
    // Lifting alone takes the word out again: the count, the layer and the green letters are all
    // undone before any release.
    window->fraWord_MouseDown(tileOf("STONE"), Qt::LeftButton, QPoint(40, 40));
    EXPECT_EQ(window->playBoard().wordsPlaced(), 0);
    EXPECT_EQ(layers().AcrossLayer(1, 1), ' ');
    EXPECT_FALSE(tile("STONE")->imgLetter[0].green);
    // No move came between press and release, so the tile is still on its cell and passes the
    // whole fit test again, with the pick-up cue followed by the placed cue.
    window->Form_MouseUp();
    EXPECT_EQ(cuesStarted(), (Calls{"start 1", "start 2"}));
    EXPECT_TRUE(entry("STONE").Placed);
    EXPECT_EQ(window->playBoard().wordsPlaced(), 1);
}

TEST_F(DropFit, AReleaseWithoutADragOnlyEndsTheDragState)
{
    // Sets the state of a drag without lifting a tile, so the release has nothing to drop and must
    // neither play a cue nor change the count.
    window->DisableTiles();
    window->Form_MouseUp();
    EXPECT_FALSE(window->dragging());
    EXPECT_TRUE(window->fraWord[0]->isEnabled());
    EXPECT_TRUE(sounds->calls.empty());
    EXPECT_EQ(window->playBoard().wordsPlaced(), 0);
}

TEST_F(DropFit, TheLastWordSolvesThePuzzleAndFreezesTheBoard)
{
    // Both rounds solve the same puzzle; only the banner's hint label may differ.
    for (const bool hint : {false, true}) {
        SCOPED_TRACE(hint ? "after a hint" : "without a hint");
        SetUp();
        if (hint) {
            // The answer is queued before the click, because the hint asks its question during the
            // call.
            boxes.answer({Answer::Yes});
            window->mnuHint_Click();
        }
        dropOnCell("STONE", true, Stone);
        dropOnCell("SALT", false, Stone);
        dropOnCell("ENDS", false, EndsCell);
        dropOnCell("LUCID", true, Lucid);
        dropOnCell("CART", true, Cart);
        sounds->calls.clear();
        // The expectations below run only if a modal window opens; this flag makes the test fail
        // when none does.
        bool checked = false;
        // Must be set up before the last drop, which opens the solution window and does not return
        // until that window closes.
        whenModal([&](QWidget* modal) {
            checked = true;
            EXPECT_EQ(modal, &window->solutionWindow());
            EXPECT_EQ(cuesStarted(), (Calls{"start 2", "start 3"}));
            EXPECT_TRUE(window->lblSuccess->isVisible());
            EXPECT_EQ(window->lblWithHint->isVisible(), hint);
            EXPECT_FALSE(window->Timer1.isActive());
            // A solved board is frozen by the drag state itself: dragging() stays true and the
            // tiles stay disabled, though no tile is held.
            EXPECT_TRUE(window->dragging());
            EXPECT_FALSE(window->fraWord[0]->isEnabled());
            EXPECT_EQ(window->lblWordsPlaced->text(), QStringLiteral("6"));
            // Ends the modal window and starts another puzzle, which lets the drop of DOVE return
            // and the checks after it run.
            window->solutionWindow().cmdNewRandom->click();
        });
        // The sixth and last word; the five before it leave the puzzle one short.
        dropOnCell("DOVE", false, Dove);
        EXPECT_TRUE(checked);
        // The new puzzle thaws the board and clears the banner and the mark.
        EXPECT_FALSE(window->dragging());
        EXPECT_TRUE(window->fraWord[0]->isEnabled());
        EXPECT_FALSE(window->lblSuccess->isVisible());
        EXPECT_FALSE(window->lblWithHint->isVisible());
        EXPECT_EQ(window->lblFirstLine->text(), QStringLiteral("Drag and drop words with mouse"));
    }
}

} // namespace
} // namespace quorvane::testing
