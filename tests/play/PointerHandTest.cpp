// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's drag, on the play model alone: the press lifts at once, the
// drag changes only the hand, the release drops, calling off puts back.
#include "PointerHand.h"
#include "HandMadeBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

class Pointer : public PlayBoard {
  protected:
    // A press as the window makes it: the hand's lift applied at once.
    MoveResult pressOn(const std::string& word, int offsetX, int offsetY, bool turn = false)
    {
        const std::optional<Move> lift = hand.press(board, tileOf(word), offsetX, offsetY, turn);
        EXPECT_TRUE(lift);
        return lift ? execute(board, *lift) : MoveResult{};
    }

    PointerHand hand;
};

TEST_F(Pointer, APressLiftsAPlacedTileAtOnceWithItsCue)
{
    ASSERT_EQ(dropOnCell("STONE", true, Stone).outcome, DropOutcome::Placed);
    const MoveResult lifted = pressOn("STONE", 100, 50);
    EXPECT_EQ(listOf(lifted.cues), CueList{SoundCue::PickBackUp});
    EXPECT_FALSE(tile("STONE").placed());
    EXPECT_EQ(board.wordsPlaced(), 0);
    EXPECT_EQ(board.acrossLayer()(1, 1), ' ');
    EXPECT_TRUE(hand.dragging());
    EXPECT_EQ(hand.tile(), tileOf("STONE"));
    EXPECT_EQ(hand.place(), (TilePlace{cellLeft(Stone), cellTop(Stone), true}));
    EXPECT_EQ(hand.offsetX(), 100);
    EXPECT_EQ(hand.offsetY(), 50);
}

TEST_F(Pointer, TheDragChangesTheHandAndNeverTheBoard)
{
    pressOn("LUCID", 200, 40, /*turn=*/true); // the right button: turned as it is picked up
    const Board lifted = board;
    EXPECT_EQ(hand.place(), (TilePlace{homeLeft(4), homeTop(4), false}));
    EXPECT_EQ(hand.offsetX(), 40); // the offsets swap with the turn
    EXPECT_EQ(hand.offsetY(), 200);

    EXPECT_TRUE(hand.moveTo(3000, 2000));
    EXPECT_EQ(hand.place(), (TilePlace{2960, 1800, false}));
    // A key of the board belongs to the drag: only the space bar acts.
    for (const BoardKey key :
         {BoardKey::Up, BoardKey::Down, BoardKey::Left, BoardKey::Right, BoardKey::Home, BoardKey::End,
          BoardKey::Enter, BoardKey::Escape, BoardKey::Delete, BoardKey::Letter}) {
        EXPECT_TRUE(hand.key(key));
        EXPECT_EQ(hand.place(), (TilePlace{2960, 1800, false}));
    }
    EXPECT_TRUE(hand.key(BoardKey::Space));
    EXPECT_EQ(hand.place(), (TilePlace{2960, 1800, true})); // about its corner
    EXPECT_EQ(hand.offsetX(), 200);
    EXPECT_TRUE(hand.moveTo(3000, 2000));
    EXPECT_EQ(hand.place(), (TilePlace{2800, 1960, true}));
    // A press on another tile, or on this one, starts nothing.
    EXPECT_FALSE(hand.press(board, tileOf("CART"), 0, 0, false));
    EXPECT_FALSE(hand.press(board, tileOf("LUCID"), 0, 0, true));
    EXPECT_EQ(hand.tile(), tileOf("LUCID"));
    EXPECT_FALSE(hand.doubleClick(board, tileOf("CART")));
    EXPECT_TRUE(sameState(board, lifted));

    // The window draws the dragged tile from the hand, the others from the board.
    const Tile shown = hand.shown(board, tileOf("LUCID"));
    EXPECT_EQ(shown.left, 2800);
    EXPECT_EQ(shown.top, 1960);
    EXPECT_TRUE(shown.horizontal);
    EXPECT_EQ(shown.word, "LUCID");
    EXPECT_EQ(hand.shown(board, tileOf("CART")), tile("CART"));
}

TEST_F(Pointer, TheReleaseDropsAtTheHandsPlace)
{
    pressOn("SALT", 10, 250, /*turn=*/true);
    hand.moveTo(cellLeft(Stone) + 250 + 60, cellTop(Stone) + 10 - 80);
    const std::optional<Move> drop = hand.release();
    ASSERT_TRUE(drop);
    EXPECT_EQ(*drop, Move::drop(tileOf("SALT"), {cellLeft(Stone) + 60, cellTop(Stone) - 80, false}));
    EXPECT_FALSE(hand.dragging());
    EXPECT_EQ(hand.tile(), -1);
    const MoveResult dropped = execute(board, *drop);
    EXPECT_EQ(dropped.drop, DropOutcome::Placed);
    EXPECT_EQ(tile("SALT").placedCell, Stone);
    // With no drag on, the pointer's moves and release do nothing.
    EXPECT_FALSE(hand.moveTo(0, 0));
    EXPECT_FALSE(hand.key(BoardKey::Space));
    EXPECT_FALSE(hand.release());
    EXPECT_EQ(hand.callOff(board), -1);
}

