// SPDX-License-Identifier: GPL-3.0-or-later
// Play by keyboard, on the play model alone: the focus, the held tile, the
// board cursor, type-to-find, putting a tile back, and what a screen reader
// is told about tiles and cells. The keys go through the history, as the
// window's will; the older way in is checked against it.
#include "KeyboardHand.h"
#include "Descriptions.h"
#include "HandMadeBoard.h"
#include "History.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// The hand-made puzzle's list: CART 0, DOVE 1, ENDS 2, SALT 3, LUCID 4,
// STONE 5.
class Keys : public PlayBoard {
  protected:
    KeyResult press(BoardKey key, char letter = 0) { return hand.press(board, history, key, letter, now); }
    void pressAll(std::initializer_list<BoardKey> keys)
    {
        for (const BoardKey key : keys)
            press(key);
    }
    // Shows the mark and puts the focus on `word` by Home and Down.
    void focusOn(const std::string& word)
    {
        pressAll({BoardKey::Home, BoardKey::Home});
        while (board.tile(hand.focus()).word != word)
            press(BoardKey::Down);
    }
    // The tile as the window draws it: a held tile at the hand's place.
    Tile shown(const std::string& word) const { return hand.shown(board, tileOf(word)); }
    int cellOf(const std::string& word) const { return *KeyboardHand::cellUnder(shown(word)); }

    KeyboardHand hand;
    History history;
    std::int64_t now = 50'000;
};

TEST_F(Keys, TheFirstKeyThatActsOnTheFocusOnlyShowsTheMark)
{
    for (const BoardKey key :
         {BoardKey::Down, BoardKey::End, BoardKey::Right, BoardKey::Enter, BoardKey::Delete}) {
        SCOPED_TRACE(static_cast<int>(key));
        hand.reset();
        history.clear();
        board = newBoard();
        EXPECT_FALSE(hand.markShown());
        const KeyResult result = press(key);
        EXPECT_TRUE(hand.markShown());
        EXPECT_EQ(hand.focus(), 0);
        EXPECT_EQ(result.changed, -1);
        EXPECT_FALSE(hand.held());
        // A pointer press hides it again, and the next key only shows it.
        hand.pointerPressed(board);
        EXPECT_FALSE(hand.markShown());
        press(key);
        EXPECT_EQ(hand.focus(), 0);
        EXPECT_FALSE(hand.held());
    }
    // Space and Escape with nothing held do nothing, not even show it.
    hand.reset();
    pressAll({BoardKey::Space, BoardKey::Escape});
    EXPECT_FALSE(hand.markShown());
}

TEST_F(Keys, UpDownHomeAndEndStopAtTheEndsOfTheList)
{
    const struct {
        std::vector<BoardKey> keys;
        int focus;
    } cases[] = {
        {{BoardKey::Down, BoardKey::Down}, 1},
        {{BoardKey::Down, BoardKey::Up}, 0},
        {{BoardKey::Down, BoardKey::Down, BoardKey::Down, BoardKey::Down, BoardKey::Down, BoardKey::Down,
          BoardKey::Down, BoardKey::Down},
         5},
        {{BoardKey::Down, BoardKey::End}, 5},
        {{BoardKey::Down, BoardKey::End, BoardKey::Home}, 0},
        {{BoardKey::Down, BoardKey::End, BoardKey::Up}, 4},
        // Six tiles fill part of one list column: no neighbour across.
        {{BoardKey::Down, BoardKey::Down, BoardKey::Right}, 1},
        {{BoardKey::Down, BoardKey::Down, BoardKey::Left}, 1},
    };
    for (const auto& c : cases) {
        hand.reset();
        for (const BoardKey key : c.keys)
            press(key);
        EXPECT_EQ(hand.focus(), c.focus) << c.keys.size() << " keys";
    }
}

