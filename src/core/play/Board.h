// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The play model: the state of a puzzle in play and the rules that change it.
//
// Design note. A `Board` is a plain value. It holds what an undo would
// restore: the puzzle (fixed for the whole game), each tile's word,
// direction, position and placed cell, the hint mark and the phase. Every
// rule of play is one operation on it, and each operation reports what
// happened and which cues to play, in order. A player changes it by moves
// (`Move`, `execute`, in Move.h): the hands beside the board (`PointerHand`,
// `KeyboardHand`) turn pointer and key input into moves, and the `History`
// applies them and keeps the completed gestures for undo and redo. What only
// lasts for one gesture (which tile is held, the pointer's offsets, the
// dragged tile's corner and direction) is the hands' and never lives here;
// the pointer grab and the drawing are the window's.
//
// The play layers and the count of placed words are a cache of the tiles'
// states: a placed tile's letters stand in its own direction's layer, and
// count once, exactly while it is placed. Placing and lifting a tile are the
// only ways in and out (`place`, `lift`), and they keep both. `valid()`
// rebuilds the layers and counts the placed tiles, and checks that the cache
// agrees.

#include "BoardGeometry.h"
#include "GenerationGrid.h"
#include "PlayGrids.h"
#include "Puzzle.h"
#include "SoundCue.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// One word tile.
struct Tile {
    std::string word;
    bool horizontal = true;
    // The top-left corner, twips of the window's client area.
    int left = 0;
    int top = 0;
    // The start cell it lies on with a fit, if it does.
    std::optional<int> placedCell;

    bool placed() const { return placedCell.has_value(); }
    int length() const { return static_cast<int>(word.size()); }
    int width() const { return horizontal ? tileLength(length()) : CellTwips; }
    int height() const { return horizontal ? CellTwips : tileLength(length()); }

    friend bool operator==(const Tile&, const Tile&) = default;
};

enum class Phase { Playing, Solved };

// The cues of one operation, in the order they are played.
struct Cues {
    std::array<SoundCue, 2> list{};
    int count = 0;

    void add(SoundCue cue) { list[static_cast<std::size_t>(count++)] = cue; }
    const SoundCue* begin() const { return list.data(); }
    const SoundCue* end() const { return list.data() + count; }
    bool empty() const { return count == 0; }
    friend bool operator==(const Cues& a, const Cues& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};

// What a drop did.
enum class DropOutcome {
    Refused, // nothing to drop: the tile is placed, or the puzzle solved
    Loose,   // no start cell of the tile's direction in reach
    NoFit,   // in reach of a start cell where the word does not fit
    Placed,  // placed with a fit
    Solved,  // placed, and it was the last word
};

struct DropResult {
    DropOutcome outcome = DropOutcome::Refused;
    Cues cues;
};

// The hint: where the first word goes.
struct Hint {
    std::string word;
    bool across = false;
};

class Board {
public:
    // An empty board: no puzzle, no tiles.
    Board() = default;
    // A new game of `puzzle`: every tile home, horizontal and not placed.
    explicit Board(Puzzle puzzle);

    const Puzzle& puzzle() const { return puzzle_; }
    int tileCount() const { return static_cast<int>(tiles_.size()); }
    const Tile& tile(int t) const { return tiles_[static_cast<std::size_t>(t)]; }
    Phase phase() const { return phase_; }
    bool hintTaken() const { return hintTaken_; }
    // The count of placed words: the tiles that have a placed cell. The
    // window and a screen reader show it.
    int wordsPlaced() const { return wordsPlaced_; }
    // The play layers: the puzzle's pattern with the letters of the tiles
    // placed across (respectively down).
    const CharGrid& acrossLayer() const { return layers_.AcrossLayer; }
    const CharGrid& downLayer() const { return layers_.DownLayer; }

    // --- The rules. In the solved phase every one of them is refused and
    // changes nothing. A player's move reaches them through `execute`
    // (Move.h): `move` is not called on every pointer move (the pointer's
    // hand keeps the dragged tile's corner and direction, and the board
    // hears of them only at the drop), and `restore` is for the hands'
    // `callOff` and the history's undo. ---

    // Picks tile t up: a placed tile's letters leave its layer, with the
    // PickBackUp cue.
    Cues pickUp(int t);
    // Turns tile t about its top-left corner. A placed tile cannot turn.
    bool turn(int t);
    // Moves tile t's top-left corner, without any limit. A placed tile
    // cannot move: it must be picked up first. A drop (`execute`) calls it.
    bool move(int t, int left, int top);
    // Drops tile t where it lies: keeps its corner in the window, finds the
    // start cell of its direction in reach, and places the word there if it
    // fits. A placed tile has nothing to drop.
    DropResult drop(int t);
    // Sends tile t home to the word list, horizontal and not placed.
    Cues sendHome(int t);
    // Takes the hint and marks the game as helped.
    Hint takeHint();
    // Puts tile t back as it was before a gesture that is called off: its
    // direction and corner, and, when it was placed then, on its cell again,
    // its letters back in its layer and the count as it was. Plays no cue.
    // Refused on a solved board and for a state of another word. A cell
    // whose run has been taken meanwhile leaves the tile loose upon it.
    bool restore(int t, const Tile& earlier);

    // --- Queries ---

    // The start cell of the given direction whose top-left corner lies in
    // reach of (left, top), if there is one.
    std::optional<int> startCellInReach(bool horizontal, int left, int top) const;
    // The fit test of a word at start cell c, against both play layers.
    bool fits(const std::string& word, bool horizontal, int c) const;
    // True when the play layers and the count agree with the tiles' states,
    // no two placed words of one direction share a cell, every placed tile
    // lies on its cell, and the phase is solved exactly when every word is
    // placed.
    bool valid() const;

private:
    void lift(Tile& tile);
    void place(Tile& tile, int c);
    void writeLetters(const Tile& tile, Cell start, bool clear);
    bool playing() const { return phase_ == Phase::Playing; }

    Puzzle puzzle_;
    std::vector<Tile> tiles_;
    PlayGrids layers_;
    int wordsPlaced_ = 0;
    bool hintTaken_ = false;
    Phase phase_ = Phase::Playing;
};

} // namespace quorvane
