// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game played through the board and the keyboard's hand as the main
// window drives them, with every step checked.
//
// Design note. The window's own rules of engagement are kept here: a pointer
// press first makes the keyboard let go of what it holds; a press starts a
// drag, during which moves, the space bar and the release act on the dragged
// tile and every other key is swallowed; a double-click sends a tile home.
// On a solved board every gesture still reaches the board's operations, which
// must refuse it. Each gesture is one or a few steps of the board's
// operations; each step checks what its operation returned and did against
// what the referee predicts, and that no other tile changed. After each
// operation of the input checkBoard() checks the whole board: it must be
// valid() and pass the referee (both judged again whenever the board's
// state differs from the last one judged), every tile at rest lies in the
// window, and the hand agrees with a small copy of its rules kept here (the
// focus, the mark, the cursor and the letters typed).

#include "History.h"
#include "KeyboardHand.h"
#include "PointerHand.h"
#include "PlayReferee.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quorvane::fuzzing {

class CheckedPlay {
  public:
    // A new game of the referee's puzzle. Broken rules are added to
    // `violations`, the outcome of every drop to `drops`.
    CheckedPlay(const PlayReferee& referee, std::vector<std::string>& violations, std::set<DropOutcome>& drops);
    CheckedPlay(const CheckedPlay&) = delete;
    CheckedPlay& operator=(const CheckedPlay&) = delete;
    // A new game of the referee's puzzle, as if made anew: nothing of the
    // game before is left but the storage of its board and lists.
    void restart(const PlayReferee& referee, std::vector<std::string>& violations, std::set<DropOutcome>& drops);
    // Frees what the game's moves took from the heap (the history's steps),
    // keeping the storage a restart reuses. A run that leaves more memory
    // taken than it found makes libFuzzer suspect a leak and run the input
    // again.
    void finish() { history_.clear(); }

    // Names the operation that the following steps belong to, for the
    // messages.
    void beginOperation(int index, const char* name);

    // --- The pointer ---
    void press(int t, bool rightButton);
    // Moves the dragged tile's top-left corner to (left, top).
    void moveTo(int left, int top);
    void moveBy(int dx, int dy);
    void release();
    void doubleClick(int t);

    // --- The pointer's hand, as the window plays it: its moves go through
    // the history with the keyboard's ---
    // A press on tile t, (offsetX, offsetY) twips into it.
    void handPress(int t, int offsetX, int offsetY, bool rightButton);
    void handMoveTo(int x, int y);
    void handMoveBy(int dx, int dy);
    int handOffsetX() const { return pointer_.offsetX(); }
    int handOffsetY() const { return pointer_.offsetY(); }
    void handSpaceBar();
    void handRelease();
    void handCallOff();

    // --- Edit: a gesture in flight is called off first ---
    void undo();
    void redo();

    // --- The keyboard: the space bar turns the dragged tile during a drag ---
    void spaceBar();
    // Any other key; `letter` for BoardKey::Letter, `elapsed` milliseconds
    // after the key before.
    void key(BoardKey key, char letter = 0, int elapsed = 0);

    // --- The menu and shortcuts to places ---
    void hint();
    void newGame();
    // A whole drag of tile t onto its place in the solution; nothing during
    // a gesture.
    void takeToSolution(int t);
    // Keeps tile t's state, or puts tile t back in the state kept for tile
    // `from` (Board::restore, as for a gesture called off); nothing during a
    // gesture.
    void remember(int t);
    void putBack(int t, int from);

    // The checks of the whole board and hand, after an operation: valid(),
    // the referee's judgement, every tile at rest in the window, and the
    // hand as its rules say it must be.
    void checkBoard();

    const Board& board() const { return board_; }
    bool gestureOn() const { return dragging() || hand_.held().has_value(); }
    bool failed() const { return !violations_->empty(); }

  private:
    // A step that may change tile `mayChange` only (NoTile: none; AnyTile:
    // all, for a new game); checkBoard() checks that the others did not.
    static constexpr int NoTile = -1;
    static constexpr int AnyTile = -2;
    template <typename Action>
    void step(const char* name, int mayChange, Action action);
    void fail(const std::string& message);

