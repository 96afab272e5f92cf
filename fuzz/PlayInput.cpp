// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayInput.h"

#include "CheckedPlay.h"
#include "PuzzleNumbers.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace quorvane::fuzzing {

namespace {

// The operation codes: the low five bits of an operation's first byte.
// Codes keep their meaning, so that saved inputs do.
enum class Code : std::uint8_t {
    PointerPress,        // tile, button (odd: the right one, which turns the tile too)
    PointerMoveBy,       // dx, dy: signed bytes, in pixels of 15 twips
    PointerMoveNearCell, // cell, dx, dy (two bytes each): within a pitch of a cell's corner
    PointerMoveToEdge,   // x, y: an edge of the window, just inside or outside it, or an end of int
    PointerMoveAnywhere, // x, y: four bytes each
    PointerRelease,
    PointerDoubleClick, // tile
    SpaceBar,
    KeyUp,
    KeyDown,
    KeyLeft,
    KeyRight,
    KeyHome,
    KeyEnd,
    KeyEnter,
    KeyEscape,
    KeyDelete,
    KeyLetter, // letter, time since the key before in steps of 8 ms
    Hint,
    NewGame,
    TakeToSolution,     // tile: a whole drag onto its place in the solution
    TakeManyToSolution, // count: the same for that many unplaced tiles, in list order
    RememberTile,       // tile: keeps its state
    PutBack,            // tile, from: Board::restore with the state kept for `from`
    HandPress,          // tile, offset x, offset y (bytes, twips), button: the pointer's hand
    HandMoveNearCell,   // cell, dx, dy: the hand's pointer within a pitch of a cell's corner
    HandMoveBy,         // dx, dy: signed bytes, in pixels of 15 twips
    HandSpaceBar,
    HandRelease,
    HandCallOff,
    Undo,
    Redo,
    FreeCode,
};
constexpr std::uint8_t CodeMask = 0x1F;
static_assert(static_cast<int>(Code::FreeCode) <= CodeMask + 1);

constexpr const char* CodeNames[] = {
    "pointer press", "pointer move by", "pointer move near a cell", "pointer move to an edge",
    "pointer move anywhere", "pointer release", "double-click", "space bar", "Up", "Down", "Left", "Right",
    "Home", "End", "Enter", "Escape", "Delete", "letter", "hint", "new game", "take to the solution",
    "take many to the solution", "remember a tile", "put back", "hand press", "hand move near a cell",
    "hand move by", "hand space bar", "hand release", "hand call-off", "undo", "redo",
};
static_assert(std::size(CodeNames) == static_cast<std::size_t>(Code::FreeCode));

// Corners on and around the window's edges, and the ends of int.
constexpr int EdgeLefts[] = {INT_MIN, -MaxTileLeft, -1, 0, 1, BoardLeft - ReachTwips, MaxTileLeft - 1,
                             MaxTileLeft, MaxTileLeft + 1, 2 * MaxTileLeft, INT_MAX};
constexpr int EdgeTops[] = {INT_MIN, -MaxTileTop, -1, 0, 1, BoardTop - ReachTwips, MaxTileTop - 1,
                            MaxTileTop, MaxTileTop + 1, 2 * MaxTileTop, INT_MAX};

// Reads an input from the front; bytes past its end read as 0.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    bool done() const { return at_ >= data_.size(); }
    std::uint8_t byte() { return at_ < data_.size() ? data_[at_++] : 0; }
    std::int8_t signedByte() { return static_cast<std::int8_t>(byte()); }
    std::uint16_t twoBytes()
    {
        const unsigned low = byte();
        return static_cast<std::uint16_t>(low | static_cast<unsigned>(byte()) << 8);
    }
    std::uint32_t fourBytes()
    {
        const std::uint32_t low = twoBytes();
        return low | static_cast<std::uint32_t>(twoBytes()) << 16;
    }

  private:
    std::span<const std::uint8_t> data_;
    std::size_t at_ = 0;
};

template <std::size_t N>
int pick(const int (&values)[N], std::uint8_t b)
{
    return values[b % N];
}

