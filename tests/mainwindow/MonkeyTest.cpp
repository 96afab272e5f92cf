// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded monkey on the main window: twenty thousand random gestures (presses,
// moves and releases with any button, right clicks, double-clicks, the space
// bar, the keys of play by keyboard, other keys, the hint, new puzzles,
// surrender, quit and the close box, the menu commands, the keys and the close
// box often in the middle of a drag or while the keyboard holds a tile, and
// now and then a new window size, a maximised window or a zoom key), sent as
// real input where the gesture is one of the pointer, the keyboard or the
// window, with every question answered at random. After every gesture the
// board must still agree with itself: the play model with its own layers and
// count, every tile widget with the model at the window's scale, the placed
// words with the puzzle's runs, the tiles in view, the pointer grab with the
// drag, the keyboard's hand and focus mark with the model, and what a screen
// reader reads with the model; a tile put back with Escape, or by a menu
// command during a hold, must be as it was when it was picked up, an undo
// must put its tile back as it was before the gesture and tell a screen
// reader so, and a redo straight after an undo must bring the board back as
// it was, both without a cue. The menus' keys (shortcuts, File closed with
// Escape, a lone Alt) come in a gesture of their own. The screen is 1920 by
// 1080 pixels, so the zoom has room.
//
// The monkey's choices come from the game's own RandomGenerator and a fixed
// seed (QUORVANE_MONKEY_SEED and QUORVANE_MONKEY_STEPS override the seed and
// the number of gestures). Puzzles it builds itself come from numbers it
// draws, and "New random puzzle" seeds the game's generator from the same
// dice, so one seed always replays the same run; a failure report names the
// seed and the puzzle number of every gesture it lists.
#include "PrintTestSupport.h"
#include "SolutionPlaces.h"
#include "WindowFixture.h"

#include "Descriptions.h"
#include "FocusMark.h"
#include "MainWindowAccessibility.h"
#include "PuzzleNumberDialog.h"
#include "Random.h"
#include "ScreenReaderBridge.h"
#include "Twips.h"
#include "WordTile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

constexpr std::uint64_t DefaultSeed = 20240707;
constexpr int DefaultSteps = 20000;

enum class Gesture {
    Press,
    Move,
    Release,
    RightClick,
    DoubleClick,
    Space,
    OtherKey,
    NavigationKey,
    Letter,
    EnterKey,
    EscapeKey,
    DeleteKey,
    KeyPlay,
    Hint,
    NewRandom,
    NewNumber,
    Surrender,
    Quit,
    Close,
    Resize,
    Undo,
    Redo,
    // The menus' keys: their shortcuts, File opened and closed with
    // Escape, a lone Alt; often while the keyboard holds a tile.
    MenuKey
};
constexpr int GestureKinds = 23;
constexpr std::array<const char*, GestureKinds> GestureNames = {"press",
                                                                "move",
                                                                "release",
                                                                "right click",
                                                                "double-click",
                                                                "space bar",
                                                                "other key",
                                                                "arrow, Home or End",
                                                                "letter",
                                                                "Enter",
                                                                "Escape",
                                                                "Delete",
                                                                "keyboard play",
                                                                "hint",
                                                                "new random puzzle",
                                                                "new puzzle by number",
                                                                "surrender",
                                                                "quit",
                                                                "close box",
                                                                "resize",
                                                                "undo",
                                                                "redo",
                                                                "menu key"};

// The offscreen platform cannot grab the pointer and says so at every
// pick-up; the monkey picks up thousands of tiles.
QtMessageHandler otherMessages = nullptr;
void quietAboutGrabs(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support grabbing")))
        return;
    if (otherMessages)
        otherMessages(type, context, message);
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const QByteArray text = qgetenv(name);
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 0);
    return ok ? value : fallback;
}

// A letter of the solution grid (or of a play layer: '*' is blocked).
bool isLetter(char cell)
{
    return cell != ' ' && cell != '#';
}

bool isPlacedLetter(char cell)
{
    return cell >= 'A' && cell <= 'Z';
}

// Where a word lies in the generator's solution.
struct Target {
    int cell = -1;
    bool horizontal = true;
};

class Monkey : public WindowFixture {
  protected:
    void SetUp() override
    {
        otherMessages = qInstallMessageHandler(quietAboutGrabs);
        WindowFixture::SetUp();
        ASSERT_TRUE(loaded);
        services->reseed = [this](RandomGenerator& random) { random = RandomGenerator{dice.nextBits()}; };
        window->show();
        // The first puzzle is the monkey's own, so the run starts the same way
        // every time.
        buildPuzzle(drawPuzzleNumber());
        QObject::connect(&modalPoll, &QTimer::timeout, [this] { onModalPoll(); });
        modalPoll.start(1);
    }

    void TearDown() override
    {
        modalPoll.stop();
        qInstallMessageHandler(otherMessages);
    }

    // --- The monkey's dice ---

    int below(int n) { return static_cast<int>(dice.nextBits() % static_cast<std::uint64_t>(n)); }
    bool percent(int p) { return below(100) < p; }
    int between(int low, int high) { return low + below(high - low + 1); }
    std::int32_t drawPuzzleNumber() { return 1 + below(2147483647); }
    Answer drawAnswer() { return percent(50) ? Answer::Yes : Answer::No; }
    Qt::MouseButton drawButton()
    {
        const int r = below(100);
        return r < 65 ? Qt::LeftButton : r < 90 ? Qt::RightButton : Qt::MiddleButton;
    }

    // --- Places ---

    QWindow* handle() { return window->windowHandle(); }
    QWidget* board() { return window->clientArea(); }
    // A point of the board, pixels, into the window's pixels.
    QPoint onBoard(QPoint pixels) { return board()->mapTo(window.get(), pixels); }
    QPoint clampToBoard(QPoint pixels)
    {
        return {std::clamp(pixels.x(), 0, board()->width() - 1),
                std::clamp(pixels.y(), 0, board()->height() - 1)};
    }
    QPoint anywhere() { return {below(board()->width()), below(board()->height())}; }
    const WordTile* tile(int t) { return window->wordList().tile(t); }
    int tileCount() const { return window->playBoard().tileCount(); }
    // Tile t as the player sees it: a tile in hand where the hand holds it.
    Tile stateOf(int t) const { return window->shownTile(t); }

