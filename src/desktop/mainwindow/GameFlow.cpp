// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFlow.h"

#include "ClientArea.h"
#include "Descriptions.h"
#include "HelpWindow.h"
#include "PuzzleMaker.h"
#include "PuzzleNumberDialog.h"
#include "SolutionWindow.h"
#include "SplashWindow.h"
#include "StartupDictionary.h"
#include "StatusStrip.h"
#include "WindowPlacement.h"
#include "WordList.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quorvane {

namespace {

const QString CreatingNotice = QStringLiteral(" ...CREATING PUZZLE...");

// Puzzle numbers drawn at start-up and by "New Random Puzzle".
constexpr double StartupNumbers = 2147483645.0;
constexpr double RandomNumbers = 2000000000.0;

// The solution window's client area at the starting size, twips, and where
// it lies from the main window's corner: over the word list, as the two
// windows' starting places put it (5,100 by 5,970 at 6,420, 1,050 on the
// screen, the main window at 90, 630).
constexpr QSize SolutionTwips{5100, 5970};
constexpr QPoint SolutionFromMainWindow{6420 - 90, 1050 - 630};

} // namespace

GameFlow::GameFlow(QMainWindow& window, Play& play, GameServices& services, ClientArea& area,
                   WordList& words, StatusStrip& strip, const TwipsScale& scale)
    : window_(window), play_(play), services_(services), area_(area), words_(words), strip_(strip),
      scale_(scale)
{
    clock_.setInterval(125);
    connect(&clock_, &QTimer::timeout, this, &GameFlow::showElapsedTime);
    // Logging out closes the window without a question.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &GameFlow::sessionCommitRequested);
}

GameFlow::~GameFlow() = default;

std::int32_t GameFlow::puzzleNumber() const
{
    return playedPuzzle_ ? playedPuzzle_->number : 0;
}

SolutionWindow& GameFlow::solutionWindow()
{
    // Made when first needed: its 289 cells and their fonts and colours are
    // not needed before the player gives up or wins, and the start-up is
    // lighter without them.
    if (!solution_) {
        solution_ = new SolutionWindow(&window_, services_.locale);
        connect(solution_, &SolutionWindow::newRandomPuzzleChosen, this, &GameFlow::solutionNewRandom);
        connect(solution_, &SolutionWindow::puzzleNumberChosen, this, &GameFlow::solutionPuzzleNumber);
        connect(solution_, &SolutionWindow::quitChosen, this, &GameFlow::quitProgram);
        if (playedPuzzle_)
            solution_->setPuzzle(*playedPuzzle_);
    }
    return *solution_;
}

void GameFlow::closeSolutionWindow()
{
    if (solution_)
        solution_->closeWindow();
}

void GameFlow::prepareStart()
{
    if (dictionaryLoaded_)
        return;
    LoadResult loaded;
    dictionaryLoaded_ = loadStartupDictionary(services_.programFile, dictionary_, loaded);
    if (!*dictionaryLoaded_)
        return;
    maker_ = std::make_unique<PuzzleMaker>(dictionary_);
    play_.startSound(loaded.ProgramFolder);

    words_.makeRemainingShadows();
    std::int32_t number = 0;
    if (services_.startNumber) {
        number = *services_.startNumber;
    } else {
        services_.reseed(numberDraws_);
        number = scaleDraw(numberDraws_.draw(), StartupNumbers) + 1;
    }
    playPuzzle(maker_->make(number));
}

bool GameFlow::startUp(SplashWindow* splash)
{
    splash_ = splash;
    prepareStart();
    if (!*dictionaryLoaded_) {
        reportFileError(services_.boxes);
        return false;
    }
    if (splash_) {
        area_.setStripPicture(splash_->splashIcon());
        splash_->close();
    }
    startClock();
#ifdef __GLIBC__
    // The start-up's scratch (the dictionary's files, the generator's
    // search) has been freed; hand those pages back before the first paint
    // adds its own, so that they do not stay in the program's peak memory.
    malloc_trim(0);
#endif
    window_.show();
    return true;
}

void GameFlow::playPuzzle(Puzzle puzzle)
{
    playedPuzzle_ = &play_.startPlay(std::move(puzzle));
    if (solution_)
        solution_->setPuzzle(*playedPuzzle_);
    strip_.showPuzzleNumber(playedPuzzle_->number, services_.locale);
}

void GameFlow::startClock()
{
    startTime_ = services_.clock.now();
    clock_.start();
}

void GameFlow::newRandomPuzzle()
{
    services_.reseed(numberDraws_);
    newPuzzle(scaleDraw(numberDraws_.draw(), RandomNumbers) + 1);
}

void GameFlow::newPuzzle(std::int32_t number)
{
    savedCaption_ = window_.windowTitle();
    window_.setWindowTitle(savedCaption_ + CreatingNotice);
    strip_.showCreating();
    play_.playCue(SoundCue::PickBackUp);
    words_.takePresses(true);
    play_.cancelDrag();
    area_.repaint(); // the board and strip shapes, before the generation
    strip_.hideSuccess();
    playPuzzle(maker_->make(number));
    strip_.showInstructions();
    play_.playCue(SoundCue::DoubleClick);
    window_.setWindowTitle(savedCaption_);
    startClock();
}

void GameFlow::showElapsedTime()
{
    const qint64 s = wholeSecondsBetween(startTime_, services_.clock.now());
    const qint64 hours = s / 3600;
    const qint64 minutes = (s / 60) % 60;
    const qint64 seconds = s % 60;
    // "#:" writes no digit for zero hours; "00:" and "00" always two digits.
    const QString hourPart = hours == 0 ? QString() : QString::number(hours);
    strip_.showTime(QStringLiteral("%1:%2:%3")
                        .arg(hourPart)
                        .arg(minutes, 2, 10, QLatin1Char('0'))
                        .arg(seconds, 2, 10, QLatin1Char('0')));
}