void playOne(Code code, ByteReader& in, CheckedPlay& play)
{
    const int tiles = play.board().tileCount();
    auto tile = [&in, tiles] { return in.byte() % tiles; };
    switch (code) {
    case Code::PointerPress: {
        const int t = tile();
        play.press(t, in.byte() % 2 != 0);
        break;
    }
    case Code::PointerMoveBy: {
        const int dx = in.signedByte() * 15;
        play.moveBy(dx, in.signedByte() * 15);
        break;
    }
    case Code::PointerMoveNearCell: {
        const int cell = in.twoBytes() % BoardCellCount;
        const int dx = in.twoBytes() % (2 * PitchTwips + 1) - PitchTwips;
        const int dy = in.twoBytes() % (2 * PitchTwips + 1) - PitchTwips;
        play.moveTo(BoardLeft + PitchTwips * (cell % LastBoardLine) + dx,
                    BoardTop + PitchTwips * (cell / LastBoardLine) + dy);
        break;
    }
    case Code::PointerMoveToEdge: {
        const int left = pick(EdgeLefts, in.byte());
        play.moveTo(left, pick(EdgeTops, in.byte()));
        break;
    }
    case Code::PointerMoveAnywhere: {
        const auto left = static_cast<std::int32_t>(in.fourBytes());
        play.moveTo(left, static_cast<std::int32_t>(in.fourBytes()));
        break;
    }
    case Code::PointerRelease: play.release(); break;
    case Code::PointerDoubleClick: play.doubleClick(tile()); break;
    case Code::SpaceBar: play.spaceBar(); break;
    case Code::KeyUp: play.key(BoardKey::Up); break;
    case Code::KeyDown: play.key(BoardKey::Down); break;
    case Code::KeyLeft: play.key(BoardKey::Left); break;
    case Code::KeyRight: play.key(BoardKey::Right); break;
    case Code::KeyHome: play.key(BoardKey::Home); break;
    case Code::KeyEnd: play.key(BoardKey::End); break;
    case Code::KeyEnter: play.key(BoardKey::Enter); break;
    case Code::KeyEscape: play.key(BoardKey::Escape); break;
    case Code::KeyDelete: play.key(BoardKey::Delete); break;
    case Code::KeyLetter: {
        const char letter = static_cast<char>('A' + in.byte() % 26);
        play.key(BoardKey::Letter, letter, 8 * in.byte());
        break;
    }
    case Code::Hint: play.hint(); break;
    case Code::NewGame: play.newGame(); break;
    case Code::TakeToSolution: play.takeToSolution(tile()); break;
    case Code::TakeManyToSolution: {
        int count = in.byte() % 64;
        for (int t = 0; t < tiles && count > 0 && !play.failed() && play.board().phase() == Phase::Playing; ++t) {
            if (!play.board().tile(t).placed()) {
                play.takeToSolution(t);
                --count;
            }
        }
        break;
    }
    case Code::RememberTile: play.remember(tile()); break;
    case Code::PutBack: {
        const int t = tile();
        play.putBack(t, tile());
        break;
    }
    case Code::HandPress: {
        const int t = tile();
        const int offsetX = in.byte();
        const int offsetY = in.byte();
        play.handPress(t, offsetX, offsetY, in.byte() % 2 != 0);
        break;
    }
    case Code::HandMoveNearCell: {
        const int cell = in.twoBytes() % BoardCellCount;
        const int dx = in.twoBytes() % (2 * PitchTwips + 1) - PitchTwips;
        const int dy = in.twoBytes() % (2 * PitchTwips + 1) - PitchTwips;
        // The corner near the cell: the pointer at the hand's offsets from it.
        play.handMoveTo(BoardLeft + PitchTwips * (cell % LastBoardLine) + dx + play.handOffsetX(),
                        BoardTop + PitchTwips * (cell / LastBoardLine) + dy + play.handOffsetY());
        break;
    }
    case Code::HandMoveBy: {
        const int dx = in.signedByte() * 15;
        play.handMoveBy(dx, in.signedByte() * 15);
        break;
    }
    case Code::HandSpaceBar: play.spaceBar(); break;
    case Code::HandRelease: play.handRelease(); break;
    case Code::HandCallOff: play.handCallOff(); break;
    case Code::Undo: play.undo(); break;
    case Code::Redo: play.redo(); break;
    case Code::FreeCode: break;
    }
}

} // namespace

PuzzleSource::PuzzleSource(const Dictionary& dictionary) : maker_(dictionary) {}

std::int32_t PuzzleSource::numberOf(std::uint8_t choice)
{
    return choice == Count - 1 ? HighestPuzzleNumber : LowestPuzzleNumber + 8421504 * choice;
}

const PlayReferee& PuzzleSource::referee(std::uint8_t choice)
{
    auto& kept = kept_[choice];
    if (!kept) {
        Puzzle puzzle = maker_.make(numberOf(choice));
        auto places = testing::solutionPlaces(puzzle.solution);
        kept = std::make_unique<Kept>(PlayPuzzle{std::move(puzzle), std::move(places)});
    }
    return kept->referee;
}

PlayRun PlayInput(std::span<const std::uint8_t> data, PuzzleSource& puzzles)
{
    PlayRun run;
    const PlayReferee& referee = puzzles.referee(data.empty() ? 0 : data[0]);
    run.puzzleNumber = referee.puzzle().puzzle.number;
    // One game, restarted for every input, so that its board and lists are
    // not made anew each time.
    static std::unique_ptr<CheckedPlay> game;
    if (game)
        game->restart(referee, run.violations, run.drops);
    else
        game = std::make_unique<CheckedPlay>(referee, run.violations, run.drops);
    CheckedPlay& play = *game;
    ByteReader in(data.subspan(data.empty() ? 0 : 1));
    while (!in.done() && !play.failed()) {
        const std::uint8_t first = in.byte();
        const auto code = static_cast<Code>(first & CodeMask);
        if (code >= Code::FreeCode)
            continue;
        play.beginOperation(run.operations, CodeNames[static_cast<std::size_t>(code)]);
        if (play.board().phase() == Phase::Solved)
            run.playedWhenSolved = true;
        playOne(code, in, play);
        play.checkBoard();
        ++run.operations;
    }
    play.finish();
    return run;
}

} // namespace quorvane::fuzzing
