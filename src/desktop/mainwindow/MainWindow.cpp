// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "ClientArea.h"
#include "FocusMark.h"
#include "MainWindowAccessibility.h"
#include "Pictures.h"
#include "ProgramModule.h"
#include "ScreenReaderBridge.h"
#include "StatusStrip.h"
#include "WordList.h"
#include "WordTile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include <functional>
#include <utility>

namespace quorvane {

namespace {

// A command chosen with the menu bar's keys (an access key such as Alt+S, or
// Alt, a letter and Enter) runs while the bar still shows its title
// highlighted and, after Alt, still holds the keyboard; the bar lets go
// only when the command returns. A command that asks a question or opens
// the solution window would keep the title lit all that time, so the bar
// is told to let go of its title before the command runs. (A click leaves
// nothing lit: the pointer leaves the title for the box.)
void leaveMenuBar(QMenuBar& bar)
{
    bar.setActiveAction(nullptr);
}

} // namespace

MainWindow::MainWindow(GameServices& services) : services_(services)
{
    // Before any widget exists: Qt keeps the first accessible object it
    // makes for a widget.
    installMainWindowAccessibility();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setAccessibleDescription(QStringLiteral("Press Ctrl+? for the keys"));
    setWindowIcon(programIcon());
    area_ = new ClientArea(scale_, this);
    setCentralWidget(area_);
    area_->setMouseTracking(true);
    area_->installEventFilter(this);
    qApp->installEventFilter(this);
    createMenus();
    createZoomMenu();
    createEditMenu();
    strip_ = std::make_unique<StatusStrip>(area_, scale_);
    words_ = std::make_unique<WordList>(area_, pictures_, scale_);
    connect(words_.get(), &WordList::tilePressed, this, &MainWindow::pressTile);
    connect(words_.get(), &WordList::tileDoubleClicked, this, &MainWindow::doubleClickTile);
    fitTexts();
    reader_ = std::make_unique<ScreenReaderBridge>(area_, scale_, *words_, *strip_);
    focusMark_ = new FocusMark(this);
    // The starting size is also the least: the layout keeps the client area
    // at least that large, and a larger one draws everything larger.
    resize(sizeHint());
    move(twipsToPixels(90), twipsToPixels(630));
    GameFlow::Play& play = *this;
    flow_ = std::make_unique<GameFlow>(*this, play, services_, *area_, *words_, *strip_, scale_);
    enableZoomCommands();
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    // Every command leaves the menu bar first (see leaveMenuBar), and puts
    // back a tile the keyboard holds.
    const auto leavingMenuBar = [this](std::function<void()> run) {
        return [this, run] {
            leaveMenuBar(*menuBar());
            callOffHold();
            run();
        };
    };
    const auto add = [this](Command which, QAction* action) {
        commands_[static_cast<std::size_t>(which)] = action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(Command::NewRandomPuzzle, file->addAction(QStringLiteral("New &Random Puzzle"), this,
                                                  leavingMenuBar([this] { flow_->askNewRandomPuzzle(); })));
    add(Command::ChoosePuzzleNumber,
        file->addAction(QStringLiteral("&New Puzzle (select puzzle number)"), this,
                        leavingMenuBar([this] { flow_->choosePuzzleNumber(); })));
    add(Command::FileSurrender, file->addAction(QStringLiteral("&Surrender"), this,
                                                leavingMenuBar([this] { flow_->askSurrender(); })));
    add(Command::Quit,
        file->addAction(QStringLiteral("&Quit"), this, leavingMenuBar([this] { flow_->askQuit(); })));
    file->addSeparator();
    add(Command::Print, file->addAction(QStringLiteral("&Print..."), QKeySequence::Print, this,
                                        leavingMenuBar([this] { print(); })));
    add(Command::Export,
        file->addAction(QStringLiteral("&Export..."), this, leavingMenuBar([this] { exportToFile(); })));
    QMenuBar* bar = menuBar();
    add(Command::Hint, bar->addAction(QStringLiteral("Hin&t"), this, leavingMenuBar([this] { giveHint(); })));
    add(Command::Surrender, bar->addAction(QStringLiteral("&Surrender"), this,
                                           leavingMenuBar([this] { flow_->askSurrender(); })));
    add(Command::Copyright, bar->addAction(QStringLiteral("&Copyright"), this,
                                           leavingMenuBar([this] { flow_->showCopyright(); })));
    add(Command::Help,
        bar->addAction(QStringLiteral("&Help"), this, leavingMenuBar([this] { flow_->showHelp(); })));
    // The desktop's shortcuts; letters stay free for finding tiles.
    command(Command::NewRandomPuzzle)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    command(Command::Quit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    command(Command::Help)->setShortcut(QKeySequence(Qt::Key_F1));
}

void MainWindow::createEditMenu()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    // Like every command, they leave the menu bar first (see leaveMenuBar).
    QAction* undoing = edit->addAction(QStringLiteral("&Undo"), this, [this] {
        leaveMenuBar(*menuBar());
        undo();
    });
    undoing->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redoing = edit->addAction(QStringLiteral("&Redo"), this, [this] {
        leaveMenuBar(*menuBar());
        redo();
    });
    redoing->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    undoing->setEnabled(false);
    redoing->setEnabled(false);
    commands_[static_cast<std::size_t>(Command::Undo)] = undoing;
    commands_[static_cast<std::size_t>(Command::Redo)] = redoing;
}

bool MainWindow::startUp(SplashWindow* splash)
{
    return flow_->startUp(splash);
}

void MainWindow::prepareStart()
{
    flow_->prepareStart();
}

void MainWindow::newPuzzle(std::int32_t number)
{
    flow_->newPuzzle(number);
}

void MainWindow::playPuzzle(Puzzle puzzle)
{
    flow_->playPuzzle(std::move(puzzle));
}

const Puzzle& MainWindow::startPlay(Puzzle puzzle)
{
    words_->reset();
    board_ = Board(std::move(puzzle));
    area_->showCells(board_.puzzle());
    words_->layOut(board_);
    strip_->showWordCount(board_.tileCount());
    pointer_ = PointerHand();
    hand_.reset();
    history_.clear();
    reader_->newPuzzle(board_);
    showPlay();
    return board_.puzzle();
}

void MainWindow::showPlay()
{
    const TileInHand inHand = tileInHand();
    words_->show(board_, inHand);
    strip_->showWordsPlaced(board_.wordsPlaced());
    showKeyboardFocus();
    reader_->tell(board_, hand_, inHand);
    command(Command::Undo)->setEnabled(history_.canUndo(board_));
    command(Command::Redo)->setEnabled(history_.canRedo(board_));
}

TileInHand MainWindow::tileInHand() const
{
    if (pointer_.dragging())
        return {pointer_.tile(), pointer_.shown(board_, pointer_.tile())};
    if (const auto held = hand_.held())
        return {*held, hand_.shown(board_, *held)};
    return {};
}

void MainWindow::callOffGesture()
{
    if (pointer_.callOff(board_) >= 0)
        endDrag();
    hand_.callOff(board_);
}

void MainWindow::undo()
{
    if (!history_.canUndo(board_))
        return;
    callOffGesture();
    showTaken(history_.undo(board_));
}

void MainWindow::redo()
{
    if (!history_.canRedo(board_))
        return;
    callOffGesture();
    // A redo plays no cue, as an undo does not.
    showTaken(history_.redo(board_));
}

void MainWindow::showTaken(const UndoResult& taken)
{
    if (taken.done)
        reader_->announce(QString::fromStdString(taken.spoken));
    showPlay();
    // Putting a tile back on its cell can complete the puzzle.
    if (board_.phase() == Phase::Solved)
        flow_->success(board_.hintTaken());
}

void MainWindow::showKeyboardFocus()
{
    const bool shown = hand_.markShown() && board_.tileCount() > 0;
    const int focus = shown ? hand_.focus() : -1;
    words_->showKeyFocus(focus);
    focusMark_->mark(shown ? words_->tile(focus) : nullptr, hand_.held().has_value());
}

void MainWindow::giveHint()
{
    if (flow_->ask(QStringLiteral("Verify"), QStringLiteral("Need a hint?")) != Answer::Yes)
        return;
    const Hint hint = *history_.apply(board_, Move::hint()).hint;
    const QString line = StatusStrip::hintLine(hint.word, hint.across);
    strip_->showHint(line);
    flow_->inform(QStringLiteral("Here is the hint:"), QStringLiteral("Top left ") + line);
}

void MainWindow::startSound(const std::filesystem::path& programFolder)
{
    soundPlayer_ = services_.makeSoundPlayer(programFolder);
    cues_ = std::make_unique<SoundCues>(*soundPlayer_);
}

void MainWindow::playCue(SoundCue cue)
{
    if (cues_)
        cues_->PlaySoundCue(cue);
}

void MainWindow::playCues(const Cues& cues)
{
    for (const SoundCue cue : cues)
        playCue(cue);
}

void MainWindow::lendPointer()
{
    if (QWidget::mouseGrabber() == area_)
        area_->releaseMouse();
}

void MainWindow::reclaimPointer()
{
    if (pointer_.dragging() && board_.phase() == Phase::Playing && isVisible())
        area_->grabMouse();
}

void MainWindow::announce(const QString& text)
{
    // Said at once, before whatever window comes next is read.
    reader_->announce(text);
    showPlay();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!flow_->windowClosing(event->spontaneous())) {
        event->ignore();
        return;
    }
    if (QWidget::mouseGrabber() == area_)
        area_->releaseMouse(); // a drag that the close cut short
    event->accept();
}

} // namespace quorvane
