// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowFixture.h"
#include "WordTile.h"

#include <string>

namespace quorvane::testing {

// A small puzzle laid out by hand, so each drop case can aim at a run whose
// shape it knows:
//
//   row  1  S T O N E          STONE across at cell 0, SALT down at cell 0,
//   row  2  A . . . N          ENDS down at cell 4, LUCID across at cell 34,
//   row  3  L U C I D          CART across at (14, 10), cell 166, ending at
//   row  4  T . . . S          column 17; DOVE down at (10, 14), cell 230,
//                              ending at row 17.
class HandMadePuzzle : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(loaded);
        Generator& g = model->generator;
        g.ResetGeneration();
        place("STONE", true, 1, 1);
        place("SALT", false, 1, 1);
        place("ENDS", false, 5, 1);
        place("LUCID", true, 1, 3);
        place("CART", true, 14, 10);
        place("DOVE", false, 10, 14);
        g.FirstWord = "STONE";
        g.FirstWordAcross = true;
        window->playGeneratedPuzzle();
        sounds->calls.clear();
    }

    void place(const std::string& word, bool horizontal, int column, int row)
    {
        Placement p;
        p.Horizontal = horizontal;
        p.StartCol = column;
        p.StartRow = row;
        p.Length = static_cast<int>(word.size());
        p.EndCol = horizontal ? column + p.Length - 1 : column;
        p.EndRow = horizontal ? row : row + p.Length - 1;
        model->generator.WriteLetters(p, word);
        model->generator.AddPuzzleWord(word);
    }

    int tileOf(const std::string& word) const
    {
        const Board& board = window->playBoard();
        for (int t = 0; t < board.tileCount(); ++t)
            if (board.tile(t).word == word)
                return t;
        ADD_FAILURE() << word << " has no tile";
        return 0;
    }
    const WordTile* tile(const std::string& word) const { return window->wordList().tile(tileOf(word)); }

    // What the play model holds of a word's tile.
    struct Entry {
        bool Placed;
        int PlacedCell;
        int HomeLeft;
        int HomeTop;
    };
    Entry entry(const std::string& word) const
    {
        const int t = tileOf(word);
        const Tile& state = window->playBoard().tile(t);
        return {state.placed(), state.placedCell.value_or(-1), homeLeft(t), homeTop(t)};
    }
    // The play layers, as the model has them now.
    struct Layers {
        CharGrid AcrossLayer;
        CharGrid DownLayer;
    };
    Layers layers() const { return {window->playBoard().acrossLayer(), window->playBoard().downLayer()}; }

    // A whole drag through the window's handlers: a press at the tile's
    // top-left corner, a move that puts that corner at (left, top), the
    // release. A vertical drop turns the tile with the right button.
    void drop(const std::string& word, bool horizontal, int left, int top)
    {
        const WordTile* t = tile(word);
        const bool turn = t->isHorizontal() != horizontal;
        window->pressTile(tileOf(word), turn ? Qt::RightButton : Qt::LeftButton, QPoint(0, 0));
        window->movePointer(QPoint(left, top));
        window->releasePointer();
    }
    void dropOnCell(const std::string& word, bool horizontal, int cell)
    {
        drop(word, horizontal, cellLeft(cell), cellTop(cell));
    }

    // The cues started since the last clear, in order; the "stop" of the cue
    // before each is the player's business and tested with it.
    std::vector<std::string> cuesStarted() const
    {
        std::vector<std::string> started;
        for (const std::string& call : sounds->calls)
            if (call.rfind("start", 0) == 0)
                started.push_back(call);
        return started;
    }

    static constexpr int Stone = 0, EndsCell = 4, Lucid = 34, Cart = 166, Dove = 230;
};

} // namespace quorvane::testing
