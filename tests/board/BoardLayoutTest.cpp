// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "Twips.h"
#include "WordTile.h"

#include <QLabel>

#include <set>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// Checks that the window, its tiles and the board's word list agree with the puzzle the generator
// holds. The helpers work out the expected cells and run starts from the grid alone, and the
// fixture's method compares them with the shapes, tiles and shadows on the window. The tests run
// that comparison over several puzzles, then look at the home places, a list of 51 words and the
// return of disturbed tiles. Positions and sizes are in twips, except where a widget's own pixels
// are compared through twipsToPixels.
bool isLetter(char c)
{
    return c != ' ' && c != '#';
}

// Run starts found afresh from the grid: the first cell of every horizontal
// (vertical) run of two or more letter cells.
std::vector<int> runStarts(const CharGrid& grid, bool across)
{
    std::vector<int> starts;
    for (int n = 0; n < 289; ++n) {
        // Cells count from 0 along the rows while the grid counts from 1: n = 18 is column 2, row
        // 2.
        const int c = n % 17 + 1;
        const int r = n / 17 + 1;
        const int dc = across ? 1 : 0;
        const int dr = across ? 0 : 1;
        // The neighbours of an edge cell lie in column or row 0 or 18, so the grid's border must
        // be there and must not count as a letter. The last condition rejects cells in the middle
        // of a run.
        if (isLetter(grid(c, r)) && isLetter(grid(c + dc, r + dr)) && !isLetter(grid(c - dc, r - dr)))
            starts.push_back(n);
    }
    return starts;
}

class BoardLayout : public BoardFixture {
protected:
    void expectLayoutMatchesPuzzle()
    {
        const Generator& generator = model->generator;
        for (int n = 0; n < 289; ++n)
            ASSERT_EQ(window->Shape3[static_cast<std::size_t>(n)].Visible,
                      isLetter(generator.GenGrid(n % 17 + 1, n / 17 + 1)))
                << "cell " << n;
        const Board& board = window->playBoard();
        EXPECT_EQ(board.puzzle().acrossStarts, runStarts(generator.GenGrid, true));
        EXPECT_EQ(board.puzzle().downStarts, runStarts(generator.GenGrid, false));

        // Tiles in order of length, then alphabet; each carries its word.
        const int count = generator.PuzzleWordCount;
        // Empty, so the first tile passes the order check whatever its word.
        std::string previous;
        for (int t = 0; t < MaxPuzzleWords; ++t) {
            const WordTile* tile = window->fraWord[static_cast<std::size_t>(t)];
            const QLabel* shadow = window->lblWordShadow[static_cast<std::size_t>(t)];
            // isVisibleTo asks whether the tile would show if the window did, so the answer does
            // not depend on the window being on screen.
            ASSERT_EQ(tile->isVisibleTo(window.get()), t < count) << "tile " << t;
            ASSERT_EQ(shadow->isVisibleTo(window.get()), t < count) << "shadow " << t;
            if (t >= count)
                continue;
            const Tile& entry = board.tile(t);
            const int length = entry.length();
            // A shorter word comes first and equal lengths go by alphabet. Equal neighbours pass
            // here; the sorted comparison below settles whether each word is there the right
            // number of times.
            EXPECT_TRUE(previous.size() < entry.word.size() ||
                        (previous.size() == entry.word.size() && previous <= entry.word))
                << previous << " before " << entry.word;
            previous = entry.word;
            // Each letter takes 300 twips and the frame 15 more, so five letters make 1515.
            EXPECT_EQ(tile->Width(), 300 * length + 15);
            EXPECT_EQ(tile->Height(), 315);
            EXPECT_EQ(entry.left, homeLeft(t));
            EXPECT_EQ(entry.top, homeTop(t));
            EXPECT_EQ(tile->Left(), entry.left);
            EXPECT_EQ(shadow->text(), QStringLiteral(" ") + QString::fromStdString(entry.word));
            for (int j = 0; j < length; ++j) {
                EXPECT_EQ(tile->imgLetter[static_cast<std::size_t>(j)].letter, entry.word[static_cast<std::size_t>(j)]);
                EXPECT_FALSE(tile->imgLetter[static_cast<std::size_t>(j)].green);
            }
        }
        // The list keeps every generated word once.
        std::vector<std::string> listed, generated;
        for (int k = 0; k < count; ++k) {
            listed.push_back(board.tile(k).word);
            generated.push_back(generator.PuzzleWords[static_cast<std::size_t>(k)].Word);
        }
        // The two lists differ in order by design, so both are sorted; a word lost or listed twice
        // still makes them differ.
        std::sort(generated.begin(), generated.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, generated);
    }
};

