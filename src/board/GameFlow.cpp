// SPDX-License-Identifier: GPL-3.0-or-later
// The flow of a game: start-up, new puzzles, the clock, surrender, quitting
// and the close question.
#include "frmQRVmain.h"

#include "NumberFormat.h"
#include "StartupDictionary.h"
#include "frmHelp.h"
#include "frmPuzzleNumber.h"
#include "frmSolution.h"
#include "frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

namespace quorvane {

namespace {

const QString DragLine = QStringLiteral("Drag and drop words with mouse");
const QString TurnLine = QStringLiteral("Right click  to change orientation");
const QString CreatingNotice = QStringLiteral(" ...CREATING PUZZLE...");

// Puzzle numbers drawn at start-up and by "New Random Puzzle".
constexpr double StartupNumbers = 2147483645.0;
constexpr double RandomNumbers = 2000000000.0;

} // namespace

bool frmQRVmain::Form_Load(frmSplash* splash)
{
    splash_ = splash;
    Dragging = false;
    LoadResult loaded;
    if (!loadDictionaryOrReport(services_.programFile, model_.dictionary, services_.boxes, loaded))
        return false;
    soundPlayer_ = services_.makeSoundPlayer(loaded.ProgramFolder);
    cues_ = std::make_unique<SoundCues>(*soundPlayer_);

    CreateWordShadows();
    if (services_.startNumber) {
        PuzzleNumber = *services_.startNumber;
    } else {
        services_.reseed(model_.random);
        PuzzleNumber = ScaleDraw(model_.random.Draw(), StartupNumbers) + 1;
    }
    generatePuzzle();
    PlayGeneratedPuzzle();
    if (splash_)
        Image1 = splash_->splashIcon();
    if (splash_)
        splash_->close();
    startClock();
    show();
    return true;
}

void frmQRVmain::generatePuzzle()
{
    model_.random.ResetFrom(PuzzleNumber);
    model_.generator.GeneratePuzzle();
}

void frmQRVmain::PlayGeneratedPuzzle()
{
    board_ = Board(Puzzle::fromGenerator(model_.generator, PuzzleNumber));
    LayoutBoard();
    solution_->FillSolutionWindow(board_.puzzle());
    LayoutWordList();
    showPuzzleCounts();
    keyboardNewPuzzle();
}

void frmQRVmain::showPuzzleCounts()
{
    lblNumberOfPuzzleWords->setText(QString::number(board_.tileCount()));
    showWordsPlaced();
    lblPuzzleNumber->setText(formatPuzzleNumber(PuzzleNumber, services_.locale));
}

void frmQRVmain::startClock()
{
    StartTime = services_.clock.now();
    Timer1.start();
}

void frmQRVmain::NewPuzzle(std::int32_t number)
{
    PuzzleNumber = number;
    NewPuzzle();
}

void frmQRVmain::NewRandomPuzzle()
{
    services_.reseed(model_.random);
    PuzzleNumber = ScaleDraw(model_.random.Draw(), RandomNumbers) + 1;
    NewPuzzle();
}

void frmQRVmain::NewPuzzle()
{
    SavedCaption = windowTitle();
    setWindowTitle(SavedCaption + CreatingNotice);
    lblFirstLine->setText(QStringLiteral("...CREATING PUZZLE..."));
    for (QLabel* label : {lblSecondLine, lblNumberOfPuzzleWords, lblWordsPlaced, lblPuzzleNumber, lblTime})
        label->clear();
    PlaySoundCue(SoundCue::PickBackUp);
    EnableTiles();
    Dragging = false;
    if (QWidget::mouseGrabber() == background_)
        background_->releaseMouse();
    background_->repaint(); // the board and strip shapes, before the generation
    lblSuccess->hide();
    lblWithHint->hide();
    ResetWordTiles();
    generatePuzzle();
    PlayGeneratedPuzzle();
    lblFirstLine->setText(DragLine);
    lblSecondLine->setText(TurnLine);
    PlaySoundCue(SoundCue::DoubleClick);
    setWindowTitle(SavedCaption);
    startClock();
}

void frmQRVmain::Timer1_Timer()
{
    const qint64 s = wholeSecondsBetween(StartTime, services_.clock.now());
    const qint64 hours = s / 3600;
    const qint64 minutes = (s / 60) % 60;
    const qint64 seconds = s % 60;
    // "#:" writes no digit for zero hours; "00:" and "00" always two digits.
    const QString hourPart = hours == 0 ? QString() : QString::number(hours);
    const QString shown = QStringLiteral("%1:%2:%3")
                              .arg(hourPart)
                              .arg(minutes, 2, 10, QLatin1Char('0'))
                              .arg(seconds, 2, 10, QLatin1Char('0'));
    const bool newForm = shown.size() != lblTime->text().size();
    lblTime->setText(shown);
    if (newForm)
        fitClockText();
}

void frmQRVmain::mnuNewRandom_Click()
{
    if (ask(QStringLiteral("Verify"), QStringLiteral("are you sure you want to create a new puzzle now?")) ==
        Answer::Yes)
        NewRandomPuzzle();
}

void frmQRVmain::mnuNewSelect_Click()
{
    const ModalScope modal(*this);
    const auto number = frmPuzzleNumber::ask(this, services_.boxes, services_.locale);
    if (!number)
        return;
    PuzzleNumber = *number;
    solution_->closeWindow();
    NewPuzzle();
}

void frmQRVmain::mnuSurrender_Click()
{
    if (ask(QStringLiteral("Verify!"), QStringLiteral("are you sure you want to give up?")) == Answer::Yes)
        surrender();
}

void frmQRVmain::surrender()
{
    Timer1.stop();
    const ModalScope modal(*this);
    showSolution();
}

void frmQRVmain::mnuFileQuit_Click()
{
    if (ask(QStringLiteral("Verify!"), QStringLiteral("are you sure you want to quit?")) == Answer::Yes)
        quitProgram();
}

void frmQRVmain::solutionNewRandom()
{
    solution_->closeWindow();
    NewRandomPuzzle();
}

void frmQRVmain::solutionPuzzleNumber()
{
    const auto number = frmPuzzleNumber::ask(solution_, services_.boxes, services_.locale);
    if (!number)
        return; // back to the solution window, still blinking
    PuzzleNumber = *number;
    solution_->closeWindow();
    NewPuzzle();
}

void frmQRVmain::closeSecondaryWindows()
{
    solution_->closeWindow();
    if (help_)
        help_->close();
    if (splash_)
        splash_->close();
}

void frmQRVmain::quitProgram()
{
    // Closed by the program: the close question is not asked.
    closingByProgram_ = true;
    closeSecondaryWindows();
    Timer1.stop();
    close();
    QCoreApplication::quit();
}

void frmQRVmain::sessionCommitRequested()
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

void frmQRVmain::closeEvent(QCloseEvent* event)
{
    const bool fromCloseBox = event->spontaneous() && !closingByProgram_ && !sessionEnding_;
    if (fromCloseBox && ask(QStringLiteral("Verify!"),
                            QStringLiteral("are you sure you want to close Quorvane?")) != Answer::Yes) {
        event->ignore();
        return;
    }
    closeSecondaryWindows();
    Timer1.stop();
    if (QWidget::mouseGrabber() == background_)
        background_->releaseMouse(); // a drag that the close cut short
    event->accept();
}

void frmQRVmain::mnuHelp_Click()
{
    if (!help_)
        help_ = new frmHelp(this);
    help_->showHelp();
}

void frmQRVmain::mnuCopyright_Click()
{
    if (!help_)
        help_ = new frmHelp(this);
    help_->showCopyright();
}

} // namespace quorvane
