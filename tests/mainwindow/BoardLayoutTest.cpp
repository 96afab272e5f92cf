// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a puzzle in the window: the board's cells and the word list
// with its tiles and shadows, as the play model has them. Which cells are
// blanks and the order of the list are the model's, tested in
// tests/play/BoardTest.cpp; here the window must show them.
#include "HandMadePuzzle.h"
#include "SolutionPlaces.h"

#include "Twips.h"

#include <QLabel>

#include <set>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

class BoardLayout : public WindowFixture {
  protected:
    // The cells shown are the puzzle's blanks, and the list shows each
    // word of the board at home, horizontal and not green, over its shadow.
    void expectLayoutShowsTheBoard()
    {
        const Board& board = window->playBoard();
        for (int n = 0; n < BoardCellCount; ++n)
            ASSERT_EQ(window->clientArea()->showsCell(n), board.puzzle().isBlank(n)) << "cell " << n;
        const int count = board.tileCount();
        for (int t = 0; t < MaxPuzzleWords; ++t) {
            const WordTile* tile = window->wordList().tile(t);
            const QLabel* shadow = window->wordList().shadow(t);
            ASSERT_EQ(tile->isVisibleTo(window.get()), t < count) << "tile " << t;
            ASSERT_EQ(shadow->isVisibleTo(window.get()), t < count) << "shadow " << t;
            if (t >= count)
                continue;
            const Tile& entry = board.tile(t);
            EXPECT_EQ(tile->twipsLeft(), entry.left);
            EXPECT_EQ(tile->twipsTop(), entry.top);
            EXPECT_EQ(tile->twipsWidth(), entry.width());
            EXPECT_EQ(tile->twipsHeight(), 315);
            EXPECT_EQ(shadow->text(), QStringLiteral(" ") + QString::fromStdString(entry.word));
            for (int j = 0; j < entry.length(); ++j) {
                EXPECT_EQ(tile->letters()[static_cast<std::size_t>(j)].letter,
                          entry.word[static_cast<std::size_t>(j)]);
                EXPECT_FALSE(tile->letters()[static_cast<std::size_t>(j)].green);
            }
        }
    }
};

TEST_F(BoardLayout, CellsAndWordListShowTheBoard)
{
    ASSERT_TRUE(loaded);
    expectLayoutShowsTheBoard();
    for (const std::int32_t number : {1, 2, 1234567, 2147483647, 99, 31337}) {
        buildPuzzle(number);
        SCOPED_TRACE(number);
        expectLayoutShowsTheBoard();
    }
}

// The cells of the hand-made puzzle, counted from its picture: the window
// shows these and no others.
class HandMadeLayout : public HandMadePuzzle {};

TEST_F(HandMadeLayout, TheBoardShowsExactlyTheCellsOfItsWords)
{
    const std::set<int> blanks{
        0,   1,   2,   3,   4,  // STONE, row 1
        17,  21,                // SALT and ENDS, row 2
        34,  35,  36,  37,  38, // LUCID, row 3
        51,  55,                // SALT and ENDS, row 4
        166, 167, 168, 169,     // CART, row 10, columns 14 to 17
        230, 247, 264, 281,     // DOVE, column 10, rows 14 to 17
    };
    for (int n = 0; n < BoardCellCount; ++n)
        EXPECT_EQ(window->clientArea()->showsCell(n), blanks.count(n) == 1) << "cell " << n;
}

TEST_F(BoardLayout, HomePlacesFillThreeColumnsOfSeventeen)
{
    const struct {
        int tile, left, top;
    } cases[] = {{0, 6340, 240},   {16, 6340, 6000}, {17, 7900, 240},
                 {33, 7900, 6000}, {34, 9750, 240},  {50, 9750, 6000}};
    for (const auto& c : cases) {
        EXPECT_EQ(homeLeft(c.tile), c.left) << c.tile;
        EXPECT_EQ(homeTop(c.tile), c.top) << c.tile;
        EXPECT_EQ(window->wordList().shadow(c.tile)->x(), twipsToPixels(c.left + 20));
        EXPECT_EQ(window->wordList().shadow(c.tile)->y(), twipsToPixels(c.top));
    }
}

TEST_F(BoardLayout, AFullListShowsEveryTileAndShadow)
{
    // Full puzzles are rare, so the list is filled by hand: 51 words of mixed
    // lengths.
    window->playPuzzle(puzzleLaidOut([](Generator& g) {
        g.ResetGeneration();
        for (int i = 0; i < 51; ++i) {
            std::string word(static_cast<std::size_t>(6 - i % 3), 'E');
            word[0] = static_cast<char>('A' + i % 26);
            word[1] = static_cast<char>('A' + i / 26);
            g.AddPuzzleWord(word);
        }
    }));
    ASSERT_EQ(window->playBoard().tileCount(), 51);
    for (int t = 0; t < 51; ++t) {
        const WordTile* tile = window->wordList().tile(t);
        ASSERT_TRUE(tile->isVisibleTo(window.get())) << t;
        const std::string& word = window->playBoard().tile(t).word;
        EXPECT_EQ(tile->twipsLeft(), homeLeft(t));
        EXPECT_EQ(tile->twipsTop(), homeTop(t));
        // The shadow's edges lie where their twips put them.
        const QLabel* shadow = window->wordList().shadow(t);
        ASSERT_TRUE(shadow->isVisibleTo(window.get())) << t;
        const int right = homeLeft(t) + 20 + 300 * static_cast<int>(word.size()) - 25;
        EXPECT_EQ(shadow->x() + shadow->width(), twipsToPixels(right));
    }
    const WordTile* last = window->wordList().tile(50);
    EXPECT_EQ(last->twipsLeft(), 9750);
    EXPECT_EQ(last->twipsTop(), 6000);
}

TEST_F(BoardLayout, ANewPuzzleBringsEveryTileHomeAndHorizontal)
{
    // One tile placed where the solution has it, green; another turned and
    // dropped loose on the board, out of reach of every cell.
    buildPuzzle(1);
    const auto places = solutionPlaces(window->playBoard().puzzle().solution);
    const Board& board = window->playBoard();
    const SolutionPlace first = places.at(board.tile(0).word);
    window->pressTile(0, first.horizontal ? Qt::LeftButton : Qt::RightButton, QPoint(0, 0));
    window->movePointer(QPoint(cellLeft(first.cell), cellTop(first.cell)));
    window->releasePointer();
    ASSERT_TRUE(window->wordList().tile(0)->letters()[0].green);
    window->pressTile(3, Qt::RightButton, QPoint(0, 0));
    window->movePointer(QPoint(930, 1170));
    window->releasePointer();
    const WordTile* turned = window->wordList().tile(3);
    ASSERT_FALSE(turned->isHorizontal());
    ASSERT_EQ(turned->twipsLeft(), 930);

    buildPuzzle(2);
    EXPECT_EQ(turned->twipsHeight(), 315);
    EXPECT_EQ(turned->letters()[2].left, 600);
    EXPECT_EQ(turned->letters()[2].top, 0);
    EXPECT_EQ(turned->twipsLeft(), homeLeft(3));
    EXPECT_EQ(turned->twipsTop(), homeTop(3));
    EXPECT_FALSE(window->wordList().tile(0)->letters()[0].green);
    expectLayoutShowsTheBoard();
}

} // namespace
} // namespace quorvane::testing