TEST_F(Keys, EnterHoldsAHomeTileOnTheCursorAndDropsItThere)
{
    focusOn("STONE");
    KeyResult result = press(BoardKey::Enter);
    EXPECT_EQ(hand.held(), tileOf("STONE"));
    EXPECT_EQ(result.changed, tileOf("STONE"));
    EXPECT_TRUE(result.cues.empty());
    EXPECT_EQ(shown("STONE").left, cellLeft(0));
    EXPECT_EQ(shown("STONE").top, cellTop(0));
    // Held, it is the hand's: on the board it still lies in the list.
    EXPECT_EQ(tile("STONE").left, homeLeft(tileOf("STONE")));
    // Keys that do not move a held tile wait until it is let go.
    pressAll({BoardKey::Home, BoardKey::End, BoardKey::Delete});
    press(BoardKey::Letter, 'C');
    EXPECT_EQ(hand.focus(), tileOf("STONE"));
    EXPECT_EQ(shown("STONE").left, cellLeft(0));

    result = press(BoardKey::Enter);
    EXPECT_FALSE(hand.held());
    EXPECT_EQ(result.drop, DropOutcome::Placed);
    EXPECT_EQ(listOf(result.cues), CueList{SoundCue::WordPlaced});
    EXPECT_EQ(tile("STONE").placedCell, Stone);
    EXPECT_EQ(board.wordsPlaced(), 1);
    // The focus moves on to the next unplaced tile, wrapping to the top.
    EXPECT_EQ(hand.focus(), 0);
    EXPECT_TRUE(board.valid());
}

TEST_F(Keys, TheCursorIsTheCellOfTheLastKeyboardDrop)
{
    focusOn("LUCID");
    press(BoardKey::Enter);
    pressAll({BoardKey::Down, BoardKey::Down});
    EXPECT_EQ(listOf(press(BoardKey::Enter).cues), CueList{SoundCue::WordPlaced});
    EXPECT_EQ(hand.cursor(), Lucid);
    // STONE is next; it is held on LUCID's cell, where it does not fit.
    EXPECT_EQ(hand.focus(), tileOf("STONE"));
    press(BoardKey::Enter);
    EXPECT_EQ(cellOf("STONE"), Lucid);
    const KeyResult noFit = press(BoardKey::Enter);
    EXPECT_EQ(noFit.drop, DropOutcome::NoFit);
    EXPECT_EQ(listOf(noFit.cues), CueList{SoundCue::NoFit});
    EXPECT_EQ(hand.focus(), tileOf("STONE")); // stays on a tile not placed
    EXPECT_EQ(cellOf("STONE"), Lucid);        // loose where it was dropped
    // A drop in reach of no start cell: loose, without a cue; the cursor
    // follows it all the same.
    press(BoardKey::Enter);
    pressAll({BoardKey::Right, BoardKey::Right});
    const KeyResult loose = press(BoardKey::Enter);
    EXPECT_EQ(loose.drop, DropOutcome::Loose);
    EXPECT_TRUE(loose.cues.empty());
    EXPECT_EQ(hand.cursor(), Lucid + 2);
    EXPECT_TRUE(board.valid());
}

TEST_F(Keys, EnterOnAPlacedTileLiftsItWhereItLies)
{
    focusOn("ENDS");
    press(BoardKey::Enter);
    for (int k = 0; k < 4; ++k)
        press(BoardKey::Right);
    press(BoardKey::Space);
    press(BoardKey::Enter);
    ASSERT_EQ(tile("ENDS").placedCell, EndsCell);
    focusOn("ENDS");
    const KeyResult result = press(BoardKey::Enter);
    EXPECT_EQ(listOf(result.cues), CueList{SoundCue::PickBackUp});
    EXPECT_FALSE(tile("ENDS").placed());
    EXPECT_EQ(board.wordsPlaced(), 0);
    EXPECT_EQ(board.downLayer()(5, 1), ' ');
    EXPECT_EQ(cellOf("ENDS"), EndsCell);
    EXPECT_FALSE(tile("ENDS").horizontal);
    EXPECT_EQ(hand.cursor(), EndsCell); // not the cursor's place: where it lay
}

TEST_F(Keys, ArrowsStopWithTheFirstLetterAtEveryEdgeOfTheBoard)
{
    const struct {
        const char* edge;
        BoardKey toward;
        int steps;    // from cell 0 to the edge
        int edgeCell; // where the first letter stops
    } cases[] = {
        {"left", BoardKey::Left, 0, 0},
        {"top", BoardKey::Up, 0, 0},
        {"right", BoardKey::Right, 16, 16},
        {"bottom", BoardKey::Down, 16, 272},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        hand.reset();
        history.clear();
        board = newBoard();
        focusOn("STONE");
        press(BoardKey::Enter);
        for (int k = 0; k < c.steps; ++k)
            EXPECT_EQ(press(c.toward).changed, tileOf("STONE"));
        EXPECT_EQ(cellOf("STONE"), c.edgeCell);
        EXPECT_EQ(press(c.toward).changed, -1);
        EXPECT_EQ(cellOf("STONE"), c.edgeCell);
        // Turned, the first letter is still what is kept on the board.
        press(BoardKey::Space);
        EXPECT_EQ(press(c.toward).changed, -1);
        EXPECT_EQ(cellOf("STONE"), c.edgeCell);
    }
}

