// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowFixture.h"
#include "fixtures/HandMadeLayout.h"
#include "WordTile.h"

#include <string>

namespace quorvane::testing {

// The shared hand-made puzzle (fixtures/HandMadeLayout.h) in the window, so
// each drop case can aim at a run whose shape it knows.
class HandMadePuzzle : public WindowFixture, protected HandMadeLayout {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(loaded);
        window->playPuzzle(puzzle());
        sounds->calls.clear();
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
};

} // namespace quorvane::testing
