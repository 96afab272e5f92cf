// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameServices.h"
#include "MessageBoxes.h"
#include "SoundCue.h"
#include "Twips.h"
#include "WordTable.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class QMainWindow;

namespace quorvane {

struct Puzzle;
class PuzzleMaker;

class ClientArea;
class StatusStrip;
class WordList;
class HelpWindow;
class SolutionWindow;
class SplashWindow;

// The flow of a game: start-up, new puzzles (at random, by number, or from
// the solution window's buttons), the clock, the game's questions and
// notices, surrender, success, help, quitting and the close box.
//
// Design note. The flow keeps what outlasts one puzzle: the dictionary and
// the puzzle maker, the clock and the secondary windows. A new puzzle is
// made from its number by the maker, as one value that carries the number,
// and handed to the main window whole; the flow reads the number shown from
// the puzzle in play, so there is no second record of it. It writes the
// status strip and readies the word list itself, and asks the main window
// for the play on the board (`Play`): a new board for a puzzle, the end of a
// drag, the pointer lent to a modal window, the cues. Every question and
// notice, and every modal window it opens, takes the pointer from a drag
// for as long as it is up (`ModalScope`).
class GameFlow final : public QObject {
    Q_OBJECT

  public:
    // What the flow asks of the play on the board, which the main window
    // runs.
    class Play {
      public:
        // Makes the player of the cues once the program's folder is known.
        virtual void startSound(const std::filesystem::path& programFolder) = 0;
        virtual void playCue(SoundCue cue) = 0;
        // Ends a drag of the pointer without a drop, and lets the pointer go.
        virtual void cancelDrag() = 0;
        // Starts play on `puzzle`: a new board, its cells and word list and
        // the keyboard's hand, all drawn afresh. Returns the puzzle in play,
        // which lasts until the next one.
        virtual const Puzzle& startPlay(Puzzle puzzle) = 0;
        // A modal window takes the pointer from a drag while it is up, and
        // a drag still on when it closes takes the pointer back.
        virtual void lendPointer() = 0;
        virtual void reclaimPointer() = 0;
        // Has a screen reader say `text` at once.
        virtual void announce(const QString& text) = 0;

      protected:
        ~Play() = default;
    };

    // The flow of the game in `window`, at the window's scale `scale`.
    GameFlow(QMainWindow& window, Play& play, GameServices& services, ClientArea& area, WordList& words,
             StatusStrip& strip, const TwipsScale& scale);
    ~GameFlow() override;

    // The start-up work, run while the splash is on screen: loads the
    // dictionary, builds the first puzzle, closes the splash and shows the
    // window. False when the dictionary could not be loaded: the "File
    // Error" box has been shown and the program must end at once.
    bool startUp(SplashWindow* splash);
    // The part of startUp() before anything is shown, which the program runs
    // while the splash waits for its timer: loads the dictionary and, if it
    // loaded, builds the first puzzle into the hidden window. Reports
    // nothing; startUp() shows the box. Runs once; startUp() runs it if it
    // has not run.
    void prepareStart();

    // Builds and shows puzzle `number`, as a number chosen in the dialog does.
    void newPuzzle(std::int32_t number);
    // Starts play on `puzzle`, under its own number, as a new puzzle does
    // once it is made: the board, the strip's number and the solution window.
    void playPuzzle(Puzzle puzzle);

    // The menu commands, each asking its question first.
    void askNewRandomPuzzle();
    void choosePuzzleNumber();
    void askSurrender();
    void askQuit();
    void showHelp();
    void showCopyright();
    void showKeys();

    // The last word placed: the clock stops, the banner shows ("(with
    // hint)" too when the hint was taken), the tiles take no more presses and
    // the solution window opens.
    void success(bool withHint);

    // The game's questions and notices, each in a ModalScope.
    Answer ask(const QString& title, const QString& text);
    void inform(const QString& title, const QString& text);

    // The window is about to close; `spontaneous` when the window system
    // asks. The close box asks first, unless the program or the desktop's
    // logout closes the window. True when the window closes: the secondary
    // windows are closed and the clock stopped.
    bool windowClosing(bool spontaneous);
    // The desktop's request, as the session ends, that the program commit
    // its data. A close that comes while it is handled is the desktop's and
    // asks nothing; once handled, a close is the player's again.
    void sessionCommitRequested();

    // The clock's tick: whole seconds since the puzzle began, in the strip.
    void showElapsedTime();

    // --- Queries ---
    // The number of the puzzle in play; 0 before the first.
    std::int32_t puzzleNumber() const;
    bool clockRunning() const { return clock_.isActive(); }
    // Milliseconds between the clock's ticks.
    int clockInterval() const { return clock_.interval(); }
    // The solution window, made at the first call.
    SolutionWindow& solutionWindow();
    HelpWindow* helpWindow() const;

  private:
    // A modal window opened by the flow takes the pointer from a drag.
    class ModalScope {
      public:
        explicit ModalScope(GameFlow& flow);
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;

      private:
        GameFlow& flow_;
    };

    // Draws a random number (1 to 2,000,000,000), then newPuzzle.
    void newRandomPuzzle();
    void startClock();
    void surrender();
    void solutionNewRandom();
    void solutionPuzzleNumber();
    void quitProgram();
    void closeSecondaryWindows();
    // Closes the solution window if it was ever made.
    void closeSolutionWindow();
    // The solution window at the main window's scale, over the word list
    // and within the screen, then shown modally.
    void showSolution();

    QMainWindow& window_;
    Play& play_;
    GameServices& services_;
    ClientArea& area_;
    WordList& words_;
    StatusStrip& strip_;
    const TwipsScale& scale_;

    // Whether prepareStart() has run, and whether the dictionary loaded.
    std::optional<bool> dictionaryLoaded_;
    Dictionary dictionary_;
    // Made once the dictionary is loaded; it reads the dictionary.
    std::unique_ptr<PuzzleMaker> maker_;
    // Draws the numbers of random puzzles, reseeded before each draw; the
    // maker's own random generator is reset from each number.
    RandomGenerator numberDraws_;
    QTimer clock_;
    MonotonicTime startTime_;
    QString savedCaption_;
    SolutionWindow* solution_ = nullptr; // made when first needed
    // The puzzle being played, as startPlay() returned it: it lasts until
    // the next puzzle.
    const Puzzle* playedPuzzle_ = nullptr;
    QPointer<HelpWindow> help_;
    QPointer<SplashWindow> splash_;
    bool closingByProgram_ = false;
    bool sessionEnding_ = false;
};

} // namespace quorvane
