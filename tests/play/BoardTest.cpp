// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play, on the play model alone.
#include "HandMadeBoard.h"
#include "PuzzleMaker.h"
#include "SolutionPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace quorvane::testing {
namespace {

// Tests the play model on the small hand-made board of the PlayBoard fixture and then on generated
// puzzles. A tile is dropped with its corner somewhere on the window, and the outcome says whether
// it was placed, stayed loose, did not fit or solved the puzzle. Each step is checked against the
// tile's own state, the across and down letter layers, the count of placed words and the sound
// cues returned. Positions are in twips, with cells 300 apart.
TEST_F(PlayBoard, ListsTheWordsByLengthThenAlphabetWithoutTouchingTheGenerator)
{
    std::vector<std::string> words;
    for (int t = 0; t < board.tileCount(); ++t) {
        words.push_back(board.tile(t).word);
        EXPECT_EQ(board.tile(t).left, homeLeft(t));
        EXPECT_EQ(board.tile(t).top, homeTop(t));
        EXPECT_TRUE(board.tile(t).horizontal);
        EXPECT_FALSE(board.tile(t).placed());
    }
    // The tiles are sorted, while the generator keeps its own order, counted from one: STONE is
    // tile 5 there, from zero, and word 1 here.
    EXPECT_EQ(words, (std::vector<std::string>{"CART", "DOVE", "ENDS", "SALT", "LUCID", "STONE"}));
    EXPECT_EQ(generator.word(1), "STONE");
    EXPECT_EQ(generator.word(6), "DOVE");
    EXPECT_EQ(board.puzzle().acrossStarts, (std::vector<int>{Stone, Lucid, Cart}));
    EXPECT_EQ(board.puzzle().downStarts, (std::vector<int>{Stone, EndsCell, Dove}));
    // Blank means a square waiting for a letter. Stone + 1 takes the T of STONE; Stone + 18, with
    // 17 cells to a row, is one row down and one column right, where no word passes.
    EXPECT_TRUE(board.puzzle().isBlank(Stone + 1));
    EXPECT_FALSE(board.puzzle().isBlank(Stone + 18));
    EXPECT_TRUE(board.valid());
}

// A corner is caught by the start of a run when it lies less than 150 twips, half a cell's pitch,
// from that cell across and down: for the cell at 480, 331 is 149 away and snaps, while 330 stays
// loose. A start counts just for tiles lying in its own direction, so a horizontal SALT stays
// loose where a down word begins.
TEST_F(PlayBoard, DropCases)
{
    const struct {
        const char* name;
        std::vector<std::tuple<std::string, bool, int>> before; // words placed first, on cells
        std::string word;
        bool horizontal;
        int left, top; // where the tile's corner is dropped
        DropOutcome outcome;
        // The corner afterwards: the cell's own corner when placed, and for a loose tile the point
        // of the drop, held between 0 and 10500 across and 0 and 6120 down, so that 11000, -200
        // becomes 10500, 0.
        int endLeft, endTop;
    } cases[] = {
        {"on its run", {}, "STONE", true, 480, 720, DropOutcome::Placed, 480, 720},
        {"149 twips left of the cell", {}, "STONE", true, 331, 720, DropOutcome::Placed, 480, 720},
        {"150 twips left of the cell", {}, "STONE", true, 330, 720, DropOutcome::Loose, 330, 720},
        {"149 twips right of the cell", {}, "STONE", true, 629, 720, DropOutcome::Placed, 480, 720},
        {"150 twips right of the cell", {}, "STONE", true, 630, 720, DropOutcome::Loose, 630, 720},
        {"149 twips above the cell", {}, "LUCID", true, 480, 1320 - 149, DropOutcome::Placed, 480, 1320},
        {"150 twips above the cell", {}, "LUCID", true, 480, 1320 - 150, DropOutcome::Loose, 480, 1170},
        {"149 twips below the cell", {}, "STONE", true, 480, 869, DropOutcome::Placed, 480, 720},
        {"150 twips below the cell", {}, "STONE", true, 480, 870, DropOutcome::Loose, 480, 870},
        {"off the window, clamped", {}, "STONE", true, 11000, -200, DropOutcome::Loose, 10500, 0},
        {"below and left, clamped", {}, "STONE", true, -900, 9000, DropOutcome::Loose, 0, 6120},
        {"four letters on a run of five", {}, "SALT", true, 480, 720, DropOutcome::NoFit, 480, 720},
        {"five letters past column 17", {}, "LUCID", true, 4380, 3420, DropOutcome::NoFit, 4380, 3420},
        {"four letters ending at column 17", {}, "CART", true, 4380, 3420, DropOutcome::Placed, 4380, 3420},
        {"five letters past row 17", {}, "STONE", false, 3180, 4620, DropOutcome::NoFit, 3180, 4620},
        {"near a start of the other direction only", {}, "SALT", true, 1680, 720, DropOutcome::Loose, 1680, 720},
        {"second word on an occupied run", {{"STONE", true, Stone}}, "LUCID", true, 480, 720, DropOutcome::NoFit, 480, 720},
        {"crossing letter disagrees", {{"STONE", true, Stone}}, "SALT", false, 1680, 720, DropOutcome::NoFit, 1680, 720},
        {"crossing still open", {}, "SALT", false, 1680, 720, DropOutcome::Placed, 1680, 720},
        {"crossing letter agrees", {{"STONE", true, Stone}}, "ENDS", false, 1680, 720, DropOutcome::Placed, 1680, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case, or words placed by one case would occupy runs in the next.
        board = newBoard();
        for (const auto& [word, horizontal, cell] : c.before)
            ASSERT_EQ(dropOnCell(word, horizontal, cell).outcome, DropOutcome::Placed);
        // Taken after the words of c.before are down, so the difference below is what this one
        // drop adds.
        const int placedBefore = board.wordsPlaced();
        const DropResult result = drop(c.word, c.horizontal, c.left, c.top);
        const bool placed = c.outcome == DropOutcome::Placed;
        EXPECT_EQ(result.outcome, c.outcome);
        // A loose drop is silent. The NoFit cue belongs to a tile that was caught by a start but
        // cannot lie there, through its length, an occupied run or a crossing letter.
        const CueList expected = placed ? CueList{SoundCue::WordPlaced}
                                 : c.outcome == DropOutcome::NoFit ? CueList{SoundCue::NoFit}
                                                                   : CueList{};
        EXPECT_EQ(listOf(result.cues), expected);
        EXPECT_EQ(tile(c.word).placed(), placed);
        EXPECT_EQ(tile(c.word).horizontal, c.horizontal);
        EXPECT_EQ(board.wordsPlaced(), placedBefore + (placed ? 1 : 0));
        EXPECT_EQ(tile(c.word).left, c.endLeft);
        EXPECT_EQ(tile(c.word).top, c.endTop);
        EXPECT_TRUE(board.valid());
    }
}

TEST_F(PlayBoard, APlacedWordIsWrittenIntoItsOwnLayerOnlyAndLiftedFromItAgain)
{
    // The two words cross at column 5, row 1, where the E ends STONE and begins ENDS. Each layer
    // keeps its own copy of that letter, so one word can be lifted without tearing a hole in the
    // other.
    dropOnCell("STONE", true, Stone);
    dropOnCell("ENDS", false, EndsCell);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(board.acrossLayer()(1 + k, 1), "STONE"[k]);
    EXPECT_EQ(board.downLayer()(1, 1), ' '); // SALT's run is still open
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(board.downLayer()(5, 1 + k), "ENDS"[k]);
    // The D of ENDS lies here, on LUCID's run. It stands in the down layer alone, so the across
    // run still counts as open.
    EXPECT_EQ(board.acrossLayer()(5, 3), ' ');
    EXPECT_EQ(tile("ENDS").placedCell, EndsCell);

    // Picking STONE back up opens its run and leaves ENDS, which crosses it.
    EXPECT_EQ(listOf(board.pickUp(tileOf("STONE"))), CueList{SoundCue::PickBackUp});
    EXPECT_FALSE(tile("STONE").placed());
    EXPECT_EQ(board.wordsPlaced(), 1);
    EXPECT_EQ(board.acrossLayer()(1, 1), ' ');
    EXPECT_EQ(board.acrossLayer()(5, 1), ' ');
    EXPECT_EQ(board.downLayer()(5, 1), 'E');
    EXPECT_TRUE(tile("ENDS").placed());
    EXPECT_TRUE(board.valid());
    // Dropped where it lay, it fits again.
    EXPECT_EQ(board.drop(tileOf("STONE")).outcome, DropOutcome::Placed);
    EXPECT_EQ(board.wordsPlaced(), 2);
}

TEST_F(PlayBoard, PickingUpATileAtHomeLiftsNothingAndPlaysNothing)
{
    dropOnCell("STONE", true, Stone);
    // A copy from before, to show that picking up a tile that is not placed leaves STONE's letters
    // as they were.
    const CharGrid across = board.acrossLayer();
    EXPECT_TRUE(board.pickUp(tileOf("LUCID")).empty());
    EXPECT_EQ(board.acrossLayer(), across);
    EXPECT_EQ(board.wordsPlaced(), 1);
}

TEST_F(PlayBoard, APlacedTileNeitherTurnsNorMovesNorDropsUntilPickedUp)
{
    dropOnCell("STONE", true, Stone);
    const int t = tileOf("STONE");
    // If a placed tile could turn or move, it would part from its letters in the layer; pickUp or
    // sendHome has to lift it first.
    EXPECT_FALSE(board.turn(t));
    EXPECT_FALSE(board.move(t, 900, 900));
    EXPECT_EQ(board.drop(t).outcome, DropOutcome::Refused);
    EXPECT_TRUE(tile("STONE").horizontal);
    EXPECT_EQ(tile("STONE").left, cellLeft(Stone));
    EXPECT_EQ(board.wordsPlaced(), 1);
}

TEST_F(PlayBoard, TurningKeepsTheCornerAndSwapsTheSides)
{
    const int t = tileOf("LUCID");
    const Tile before = board.tile(t);
    // Five letters at a pitch of 300, plus the 15 by which neighbouring cells overlap, make 1515;
    // a single cell makes 315.
    EXPECT_EQ(before.width(), 1515);
    EXPECT_EQ(before.height(), 315);
    ASSERT_TRUE(board.turn(t));
    EXPECT_FALSE(board.tile(t).horizontal);
    EXPECT_EQ(board.tile(t).width(), 315);
    EXPECT_EQ(board.tile(t).height(), 1515);
    EXPECT_EQ(board.tile(t).left, before.left);
    EXPECT_EQ(board.tile(t).top, before.top);
    // The second turn has to restore the whole tile, not only its direction.
    board.turn(t);
    EXPECT_EQ(board.tile(t), before);
}

TEST_F(PlayBoard, SendHomeLiftsTurnsAndMovesHomeWithTheDoubleClickCue)
{
    const struct {
        const char* name;
        // With place, SALT is put on the down run at Stone; with turnLoose it is dropped vertical
        // at a point where no start catches it. With neither it has not left home.
        bool place, turnLoose;
    } cases[] = {{"placed", true, false}, {"loose and vertical", false, true}, {"already home", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        board = newBoard();
        const int t = tileOf("SALT");
        if (c.place) {
            ASSERT_EQ(dropOnCell("SALT", false, Stone).outcome, DropOutcome::Placed);
        }
        if (c.turnLoose) {
            ASSERT_EQ(drop("SALT", false, 9000, 3000).outcome, DropOutcome::Loose);
        }
        // The cue comes in all three cases, even for the tile already at home, where nothing else
        // changes.
        EXPECT_EQ(listOf(board.sendHome(t)), CueList{SoundCue::DoubleClick});
        EXPECT_FALSE(board.tile(t).placed());
        EXPECT_TRUE(board.tile(t).horizontal);
        EXPECT_EQ(board.tile(t).left, homeLeft(t));
        EXPECT_EQ(board.tile(t).top, homeTop(t));
        EXPECT_EQ(board.wordsPlaced(), 0);
        // The S of SALT stood here in the placed case, so a blank shows that the word left the
        // layer as well as the tile its cell.
        EXPECT_EQ(board.downLayer()(1, 1), ' ');
        EXPECT_TRUE(board.valid());
    }
}

TEST_F(PlayBoard, TheLastWordSolvesAndTheSolvedBoardRefusesPlay)
{
    for (const bool hint : {false, true}) {
        SCOPED_TRACE(hint ? "after the hint" : "without the hint");
        board = newBoard();
        if (hint) {
            // The hint names a word and its direction but places nothing: STONE is still dropped
            // by hand with the others below.
            const Hint given = board.takeHint();
            EXPECT_EQ(given.word, "STONE");
            EXPECT_TRUE(given.across);
        }
        EXPECT_EQ(board.hintTaken(), hint);
        for (const auto& [word, horizontal, cell] : std::vector<std::tuple<std::string, bool, int>>{
                 {"STONE", true, Stone}, {"SALT", false, Stone}, {"ENDS", false, EndsCell}, {"LUCID", true, Lucid},
                 {"CART", true, Cart}})
            ASSERT_EQ(dropOnCell(word, horizontal, cell).outcome, DropOutcome::Placed) << word;
        // Five of the six words are down, so play goes on until DOVE.
        EXPECT_EQ(board.phase(), Phase::Playing);
        const DropResult last = dropOnCell("DOVE", false, Dove);
        EXPECT_EQ(last.outcome, DropOutcome::Solved);
        // The order matters: the cue for the placed word comes before the one for the win.
        EXPECT_EQ(listOf(last.cues), (CueList{SoundCue::WordPlaced, SoundCue::Winner}));
        EXPECT_EQ(board.phase(), Phase::Solved);
        EXPECT_EQ(board.hintTaken(), hint);
        EXPECT_TRUE(board.valid());

        // A copy of the whole board, against which the tiles are compared after the refused calls.
        const Board solved = board;
        const int t = tileOf("STONE");
        EXPECT_TRUE(board.pickUp(t).empty());
        EXPECT_FALSE(board.turn(t));
        EXPECT_FALSE(board.move(t, 0, 0));
        EXPECT_EQ(board.drop(t).outcome, DropOutcome::Refused);
        // On a board in play sendHome gives a cue even for a tile at home, so an empty list here
        // means that the call was refused.
        EXPECT_TRUE(board.sendHome(t).empty());
        for (int i = 0; i < board.tileCount(); ++i)
            EXPECT_EQ(board.tile(i), solved.tile(i));
        EXPECT_EQ(board.wordsPlaced(), 6);
    }
}

TEST_F(PlayBoard, SuccessIsCountedNotCompared)
{
    // Two words of the same length and direction may swap places.
    generator.ResetGeneration();
    // Two across words of four letters in rows 1 and 3, which begin at cells 0 and 34, since (3 -
    // 1) * 17 is 34. Nothing crosses them, so no letter can contradict the exchange below.
    generator.placeWord(placementAt(1, 1, true, 4), "BARK");
    generator.placeWord(placementAt(1, 3, true, 4), "CORN");
    board = newBoard();
    EXPECT_EQ(dropOnCell("BARK", true, 34).outcome, DropOutcome::Placed);
    // Each word now lies on the other's run, and the board is solved all the same, because the
    // second placed word completes the count of two.
    EXPECT_EQ(dropOnCell("CORN", true, 0).outcome, DropOutcome::Solved);
}

// Whole generated puzzles, solved by placing every word where the solution
// has it, with the tiles' states and the layers checked after each step.
TEST(PlayBoardOnRealPuzzles, EveryPuzzleIsSolvedByItsSolution)
{
    const auto dictionary = loadGameDictionary();
    ASSERT_TRUE(dictionary);
    PuzzleMaker maker(*dictionary);
    // The smallest and the largest puzzle number, with two between them.
    for (const std::int32_t number : {1, 2, 1234567, 2147483647}) {
        SCOPED_TRACE(number);
        Board board(maker.make(number));
        const CharGrid& grid = board.puzzle().solution;
        for (int t = 0; t < board.tileCount(); ++t) {
            const SolutionPlace place = solutionPlace(board.puzzle(), board.tile(t).word);
            const Cell cell(place.cell);
            execute(board, Move::lift(t));
            // The corner is dropped 40 to the right of the cell and 60 above it, well within the
            // 150 at which a run catches a tile, so the snapping is tested on the way.
            const MoveResult result =
                execute(board, Move::drop(t, {cell.left() + 40, cell.top() - 60, place.across}));
            // Only the last tile may solve the puzzle; Solved any earlier would mean that the
            // count of words was wrong.
            ASSERT_EQ(result.drop, t + 1 == board.tileCount() ? DropOutcome::Solved : DropOutcome::Placed)
                << board.tile(t).word;
            ASSERT_TRUE(board.valid());
        }
        EXPECT_EQ(board.wordsPlaced(), board.puzzle().wordCount());
        // The layers now hold the solution, across and down.
        for (const Cell cell : allCells()) {
            const char expected = grid(cell.column(), cell.row());
            const char across = board.acrossLayer()(cell.column(), cell.row());
            const char down = board.downLayer()(cell.column(), cell.row());
            // A square without a letter in the solution is blocked in the across layer. A lettered
            // one need be in just one layer, because a letter that belongs to a single word is
            // written in that word's layer alone.
            if (expected == EmptyCell) {
                EXPECT_EQ(across, BlockedCell);
            } else {
                EXPECT_TRUE(across == expected || down == expected) << cell.column() << "," << cell.row();
            }
        }
    }
}

} // namespace
} // namespace quorvane::testing
