// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "GameFlow.h"
#include "GameServices.h"
#include "History.h"
#include "KeyboardHand.h"
#include "LetterPictures.h"
#include "PointerHand.h"
#include "SoundCues.h"
#include "Twips.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QAction;

namespace quorvane {

class ClientArea;
class FocusMark;
class ProgramModule;
class ScreenReaderBridge;
class StatusStrip;
class WordList;
class HelpWindow;
class SolutionWindow;
class SplashWindow;

// The main window: the board, the word list and the status strip, and the
// flow of a game.
//
// Design note. The window is a view of the play model (`Board`), composed of
// parts that each keep their controls to themselves: the client area, which
// paints the board and the strip (`ClientArea`); the word list with its
// tiles and shadows (`WordList`); the status strip (`StatusStrip`); what a
// screen reader reads (`ScreenReaderBridge`); and the flow of a game
// (`GameFlow`). Each handler turns an event into an operation of the model,
// plays the cues the operation returns and then draws the model through one
// path, `showPlay`, which brings every part up to date with the board and
// the hands, each drawing only what has changed. The gestures in flight are
// the play model's hands (`PointerHand`, `KeyboardHand`); their moves go
// through one `History`, which the Edit menu's Undo and Redo take back and
// apply again. The window keeps only the pointer grab. Positions are twips throughout and become pixels
// only inside the widgets, at the window's scale: the window can be
// enlarged, and its client area is then drawn larger by a uniform factor,
// centred (Zoom.cpp).
class MainWindow final : public QMainWindow, private GameFlow::Play {
    Q_OBJECT

  public:
    explicit MainWindow(GameServices& services);
    ~MainWindow() override;

    // The start-up work, run while the splash is on screen (see
    // GameFlow::startUp). False when the dictionary could not be loaded.
    bool startUp(SplashWindow* splash);
    // Its part before anything is shown, run while the splash waits (see
    // GameFlow::prepareStart).
    void prepareStart();
    // Builds and shows puzzle `number`, as a number chosen in the dialog does.
    void newPuzzle(std::int32_t number);
    // Starts play on `puzzle`, under its own number.
    void playPuzzle(Puzzle puzzle);

    // The pointer's handlers, in twips of the client area (the tile's own
    // for a press): a press on a tile starts a drag, moves drag its tile and
    // the release drops it; a double-click sends a tile home.
    void pressTile(int index, Qt::MouseButton button, QPoint inTile);
    void movePointer(QPoint at);
    void releasePointer();
    void doubleClickTile(int index);

    // The menu commands, in the order of the menus.
    enum class Command {
        NewRandomPuzzle,
        ChoosePuzzleNumber,
        FileSurrender,
        Quit,
        Print,
        Export,
        Hint,
        Surrender,
        Copyright,
        Help,
        ZoomIn,
        ZoomOut,
        ActualSize,
        Keys,
        Undo,
        Redo
    };
    QAction* command(Command which) const { return commands_[static_cast<std::size_t>(which)]; }

    // Zoom: the window's size in steps of its starting size, as far as the
    // screen allows; Ctrl+0 goes back to the starting size.
    static constexpr std::array<int, 7> ZoomSteps{100, 125, 150, 175, 200, 250, 300};