    // A board point on tile t that no other widget covers, if one is found.
    std::optional<QPoint> onTile(int t)
    {
        const WordTile* w = tile(t);
        const QRect area = w->geometry().intersected(board()->rect());
        for (int attempt = 0; attempt < 8 && !area.isEmpty(); ++attempt) {
            const QPoint p(area.left() + below(area.width()), area.top() + below(area.height()));
            if (board()->childAt(p) == w)
                return p;
        }
        return std::nullopt;
    }
    // Mostly a point on some tile, else anywhere on the board.
    QPoint target(int tilePercent)
    {
        if (tileCount() > 0 && percent(tilePercent)) {
            // A placed tile a third of the time, when there are some, so that
            // lifting placed words is exercised often.
            std::vector<int> placed;
            for (int t = 0; t < tileCount(); ++t)
                if (stateOf(t).placed())
                    placed.push_back(t);
            const int t = !placed.empty() && percent(33)
                              ? placed[static_cast<std::size_t>(below(static_cast<int>(placed.size())))]
                              : below(tileCount());
            if (const auto p = onTile(t))
                return *p;
        }
        return anywhere();
    }

    // Where each word of the puzzle lies in the solution grid.
    std::map<std::string, SolutionPlace> solutionPlaces() const
    {
        return testing::solutionPlaces(window->playBoard().puzzle().solution);
    }

    // Start cells of the runs in one direction, from the solution grid.
    std::vector<int> runStarts(bool across) const
    {
        const CharGrid& grid = window->playBoard().puzzle().solution;
        const int dc = across ? 1 : 0, dr = across ? 0 : 1;
        std::vector<int> starts;
        for (int n = 0; n < BoardCellCount; ++n) {
            const int c = n % 17 + 1, r = n / 17 + 1;
            if (isLetter(grid(c, r)) && !isLetter(grid(c - dc, r - dr)) && isLetter(grid(c + dc, r + dr)))
                starts.push_back(n);
        }
        return starts;
    }

    // --- Gestures ---

    // The monkey has two moods. Careless, it presses anything with any
    // button, drags tiles anywhere or near any start cell, double-clicks,
    // presses any key and asks for new puzzles. Playing, it picks up tiles
    // that are not where the solution puts them and drops them there, with
    // the pointer or, now and then, with the keys alone, so that puzzles
    // get solved. It changes mood now and then, on a throw of its dice, and
    // is careless about three gestures in four.
    Gesture pick()
    {
        if (below(1000) < (playing ? 6 : 2)) {
            playing = !playing;
            keyTarget = -1;
        }
        struct Weight {
            Gesture gesture;
            int weight;
        };
        static constexpr Weight Idle[] = {
            {Gesture::Press, 600},     {Gesture::Move, 60},          {Gesture::Release, 40},
            {Gesture::RightClick, 60}, {Gesture::DoubleClick, 60},   {Gesture::Space, 50},
            {Gesture::OtherKey, 20},   {Gesture::Hint, 40},          {Gesture::NewRandom, 4},
            {Gesture::NewNumber, 2},   {Gesture::Surrender, 2},      {Gesture::Quit, 2},
            {Gesture::Close, 2},       {Gesture::NavigationKey, 30}, {Gesture::Letter, 10},
            {Gesture::EnterKey, 20},   {Gesture::EscapeKey, 5},      {Gesture::DeleteKey, 5},
            {Gesture::Resize, 6},      {Gesture::Undo, 30},          {Gesture::Redo, 15}, {Gesture::MenuKey, 6}};
        // The keyboard holds a tile.
        static constexpr Weight Holding[] = {
            {Gesture::Press, 60},       {Gesture::Move, 20},      {Gesture::Release, 20},
            {Gesture::DoubleClick, 20}, {Gesture::Space, 60},     {Gesture::OtherKey, 10},
            {Gesture::Hint, 10},        {Gesture::NewRandom, 2},  {Gesture::Surrender, 1},
            {Gesture::Quit, 2},         {Gesture::Close, 2},      {Gesture::NavigationKey, 400},
            {Gesture::Letter, 20},      {Gesture::EnterKey, 120}, {Gesture::EscapeKey, 60},
            {Gesture::DeleteKey, 20},   {Gesture::Resize, 2},     {Gesture::Undo, 20},
            {Gesture::Redo, 5}, {Gesture::MenuKey, 30}};
        static constexpr Weight InDrag[] = {
            {Gesture::Press, 30},      {Gesture::Move, 520},         {Gesture::Release, 300},
            {Gesture::RightClick, 10}, {Gesture::DoubleClick, 20},   {Gesture::Space, 60},
            {Gesture::OtherKey, 10},   {Gesture::Hint, 20},          {Gesture::NewRandom, 2},
            {Gesture::NewNumber, 1},   {Gesture::Surrender, 1},      {Gesture::Quit, 3},
            {Gesture::Close, 3},       {Gesture::NavigationKey, 10}, {Gesture::Letter, 5},
            {Gesture::EnterKey, 10},   {Gesture::EscapeKey, 10},     {Gesture::DeleteKey, 5},
            {Gesture::Resize, 4},      {Gesture::Undo, 10},          {Gesture::Redo, 5}, {Gesture::MenuKey, 4}};
        static constexpr Weight PlayingIdle[] = {{Gesture::Press, 920},      {Gesture::Move, 20},
                                                 {Gesture::Space, 20},       {Gesture::Hint, 30},
                                                 {Gesture::DoubleClick, 10}, {Gesture::KeyPlay, 40}};
        static constexpr Weight PlayingInDrag[] = {
            {Gesture::Move, 200}, {Gesture::Release, 780}, {Gesture::Space, 20}};
        std::span<const Weight> weights;
        if (playing && window->dragging() && !aimed)
            return Gesture::Move;
        // A word taken to its place by keys is taken there to the end.
        if (playing && !window->dragging() && (keyTarget >= 0 || window->keyboard().held()))
            return Gesture::KeyPlay;
        if (playing)
            weights = window->dragging() ? std::span<const Weight>(PlayingInDrag)
                                         : std::span<const Weight>(PlayingIdle);
        else if (window->keyboard().held())
            weights = std::span<const Weight>(Holding);
        else
            weights = window->dragging() ? std::span<const Weight>(InDrag) : std::span<const Weight>(Idle);
        int total = 0;
        for (const Weight& w : weights)
            total += w.weight;
        int r = below(total);
        for (const Weight& w : weights) {
            if (r < w.weight)
                return w.gesture;
            r -= w.weight;
        }
        return Gesture::Press;
    }

