// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "BoardBackground.h"
#include "Clock.h"
#include "GameServices.h"
#include "KeyboardHand.h"
#include "LetterPictures.h"
#include "SoundCues.h"
#include "Twips.h"
#include "frmHelp.h"
#include "frmSplash.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;

namespace quorvane {

class BoardCells;
class FocusMark;
class WordTile;
class frmSolution;
class frmHelp;
class frmSplash;

// The main window: the board, the word list and the status strip, and the
// flow of a game (start-up, new puzzles, the clock, surrender, quit, close).
//
// Design note. The window is a view of the play model (`Board`): each
// handler turns an event into an operation of the model, plays the cues the
// operation returns and draws the tiles it changed. The window keeps only
// what belongs to one gesture of the pointer (`Dragging`, `DragTile`, the
// offsets and the grab) and the flow of a game (the puzzle number, the
// clock). Positions are twips throughout and become pixels only inside the
// widgets, at the window's scale: the window can be enlarged, and its client
// area is then drawn larger by a uniform factor, centred (Zoom.cpp).
class frmQRVmain final : public QMainWindow {
    Q_OBJECT

  public:
    frmQRVmain(GameModel& model, GameServices& services);
    ~frmQRVmain() override;

    // The start-up work, run while the splash is on screen: loads the
    // dictionary, builds the first puzzle, closes the splash and shows the
    // window. False when the dictionary could not be loaded: the "File
    // Error" box has been shown and the program must end at once.
    bool Form_Load(frmSplash* splash);

    // Builds and shows the puzzle of the current PuzzleNumber.
    void NewPuzzle();
    // Sets PuzzleNumber, then NewPuzzle, as a number chosen in the dialog does.
    void NewPuzzle(std::int32_t number);
    // Draws a random PuzzleNumber (1 to 2,000,000,000), then NewPuzzle.
    void NewRandomPuzzle();
    // Starts play on the puzzle the generator holds: a new board, its cells
    // and word list, the counts and the hidden solution window.
    void PlayGeneratedPuzzle();

    // The clock's tick: whole seconds since StartTime into lblTime.
    void Timer1_Timer();

    // Menu commands.
    void mnuNewRandom_Click();
    void mnuNewSelect_Click();
    void mnuSurrender_Click();
    void mnuFileQuit_Click();
    void mnuHelp_Click();
    void mnuCopyright_Click();
    // File, Print... and Export...: the printed page of the puzzle.
    void mnuPrint_Click();
    void mnuExport_Click();

    // Drag and drop: the pointer and keyboard handlers, in twips of the
    // client area (the tile's own for a press).
    void fraWord_MouseDown(int index, Qt::MouseButton button, QPoint inTile);
    void fraWord_DblClick(int index);
    void Form_MouseMove(QPoint at);
    void Form_MouseUp();
    // Returns true when the key is consumed (the space bar always is).
    bool Form_KeyPress(int key);
    // The keys of play by keyboard (arrows, Home, End, letters, Enter,
    // Escape, Delete); true when the key is one of them and consumed.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void TurnTile(int index);

    // The hint command.
    void mnuHint_Click();

    // Zoom: the window's size in steps of its starting size, as far as the
    // screen allows; Ctrl+0 goes back to the starting size.
    static constexpr std::array<int, 7> ZoomSteps{100, 125, 150, 175, 200, 250, 300};
    void zoomIn();
    void zoomOut();
    void zoomToStartingSize();
    // The scale at which the client area is drawn now.
    const TwipsScale& scale() const { return scale_; }

    // Board layout.
    void LayoutBoard();
    void LayoutWordList();
    void CreateWordShadows();
    void ResetWordTiles();
    void EnableTiles();
    void DisableTiles();

    // --- What the window shows, for its tests ---
    const Board& playBoard() const { return board_; }
    std::int32_t puzzleNumber() const { return PuzzleNumber; }
    bool dragging() const { return Dragging; }
    int dragTile() const { return DragTile; }
    QPoint dragOffset() const { return {DragOffsetX, DragOffsetY}; }
    const KeyboardHand& keyboard() const { return hand_; }
    FocusMark* focusMark() const { return focusMark_; }
    BoardCells* boardCells() const { return boardCells_; }