TEST_F(Keys, EscapePutsTheHeldTileBackAsItWasWithoutACue)
{
    // Placed first by pointer-like operations: STONE across, SALT down.
    ASSERT_EQ(dropOnCell("STONE", true, Stone).outcome, DropOutcome::Placed);
    ASSERT_EQ(drop("SALT", false, 9000, 3000).outcome, DropOutcome::Loose);
    for (const std::string word : {"STONE", "SALT", "LUCID"}) {
        SCOPED_TRACE(word);
        const Board before = board;
        focusOn(word);
        press(BoardKey::Enter);
        pressAll({BoardKey::Space, BoardKey::Down, BoardKey::Right});
        const KeyResult result = press(BoardKey::Escape);
        EXPECT_TRUE(result.cues.empty());
        EXPECT_EQ(result.changed, tileOf(word));
        EXPECT_FALSE(hand.held());
        EXPECT_TRUE(sameState(board, before));
        EXPECT_TRUE(board.valid());
    }
    // A hold called off is no step of the history.
    EXPECT_FALSE(history.canUndo(board));
}

TEST_F(Keys, APointerPressPutsTheHeldTileBackAndHidesTheMark)
{
    ASSERT_EQ(dropOnCell("STONE", true, Stone).outcome, DropOutcome::Placed);
    focusOn("STONE");
    press(BoardKey::Enter);
    press(BoardKey::Down);
    ASSERT_EQ(board.wordsPlaced(), 0);
    EXPECT_EQ(hand.pointerPressed(board), tileOf("STONE"));
    EXPECT_FALSE(hand.markShown());
    EXPECT_FALSE(hand.held());
    EXPECT_EQ(tile("STONE").placedCell, Stone);
    EXPECT_EQ(board.wordsPlaced(), 1);
    EXPECT_EQ(hand.pointerPressed(board), -1); // nothing held now
}

TEST_F(Keys, DeleteSendsTheFocusedTileHomeAsADoubleClick)
{
    ASSERT_EQ(dropOnCell("SALT", false, Stone).outcome, DropOutcome::Placed);
    for (const std::string word : {"SALT", "CART"}) { // placed, then at home
        SCOPED_TRACE(word);
        focusOn(word);
        const KeyResult result = press(BoardKey::Delete);
        EXPECT_EQ(listOf(result.cues), CueList{SoundCue::DoubleClick});
        EXPECT_EQ(result.changed, tileOf(word));
        EXPECT_EQ(tile(word).left, homeLeft(tileOf(word)));
        EXPECT_EQ(tile(word).top, homeTop(tileOf(word)));
        EXPECT_TRUE(tile(word).horizontal);
        EXPECT_FALSE(tile(word).placed());
        EXPECT_EQ(board.wordsPlaced(), 0);
        EXPECT_EQ(hand.focus(), tileOf(word));
    }
}