    void perform(Gesture gesture)
    {
        switch (gesture) {
        case Gesture::Press:
            if (playing)
                pickUpMisplacedTile();
            else {
                pointer = target(90);
                held = drawButton();
                QTest::mousePress(handle(), held, {}, onBoard(pointer));
            }
            aimed = false;
            break;
        case Gesture::Move:
            move();
            break;
        case Gesture::Release:
            // Mostly the button that is down, at the pointer.
            if (!playing && percent(15))
                held = drawButton();
            release(held);
            break;
        case Gesture::RightClick:
            pointer = target(85);
            QTest::mousePress(handle(), Qt::RightButton, {}, onBoard(pointer));
            release(Qt::RightButton);
            break;
        case Gesture::DoubleClick:
            pointer = target(85);
            QTest::mouseDClick(handle(), drawButton(), {}, onBoard(pointer));
            break;
        case Gesture::Space:
            QTest::keyClick(handle(), Qt::Key_Space);
            break;
        case Gesture::OtherKey: {
            // Keys that are not the board's, and the board's with Control.
            static constexpr Qt::Key Keys[] = {Qt::Key_Tab, Qt::Key_F5, Qt::Key_1, Qt::Key_Minus, Qt::Key_A};
            const Qt::Key k = Keys[below(5)];
            QTest::keyClick(handle(), k, k == Qt::Key_A ? Qt::ControlModifier : Qt::NoModifier);
            break;
        }
        case Gesture::NavigationKey: {
            static constexpr Qt::Key Keys[] = {Qt::Key_Up,    Qt::Key_Down, Qt::Key_Left,
                                               Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
            // Mostly arrows.
            key(Keys[percent(90) ? below(4) : 4 + below(2)]);
            break;
        }
        case Gesture::Letter:
            clock.advance(below(1500)); // now and then a new search
            key(static_cast<Qt::Key>(Qt::Key_A + below(26)));
            break;
        case Gesture::EnterKey:
            key(percent(50) ? Qt::Key_Return : Qt::Key_Enter);
            break;
        case Gesture::EscapeKey:
            key(Qt::Key_Escape);
            break;
        case Gesture::DeleteKey:
            key(percent(50) ? Qt::Key_Delete : Qt::Key_Backspace);
            break;
        case Gesture::KeyPlay:
            keyPlay();
            break;
        case Gesture::Hint:
            if (percent(80))
                boxes.answer({drawAnswer()});
            window->command(Command::Hint)->trigger();
            break;
        case Gesture::NewRandom:
            boxes.answer({drawAnswer()});
            fileMenu(Qt::Key_R);
            break;
        case Gesture::NewNumber:
            fileMenu(Qt::Key_N);
            break;
        case Gesture::Surrender:
            boxes.answer({drawAnswer()});
            window->command(Command::Surrender)->trigger();
            break;
        case Gesture::Quit:
            // Answered Yes, the game would end; the monkey always stays.
            boxes.answer({Answer::No});
            fileMenu(Qt::Key_Q);
            break;
        case Gesture::Close:
            boxes.answer({Answer::No});
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(handle());
            break;
        case Gesture::Resize:
            resize();
            break;
        case Gesture::Undo:
            undo();
            break;
        case Gesture::Redo:
            redo();
            break;
        case Gesture::MenuKey:
            menuKey();
            break;
        }
    }

    // A key of the menus. A command (by its shortcut) puts a tile the
    // keyboard holds back first; opening File and closing it with Escape,
    // or a lone Alt, leaves the hold to the keys of play, which the monkey
    // then presses.
    void menuKey()
    {
        const bool holding = window->keyboard().held().has_value();
        const int r = below(100);
        if (r < 25) {
            boxes.answer({drawAnswer()});
            QTest::keyClick(handle(), Qt::Key_N, Qt::ControlModifier);
            commandDuringHold = holding;
        } else if (r < 40) {
            boxes.answer({Answer::No});
            QTest::keyClick(handle(), Qt::Key_Q, Qt::ControlModifier);
            commandDuringHold = holding;
        } else if (r < 50) {
            QTest::keyClick(handle(), Qt::Key_F1);
            commandDuringHold = holding;
            if (window->helpWindow())
                window->helpWindow()->close();
        } else {
            if (r < 75) {
                QTest::keyClick(handle(), Qt::Key_F, Qt::AltModifier);
                if (QWidget* menu = QApplication::activePopupWidget())
                    QTest::keyClick(menu, Qt::Key_Escape);
            } else {
                QTest::keyClick(handle(), Qt::Key_Alt);
            }
            QCoreApplication::processEvents();
            if (QApplication::activePopupWidget())
                modalTrouble = "a menu stayed open after Escape";
            static constexpr Qt::Key Keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                               Qt::Key_Escape};
            key(Keys[below(5)]);
        }
        QCoreApplication::processEvents();
    }