    // --- Controls ---
    std::array<CellShape, BoardCellCount> Shape3{};
    std::array<WordTile*, MaxPuzzleWords> fraWord{};
    std::array<QLabel*, MaxPuzzleWords> lblWordShadow{};
    QLabel* lblTime = nullptr;
    QLabel* lblNumberOfPuzzleWords = nullptr;
    QLabel* lblWordsPlaced = nullptr;
    QLabel* lblPuzzleNumber = nullptr;
    QLabel* lblFirstLine = nullptr;
    QLabel* lblSecondLine = nullptr;
    QLabel* lblSuccess = nullptr;
    QLabel* lblWithHint = nullptr;
    QIcon Image1;
    QTimer Timer1;
    QAction* mnuNewRandom = nullptr;
    QAction* mnuNewSelect = nullptr;
    QAction* mnuFileSurrender = nullptr;
    QAction* mnuFileQuit = nullptr;
    QAction* mnuHint = nullptr;
    QAction* mnuSurrender = nullptr;
    QAction* mnuCopyright = nullptr;
    QAction* mnuHelp = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuZoomOut = nullptr;
    QAction* mnuZoomReset = nullptr;

    frmSolution& solutionWindow() { return *solution_; }
    frmHelp* helpWindow() const { return help_; }
    BoardBackground* board() const { return background_; }
    SoundCues* cues() { return cues_.get(); }

    // The desktop's request, as the session ends, that the program commit
    // its data. A close that comes while it is handled is the desktop's and
    // asks nothing; once handled, a close is the player's again.
    void sessionCommitRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createMenus();
    void createZoomMenu();
    void createStatusStrip();
    void createTiles();
    // Fits the font of each text of fixed size to its control, and the
    // clock's to the form of its present text.
    void fitBoardTexts();
    void fitClockText();
    // Resets the generator from PuzzleNumber and generates.
    void generatePuzzle();
    void showPuzzleCounts();
    void showWordsPlaced();
    void startClock();
    void surrender();
    void solutionNewRandom();
    void solutionPuzzleNumber();
    void quitProgram();
    void closeSecondaryWindows();
    void PlaySoundCue(SoundCue cue);
    void playCues(const Cues& cues);
    // Draws tile t as the model has it: place, direction and colour.
    void renderTile(int t);
    void success();
    void endDrag();

    // Play by keyboard and the screen reader's view of the board.
    void setUpKeyboardAndReader();
    void keyboardNewPuzzle();
    // A pointer press anywhere in the window: the keyboard lets go.
    void pointerPressed();
    void applyKey(const KeyResult& result);
    // Draws the focus mark and tells a screen reader what has changed.
    void showKeyboardState();
    void tellScreenReader();
    void tellTiles();
    void tellTile(int t);
    // The client area's size has changed: a new scale, and every control,
    // tile and font laid out again from its twips.
    void rescale();
    // Resizes the window so that its client area is `percent` of the
    // starting size; false, and nothing done, when it would not fit the
    // screen.
    bool zoomTo(int percent);
    // The solution window at this window's scale, over the word list and
    // within the screen, then shown modally.
    void showSolution();

    // A modal window opened from this window takes the pointer: while it is
    // up, the board holds no pointer grab, and a drag that is still going on
    // when it closes takes the pointer back and goes on under it.
    class ModalScope {
      public:
        explicit ModalScope(frmQRVmain& window);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        frmQRVmain& window_;
    };
    // The game's questions and notices, each in a ModalScope.
    Answer ask(const QString& title, const QString& text);
    void inform(const QString& title, const QString& text);

    // --- State ---
    TwipsScale scale_;
    std::int32_t PuzzleNumber = 0;
    bool Dragging = false;
    int DragTile = 0;
    int DragOffsetX = 0;
    int DragOffsetY = 0;
    MonotonicTime StartTime;
    QString SavedCaption;
    KeyboardHand hand_;
    // What a screen reader was last told, so that only changes are worked
    // out again: each tile's state and whether the keyboard held it, the
    // play layers, the count and the focused tile (-1 for none).
    struct Told {
        std::vector<std::pair<Tile, bool>> tiles;
        CharGrid across;
        CharGrid down;
        QString wordsPlaced;
        int focus = -1;
    } told_;

    GameModel& model_;
    GameServices& services_;
    Board board_;
    LetterPictures pictures_;
    BoardBackground* background_ = nullptr;
    BoardCells* boardCells_ = nullptr;
    FocusMark* focusMark_ = nullptr;
    std::unique_ptr<SoundPlayer> soundPlayer_;
    std::unique_ptr<SoundCues> cues_;
    frmSolution* solution_ = nullptr;
    QPointer<frmHelp> help_;
    QPointer<frmSplash> splash_;
    bool closingByProgram_ = false;
    bool sessionEnding_ = false;
};

} // namespace quorvane