    // --- What the window shows, for its tests ---
    const TwipsScale& scale() const { return scale_; }
    const Board& playBoard() const { return board_; }
    const KeyboardHand& keyboard() const { return hand_; }
    const History& history() const { return history_; }
    bool dragging() const { return pointer_.dragging(); }
    int dragTile() const { return pointer_.tile(); }
    QPoint dragOffset() const { return {pointer_.offsetX(), pointer_.offsetY()}; }
    // Tile t as it is drawn: the tile in a hand where the hand holds it.
    Tile shownTile(int t) const { return tileInHand().shown(board_, t); }
    ClientArea* clientArea() const { return area_; }
    const WordList& wordList() const { return *words_; }
    const StatusStrip& statusStrip() const { return *strip_; }
    const ScreenReaderBridge& screenReader() const { return *reader_; }
    const FocusMark* focusMark() const { return focusMark_; }
    GameFlow& gameFlow() { return *flow_; }
    std::int32_t puzzleNumber() const { return flow_->puzzleNumber(); }
    SolutionWindow& solutionWindow() { return flow_->solutionWindow(); }
    HelpWindow* helpWindow() const { return flow_->helpWindow(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createMenus();
    ProgramModule& printModule();
    void createZoomMenu();
    void createEditMenu();

    // The one way the play model is drawn: every tile whose state changed,
    // the count of words placed, the keyboard's focus, and what a screen
    // reader reads.
    void showPlay();
    void showKeyboardFocus();
    void playCues(const Cues& cues);
    // The tile the pointer drags or the keyboard holds, as the hand holds it.
    TileInHand tileInHand() const;

    // The pointer's drag.
    void turnInHand();
    void endDrag();

    // Edit, Undo and Redo: the gesture in flight is called off first, as
    // Escape does; no cue plays, and a screen reader hears what was taken
    // back or done again.
    void undo();
    void redo();
    void callOffGesture();
    // Draws the model after an undo or a redo and tells a screen reader.
    void showTaken(const UndoResult& taken);

    // Play by keyboard. A key of play (arrows, Home, End, letters, Enter,
    // Escape, Delete): true when it is one and consumed. The space bar
    // turns the tile in hand, by pointer or keyboard, and is always
    // consumed.
    bool boardKeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void spaceBarPressed();
    // Presses `key` on the keyboard's hand, says what it did and draws it.
    void pressKey(BoardKey key, char letter = 0, std::int64_t now = 0);
    void applyKey(const KeyResult& result);
    // A pointer press anywhere in the window: the keyboard lets go.
    void pointerPressed();
    // A command of the menus is about to run: a tile the keyboard holds is
    // put back first, as Escape would.
    void callOffHold();

    // The keyboard between the game's windows (WindowFocus.cpp). Sees every
    // event before the key preview; true when it has consumed the event.
    bool keepKeyboard(QObject* watched, QEvent* event);
    // A window of the game has closed: once the event loop runs again, the
    // window that should have the keyboard asks for it.
    void queueKeyboardReturn();
    void returnKeyboard();
    // Tells the focused tile again, once for each activation or window
    // closed.
    void tellFocusOnce();
    // The keyboard came back with a key: the mark shows on the focused tile.
    void showMarkOnReturn();
    // The menu bar gives up a keyboard mode that shows no open menu.
    void letGoOfMenuBar();
    // Whether `window` is a dialog or window the game opened above this one.
    bool isOurSecondaryWindow(const QWidget* window) const;

    // The hint: where the first word of the puzzle goes.
    void giveHint();
    // File, Print... and Export...: the printed page of the puzzle.
    void print();
    void exportToFile();

    // Zoom (Zoom.cpp).
    void zoomIn();
    void zoomOut();
    void zoomToStartingSize();
    // Resizes the window so that its client area is `percent` of the
    // starting size; false, and nothing done, when it would not fit the
    // screen.
    bool zoomTo(int percent);
    // The window's size for a zoom step, if the step fits the screen.
    std::optional<QSize> zoomedSize(int percent) const;
    // Zoom In and Zoom Out are greyed at their ends.
    void enableZoomCommands();
    // The client area's size has changed: a new scale, and every control,
    // tile and font laid out again from its twips.
    void rescale();
    // Fits the fonts of the texts of fixed size to their controls.
    void fitTexts();

    // GameFlow::Play.
    void startSound(const std::filesystem::path& programFolder) override;
    void playCue(SoundCue cue) override;
    void cancelDrag() override;
    const Puzzle& startPlay(Puzzle puzzle) override;
    void lendPointer() override;
    void reclaimPointer() override;
    void announce(const QString& text) override;

    TwipsScale scale_;
    GameServices& services_;
    Board board_;
    PointerHand pointer_;
    KeyboardHand hand_;
    History history_;
    LetterPictures pictures_;

    // The parts, made in the order a screen reader meets their controls.
    ClientArea* area_ = nullptr;
    std::unique_ptr<StatusStrip> strip_;
    std::unique_ptr<WordList> words_;
    std::unique_ptr<ScreenReaderBridge> reader_;
    FocusMark* focusMark_ = nullptr;
    std::unique_ptr<GameFlow> flow_;
    std::array<QAction*, static_cast<std::size_t>(Command::Redo) + 1> commands_{};

    std::unique_ptr<SoundPlayer> soundPlayer_;
    std::unique_ptr<SoundCues> cues_;
    // Print...'s preview and Export's writers, beside the program: made at
    // the first of them (see PrintCommands.cpp).
    std::unique_ptr<ProgramModule> printModule_;

    // The last input of the player was a key rather than a pointer press.
    bool lastInputWasKey_ = false;
    bool keyboardReturnQueued_ = false;
    // Activations and windows closed, and the last of them after which the
    // focused tile was told.
    int keyboardReturns_ = 0;
    int toldReturn_ = -1;
    // The mark is to show when the window is next activated.
    bool markOnActivation_ = false;

};

} // namespace quorvane