TEST_F(Keys, TypeToFindLooksForUnplacedTilesByTheLettersOfTheLastSecond)
{
    ASSERT_EQ(dropOnCell("STONE", true, Stone).outcome, DropOutcome::Placed);
    const struct {
        const char* name;
        std::vector<std::pair<char, int>> typed; // letter, milliseconds after the one before
        std::string focus;
    } cases[] = {
        {"one letter: the first in list order", {{'S', 0}}, "SALT"},
        {"the letters typed together", {{'L', 0}, {'U', 400}}, "LUCID"},
        {"a placed tile is passed over", {{'S', 0}, {'T', 300}}, "SALT"},
        {"a pause starts a new search", {{'L', 0}, {'D', 1000}}, "DOVE"},
        {"just within the second", {{'D', 0}, {'O', 999}}, "DOVE"},
        {"no match keeps the focus", {{'C', 0}, {'X', 100}}, "CART"},
        {"no match at all", {{'Q', 0}}, "CART"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hand.reset();
        now += 5000;
        for (const auto& [letter, after] : c.typed) {
            now += after;
            press(BoardKey::Letter, letter);
        }
        EXPECT_TRUE(hand.markShown());
        EXPECT_EQ(board.tile(hand.focus()).word, c.focus);
    }
}

TEST_F(Keys, PlacingTheLastWordSolvesAndKeysThenDoNothing)
{
    for (const auto& [word, horizontal, cell] :
         std::vector<std::tuple<std::string, bool, int>>{{"STONE", true, Stone},
                                                         {"SALT", false, Stone},
                                                         {"ENDS", false, EndsCell},
                                                         {"LUCID", true, Lucid},
                                                         {"DOVE", false, Dove}})
        ASSERT_EQ(dropOnCell(word, horizontal, cell).outcome, DropOutcome::Placed);
    // CART across at (14, 10): the only unplaced tile is found by its letter.
    press(BoardKey::Letter, 'C');
    ASSERT_EQ(hand.focus(), tileOf("CART"));
    press(BoardKey::Enter);
    for (int k = 0; k < 13; ++k)
        press(BoardKey::Right);
    for (int k = 0; k < 9; ++k)
        press(BoardKey::Down);
    const KeyResult last = press(BoardKey::Enter);
    EXPECT_EQ(last.drop, DropOutcome::Solved);
    EXPECT_EQ(listOf(last.cues), (CueList{SoundCue::WordPlaced, SoundCue::Winner}));
    EXPECT_EQ(hand.focus(), tileOf("CART")); // nothing left to move on to
    const Board solved = board;
    for (const BoardKey key : {BoardKey::Enter, BoardKey::Delete, BoardKey::Down})
        EXPECT_EQ(press(key).changed, -1);
    for (int t = 0; t < board.tileCount(); ++t)
        EXPECT_EQ(board.tile(t), solved.tile(t));
}

// Escape's way back: a tile returns to a state of its own taken earlier.
TEST_F(Keys, RestorePutsATileBackIntoAnEarlierStateOfItsOwn)
{
    ASSERT_EQ(dropOnCell("STONE", true, Stone).outcome, DropOutcome::Placed);
    const Tile placed = tile("STONE");
    const int t = tileOf("STONE");
    board.pickUp(t);
    board.move(t, 3000, 3000);
    board.turn(t);
    ASSERT_TRUE(board.restore(t, placed));
    EXPECT_EQ(tile("STONE"), placed);
    EXPECT_EQ(board.wordsPlaced(), 1);
    EXPECT_EQ(board.acrossLayer()(5, 1), 'E');
    EXPECT_TRUE(board.valid());

    // Not a state of this word: refused.
    EXPECT_FALSE(board.restore(tileOf("LUCID"), placed));
    EXPECT_EQ(tile("LUCID").left, homeLeft(tileOf("LUCID")));

    // Its run taken meanwhile by another word of its length: back on the
    // cell, loose.
    generator.ResetGeneration();
    generator.placeWord(placementAt(1, 1, true, 4), "BARK");
    generator.placeWord(placementAt(1, 3, true, 4), "CORN");
    board = newBoard();
    ASSERT_EQ(dropOnCell("BARK", true, 0).outcome, DropOutcome::Placed);
    const Tile bark = tile("BARK");
    board.pickUp(tileOf("BARK"));
    board.move(tileOf("BARK"), 3000, 3000);
    ASSERT_EQ(dropOnCell("CORN", true, 0).outcome, DropOutcome::Placed);
    ASSERT_TRUE(board.restore(tileOf("BARK"), bark));
    EXPECT_FALSE(tile("BARK").placed());
    EXPECT_EQ(tile("BARK").left, cellLeft(0));
    EXPECT_EQ(board.wordsPlaced(), 1);
    EXPECT_TRUE(board.valid());
}

// What a screen reader says about the board.
class Spoken : public PlayBoard {};

TEST_F(Spoken, TilesAreDescribedByTheirState)
{
    ASSERT_EQ(dropOnCell("LUCID", true, Lucid).outcome, DropOutcome::Placed);
    ASSERT_EQ(dropOnCell("ENDS", false, EndsCell).outcome, DropOutcome::Placed);
    ASSERT_EQ(drop("SALT", true, 9000, 3000).outcome, DropOutcome::Loose);
    board.turn(tileOf("CART")); // vertical in the list: loose
    board.move(tileOf("STONE"), cellLeft(3 * 17 + 5), cellTop(3 * 17 + 5));
    const struct {
        std::string word;
        bool held;
        std::string description;
    } cases[] = {
        {"DOVE", false, "4 letters, in the list"},
        {"LUCID", false, "5 letters, across from row 3, column 1"},
        {"ENDS", false, "4 letters, down from row 1, column 5"},
        {"SALT", false, "4 letters, loose on the board"},
        {"CART", false, "4 letters, loose on the board"},
        {"STONE", true, "5 letters, held at row 4, column 6, across"},
        {"STONE", false, "5 letters, loose on the board"},
        {"LUCID", true, "5 letters, across from row 3, column 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tileDescription(board, tileOf(c.word), c.held), c.description) << c.word;
    board.turn(tileOf("STONE"));
    EXPECT_EQ(tileDescription(board, tileOf("STONE"), true), "5 letters, held at row 4, column 6, down");
}

// What each key is told as, in the order a player presses them: a lift, moves,
// turns and every kind of drop, Escape and Delete; keys that change nothing
// a player needs told say nothing.
TEST_F(Keys, EachKeyIsToldInWords)
{
    const auto say = [this](BoardKey key) {
        const KeyboardHand before = hand;
        const Tile acted = hand.shown(board, hand.held().value_or(hand.focus()));
        const KeyResult result = press(key);
        return keyNews(board, before, acted, hand, key, result.drop);
    };
    const struct {
        const char* focus; // the word focused first, or none
        BoardKey key;
        std::string said;
    } steps[] = {
        {"STONE", BoardKey::Enter, "STONE held at row 1, column 1, across"},
        {nullptr, BoardKey::Right, "row 1, column 2"},
        {nullptr, BoardKey::Space, "down"},
        {nullptr, BoardKey::Left, "row 1, column 1"},
        {nullptr, BoardKey::Left, ""}, // at the edge: nothing moved
        {nullptr, BoardKey::Space, "across"},
        {nullptr, BoardKey::Enter, "STONE placed across from row 1, column 1, 1 of 6 placed"},
        {nullptr, BoardKey::Down, ""}, // the focus tells itself
        {"CART", BoardKey::Enter, "CART held at row 1, column 1, across"},
        {nullptr, BoardKey::Enter, "does not fit at row 1, column 1"},
        {"CART", BoardKey::Enter, "CART held at row 1, column 1, across"},
        {nullptr, BoardKey::Down, "row 2, column 1"},
        {nullptr, BoardKey::Escape, "put back"},
        {"CART", BoardKey::Delete, "back in the list"},
        {"CART", BoardKey::Delete, ""}, // already there
        {"STONE", BoardKey::Enter, "STONE held at row 1, column 1, across"},
        {nullptr, BoardKey::Down, "row 2, column 1"},
        {nullptr, BoardKey::Enter, "STONE loose on the board at row 2, column 1"},
        {"STONE", BoardKey::Delete, "back in the list"},
    };
    for (const auto& step : steps) {
        if (step.focus)
            focusOn(step.focus);
        EXPECT_EQ(say(step.key), step.said) << (step.focus ? step.focus : "") << " key "
                                            << static_cast<int>(step.key);
    }
}

TEST_F(Spoken, CellsAreNamedByTheLettersPlacedThere)
{
    ASSERT_EQ(dropOnCell("STONE", true, Stone).outcome, DropOutcome::Placed);
    ASSERT_EQ(dropOnCell("ENDS", false, EndsCell).outcome, DropOutcome::Placed);
    EXPECT_EQ(cellName(board, 0), "S");      // across only
    EXPECT_EQ(cellName(board, 4), "E");      // across and down agree
    EXPECT_EQ(cellName(board, 4 + 17), "N"); // down only
    EXPECT_EQ(cellName(board, 17), "empty"); // SALT's run, open
    EXPECT_EQ(cellName(board, 18), "blocked");
    EXPECT_EQ(cellName(board, 288), "blocked");
    // Crossing letters always agree in play; were they to differ, both count.
    EXPECT_EQ(cellName(true, 'A', 'E'), "A across, E down");
    EXPECT_EQ(cellName(true, ' ', BlockedCell), "empty");
    EXPECT_EQ(cellName(false, 'A', 'A'), "blocked");
}

} // namespace
} // namespace quorvane::testing