TEST_F(Pointer, CallingOffPutsTheTileBackAsBeforeThePress)
{
    ASSERT_EQ(dropOnCell("STONE", true, Stone).outcome, DropOutcome::Placed);
    ASSERT_EQ(drop("SALT", false, 9000, 3000).outcome, DropOutcome::Loose);
    for (const std::string word : {"STONE", "SALT", "LUCID"}) { // placed, loose, at home
        SCOPED_TRACE(word);
        const Board before = board;
        pressOn(word, 30, 30, true);
        hand.moveTo(2000, 2000);
        hand.key(BoardKey::Space);
        EXPECT_EQ(hand.callOff(board), tileOf(word));
        EXPECT_FALSE(hand.dragging());
        EXPECT_TRUE(sameState(board, before));
        EXPECT_TRUE(board.valid());
        // A new press starts a new drag.
        EXPECT_TRUE(hand.press(board, tileOf(word), 0, 0, false));
        hand.callOff(board);
    }
}

TEST_F(Pointer, ASolvedBoardTakesNoPressAndNoDoubleClick)
{
    EXPECT_EQ(hand.doubleClick(board, tileOf("CART")), Move::sendHome(tileOf("CART")));
    solve();
    EXPECT_FALSE(hand.press(board, tileOf("CART"), 0, 0, false));
    EXPECT_FALSE(hand.dragging());
    EXPECT_FALSE(hand.doubleClick(board, tileOf("CART")));
}

// The drags the window makes today with the board's operations one by one
// (a pick-up, a turn for the right button and for each space bar with the
// offsets swapped, a move on every pointer move, the drop) end as the hand's
// lift and drop do.
TEST_F(Pointer, AWholeDragEndsAsTheBoardsOperationsOneByOneDid)
{
    const struct {
        std::string word;
        bool rightButton;
        int spaces; // presses of the space bar half-way
        int offsetX, offsetY;
        std::vector<std::pair<int, int>> path; // pointer positions, twips
    } drags[] = {
        {"STONE", false, 0, 50, 100, {{700, 900}, {cellLeft(Stone) + 50, cellTop(Stone) + 100}}},
        {"SALT", true, 0, 20, 200, {{cellLeft(Stone) + 200 + 40, cellTop(Stone) + 20 - 60}}},
        {"ENDS", false, 1, 120, 30, {{4000, 4000}, {cellLeft(EndsCell) + 30, cellTop(EndsCell) + 120}}},
        {"LUCID", true, 1, 300, 10, {{cellLeft(Lucid) + 300, cellTop(Lucid) + 10}}},
        {"STONE", true, 1, 0, 0, {{1200, 800}, {11900, 9000}}}, // lifted, dropped loose and clamped
        {"CART", false, 0, 0, 0, {}},                           // a click
    };
    Board old = board;
    for (const auto& d : drags) {
        SCOPED_TRACE(d.word);
        const int t = tileOf(d.word);
        // The window's way.
        int dx = d.offsetX, dy = d.offsetY;
        old.pickUp(t);
        if (d.rightButton) {
            old.turn(t);
            std::swap(dx, dy);
        }
        for (std::size_t k = 0; k < d.path.size(); ++k) {
            if (k == d.path.size() / 2)
                for (int s = 0; s < d.spaces; ++s) {
                    old.turn(t);
                    std::swap(dx, dy);
                }
            old.move(t, d.path[k].first - dx, d.path[k].second - dy);
        }
        const DropResult oldDrop = old.drop(t);
        // The hand's way.
        execute(board, *hand.press(board, t, d.offsetX, d.offsetY, d.rightButton));
        for (std::size_t k = 0; k < d.path.size(); ++k) {
            if (k == d.path.size() / 2)
                for (int s = 0; s < d.spaces; ++s)
                    hand.key(BoardKey::Space);
            hand.moveTo(d.path[k].first, d.path[k].second);
        }
        const MoveResult dropped = execute(board, *hand.release());
        EXPECT_EQ(dropped.drop, oldDrop.outcome);
        EXPECT_EQ(listOf(dropped.cues), listOf(oldDrop.cues));
        EXPECT_TRUE(sameState(board, old));
    }
    EXPECT_EQ(board.wordsPlaced(), 3); // SALT, ENDS and LUCID; STONE was lifted again
}

} // namespace
} // namespace quorvane::testing