    void letGoOfKeyboard();
    bool dragging() const { return dragged_.has_value() || pointer_.dragging(); }
    void callOffGestures();
    void pickUp(int t);
    void turn(int t);
    void drop(int t);
    void sendHome(int t);
    // What a key on a held tile must do, worked out before the key.
    struct Prediction {
        std::optional<Tile> restored;
        DropOutcome drop = DropOutcome::Refused;
    };
    void keyWhileHeld(BoardKey key, const KeyResult& result, const Tile& before, const Prediction& predicted);
    void keyWithNothingHeld(BoardKey key, const KeyResult& result, const Tile& before, char letter);
    void expectCues(const Cues& cues, std::initializer_list<SoundCue> expected, const char* what);
    void expectDrop(const Tile& before, const DropResult& result, DropOutcome expected);
    Tile expectedAfterDrop(const Tile& before, DropOutcome outcome) const;
    int solvedTile() const;

    static constexpr std::int64_t StartTime = 1'000'000;

    const PlayReferee* referee_ = nullptr;
    std::vector<std::string>* violations_ = nullptr;
    std::set<DropOutcome>* drops_ = nullptr;
    Board board_;
    KeyboardHand hand_;
    PointerHand pointer_;
    History history_;
    std::optional<int> dragged_;
    // The tile the pointer's hand drags, as it was before the press.
    Tile beforeHandDrag_;
    // The tile the keyboard holds, as it was before Enter.
    std::optional<Tile> beforeHold_;
    std::vector<std::optional<Tile>> remembered_;

    // The hand as its rules say it must be.
    int focus_ = 0;
    int cursor_ = 0;
    bool markShown_ = false;
    std::string typed_;
    std::optional<std::int64_t> lastTyped_;
    std::int64_t now_ = StartTime;

    // For the messages.
    int operationIndex_ = 0;
    const char* operationName_ = "";
    const char* step_ = "";
    // Whether the operation took a step, and so ran code under test.
    bool stepped_ = false;
    // The tiles the operation's steps may change: bit t for tile t.
    std::uint64_t mayChange_ = 0;
    bool anyTileMayChange_ = false;
    static_assert(MaxPuzzleWords <= 64);
    // A tile's state less its word, which never changes (the referee
    // checks the words), in two words: its corner, and its direction and
    // placed cell. The checks compare every tile with it after each
    // operation, and the fewer loads they make there, the fewer sanitizer
    // checks come with them.
    struct TileState {
        std::uint64_t corner = 0;
        std::uint64_t lie = 0;

        explicit TileState(const Tile& tile)
            : corner(static_cast<std::uint32_t>(tile.left) |
                     std::uint64_t{static_cast<std::uint32_t>(tile.top)} << 32),
              lie((tile.horizontal ? Across : 0) |
                  (tile.placedCell
                       ? Placed | std::uint64_t{static_cast<std::uint32_t>(*tile.placedCell)} << 32
                       : 0))
        {
        }
        bool operator==(const TileState&) const = default;
        int left() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(corner)); }
        int top() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(corner >> 32)); }
        bool placed() const { return (lie & Placed) != 0; }

      private:
        // `lie`: these bits, and the placed cell in the high half.
        static constexpr std::uint64_t Across = 1;
        static constexpr std::uint64_t Placed = 2;
    };
    // The board's state after the last operation, or the new game's: both
    // the state before the next operation, against which checkBoard() finds
    // the tiles it changed, and the last state the referee judged sound
    // (once `judged`), which need not be judged again while nothing changes.
    struct BoardState {
        std::vector<TileState> tiles;
        int count = -1;
        Phase phase = Phase::Playing;
        // The letters of its placed tiles, which the referee found the
        // board's layers to hold.
        PlacedLetters letters;
        bool judged = false;

        // Takes the board's tiles, count and phase (the referee leaves the
        // letters).
        void take(const Board& board);
    };
    BoardState last_;
};

} // namespace quorvane::fuzzing