    // A new size for the window: dragged to any size (sometimes smaller
    // than the starting one, which keeps the starting size), maximised, or
    // zoomed with a key, in the middle of a drag as well.
    void resize()
    {
        const int r = below(100);
        if (r < 30) {
            static constexpr Qt::Key Keys[] = {Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Minus, Qt::Key_0};
            QTest::keyClick(handle(), Keys[below(4)], Qt::ControlModifier);
        } else if (r < 40) {
            window->showMaximized();
        } else {
            if (window->isMaximized())
                window->showNormal();
            const QSize client(between(600, 2000), between(400, 1300));
            window->resize(client + (window->size() - board()->size()));
        }
        QCoreApplication::processEvents();
        // The pointer stays where it was on the screen, which is now
        // another place of the board.
        pointer = clampToBoard(pointer);
    }

    // The tiles as the player sees them, and the count.
    struct Seen {
        std::vector<Tile> tiles;
        int placed = 0;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen seen() const
    {
        Seen now{{}, window->playBoard().wordsPlaced()};
        for (int t = 0; t < window->playBoard().tileCount(); ++t)
            now.tiles.push_back(stateOf(t));
        return now;
    }
    bool cueStartedSince(std::size_t calls) const
    {
        const auto from = sounds->calls.begin() + static_cast<std::ptrdiff_t>(std::min(calls, sounds->calls.size()));
        return std::any_of(from, sounds->calls.end(),
                           [](const std::string& call) { return call.starts_with("start"); });
    }

    // The menus' shortcuts reach the window only while it is the active
    // one, as it is for a player at the keys; a modal window closed on the
    // offscreen platform leaves no window active.
    void activate()
    {
        if (!window->isActiveWindow())
            QApplication::setActiveWindow(window.get());
    }

    // Ctrl+Z. With something to undo, the gesture in flight is called off
    // and the last step's tile goes back as it was before it, silently;
    // with nothing, the keys change nothing.
    void undo()
    {
        activate();
        const bool enabled = window->command(Command::Undo)->isEnabled();
        const Seen before = seen();
        const bool inFlight = window->dragging() || window->keyboard().held();
        const std::optional<Step> last =
            enabled ? std::optional(window->history().steps().back()) : std::nullopt;
        const std::size_t calls = sounds->calls.size();
        QTest::keyClick(handle(), Qt::Key_Z, Qt::ControlModifier);
        if (!enabled) {
            if (seen() != before)
                undoTrouble = "Ctrl+Z changed the board with Undo disabled";
            return;
        }
        ++undone;
        beforeUndo = inFlight ? std::nullopt : std::optional(before);
        if (window->dragging() || window->keyboard().held())
            undoTrouble = "a gesture is still in flight after the undo";
        else if (!(stateOf(last->tile) == last->before))
            undoTrouble = stateOf(last->tile).word + " was not put back as it was before the gesture";
        else if (cueStartedSince(calls))
            undoTrouble = "the undo played a cue";
        else if (!window->screenReader().lastSaid().startsWith(QStringLiteral("Undone: ")))
            undoTrouble = "a screen reader was not told of the undo";
    }