TEST_F(BoardLayout, CellsStartsAndWordListFollowTheGeneratedPuzzle)
{
    ASSERT_TRUE(loaded);
    expectLayoutMatchesPuzzle();
    // The same window takes one puzzle after another, so cells or tiles left over from the last
    // one would show. 2147483647 is the largest number an int32 holds.
    for (const std::int32_t number : {1, 2, 1234567, 2147483647, 99, 31337}) {
        buildPuzzle(number);
        SCOPED_TRACE(number);
        expectLayoutMatchesPuzzle();
    }
}

TEST_F(BoardLayout, HomePlacesFillThreeColumnsOfSeventeen)
{
    // The cases are the first and last tile of each column. Rows are 360 twips apart, so tile 16
    // lies at 240 + 16 * 360 = 6000 and tile 17 starts the next column at 240.
    const struct {
        int tile, left, top;
    } cases[] = {{0, 6340, 240}, {16, 6340, 6000}, {17, 7900, 240}, {33, 7900, 6000}, {34, 9750, 240},
                 {50, 9750, 6000}};
    for (const auto& c : cases) {
        EXPECT_EQ(homeLeft(c.tile), c.left) << c.tile;
        EXPECT_EQ(homeTop(c.tile), c.top) << c.tile;
        EXPECT_EQ(window->lblWordShadow[static_cast<std::size_t>(c.tile)]->x(), twipsToPixels(c.left + 20));
    }
}

TEST_F(BoardLayout, AFullListUsesEveryTileInOrderOfLengthThenAlphabet)
{
    // Full puzzles are rare, so the list is filled by hand: 51 words of mixed
    // lengths, given out of order, two of them equal in their first letters.
    Generator& g = model->generator;
    g.ResetGeneration();
    const Dictionary& d = model->dictionary;
    for (int i = 0; i < 51; ++i) {
        // Lengths run 6, 5, 4, 6 and so on, giving 17 words of each and never two neighbours in
        // sorted order.
        const int length = 6 - i % 3;
        const WordTable& table = d.table(length);
        // Steps back from the end of the table, so no entry is taken twice. The last step, i = 50,
        // goes back 350 entries in the table of four-letter words, which must be longer than that.
        g.AddPuzzleWord(table.entry(table.WordCount - 7 * i));
    }
    const auto given = g.PuzzleWords;
    window->ResetWordTiles();
    window->PlayGeneratedPuzzle();
    std::string previous;
    for (int t = 0; t < 51; ++t) {
        const WordTile* tile = window->fraWord[static_cast<std::size_t>(t)];
        ASSERT_TRUE(tile->isVisibleTo(window.get())) << t;
        const std::string& word = window->playBoard().tile(t).word;
        // Strict this time, because the words were taken from different entries.
        EXPECT_TRUE(previous.size() < word.size() || (previous.size() == word.size() && previous < word))
            << previous << " before " << word;
        previous = word;
        // The shadow's edges lie where their twips put them.
        const QLabel* shadow = window->lblWordShadow[static_cast<std::size_t>(t)];
        // The shadow starts 20 twips right of the tile's home. For six letters in the last column
        // its right edge is 9750 + 20 + 1800 - 25 = 11545.
        const int right = homeLeft(t) + 20 + 300 * static_cast<int>(word.size()) - 25;
        EXPECT_EQ(shadow->x() + shadow->width(), twipsToPixels(right));
    }
    const WordTile* last = window->fraWord[50];
    EXPECT_EQ(last->Left(), 9750);
    EXPECT_EQ(last->Top(), 6000);
    EXPECT_EQ(window->playBoard().tile(50).top, 6000);
    // The 17 six-letter words sort to the end, so tile 50 must hold one.
    EXPECT_EQ(previous.size(), 6u);
    // The list is the window's order; the generator's own list stays as made.
    for (int k = 0; k < 51; ++k)
        EXPECT_EQ(g.PuzzleWords[static_cast<std::size_t>(k)].Word, given[static_cast<std::size_t>(k)].Word);
}

TEST_F(BoardLayout, ANewPuzzleBringsEveryTileHomeAndHorizontal)
{
    WordTile* tile = window->fraWord[3];
    // Puts the widget in the shape of an upright five-letter tile, its letters stacked 300 twips
    // apart, without telling the board. The new puzzle must therefore reset the widget itself and
    // not rely on the board having seen a change.
    tile->Resize(315, 1515);
    for (int k = 0; k < 6; ++k)
        tile->setLetterPlace(k, 0, 300 * k);
    tile->Move(900, 1200);
    window->fraWord[0]->setLetterPicture(0, 'Q', true);
    buildPuzzle(2);
    EXPECT_EQ(tile->Height(), 315);
    EXPECT_EQ(tile->imgLetter[2].Left, 600);
    EXPECT_EQ(tile->imgLetter[2].Top, 0);
    EXPECT_EQ(tile->Left(), homeLeft(3));
    EXPECT_EQ(tile->Top(), homeTop(3));
    EXPECT_FALSE(window->fraWord[0]->imgLetter[0].green);
}

} // namespace
} // namespace quorvane::testing
