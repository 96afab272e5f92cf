// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckedPlay.h"

#include <algorithm>

namespace quorvane::fuzzing {

namespace {

const char* outcomeName(DropOutcome outcome)
{
    switch (outcome) {
    case DropOutcome::Refused: return "Refused";
    case DropOutcome::Loose: return "Loose";
    case DropOutcome::NoFit: return "NoFit";
    case DropOutcome::Placed: return "Placed";
    case DropOutcome::Solved: return "Solved";
    }
    return "?";
}

std::string describe(const Tile& tile)
{
    std::string text = tile.word + (tile.horizontal ? " across at (" : " down at (") + std::to_string(tile.left) +
                       ", " + std::to_string(tile.top) + ")";
    if (tile.placed())
        text += " placed on cell " + std::to_string(*tile.placedCell);
    return text;
}

constexpr int Side = LastBoardLine;

// Whether two tiles are the same.
bool sameTile(const Tile& a, const Tile& b)
{
    return a.horizontal == b.horizontal && a.left == b.left && a.top == b.top && a.placedCell == b.placedCell &&
           sameWord(a.word, b.word);
}

} // namespace

CheckedPlay::CheckedPlay(const PlayReferee& referee, std::vector<std::string>& violations,
                         std::set<DropOutcome>& drops)
{
    restart(referee, violations, drops);
}

void CheckedPlay::restart(const PlayReferee& referee, std::vector<std::string>& violations,
                          std::set<DropOutcome>& drops)
{
    referee_ = &referee;
    violations_ = &violations;
    drops_ = &drops;
    // Assigned, not made anew: the board, the hands and the lists keep the
    // storage of the game before.
    board_ = referee.newGame();
    hand_.reset();
    pointer_ = PointerHand();
    history_.clear();
    dragged_.reset();
    beforeHandDrag_ = Tile{};
    beforeHold_.reset();
    remembered_.assign(static_cast<std::size_t>(board_.tileCount()), std::nullopt);
    focus_ = cursor_ = 0;
    markShown_ = false;
    typed_.clear();
    lastTyped_.reset();
    now_ = StartTime;
    operationIndex_ = 0;
    operationName_ = "";
    step_ = "";
    mayChange_ = 0;
    anyTileMayChange_ = false;
    stepped_ = false;
    // The new game's state, not judged yet: the first check judges it.
    last_.take(board_);
    last_.judged = false;
}

void CheckedPlay::beginOperation(int index, const char* name)
{
    operationIndex_ = index;
    operationName_ = name;
    mayChange_ = 0;
    anyTileMayChange_ = false;
    stepped_ = false;
}

void CheckedPlay::fail(const std::string& message)
{
    violations_->push_back("operation " + std::to_string(operationIndex_) + " (" + operationName_ + "), " + step_ +
                          ": " + message);
}

template <typename Action>
void CheckedPlay::step(const char* name, int mayChange, Action action)
{
    step_ = name;
    stepped_ = true;
    if (mayChange == AnyTile)
        anyTileMayChange_ = true;
    else if (mayChange >= 0)
        mayChange_ |= std::uint64_t{1} << mayChange;
    action();
}

void CheckedPlay::checkBoard()
{
    // An operation that took no step ran no code under test (a move or a
    // release with no drag on, a key during a drag...): the board and the
    // hands are as the last check left them, and so is every check's result.
    if (!stepped_ && last_.judged)
        return;
    step_ = "after it";
    const int count = board_.wordsPlaced();
    const bool solved = last_.phase == Phase::Solved;
    const int tiles = board_.tileCount();
    if (tiles > MaxPuzzleWords) {
        fail("the board has " + std::to_string(tiles) + " tiles");
        return;
    }
    bool same = tiles == static_cast<int>(last_.tiles.size()) && count == last_.count && board_.phase() == last_.phase;
    // The tiles in one pass with no call in it, so that the lists' storage
    // and sizes are read once: bit t of `changed` for tile t changed, of
    // `outside` for tile t lying out of the window. A placed tile that no
    // longer carries its word is a state neither valid() nor the referee
    // judged. (A loose tile's word is judged with the next state that
    // differs; once the state differs, the referee judges every word.)
    const Tile* const tileList = tiles > 0 ? &board_.tile(0) : nullptr;
    const std::string* const word = referee_->puzzle().puzzle.words.data();
    const std::size_t wordCount = referee_->puzzle().puzzle.words.size();
    const TileState* const lastTile = last_.tiles.data();
    const std::size_t lastCount = last_.tiles.size();
    std::uint64_t changed = 0;
    std::uint64_t outside = 0;
    std::uint64_t placed = 0;
    for (int t = 0; t < tiles; ++t) {
        const auto n = static_cast<std::size_t>(t);
        const std::uint64_t bit = std::uint64_t{1} << t;
        const TileState now(tileList[n]);
        if (n < lastCount && !(now == lastTile[n]))
            changed |= bit;
        if (now.left() < 0 || now.left() > MaxTileLeft || now.top() < 0 || now.top() > MaxTileTop)
            outside |= bit;
        if (now.placed())
            placed |= bit;
    }
    same = same && changed == 0;
    for (int t = 0; same && t < tiles; ++t) {
        const auto n = static_cast<std::size_t>(t);
        same = (placed >> t & 1) == 0 || (n < wordCount && sameWord(tileList[n].word, word[n]));
    }
    // Only the tiles its steps name may have changed; on a solved board,
    // none. A new game may change them all. The state before the operation
    // is the state after the one before (or the new game's): last_. Tiles
    // in a hand may lie anywhere.
    const std::uint64_t allowed = anyTileMayChange_ ? ~std::uint64_t{0} : solved ? 0 : mayChange_;
    for (const int inHand : {dragged_.value_or(NoTile), hand_.held().value_or(NoTile), pointer_.tile()}) {
        if (inHand >= 0 && inHand < tiles)
            outside &= ~(std::uint64_t{1} << inHand);
    }
    if ((changed & ~allowed) != 0 || outside != 0) {
        for (int t = 0; t < tiles; ++t) {
            const std::uint64_t bit = std::uint64_t{1} << t;
            if ((changed & ~allowed & bit) != 0)
                fail("tile " + std::to_string(t) + " changed to " + describe(board_.tile(t)));
            if ((outside & bit) != 0)
                fail("tile " + std::to_string(t) + " rests out of the window, " + describe(board_.tile(t)));
        }
    }
    if (!anyTileMayChange_ && solved && (board_.phase() != Phase::Solved || count != last_.count))
        fail("the solved board was played on");
    // valid() and the referee's judgement depend on the board's state alone:
    // its tiles, the placed tiles' words, the count, the phase and both
    // layers. A state the same as the last one, which passed both a moment
    // ago, need not be checked again; any other is checked whole.
    if (!same || !last_.judged || !sameGrid(last_.letters.across, board_.acrossLayer()) ||
        !sameGrid(last_.letters.down, board_.downLayer())) {
        if (!board_.valid())
            fail("Board::valid() is false");
        std::vector<std::string> judged;
        referee_->judge(board_, last_.letters, judged);
        for (const std::string& line : judged)
            fail(line);
        last_.take(board_);
    }

    if (hand_.focus() != focus_ || hand_.markShown() != markShown_ || hand_.cursor() != cursor_)
        fail("the keyboard's hand has focus " + std::to_string(hand_.focus()) + ", mark " +
             std::to_string(hand_.markShown()) + ", cursor " + std::to_string(hand_.cursor()) + " instead of " +
             std::to_string(focus_) + ", " + std::to_string(markShown_) + ", " + std::to_string(cursor_));
    if (hand_.held() != (beforeHold_ ? std::optional<int>(focus_) : std::nullopt))
        fail("the keyboard holds the wrong tile");
    if (const auto held = hand_.held()) {
        const Tile tile = hand_.shown(board_, *held);
        if (dragging() || tile.placed() || !PlayReferee::cellAt(tile.left, tile.top))
            fail("the tile held by the keyboard is " + describe(tile) + (dragging() ? " during a drag" : ""));
    }
}

void CheckedPlay::expectCues(const Cues& cues, std::initializer_list<SoundCue> expected, const char* what)
{
    // Cue by cue: std::equal on them is a memcmp call with the sanitizer's
    // checks and libFuzzer's hook around it.
    bool same = static_cast<std::size_t>(cues.end() - cues.begin()) == expected.size();
    for (std::size_t i = 0; same && i < expected.size(); ++i)
        same = cues.begin()[i] == expected.begin()[i];
    if (!same)
        fail(std::string(what) + " gave the wrong cues");
}

// The solved board takes every gesture at the board's operations; the tile
// it names does not matter, since all must be refused.
int CheckedPlay::solvedTile() const
{
    return focus_;
}

void CheckedPlay::BoardState::take(const Board& board)
{
    tiles.clear();
    for (int t = 0; t < board.tileCount(); ++t)
        tiles.emplace_back(board.tile(t));
    count = board.wordsPlaced();
    phase = board.phase();
    judged = true;
}

// --- The pointer ---

void CheckedPlay::letGoOfKeyboard()
{
    const std::optional<int> held = hand_.held();
    step("the keyboard lets go", held.value_or(NoTile), [&] {
        const std::optional<Tile> expected =
            held ? std::optional(referee_->expectedRestore(board_, *held, *beforeHold_)) : std::nullopt;
        const int putBack = hand_.pointerPressed(board_);
        markShown_ = false;
        typed_.clear();
        beforeHold_.reset();
        if (putBack != held.value_or(NoTile))
            fail("it put back tile " + std::to_string(putBack));
        if (expected && !sameTile(board_.tile(*held), *expected))
            fail("the held tile is " + describe(board_.tile(*held)) + ", not put back as " + describe(*expected));
    });
}

void CheckedPlay::pickUp(int t)
{
    step("pick-up", t, [&] {
        const Tile before = board_.tile(t);
        const bool lifts = board_.phase() == Phase::Playing && before.placed();
        const Cues cues = board_.pickUp(t);
        if (lifts)
            expectCues(cues, {SoundCue::PickBackUp}, "lifting a placed tile");
        else
            expectCues(cues, {}, "picking up a loose tile");
        Tile expected = before;
        if (lifts)
            expected.placedCell.reset();
        if (!sameTile(board_.tile(t), expected))
            fail("the tile is " + describe(board_.tile(t)) + " instead of " + describe(expected));
    });
}

void CheckedPlay::turn(int t)
{
    step("turn", t, [&] {
        Tile expected = board_.tile(t);
        const bool turns = board_.phase() == Phase::Playing && !expected.placed();
        if (board_.turn(t) != turns)
            fail(turns ? "the turn was refused" : "a placed tile or a solved board turned");
        if (turns)
            expected.horizontal = !expected.horizontal;
        if (!sameTile(board_.tile(t), expected))
            fail("the tile is " + describe(board_.tile(t)) + " instead of " + describe(expected));
    });
}

void CheckedPlay::press(int t, bool rightButton)
{
    letGoOfKeyboard();
    if (dragging())
        return; // the board holds the pointer: the press starts nothing
    const bool playing = board_.phase() == Phase::Playing;
    pickUp(t);
    if (rightButton)
        turn(t);
    if (playing)
        dragged_ = t;
}

void CheckedPlay::moveTo(int left, int top)
{
    const int t = dragged_.value_or(solvedTile());
    if (!dragged_ && board_.phase() == Phase::Playing)
        return; // a move with no drag on does nothing
    step("move", t, [&] {
        Tile expected = board_.tile(t);
        const bool moves = board_.phase() == Phase::Playing && !expected.placed();
        if (board_.move(t, left, top) != moves)
            fail(moves ? "the dragged tile did not move" : "a tile moved on a solved board");
        if (moves) {
            expected.left = left;
            expected.top = top;
        }
        if (!sameTile(board_.tile(t), expected))
            fail("the tile is " + describe(board_.tile(t)) + " instead of " + describe(expected));
    });
}

void CheckedPlay::moveBy(int dx, int dy)
{
    const Tile& tile = board_.tile(dragged_.value_or(solvedTile()));
    // Far beyond the window the pointer's twips stop at the ends of int.
    const auto clampToInt = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    moveTo(clampToInt(static_cast<long long>(tile.left) + dx), clampToInt(static_cast<long long>(tile.top) + dy));
}

void CheckedPlay::expectDrop(const Tile& before, const DropResult& result, DropOutcome expected)
{
    drops_->insert(result.outcome);
    if (result.outcome != expected)
        fail(std::string("the drop of ") + describe(before) + " was " + outcomeName(result.outcome) +
             " where the rules give " + outcomeName(expected));
    switch (result.outcome) {
    case DropOutcome::Refused:
    case DropOutcome::Loose: expectCues(result.cues, {}, outcomeName(result.outcome)); break;
    case DropOutcome::NoFit: expectCues(result.cues, {SoundCue::NoFit}, "NoFit"); break;
    case DropOutcome::Placed: expectCues(result.cues, {SoundCue::WordPlaced}, "Placed"); break;
    case DropOutcome::Solved: expectCues(result.cues, {SoundCue::WordPlaced, SoundCue::Winner}, "Solved"); break;
    }
}

Tile CheckedPlay::expectedAfterDrop(const Tile& before, DropOutcome outcome) const
{
    // A refused drop changes nothing; a loose tile or one that does not fit
    // stays, its corner kept in the window; a placed one lies on the start
    // cell in reach.
    Tile expected = before;
    if (outcome == DropOutcome::Refused)
        return expected;
    expected.left = std::clamp(before.left, 0, MaxTileLeft);
    expected.top = std::clamp(before.top, 0, MaxTileTop);
    if (outcome == DropOutcome::Placed || outcome == DropOutcome::Solved) {
        if (const auto cell = referee_->startInReach(before.horizontal, expected.left, expected.top)) {
            expected.placedCell = *cell;
            expected.left = BoardLeft + PitchTwips * (*cell % Side);
            expected.top = BoardTop + PitchTwips * (*cell / Side);
        }
    }
    return expected;
}

void CheckedPlay::drop(int t)
{
    step("drop", t, [&] {
        const Tile before = board_.tile(t);
        const DropOutcome expected = referee_->expectedDrop(board_, t);
        const DropResult result = board_.drop(t);
        expectDrop(before, result, expected);
        const Tile expectedTile = expectedAfterDrop(before, result.outcome);
        if (!sameTile(board_.tile(t), expectedTile))
            fail("the tile is " + describe(board_.tile(t)) + " instead of " + describe(expectedTile));
    });
}

void CheckedPlay::release()
{
    if (!dragged_ && board_.phase() == Phase::Playing)
        return; // no drag on
    drop(dragged_.value_or(solvedTile()));
    dragged_.reset();
}

void CheckedPlay::sendHome(int t)
{
    step("send home", t, [&] {
        const bool playing = board_.phase() == Phase::Playing;
        const Tile before = board_.tile(t);
        const Cues cues = board_.sendHome(t);
        expectCues(cues, playing ? std::initializer_list<SoundCue>{SoundCue::DoubleClick}
                                 : std::initializer_list<SoundCue>{},
                   "sending home");
        const Tile expected = playing ? Tile{before.word, true, homeLeft(t), homeTop(t), {}} : before;
        if (!sameTile(board_.tile(t), expected))
            fail("the tile is " + describe(board_.tile(t)) + " instead of " + describe(expected));
    });
}

void CheckedPlay::doubleClick(int t)
{
    letGoOfKeyboard();
    if (!dragging())
        sendHome(t); // during a drag the tiles take no clicks
}

// --- The keyboard ---

void CheckedPlay::spaceBar()
{
    if (pointer_.dragging())
        handSpaceBar();
    else if (dragged_)
        turn(*dragged_);
    else
        key(BoardKey::Space);
}

void CheckedPlay::key(BoardKey pressed, char letter, int elapsed)
{
    now_ += elapsed;
    if (dragging())
        return; // every key but the space bar waits for the release
    const int t = focus_;
    step("key", t, [&] {
        const Tile before = hand_.shown(board_, t);
        const bool held = hand_.held().has_value();
        const bool playing = board_.phase() == Phase::Playing;
        // What Escape and Enter must do, judged on the board before the key.
        Prediction predicted;
        if (held && pressed == BoardKey::Escape)
            predicted.restored = referee_->expectedRestore(board_, t, *beforeHold_);
        if (held && pressed == BoardKey::Enter)
            predicted.drop = referee_->expectedDrop(board_, t, hand_.held() == t ? hand_.shown(board_, t) : board_.tile(t));
        const KeyResult result = hand_.press(board_, history_, pressed, letter, now_);
        if (!playing) {
            if (result.changed != NoTile || !result.cues.empty() || result.drop != DropOutcome::Refused)
                fail("a key acted on the solved board");
            return;
        }
        if (result.changed != NoTile && result.changed != t)
            fail("the key reports a change to tile " + std::to_string(result.changed));
        if (held)
            keyWhileHeld(pressed, result, before, predicted);
        else
            keyWithNothingHeld(pressed, result, before, letter);
    });
}

void CheckedPlay::keyWhileHeld(BoardKey pressed, const KeyResult& result, const Tile& before,
                               const Prediction& predicted)
{
    const int t = focus_;
    const std::optional<int> cell = PlayReferee::cellAt(before.left, before.top);
    if (!cell) {
        fail("the held tile was off the cells: " + describe(before));
        return;
    }
    Tile expected = before;
    switch (pressed) {
    case BoardKey::Left:
    case BoardKey::Right:
    case BoardKey::Up:
    case BoardKey::Down: {
        // One cell, as long as the first letter stays on the board.
        const int dc = pressed == BoardKey::Left ? -1 : pressed == BoardKey::Right ? 1 : 0;
        const int dr = pressed == BoardKey::Up ? -1 : pressed == BoardKey::Down ? 1 : 0;
        const int column = *cell % Side + dc;
        const int row = *cell / Side + dr;
        if (column >= 0 && column < Side && row >= 0 && row < Side) {
            expected.left += PitchTwips * dc;
            expected.top += PitchTwips * dr;
        }
        break;
    }
    case BoardKey::Space: expected.horizontal = !expected.horizontal; break;
    case BoardKey::Escape:
        expected = *predicted.restored;
        beforeHold_.reset();
        break;
    case BoardKey::Enter:
        // The same drop as a release, on the cell under the tile, which
        // becomes the cursor; a placed word moves the focus on.
        cursor_ = *cell;
        beforeHold_.reset();
        expectDrop(before, {result.drop, result.cues}, predicted.drop);
        expected = expectedAfterDrop(before, result.drop);
        if (result.drop == DropOutcome::Placed) {
            for (int k = 1; k <= board_.tileCount(); ++k) {
                const int next = (t + k) % board_.tileCount();
                if (!board_.tile(next).placed()) {
                    focus_ = next;
                    break;
                }
            }
        }
        break;
    default: break; // the other keys wait until the tile is let go
    }
    if (!sameTile(hand_.shown(board_, t), expected))
        fail("the held tile is " + describe(hand_.shown(board_, t)) + " instead of " + describe(expected));
    if (pressed != BoardKey::Enter && !result.cues.empty())
        fail("a key on a held tile played a cue");
}

void CheckedPlay::keyWithNothingHeld(BoardKey pressed, const KeyResult& result, const Tile& before, char letter)
{
    const int last = board_.tileCount() - 1;
    switch (pressed) {
    case BoardKey::Space:
    case BoardKey::Escape: return;
    case BoardKey::Letter:
        if (!lastTyped_ || now_ - *lastTyped_ >= KeyboardHand::FindInterval)
            typed_.clear();
        lastTyped_ = now_;
        typed_ += letter;
        for (int t = 0; t <= last; ++t) {
            const Tile& tile = board_.tile(t);
            if (!tile.placed() && tile.word.compare(0, typed_.size(), typed_) == 0) {
                focus_ = t;
                break;
            }
        }
        markShown_ = true;
        return;
    default: break;
    }
    if (!markShown_) {
        markShown_ = true; // the first key only shows where the focus is
        return;
    }
    switch (pressed) {
    case BoardKey::Enter: {
        // A placed tile is held where it lies, any other on the cursor.
        beforeHold_ = before;
        Tile expected = before;
        expected.placedCell.reset();
        if (!before.placed()) {
            expected.left = BoardLeft + PitchTwips * (cursor_ % Side);
            expected.top = BoardTop + PitchTwips * (cursor_ / Side);
        }
        if (before.placed())
            expectCues(result.cues, {SoundCue::PickBackUp}, "Enter on a placed tile");
        else
            expectCues(result.cues, {}, "Enter on a loose tile");
        if (!sameTile(hand_.shown(board_, focus_), expected))
            fail("Enter holds " + describe(hand_.shown(board_, focus_)) + " instead of " + describe(expected));
        return;
    }
    case BoardKey::Delete:
        expectCues(result.cues, {SoundCue::DoubleClick}, "Delete");
        if (!sameTile(board_.tile(focus_), Tile{before.word, true, homeLeft(focus_), homeTop(focus_), {}}))
            fail("Delete left " + describe(board_.tile(focus_)) + " away from home");
        return;
    case BoardKey::Up: focus_ = std::max(0, focus_ - 1); return;
    case BoardKey::Down: focus_ = std::min(last, focus_ + 1); return;
    case BoardKey::Left: focus_ = focus_ - ListRows >= 0 ? focus_ - ListRows : focus_; return;
    case BoardKey::Right: focus_ = focus_ + ListRows <= last ? focus_ + ListRows : focus_; return;
    case BoardKey::Home: focus_ = 0; return;
    case BoardKey::End: focus_ = last; return;
    default: return;
    }
}

// --- The pointer's hand ---

void CheckedPlay::handPress(int t, int offsetX, int offsetY, bool rightButton)
{
    letGoOfKeyboard();
    if (dragged_)
        return; // the board's own drag holds the pointer: the hand never hears of the press
    step("the pointer's hand takes the tile", t, [&] {
        const bool starts = !pointer_.dragging() && board_.phase() == Phase::Playing;
        const Tile before = board_.tile(t);
        const std::optional<Move> lift = pointer_.press(board_, t, offsetX, offsetY, rightButton);
        if (lift.has_value() != starts) {
            fail(starts ? "the press started no drag" : "a press started a drag during a drag or when solved");
            return;
        }
        if (!lift)
            return;
        beforeHandDrag_ = before;
        const MoveResult lifted = history_.apply(board_, *lift);
        if (before.placed())
            expectCues(lifted.cues, {SoundCue::PickBackUp}, "lifting a placed tile");
        else
            expectCues(lifted.cues, {}, "picking up a loose tile");
        Tile expected = before;
        expected.placedCell.reset();
        if (!sameTile(board_.tile(t), expected))
            fail("the lifted tile is " + describe(board_.tile(t)) + " instead of " + describe(expected));
        // The right button turns the tile in the hand, about the same point
        // of itself.
        if (rightButton)
            expected.horizontal = !expected.horizontal;
        if (!sameTile(pointer_.shown(board_, t), expected))
            fail("the hand holds " + describe(pointer_.shown(board_, t)) + " instead of " + describe(expected));
        const bool swapped = pointer_.offsetX() == offsetY && pointer_.offsetY() == offsetX;
        const bool kept = pointer_.offsetX() == offsetX && pointer_.offsetY() == offsetY;
        if (rightButton ? !swapped : !kept)
            fail("the hand's offsets are wrong after the press");
    });
}

void CheckedPlay::handMoveTo(int x, int y)
{
    // The board never hears of a move: no tile may change.
    step("the pointer's hand moves", NoTile, [&] {
        const bool on = pointer_.dragging();
        if (pointer_.moveTo(x, y) != on)
            fail("a move with no drag on was taken");
        const auto corner = [](int at, int offset) {
            return static_cast<int>(std::clamp<long long>(static_cast<long long>(at) - offset, INT32_MIN, INT32_MAX));
        };
        if (on && (pointer_.place().left != corner(x, pointer_.offsetX()) ||
                   pointer_.place().top != corner(y, pointer_.offsetY())))
            fail("the dragged tile's corner does not follow the pointer at its offsets");
    });
}

void CheckedPlay::handMoveBy(int dx, int dy)
{
    // Near the ends of int the pointer's twips stop there.
    const auto clampToInt = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    const TilePlace& at = pointer_.place();
    handMoveTo(clampToInt(static_cast<long long>(at.left) + pointer_.offsetX() + dx),
               clampToInt(static_cast<long long>(at.top) + pointer_.offsetY() + dy));
}

void CheckedPlay::handSpaceBar()
{
    step("the pointer's hand turns the tile", NoTile, [&] {
        const TilePlace place = pointer_.place();
        const int offsetX = pointer_.offsetX();
        const int offsetY = pointer_.offsetY();
        pointer_.key(BoardKey::Space);
        if (pointer_.place().horizontal == place.horizontal || pointer_.place().left != place.left ||
            pointer_.place().top != place.top || pointer_.offsetX() != offsetY || pointer_.offsetY() != offsetX)
            fail("the space bar did not turn the dragged tile about its corner with the offsets swapped");
    });
}

void CheckedPlay::handRelease()
{
    const int t = pointer_.tile();
    step("the pointer's hand lets go", t < 0 ? NoTile : t, [&] {
        if (t < 0) {
            if (pointer_.release())
                fail("a release with no drag on dropped a tile");
            return;
        }
        // The drop is the same as the board's at the hand's place.
        const Tile before = pointer_.shown(board_, t);
        const DropOutcome expected = referee_->expectedDrop(board_, t, before);
        const std::optional<Move> drop = pointer_.release();
        if (!drop || pointer_.dragging()) {
            fail("the release did not end the drag with a drop");
            return;
        }
        const MoveResult dropped = history_.apply(board_, *drop);
        expectDrop(before, {dropped.drop, dropped.cues}, expected);
        const Tile expectedTile = expectedAfterDrop(before, dropped.drop);
        if (!sameTile(board_.tile(t), expectedTile))
            fail("the tile is " + describe(board_.tile(t)) + " instead of " + describe(expectedTile));
    });
}

void CheckedPlay::handCallOff()
{
    const int t = pointer_.tile();
    step("the pointer's drag is called off", t < 0 ? NoTile : t, [&] {
        const std::optional<Tile> expected =
            t < 0 ? std::nullopt : std::optional(referee_->expectedRestore(board_, t, beforeHandDrag_));
        if (pointer_.callOff(board_) != t)
            fail("the call-off put back the wrong tile");
        if (expected && !sameTile(board_.tile(t), *expected))
            fail("the tile is " + describe(board_.tile(t)) + ", not put back as " + describe(*expected));
    });
}

// --- Edit ---

void CheckedPlay::callOffGestures()
{
    handCallOff();
    if (hand_.held())
        key(BoardKey::Escape);
}

void CheckedPlay::undo()
{
    if (dragged_)
        return; // the old drag never goes through the history
    callOffGestures();
    const bool can = history_.canUndo(board_);
    // The step's tile and state before it, read before the undo takes the
    // step away (not the whole step, with its list of moves, copied).
    const Step* const last = can ? &history_.steps().back() : nullptr;
    const int tile = last ? last->tile : NoTile;
    step("undo", tile, [&] {
        const std::optional<Tile> expected =
            last ? std::optional(referee_->expectedRestore(board_, tile, last->before)) : std::nullopt;
        const UndoResult undone = history_.undo(board_);
        if (undone.done != can || undone.tile != tile)
            fail(can ? "the undo was refused" : "an undo was done with nothing to undo or on a solved board");
        if (!undone.cues.empty())
            fail("the undo played a cue");
        if (expected && !sameTile(board_.tile(tile), *expected))
            fail("the undo left " + describe(board_.tile(tile)) + " instead of " + describe(*expected));
        if (can && !history_.canRedo(board_) && board_.phase() == Phase::Playing)
            fail("nothing to redo after an undo");
    });
}

void CheckedPlay::redo()
{
    if (dragged_)
        return;
    callOffGestures();
    const bool can = history_.canRedo(board_);
    const std::size_t stepsBefore = history_.steps().size();
    step("redo", NoTile, [&] {
        const UndoResult redone = history_.redo(board_);
        if (redone.done != can)
            fail(can ? "the redo was refused" : "a redo was done with nothing to redo or on a solved board");
        if (can && history_.steps().size() != stepsBefore + 1)
            fail("the redo did not take its step back into the history");
        // The redo does what its moves do, on the one tile it names:
        // checkBoard() finds any other tile it changed.
        if (redone.tile >= 0 && redone.tile < board_.tileCount())
            mayChange_ |= std::uint64_t{1} << redone.tile;
    });
}

// --- The menu and shortcuts ---

void CheckedPlay::hint()
{
    step("hint", NoTile, [&] {
        const Hint given = board_.takeHint();
        const Puzzle& puzzle = referee_->puzzle().puzzle;
        if (given.word != puzzle.firstWord || given.across != puzzle.firstWordAcross)
            fail("the hint names " + given.word);
        // The first word starts in the top-left cell of the solution.
        const auto place = referee_->puzzle().places.find(given.word);
        if (place == referee_->puzzle().places.end() || place->second.cell != 0 ||
            place->second.horizontal != given.across)
            fail("the hint's word " + given.word + " does not start in the top-left cell that way");
        if (!board_.hintTaken())
            fail("the hint left no mark");
    });
}

void CheckedPlay::newGame()
{
    step("new game", AnyTile, [&] {
        board_ = referee_->newGame();
        hand_.reset();
        pointer_ = PointerHand();
        history_.clear();
        dragged_.reset();
        beforeHold_.reset();
        focus_ = cursor_ = 0;
        markShown_ = false;
        typed_.clear();
        lastTyped_.reset();
        for (int t = 0; t < board_.tileCount(); ++t) {
            if (!sameTile(board_.tile(t), Tile{board_.tile(t).word, true, homeLeft(t), homeTop(t), {}}))
                fail("tile " + std::to_string(t) + " does not start at home: " + describe(board_.tile(t)));
        }
        if (board_.hintTaken() || board_.wordsPlaced() != 0 || board_.phase() != Phase::Playing)
            fail("the new game does not start afresh");
    });
}

void CheckedPlay::takeToSolution(int t)
{
    if (gestureOn() || board_.phase() != Phase::Playing)
        return;
    // The place of the puzzle's word for the tile (the checks after each
    // operation find a tile that carries another).
    const testing::SolutionPlace* place = referee_->solutionPlace(t);
    if (!place) {
        fail("the word " + board_.tile(t).word + " is nowhere in the solution");
        return;
    }
    press(t, false);
    if (board_.tile(t).horizontal != place->horizontal)
        spaceBar();
    moveTo(BoardLeft + PitchTwips * (place->cell % Side), BoardTop + PitchTwips * (place->cell / Side));
    release();
}

void CheckedPlay::remember(int t)
{
    if (!gestureOn())
        remembered_[static_cast<std::size_t>(t)] = board_.tile(t);
}

void CheckedPlay::putBack(int t, int from)
{
    const std::optional<Tile>& earlier = remembered_[static_cast<std::size_t>(from)];
    if (gestureOn() || !earlier)
        return;
    step("put back", t, [&] {
        const bool takes = board_.phase() == Phase::Playing && earlier->word == board_.tile(t).word;
        const Tile expected = takes ? referee_->expectedRestore(board_, t, *earlier) : board_.tile(t);
        if (board_.restore(t, *earlier) != takes)
            fail(takes ? "Board::restore refused its own tile's state" : "Board::restore took a state it must refuse");
        if (!sameTile(board_.tile(t), expected))
            fail("the tile is " + describe(board_.tile(t)) + " instead of " + describe(expected));
    });
}

} // namespace quorvane::fuzzing