    // Ctrl+Shift+Z or Ctrl+Y, silent. Straight after an undo made with no
    // gesture in flight, the board is back as it was before the undo.
    void redo()
    {
        activate();
        const bool enabled = window->command(Command::Redo)->isEnabled();
        const Seen before = seen();
        const std::size_t calls = sounds->calls.size();
        const bool straightAfterUndo = lastGesture == Gesture::Undo && beforeUndo.has_value();
        if (percent(50))
            QTest::keyClick(handle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            QTest::keyClick(handle(), Qt::Key_Y, Qt::ControlModifier);
        if (!enabled) {
            if (seen() != before)
                undoTrouble = "a redo key changed the board with Redo disabled";
            return;
        }
        ++redone;
        if (cueStartedSince(calls))
            undoTrouble = "the redo played a cue";
        else if (straightAfterUndo && seen() != *beforeUndo)
            undoTrouble = "the redo did not bring back the board as it was before the undo";
    }

    // Chooses an item of the File menu.
    void fileMenu(Qt::Key item)
    {
        QAction* action = item == Qt::Key_R   ? window->command(Command::NewRandomPuzzle)
                          : item == Qt::Key_N ? window->command(Command::ChoosePuzzleNumber)
                                              : window->command(Command::Quit);
        action->trigger();
    }

    // A press on a tile that is not where the solution puts it, with the
    // right button when that turns it the right way, half of the time.
    void pickUpMisplacedTile()
    {
        const auto places = solutionPlaces();
        std::vector<int> misplaced;
        for (int t = 0; t < tileCount(); ++t) {
            const Tile& state = stateOf(t);
            const auto found = places.find(state.word);
            if (found == places.end() || !state.placed() || *state.placedCell != found->second.cell ||
                state.horizontal != found->second.horizontal)
                misplaced.push_back(t);
        }
        held = Qt::LeftButton;
        pointer = anywhere();
        if (!misplaced.empty()) {
            const int t = misplaced[static_cast<std::size_t>(below(static_cast<int>(misplaced.size())))];
            const auto found = places.find(stateOf(t).word);
            if (found != places.end() && found->second.horizontal != tile(t)->isHorizontal() && percent(50))
                held = Qt::RightButton;
            if (const auto p = onTile(t))
                pointer = *p;
        }
        QTest::mousePress(handle(), held, {}, onBoard(pointer));
    }

    // A move of the pointer. During a drag it mostly puts the tile's corner
    // at, or just beside, the start cell where the tile's word belongs (the
    // space bar first when the tile lies the wrong way), else near any start
    // cell of its direction, else anywhere.
    void move()
    {
        aimed = false;
        if (!window->dragging() || (!playing && percent(15))) {
            pointer = anywhere();
            QTest::mouseMove(handle(), onBoard(pointer));
            return;
        }
        const WordTile* inHand = tile(window->dragTile());
        Target aim;
        if (playing || percent(70)) {
            const auto places = solutionPlaces();
            const auto found = places.find(stateOf(window->dragTile()).word);
            if (found != places.end())
                aim = {found->second.cell, found->second.horizontal};
            if (aim.cell >= 0 && aim.horizontal != inHand->isHorizontal()) {
                QTest::keyClick(handle(), Qt::Key_Space);
                ++turnsToAim;
            }
            aimed = true;
        }
        if (aim.cell < 0) {
            const std::vector<int> starts = runStarts(inHand->isHorizontal());
            if (starts.empty()) {
                pointer = anywhere();
                QTest::mouseMove(handle(), onBoard(pointer));
                return;
            }
            aim.cell = starts[static_cast<std::size_t>(below(static_cast<int>(starts.size())))];
        }
        // Within reach (under half a cell) mostly, sometimes just beyond it.
        const TwipsScale& scale = window->scale();
        const int spread = scale.length(playing || percent(80) ? 135 : 210);
        const int left = cellLeft(aim.cell) + window->dragOffset().x();
        const int top = cellTop(aim.cell) + window->dragOffset().y();
        pointer = clampToBoard(
            QPoint(scale.x(left) + between(-spread, spread), scale.y(top) + between(-spread, spread)));
        QTest::mouseMove(handle(), onBoard(pointer));
    }

    void release(Qt::MouseButton button)
    {
        const int inHand = window->dragging() ? window->dragTile() : -1;
        const bool wasAimed = aimed;
        const int solvedBefore = successes;
        QTest::mouseRelease(handle(), button, {}, onBoard(pointer));
        aimed = false;
        // A drop that solves the puzzle is followed by a new one at once.
        const bool solved = successes > solvedBefore;
        if (inHand >= 0 && (solved || stateOf(inHand).placed())) {
            ++placedByDrops;
            if (wasAimed)
                ++placedByAimedDrops;
        }
    }

    void key(Qt::Key k)
    {
        lastKey = k;
        const int tilesBefore = window->playBoard().tileCount();
        const int focused = window->keyboard().focus();
        const bool wasHeld = window->keyboard().held().has_value();
        const Tile before = tilesBefore > 0 ? stateOf(focused) : Tile{};
        const int placedBefore = window->playBoard().wordsPlaced();
        QTest::keyClick(handle(), k);
        if (!wasHeld && window->keyboard().held()) {
            pickedUp = before;
            placedAtPickUp = placedBefore;
        }
    }

    // Play by keyboard: the focus taken to a tile that is not where the
    // solution has it (by the arrows, or by typing its word), the tile picked
    // up, turned and taken by the arrows to its cell, and dropped there. The
    // keys that only move the focus or the held tile go together as one
    // gesture; Enter and Escape, which change the board, are gestures of
    // their own.
    void keyPlay()
    {
        for (int sent = 0; sent < 64; ++sent) {
            const Qt::Key next = nextPlayKey();
            const bool changesTheBoard = next == Qt::Key_Return || next == Qt::Key_Escape;
            if (sent > 0 && changesTheBoard)
                return;
            const std::optional<int> inHand = window->keyboard().held();
            const int solvedBefore = successes;
            key(next);
            if (inHand && next == Qt::Key_Return) {
                if (successes > solvedBefore || stateOf(*inHand).placed())
                    ++placedByKeys;
                keyTarget = -1; // placed, or in the way of a misplaced word: another next time
            }
            if (changesTheBoard || keyTarget < 0)
                return;
        }
    }

    Qt::Key nextPlayKey()
    {
        const KeyboardHand& hand = window->keyboard();
        const auto places = solutionPlaces();
        if (const auto inHand = hand.held()) {
            const Tile& state = stateOf(*inHand);
            const auto found = places.find(state.word);
            const auto cell = KeyboardHand::cellUnder(state);
            if (found == places.end() || !cell)
                return Qt::Key_Escape;
            if (state.horizontal != found->second.horizontal)
                return Qt::Key_Space;
            if (*cell % 17 != found->second.cell % 17)
                return *cell % 17 < found->second.cell % 17 ? Qt::Key_Right : Qt::Key_Left;
            if (*cell != found->second.cell)
                return *cell < found->second.cell ? Qt::Key_Down : Qt::Key_Up;
            return Qt::Key_Return;
        }
        if (keyTarget < 0 || keyTarget >= tileCount() || isWhereTheSolutionHasIt(keyTarget, places)) {
            keyTarget = -1;
            std::vector<int> misplaced;
            for (int t = 0; t < tileCount(); ++t)
                if (!isWhereTheSolutionHasIt(t, places))
                    misplaced.push_back(t);
            if (misplaced.empty())
                return Qt::Key_Down;
            keyTarget = misplaced[static_cast<std::size_t>(below(static_cast<int>(misplaced.size())))];
            typed = percent(30) ? 0 : -1;
            if (typed == 0)
                clock.advance(KeyboardHand::FindInterval);
        }
        const std::string& word = stateOf(keyTarget).word;
        if (typed >= 0 && typed < static_cast<int>(word.size()))
            return static_cast<Qt::Key>(Qt::Key_A + (word[static_cast<std::size_t>(typed++)] - 'A'));
        const int focus = hand.focus();
        if (!hand.markShown() || focus == keyTarget)
            return Qt::Key_Return; // the first only shows where the focus is
        if (keyTarget - focus >= 17 && focus + 17 < tileCount())
            return Qt::Key_Right;
        if (focus - keyTarget >= 17)
            return Qt::Key_Left;
        return keyTarget < focus ? Qt::Key_Up : Qt::Key_Down;
    }

    bool isWhereTheSolutionHasIt(int t, const std::map<std::string, SolutionPlace>& places) const
    {
        const Tile& state = stateOf(t);
        const auto found = places.find(state.word);
        return found != places.end() && state.placed() && *state.placedCell == found->second.cell &&
               state.horizontal == found->second.horizontal;
    }

    // --- Modal windows ---

    // The solution window and the puzzle-number dialog run their own event
    // loops. The poll sees them there and answers them one action at a time,
    // posted, so that a dialog opened by the action gets polled in turn.
    void onModalPoll()
    {
        if (actionPending)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        actionPending = true;
        QTimer::singleShot(0, &modalPoll, [this, m = QPointer<QWidget>(modal)] {
            actionPending = false;
            if (m && m == QApplication::activeModalWidget())
                answerModal(m);
        });
    }

    void answerModal(QWidget* modal)
    {
        if (modal == &window->solutionWindow()) {
            answerSolution();
        } else if (auto* dialog = qobject_cast<PuzzleNumberDialog*>(modal)) {
            answerPuzzleNumber(*dialog);
        } else {
            modalTrouble = "an unexpected modal window: " + modal->windowTitle().toStdString();
            modal->hide();
        }
    }

    void answerSolution()
    {
        SolutionWindow& solution = window->solutionWindow();
        if (!solutionSeen) {
            solutionSeen = true;
            if (stripLabel(Text::Success)->isVisible()) {
                ++successes;
                // The board at success: every word placed, and still in order.
                if (window->playBoard().wordsPlaced() != tileCount())
                    modalTrouble = "success with " + std::to_string(window->playBoard().wordsPlaced()) +
                                   " of " + std::to_string(tileCount()) + " words placed";
                else if (const std::string broken = brokenInvariant(true); !broken.empty())
                    modalTrouble = "at success: " + broken;
            } else {
                ++surrenders;
            }
        }
        const int r = below(100);
        if (r < 60)
            solution.puzzleNumberButton->click();
        else if (r < 90)
            solution.newRandomButton->click();
        else
            QTest::keyClick(&solution, Qt::Key_Escape);
    }

    void answerPuzzleNumber(PuzzleNumberDialog& dialog)
    {
        const int r = below(100);
        if (r < 10) {
            dialog.neverMindButton->click();
            return;
        }
        dialog.numberBox->clear();
        if (r < 20) {
            static const char* const Wrong[] = {"0", "2147483648", "twelve", "", "-5"};
            QTest::keyClicks(dialog.numberBox, QLatin1String(Wrong[below(5)]));
        } else {
            const std::int32_t number = drawPuzzleNumber();
            QTest::keyClicks(dialog.numberBox, QString::number(number));
        }
        if (percent(50))
            QTest::keyClick(dialog.numberBox, Qt::Key_Return);
        else
            dialog.createButton->click();
    }

    // --- The board's consistency ---

    // The first way in which the board disagrees with itself, or nothing:
    // the play model with itself, the tile widgets with the model, and the
    // placed words with the puzzle's runs and with one another. At success
    // the board stays frozen with the last tile still in hand.
    std::string brokenInvariant(bool atSuccess = false) const
    {
        const Board& board = window->playBoard();
        if (!board.valid())
            return "the play model's layers or count disagree with its tiles";
        const int count = board.tileCount();
        const Puzzle& named = namedPuzzle();
        if (count != named.wordCount() || board.puzzle().solution != named.solution)
            return "the board has " + std::to_string(count) + " tiles for the " + std::to_string(named.wordCount()) +
                   " words of puzzle " + std::to_string(named.number) + ", or another solution";
        const CharGrid& grid = named.solution;
        std::ostringstream out;
        // The client area is drawn at the scale that fits it, and every tile
        // lies where that scale puts its twips.
        const TwipsScale& scale = window->scale();
        const QWidget* client = window->clientArea();
        if (scale != TwipsScale::fitting(QSize(780, 498), client->size())) {
            out << "the board is " << client->width() << "x" << client->height() << " pixels but drawn at "
                << scale.factor << " from (" << scale.origin.x() << ", " << scale.origin.y() << ")";
            return out.str();
        }
        if (client->width() < 780 || client->height() < 498)
            return "the client area is smaller than its starting size";
        for (int t = 0; t < MaxPuzzleWords; ++t) {
            const WordTile* w = window->wordList().tile(t);
            if (w->geometry() !=
                scale.rect(w->twipsLeft(), w->twipsTop(), w->twipsWidth(), w->twipsHeight())) {
                out << "tile " << t << " lies at " << w->x() << ", " << w->y()
                    << " pixels, away from its twips";
                return out.str();
            }
            if (t >= count) {
                if (w->isVisible())
                    return "tile " + std::to_string(t) + " is shown beyond the puzzle's words";
                continue;
            }
            if (!w->isVisible())
                return "tile " + std::to_string(t) + " of the puzzle is hidden";
            const Tile state = stateOf(t);
            if (w->twipsLeft() != state.left || w->twipsTop() != state.top ||
                w->twipsWidth() != state.width() || w->twipsHeight() != state.height()) {
                out << state.word << " shows at (" << w->twipsLeft() << ", " << w->twipsTop() << ") "
                    << w->twipsWidth() << "x" << w->twipsHeight() << " where the model has (" << state.left
                    << ", " << state.top << ") " << state.width() << "x" << state.height();
                return out.str();
            }
            for (int k = 0; k < state.length(); ++k) {
                const auto& image = w->letters()[static_cast<std::size_t>(k)];
                if (image.letter != state.word[static_cast<std::size_t>(k)] || image.green != state.placed())
                    return state.word +
                           (state.placed() ? " is placed but not all green" : " is loose but partly green");
            }
            if (!state.placed())
                continue;
            const int n = *state.placedCell;
            const char* direction = state.horizontal ? "across" : "down";
            const int c = n % 17 + 1, r = n / 17 + 1;
            const int dc = state.horizontal ? 1 : 0, dr = state.horizontal ? 0 : 1;
            if (!isLetter(grid(c, r)) || isLetter(grid(c - dc, r - dr)) || !isLetter(grid(c + dc, r + dr)))
                return state.word + " is placed " + direction + " at cell " + std::to_string(n) +
                       ", which starts no run " + direction;
            if (isLetter(grid(c + state.length() * dc, r + state.length() * dr)) ||
                !isLetter(grid(c + (state.length() - 1) * dc, r + (state.length() - 1) * dr)))
                return state.word + " is placed " + direction + " at cell " + std::to_string(n) +
                       " on a run of another length";
        }
        if (stripText(Text::WordsPlaced) != QString::number(board.wordsPlaced()))
            return "the words-placed box shows " + stripText(Text::WordsPlaced).toStdString() + " for " +
                   std::to_string(board.wordsPlaced());
        // Where a horizontal and a vertical placed word cross, they agree.
        for (int r = 1; r <= 17; ++r)
            for (int c = 1; c <= 17; ++c) {
                const char across = board.acrossLayer()(c, r), down = board.downLayer()(c, r);
                if (isPlacedLetter(across) && isPlacedLetter(down) && across != down) {
                    out << "placed words cross at (" << c << ", " << r << ") with '" << across << "' and '"
                        << down << "'";
                    return out.str();
                }
            }
        // A tile that is not in hand has its corner where a drop keeps it, in
        // view; the tile in hand hangs from the pointer by a point of its own.
        for (int t = 0; t < count; ++t) {
            const WordTile* w = window->wordList().tile(t);
            if (window->dragging() && window->dragTile() == t) {
                const QPoint grip = window->dragOffset();
                if (grip.x() < 0 || grip.x() >= w->twipsWidth() || grip.y() < 0 ||
                    grip.y() >= w->twipsHeight()) {
                    out << board.tile(t).word << " is held at (" << grip.x() << ", " << grip.y()
                        << ") twips, off the tile";
                    return out.str();
                }
            } else if (w->twipsLeft() < 0 || w->twipsLeft() > MaxTileLeft || w->twipsTop() < 0 ||
                       w->twipsTop() > MaxTileTop) {
                out << board.tile(t).word << " lies out of view at (" << w->twipsLeft() << ", "
                    << w->twipsTop() << ") twips";
                return out.str();
            }
        }
        if (const std::string keyboard = brokenKeyboardInvariant(); !keyboard.empty())
            return keyboard;
        // The Edit menu as the history stands.
        const bool inPlay = board.phase() == Phase::Playing;
        if (window->command(Command::Undo)->isEnabled() != (inPlay && !window->history().steps().empty()))
            return "Undo is enabled with nothing to undo, or disabled with something";
        if (atSuccess)
            return {};
        // The board holds the pointer exactly while a drag is on, and only
        // then: a question asked during a drag has given it back.
        if (window->dragging() != (QWidget::mouseGrabber() == window->clientArea()))
            return window->dragging() ? "a drag is on but the board does not hold the pointer"
                                      : "the board holds the pointer with no drag on";
        if (window->dragging()) {
            if (window->dragTile() < 0 || window->dragTile() >= count)
                return "dragging tile " + std::to_string(window->dragTile()) + " of " + std::to_string(count);
            if (board.tile(window->dragTile()).placed())
                return "the tile in hand is counted as placed";
        }
        return {};
    }

    // The keyboard's hand, the focus mark and what a screen reader reads,
    // against the model.
    std::string brokenKeyboardInvariant() const
    {
        const Board& board = window->playBoard();
        const KeyboardHand& hand = window->keyboard();
        const int count = board.tileCount();
        if (count == 0)
            return {};
        if (hand.focus() < 0 || hand.focus() >= count)
            return "the focus is on tile " + std::to_string(hand.focus()) + " of " + std::to_string(count);
        if (const auto inHand = hand.held()) {
            const Tile state = stateOf(*inHand);
            if (window->dragging())
                return "the keyboard holds " + state.word + " during a drag by the pointer";
            if (*inHand != hand.focus())
                return "the keyboard holds " + state.word + " but the focus is elsewhere";
            if (state.placed())
                return "the keyboard holds " + state.word + ", counted as placed";
            if (!KeyboardHand::cellUnder(state))
                return "the keyboard holds " + state.word + " off the board's cells";
        }
        const FocusMark* mark = window->focusMark();
        const WordTile* focused = window->wordList().tile(hand.focus());
        if (mark->isVisible() != hand.markShown())
            return hand.markShown() ? "the focus mark is hidden" : "the focus mark shows unasked";
        if (hand.markShown() && (mark->widget() != focused || mark->held() != hand.held().has_value() ||
                                 !mark->geometry().contains(focused->geometry().translated(
                                     window->clientArea()->mapTo(window.get(), QPoint(0, 0))))))
            return "the focus mark is not round " + board.tile(hand.focus()).word + " as it stands";
        for (int t = 0; t < count; ++t) {
            const WordTile* w = window->wordList().tile(t);
            const std::string said = w->accessibleDescription().toStdString();
            const std::string state = tileDescription(stateOf(t), t, hand.held() == t);
            if (w->accessibleName().toStdString() != board.tile(t).word || said != state)
                return board.tile(t).word + " reads \"" + w->accessibleName().toStdString() + ", " + said +
                       "\" for \"" + state + "\"";
            if (w->keyFocus() != (hand.markShown() && t == hand.focus()))
                return board.tile(t).word + " tells the wrong focus";
        }
        for (int n = 0; n < BoardCellCount; ++n)
            if (window->screenReader().cells()->cellName(n).toStdString() != cellName(board, n))
                return "cell " + std::to_string(n) + " reads " +
                       window->screenReader().cells()->cellName(n).toStdString() + " for " +
                       cellName(board, n);
        return {};
    }

    // The puzzle that the window's number names, made apart from the window
    // and kept until the number changes.
    const Puzzle& namedPuzzle() const
    {
        if (named_.number != window->puzzleNumber())
            named_ = makePuzzle(window->puzzleNumber());
        return named_;
    }

    // The last gestures, for a failure report.
    std::string trace() const
    {
        std::string text;
        for (const std::string& line : recent)
            text += "\n  " + line;
        return text;
    }

    const std::uint64_t seed = fromEnvironment("QUORVANE_MONKEY_SEED", DefaultSeed);
    const int steps = static_cast<int>(fromEnvironment("QUORVANE_MONKEY_STEPS", DefaultSteps));
    RandomGenerator dice{seed};
    QTimer modalPoll;
    bool actionPending = false;
    bool commandDuringHold = false;
    bool solutionSeen = false;
    std::string modalTrouble;

    QPoint pointer; // board pixels
    Qt::MouseButton held = Qt::LeftButton;
    bool aimed = false;   // the last move aimed at the word's place
    bool playing = false; // the monkey's mood
    int keyTarget = -1;   // the tile it is taking to its place by keys
    int typed = -1;       // letters of its word typed so far, -1 when not typing
    Qt::Key lastKey = Qt::Key_unknown;
    Tile pickedUp; // the tile the keyboard holds, as it was before Enter
    int placedAtPickUp = 0;

    std::string undoTrouble;
    Gesture lastGesture = Gesture::Press;
    std::optional<Seen> beforeUndo; // the board before the last undo, none with a gesture in flight
    int undone = 0;
    int redone = 0;

    std::array<int, GestureKinds> tally{};
    int placedByDrops = 0;
    int placedByAimedDrops = 0;
    int placedByKeys = 0;
    int turnsToAim = 0;
    int successes = 0;
    int surrenders = 0;
    std::deque<std::string> recent;
    mutable Puzzle named_;
};

TEST_F(Monkey, RandomGesturesKeepTheBoardConsistent)
{
    std::printf("monkey seed %llu, %d gestures\n", static_cast<unsigned long long>(seed), steps);
    RecordProperty("seed", std::to_string(seed));
    std::int32_t puzzles = 1;
    std::int32_t lastPuzzle = window->puzzleNumber();
    for (int step = 1; step <= steps; ++step) {
        solutionSeen = false;
        const Gesture gesture = pick();
        const std::optional<int> heldBefore = window->keyboard().held();
        const std::int32_t puzzleBefore = window->puzzleNumber();
        lastKey = Qt::Key_unknown;
        commandDuringHold = false;
        perform(gesture);
        if (boxes.unanswered() > 0)
            modalTrouble = "the " + std::string(GestureNames[static_cast<std::size_t>(gesture)]) +
                           " gesture asked no question";
        // Escape puts the held tile back exactly as it was, the count too.
        if (heldBefore && lastKey == Qt::Key_Escape && window->puzzleNumber() == puzzleBefore) {
            ASSERT_FALSE(window->keyboard().held()) << "seed " << seed << ", step " << step << trace();
            ASSERT_TRUE(stateOf(*heldBefore) == pickedUp &&
                        window->playBoard().wordsPlaced() == placedAtPickUp)
                << "seed " << seed << ", step " << step << ": " << pickedUp.word << " was not put back"
                << trace();
        }
        // So does a command of the menus; the arrows and Escape after File
        // or Alt act on the hold.
        if (heldBefore && commandDuringHold && window->puzzleNumber() == puzzleBefore) {
            ASSERT_FALSE(window->keyboard().held()) << "seed " << seed << ", step " << step << trace();
            ASSERT_TRUE(stateOf(*heldBefore) == pickedUp &&
                        window->playBoard().wordsPlaced() == placedAtPickUp)
                << "seed " << seed << ", step " << step << ": a command left " << pickedUp.word
                << " out of place" << trace();
        }
        if (heldBefore && gesture == Gesture::MenuKey && !commandDuringHold && lastKey != Qt::Key_Escape) {
            ASSERT_TRUE(window->keyboard().held())
                << "seed " << seed << ", step " << step << ": the hold ended at an arrow after the menus"
                << trace();
        }
        ++tally[static_cast<std::size_t>(gesture)];
        if (window->puzzleNumber() != lastPuzzle) {
            lastPuzzle = window->puzzleNumber();
            ++puzzles;
        }
        recent.push_back(
            "step " + std::to_string(step) + ": " + GestureNames[static_cast<std::size_t>(gesture)] +
            ", puzzle " + std::to_string(window->puzzleNumber()) + ", " +
            std::to_string(window->playBoard().wordsPlaced()) + " placed" +
            (window->dragging() ? ", dragging" : "") + (window->keyboard().held() ? ", held by keys" : ""));
        if (recent.size() > 12)
            recent.pop_front();
        ASSERT_EQ(modalTrouble, "") << "seed " << seed << ", step " << step << trace();
        ASSERT_EQ(undoTrouble, "") << "seed " << seed << ", step " << step << trace();
        lastGesture = gesture;
        const std::string broken = brokenInvariant();
        ASSERT_EQ(broken, "") << "seed " << seed << ", step " << step << trace();
        if (sounds->calls.size() > 1000)
            sounds->calls.clear();
    }

    std::printf("gestures:");
    for (int g = 0; g < GestureKinds; ++g)
        std::printf(" %s %d;", GestureNames[static_cast<std::size_t>(g)], tally[static_cast<std::size_t>(g)]);
    std::printf("\nwords placed by drops %d (%d aimed), by keys %d, turns to aim %d, puzzles %d, solved %d, "
                "surrendered %d; steps undone %d, redone %d\n",
                placedByDrops, placedByAimedDrops, placedByKeys, turnsToAim, puzzles, successes, surrenders, undone,
                redone);

    // The run did what it set out to do: every kind of gesture, many words
    // placed, puzzles solved and given up. The floors hold for any seed, not
    // only the default one: over seeds 1 to 6 the drops placed 901 to 1,747
    // words, the keys 71 to 142, and 6 to 26 puzzles were solved.
    for (int g = 0; g < GestureKinds; ++g)
        EXPECT_GT(tally[static_cast<std::size_t>(g)], 0) << GestureNames[static_cast<std::size_t>(g)];
    EXPECT_GE(placedByDrops, steps / 40);
    EXPECT_GE(placedByKeys, steps / 500);
    EXPECT_GE(successes, std::max(1, steps / 5000));
    EXPECT_GE(surrenders, 1);
    EXPECT_GE(undone, 1);
    EXPECT_GE(redone, 1);
    EXPECT_GE(puzzles, 5);
}

} // namespace
} // namespace quorvane::testing