void GameFlow::askNewRandomPuzzle()
{
    if (ask(QStringLiteral("Verify"), QStringLiteral("are you sure you want to create a new puzzle now?")) ==
        Answer::Yes)
        newRandomPuzzle();
}

void GameFlow::choosePuzzleNumber()
{
    const ModalScope modal(*this);
    const auto number = PuzzleNumberDialog::ask(&window_, services_.boxes, services_.locale);
    if (!number)
        return;
    closeSolutionWindow();
    newPuzzle(*number);
}

void GameFlow::askSurrender()
{
    if (ask(QStringLiteral("Verify!"), QStringLiteral("are you sure you want to give up?")) == Answer::Yes)
        surrender();
}

void GameFlow::surrender()
{
    clock_.stop();
    play_.announce(QString::fromStdString(endNews(false, false)));
    const ModalScope modal(*this);
    showSolution();
}

void GameFlow::success(bool withHint)
{
    clock_.stop();
    strip_.showSuccess(withHint);
    // The board stays frozen (the model refuses play, the tiles take no
    // presses) until a new puzzle, whether the last word came by pointer or
    // by key.
    words_.takePresses(false);
    const ModalScope modal(*this);
    showSolution();
}

void GameFlow::askQuit()
{
    if (ask(QStringLiteral("Verify!"), QStringLiteral("are you sure you want to quit?")) == Answer::Yes)
        quitProgram();
}

void GameFlow::solutionNewRandom()
{
    closeSolutionWindow();
    newRandomPuzzle();
}

void GameFlow::solutionPuzzleNumber()
{
    const auto number = PuzzleNumberDialog::ask(solution_, services_.boxes, services_.locale);
    if (!number)
        return; // back to the solution window, still blinking
    closeSolutionWindow();
    newPuzzle(*number);
}

void GameFlow::closeSecondaryWindows()
{
    closeSolutionWindow();
    if (help_)
        help_->close();
    if (splash_)
        splash_->close();
}

void GameFlow::quitProgram()
{
    // Closed by the program: the close question is not asked.
    closingByProgram_ = true;
    closeSecondaryWindows();
    clock_.stop();
    window_.close();
    QCoreApplication::quit();
}

void GameFlow::sessionCommitRequested()
{
    // The game has nothing to commit. The session may yet be cancelled (the
    // player, or another program, can stop the logout), and then the game
    // goes on: so the mark lasts only until the request has been handled,
    // when the event loop runs again. If the session does end, the desktop
    // tells the program to quit, and the windows the quit closes are closed
    // by the program: they ask nothing either.
    sessionEnding_ = true;
    QTimer::singleShot(0, this, [this] { sessionEnding_ = false; });
}

bool GameFlow::windowClosing(bool spontaneous)
{
    const bool fromCloseBox = spontaneous && !closingByProgram_ && !sessionEnding_;
    if (fromCloseBox && ask(QStringLiteral("Verify!"),
                            QStringLiteral("are you sure you want to close Quorvane?")) != Answer::Yes)
        return false;
    closeSecondaryWindows();
    clock_.stop();
    return true;
}

void GameFlow::showHelp()
{
    if (!help_)
        help_ = new HelpWindow(&window_);
    help_->setScale(scale_.factor);
    help_->showHelp();
}

HelpWindow* GameFlow::helpWindow() const
{
    return help_;
}

void GameFlow::showCopyright()
{
    if (!help_)
        help_ = new HelpWindow(&window_);
    help_->setScale(scale_.factor);
    help_->showCopyright();
}

void GameFlow::showKeys()
{
    if (!help_)
        help_ = new HelpWindow(&window_);
    help_->showKeys();
}

GameFlow::ModalScope::ModalScope(GameFlow& flow) : flow_(flow)
{
    flow_.play_.lendPointer();
}

GameFlow::ModalScope::~ModalScope()
{
    flow_.play_.reclaimPointer();
}

Answer GameFlow::ask(const QString& title, const QString& text)
{
    const ModalScope modal(*this);
    return services_.boxes.ask(&window_, title, text);
}

void GameFlow::inform(const QString& title, const QString& text)
{
    const ModalScope modal(*this);
    services_.boxes.inform(&window_, title, text, BoxIcon::None);
}

void GameFlow::showSolution()
{
    // The solution window takes the main window's scale, less if the screen
    // is too small for it, and keeps its place over the word list.
    const QSize frame = window_.frameGeometry().size() - window_.size();
    const QRect available = window_.screen() ? window_.screen()->availableGeometry() : QRect();
    double factor = scale_.factor;
    if (!available.isEmpty()) {
        const TwipsScale starting;
        factor = std::min({factor,
                           (available.width() - frame.width()) /
                               static_cast<double>(starting.length(SolutionTwips.width())),
                           (available.height() - frame.height()) /
                               static_cast<double>(starting.length(SolutionTwips.height()))});
    }
    SolutionWindow& solution = solutionWindow();
    solution.setScale(std::max(1.0, factor));
    QPoint corner = window_.pos() + scale_.point(SolutionFromMainWindow.x(), SolutionFromMainWindow.y());
    if (!available.isEmpty())
        corner = withinScreen(available, corner, solution.size() + frame);
    solution.move(corner);
    solution.showModally();
}

} // namespace quorvane
