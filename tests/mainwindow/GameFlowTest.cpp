// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "NumberFormat.h"
#include "Pictures.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <filesystem>
#include <fstream>

namespace quorvane::testing {
namespace {

namespace fs = std::filesystem;
using namespace Qt::Literals::StringLiterals;

using Calls = std::vector<std::string>;

// Plays whole games through the main window and checks what the player gets from start-up, the
// elapsed clock, new puzzles, surrender, quitting and closing. A test queues its answers in
// `boxes` before it triggers a command, then reads the recorded boxes, the strip texts and the
// sound calls. Time comes from a clock the test advances by hand, so the elapsed times can be
// compared exactly. A command that opens the solution window needs its `whenModal` handler set
// before the trigger, because the handler presses the button that ends the modal window.
class GameFlow : public WindowFixture {
protected:
    // The close box of the window manager: a close request from the window
    // system, not from the program.
    void pressCloseBox()
    {
        // A widget has no window handle until its native window is created, which showing it
        // ensures. A test that calls this on a closed window therefore opens it again first.
        window->show();
        // Synchronous delivery handles the close before the call returns, so the caller can check
        // the window's visibility on the next line.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
    }

    // A program folder `name` whose dictionary file `damaged` is damaged and
    // whose other files are whole.
    static fs::path damagedProgramFolder(const char* name, const std::string& damaged)
    {
        // The folder name is fixed, so each test passes a name of its own and removes the folder
        // at the end. What an interrupted run left behind is overwritten.
        const fs::path folder = fs::temp_directory_path() / name;
        fs::create_directories(folder);
        for (const char* file : {"1.qrv", "2.qrv", "3.qrv"}) {
            if (file != damaged)
                fs::copy_file(RunningProgramFile().parent_path() / file, folder / file,
                              fs::copy_options::overwrite_existing);
        }
        // Opening the stream truncates a file left from an earlier run, and the temporary stream
        // closes at the end of this statement, so the two bytes are on disk before the path is
        // returned.
        std::ofstream(folder / damaged, std::ios::binary) << std::string("\x1F\xE0", 2);
        return folder;
    }

    // Everything a "No" must leave alone.
    struct Snapshot {
        std::int32_t number;
        CharGrid grid;
        bool clockRunning;
        QString firstLine;
        // A count is enough to notice a sound: each start or stop adds a call, and nothing clears
        // the list between the snapshot and the comparison.
        std::size_t cues;
    };
    Snapshot snapshot() const
    {
        // The values must follow the order of the members of `Snapshot`, since this is aggregate
        // initialisation.
        return {window->puzzleNumber(), window->playBoard().puzzle().solution, window->gameFlow().clockRunning(),
                stripText(Text::FirstLine), sounds->calls.size()};
    }
    // Compares the window as it is now with the snapshot. Visibility is not in the snapshot: the
    // window must simply still be open.
    void expectUnchanged(const Snapshot& before) const
    {
        EXPECT_EQ(window->puzzleNumber(), before.number);
        EXPECT_EQ(window->playBoard().puzzle().solution, before.grid);
        EXPECT_EQ(window->gameFlow().clockRunning(), before.clockRunning);
        EXPECT_EQ(stripText(Text::FirstLine), before.firstLine);
        EXPECT_EQ(sounds->calls.size(), before.cues);
        EXPECT_TRUE(window->isVisible());
    }
};

TEST_F(GameFlow, StartUpShowsTheFirstPuzzleSilently)
{
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorvane"));
    EXPECT_GE(window->puzzleNumber(), 1);
    // The upper bound is two below the largest 32-bit signed integer, 2147483647. The New Random
    // Puzzle command has a lower one, checked in its own test.
    EXPECT_LE(window->puzzleNumber(), 2147483645);
    EXPECT_EQ(stripText(Text::WordCount), QString::number(window->playBoard().puzzle().wordCount()));
    EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("0"));
    EXPECT_EQ(stripText(Text::PuzzleNumber),
              formatPuzzleNumber(window->puzzleNumber(), QLocale(QLocale::English)));
    EXPECT_EQ(stripText(Text::FirstLine), QStringLiteral("Drag and drop words with mouse"));
    EXPECT_EQ(stripText(Text::SecondLine), QStringLiteral("Right click  to change orientation"));
    EXPECT_TRUE(stripText(Text::ElapsedTime).isEmpty());
    // `isVisibleTo` asks whether the label itself is hidden, whatever the state of the window
    // around it.
    EXPECT_FALSE(stripLabel(Text::Success)->isVisibleTo(window.get()));
    EXPECT_FALSE(stripLabel(Text::WithHint)->isVisibleTo(window.get()));
    EXPECT_TRUE(window->gameFlow().clockRunning());
    // A tick every 125 ms is eight a second, so a new second appears at most about an eighth of a
    // second late while ticks arrive on time.
    EXPECT_EQ(window->gameFlow().clockInterval(), 125);
    EXPECT_FALSE(window->solutionWindow().isVisible());
    // The next line dereferences the pointer, so a null one has to end the test here.
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->calls.empty());
    EXPECT_TRUE(boxes.shown.empty());

    // The strip stays empty until the first update; calling it directly avoids waiting for a real
    // tick.
    window->gameFlow().showElapsedTime();
    EXPECT_EQ(stripText(Text::ElapsedTime), QStringLiteral(":00:00"));
}

TEST_F(GameFlow, EveryWindowCarriesTheProgramIcon)
{
    // Set on each window, not left to the application's icon, which this
    // test program does not have.
    ASSERT_TRUE(QApplication::windowIcon().isNull());
    // Opens the help window, so that there is one to put in the list below.
    window->command(Command::Help)->trigger();
    // `QIcon` has no equality operator, so the icons are compared as images rendered at one size.
    const QImage expected = programIcon().pixmap(32).toImage();
    for (const QWidget* shown : std::initializer_list<const QWidget*>{window.get(), &window->solutionWindow(),
                                                                      window->helpWindow()}) {
        ASSERT_FALSE(shown->windowIcon().isNull()) << shown->metaObject()->className();
        EXPECT_EQ(shown->windowIcon().pixmap(32).toImage(), expected) << shown->metaObject()->className();
    }
}

TEST_F(GameFlow, ADamagedDictionaryShowsOnlyTheFileErrorBox)
{
    const fs::path folder = damagedProgramFolder("quorvane-damaged-start", "1.qrv");
    // Drops whatever the fixture's own start recorded, so the count below covers only the damaged
    // start.
    boxes.shown.clear();
    // No file called `quorvane` is made in the folder. The path serves to lead the window to the
    // dictionaries beside it.
    start(folder / "quorvane");
    EXPECT_FALSE(loaded);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("File Error"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->gameFlow().clockRunning());
    fs::remove_all(folder);
}

// The program prepares the start-up while the splash waits: the first
// puzzle is built into the hidden window, and nothing is shown or reported
// until the splash's timer asks for the window.
TEST_F(GameFlow, APreparedStartShowsNothingUntilStartUpShowsItsPuzzle)
{
    // A fixed start number lets the test check the same puzzle before and after the window is
    // shown.
    services->startNumber = 1234567;
    window = std::make_unique<MainWindow>(*services);
    window->prepareStart();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->gameFlow().clockRunning());
    EXPECT_EQ(window->puzzleNumber(), 1234567);
    const CharGrid prepared = window->playBoard().puzzle().solution;

    window->prepareStart(); // made once
    ASSERT_TRUE(window->startUp(nullptr));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->gameFlow().clockRunning());
    EXPECT_EQ(window->puzzleNumber(), 1234567);
    // Comparing the grid as well as the number shows that start-up kept the prepared puzzle.
    EXPECT_EQ(window->playBoard().puzzle().solution, prepared);
    EXPECT_EQ(stripText(Text::PuzzleNumber), formatPuzzleNumber(1234567, services->locale));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(GameFlow, ADamagedDictionaryFoundWhilePreparingIsReportedByStartUp)
{
    const fs::path folder = damagedProgramFolder("quorvane-damaged-prepared-start", "2.qrv");
    boxes.shown.clear();
    // The path has to be in the services before `prepareStart`, which is where the damage is met.
    services->programFile = folder / "quorvane";
    window = std::make_unique<MainWindow>(*services);
    window->prepareStart();
    EXPECT_TRUE(boxes.shown.empty()) << "reported only when the splash's timer asks for the window";
    EXPECT_FALSE(window->startUp(nullptr));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("File Error"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->gameFlow().clockRunning());
    fs::remove_all(folder);
}

TEST_F(GameFlow, TheClockShowsHoursOnlyWhenThereAreAny)
{
    // The hours have no leading zero and no upper wrap: 25 hours reads 25:00:00, not a day and an
    // hour. Below one hour the text begins with the colon.
    const struct {
        qint64 seconds;
        const char* shown;
    } cases[] = {{7, ":00:07"},
                 {7 * 60 + 5, ":07:05"},
                 {59 * 60 + 59, ":59:59"},
                 {3600, "1:00:00"},
                 {3600 + 7 * 60 + 5, "1:07:05"},
                 {10 * 3600 + 8 * 60 + 10, "10:08:10"},
                 {25 * 3600, "25:00:00"},
                 {999 * 3600 + 59 * 60 + 59, "999:59:59"}};
    for (const auto& c : cases) {
        // Each case builds a new puzzle to restart the count; otherwise the advances would add up
        // from case to case.
        buildPuzzle(5);
        // For 7 seconds the clock moves 7999 ms and must still show :00:07, where rounding would
        // give :00:08. At 59:59 it stands one millisecond short of the hour.
        clock.advance(c.seconds * 1000 + 999); // whole seconds only
        window->gameFlow().showElapsedTime();
        EXPECT_EQ(stripText(Text::ElapsedTime), QLatin1String(c.shown)) << c.seconds;
    }
}

TEST_F(GameFlow, TheClockCountsOnlyTheMonotonicTimeSinceThePuzzleBegan)
{
    // The clock's only source is the monotonic one: the time shown is what
    // it has counted since the puzzle began, in steps that never go back,
    // however the tick falls against the second.
    buildPuzzle(5);
    QStringList shown;
    // The steps add up to 400, 999, 1000, 1125, 60000 and 3600000 ms. The third lands exactly on
    // the first second, the last two exactly on the minute and the hour.
    for (const qint64 step : {400, 599, 1, 125, 60000 - 1125, 3600000 - 60000}) {
        clock.advance(step);
        window->gameFlow().showElapsedTime();
        shown << stripText(Text::ElapsedTime);
    }
    EXPECT_EQ(shown.join(u' ').toStdString(), ":00:00 :00:00 :00:01 :00:01 :01:00 1:00:00");

    // A new puzzle starts counting afresh from the moment it is built.
    clock.advance(5000);
    // The five seconds just counted belong to the old puzzle. Were they carried over, the strip
    // would show :00:07 below instead of :00:02.
    buildPuzzle(6);
    clock.advance(2000);
    window->gameFlow().showElapsedTime();
    EXPECT_EQ(stripText(Text::ElapsedTime), u":00:02"_s);
}

TEST_F(GameFlow, NewPuzzleRebuildsInOrderAndShowsTheGroupedNumber)
{
    QStringList captions;
    // The working caption is replaced before `buildPuzzle` returns, so it can only be caught
    // through the signal.
    QObject::connect(window.get(), &QWidget::windowTitleChanged, [&](const QString& t) { captions << t; });
    sounds->calls.clear();
    // Puts a time on the strip, :00:42, so that the check for an empty one after the rebuild has
    // something to detect.
    clock.advance(42000);
    window->gameFlow().showElapsedTime();
    buildPuzzle(1234567);

    // Checked before the later rebuilds in this test, which add captions to the same list.
    EXPECT_EQ(captions, QStringList({QStringLiteral("Quorvane ...CREATING PUZZLE..."), QStringLiteral("Quorvane")}));
    EXPECT_EQ(sounds->calls, (Calls{"start 1", "stop 1", "start 0"}));
    EXPECT_EQ(stripText(Text::PuzzleNumber), QStringLiteral("1,234,567"));
    EXPECT_EQ(window->solutionWindow().windowTitle(), QStringLiteral("A solution to puzzle 1,234,567"));
    EXPECT_TRUE(stripText(Text::ElapsedTime).isEmpty());
    window->gameFlow().showElapsedTime(); // the clock starts again from the new puzzle
    EXPECT_EQ(stripText(Text::ElapsedTime), QStringLiteral(":00:00"));
    EXPECT_EQ(window->playBoard().wordsPlaced(), 0);
    EXPECT_FALSE(window->dragging());

    // The same number gives the same puzzle however it was reached.
    const CharGrid first = window->playBoard().puzzle().solution;
    // A different puzzle in between makes sure the equal grid comes from the number, not from a
    // board left as it was.
    buildPuzzle(77);
    buildPuzzle(1234567);
    EXPECT_EQ(window->playBoard().puzzle().solution, first);
}

TEST_F(GameFlow, TheCLocaleStillGroupsTheNumber)
{
    // Qt's C locale leaves out group separators by default, so the commas expected here cannot
    // come from simply formatting with the locale.
    start(RunningProgramFile(), QLocale::c());
    buildPuzzle(1234567);
    EXPECT_EQ(stripText(Text::PuzzleNumber), QStringLiteral("1,234,567"));
}

TEST_F(GameFlow, NewRandomPuzzleAsksAndDrawsBelowTwoBillion)
{
    for (int round = 0; round < 5; ++round) {
        // Taken afresh in each round, because the Yes of the round before changed the puzzle.
        const Snapshot before = snapshot();
        boxes.answer({Answer::No});
        window->command(Command::NewRandomPuzzle)->trigger();
        expectUnchanged(before);

        boxes.answer({Answer::Yes});
        window->command(Command::NewRandomPuzzle)->trigger();
        EXPECT_GE(window->puzzleNumber(), 1);
        EXPECT_LE(window->puzzleNumber(), 2000000000);
    }
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().title, QStringLiteral("Verify"));
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("are you sure you want to create a new puzzle now?"));
    EXPECT_TRUE(boxes.shown.back().question);

    // The number is the first draw after reseeding, scaled to two billion:
    // these seeds make that draw 0 and 1 - 2^-24, the two ends of the range.
    for (const auto& [seed, number] : {std::pair{0x61C8864680B583EBULL, 1}, std::pair{0x1161223A27132434ULL, 1999999881}}) {
        // The lambda holds its own copy of the seed, as it stays in the services after this pass
        // of the loop. It replaces the generator, so the command's first draw is known.
        services->reseed = [seed](RandomGenerator& random) { random = RandomGenerator{seed}; };
        boxes.answer({Answer::Yes});
        window->command(Command::NewRandomPuzzle)->trigger();
        // Scaling, dropping the fraction and adding one gives both ends: 0 becomes 1, and
        // 2000000000 less about 119.2 is 1999999880.8, which becomes 1999999881.
        EXPECT_EQ(window->puzzleNumber(), number);
        EXPECT_EQ(stripText(Text::PuzzleNumber),
                  QLocale(QLocale::English, QLocale::UnitedStates).toString(number));
    }
}

TEST_F(GameFlow, SurrenderStopsTheClockAndShowsTheSolutionUntilANewPuzzle)
{
    // The command is in the menus twice, and both items must behave alike. The second pass starts
    // from the puzzle the first one ended with.
    for (QAction* item : {window->command(Command::FileSurrender), window->command(Command::Surrender)}) {
        const Snapshot before = snapshot();
        boxes.answer({Answer::No});
        item->trigger();
        expectUnchanged(before);
        EXPECT_EQ(boxes.shown.back().text, QStringLiteral("are you sure you want to give up?"));
        // This title has an exclamation mark, unlike the "Verify" of the New Random Puzzle
        // question.
        EXPECT_EQ(boxes.shown.back().title, QStringLiteral("Verify!"));

        boxes.answer({Answer::Yes});
        bool sawSolution = false;
        const std::int32_t played = window->puzzleNumber();
        // Runs while the solution window is open, the only time the stopped clock and the blinking
        // can be seen. The click on the button ends the modal window and starts the next puzzle,
        // so `trigger` can return.
        whenModal([&](QWidget* modal) {
            sawSolution = modal == &window->solutionWindow();
            EXPECT_FALSE(window->gameFlow().clockRunning());
            EXPECT_TRUE(window->solutionWindow().blinkTimer.isActive());
            EXPECT_FALSE(stripLabel(Text::Success)->isVisible());
            window->solutionWindow().newRandomButton->click();
        });
        item->trigger();
        EXPECT_TRUE(sawSolution);
        EXPECT_FALSE(window->solutionWindow().isVisible());
        EXPECT_FALSE(window->solutionWindow().blinkTimer.isActive());
        EXPECT_NE(window->puzzleNumber(), played);
        EXPECT_TRUE(window->gameFlow().clockRunning());
    }
}

// The keys a player chooses a command with from the menu bar, and what the
// command shows: a question, answered Yes or No, and after a Yes to
// surrender the solution window.
struct MenuKeys {
    // Ends the test's name, as in
    // AccessKeys/MenuKeyboard.LeavesNoMenuTitleHighlightedWhileTheCommandRuns/AltS_No, so it may
    // hold only letters, digits and underscores, and must be unique.
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    Answer answer;
    // Must agree with the command and the answer: only when it is true does the test install the
    // handler that closes the solution window.
    bool opensSolution;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `MenuKeys`. Without it a failure would print the parameter as raw bytes.
void PrintTo(const MenuKeys& keys, std::ostream* out)
{
    *out << keys.name;
}

class MenuKeyboard : public GameFlow, public ::testing::WithParamInterface<MenuKeys> {};

TEST_P(MenuKeyboard, LeavesNoMenuTitleHighlightedWhileTheCommandRuns)
{
    const MenuKeys& c = GetParam();
    window->activateWindow();
    // Key presses and menu focus depend on the window being active, so the test stops here if it
    // never becomes so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QMenuBar* bar = window->menuBar();
    std::vector<std::string> highlighted; // one entry for each box and modal window
    auto look = [&] {
        highlighted.push_back(bar->activeAction() ? bar->activeAction()->text().toStdString() : "none");
    };
    boxes.whileShown = look;
    boxes.answer({c.answer});
    bool solutionShown = false;
    if (c.opensSolution) {
        whenModal([&](QWidget* modal) {
            solutionShown = modal == &window->solutionWindow();
            look();
            window->solutionWindow().newRandomButton->click();
        });
    }
    // The target is chosen again for each key, since a key can move the keyboard: after Alt+F the
    // S has to go to the menu that opened.
    for (const auto& [key, modifiers] : c.keys) {
        // Where the keyboard is: an open menu, the menu bar after Alt, or the board.
        QWidget* target = QApplication::activePopupWidget();
        target = target ? target : QApplication::focusWidget();
        QTest::keyClick(target ? target : window.get(), key, modifiers);
    }
    // `look` refers to local variables of this test, so the boxes must let go of it before the
    // test can return, which the assertion below may do early.
    boxes.whileShown = {};

    // With no box shown, `highlighted` could be empty and the loop below would pass without
    // checking anything.
    ASSERT_FALSE(boxes.shown.empty()) << "the command did not run";
    EXPECT_EQ(solutionShown, c.opensSolution);
    for (const std::string& title : highlighted)
        EXPECT_EQ(title, "none");
}

INSTANTIATE_TEST_SUITE_P(
    AccessKeys, MenuKeyboard,
    ::testing::Values(
        MenuKeys{"AltS_No", {{Qt::Key_S, Qt::AltModifier}}, Answer::No, false},
        MenuKeys{"AltS_Yes", {{Qt::Key_S, Qt::AltModifier}}, Answer::Yes, true},
        MenuKeys{"AltT_Yes", {{Qt::Key_T, Qt::AltModifier}}, Answer::Yes, false},
        MenuKeys{"AltF_S_Yes", {{Qt::Key_F, Qt::AltModifier}, {Qt::Key_S, Qt::NoModifier}}, Answer::Yes, true},
        MenuKeys{"Alt_S_Enter_Yes",
                 {{Qt::Key_Alt, Qt::NoModifier}, {Qt::Key_S, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}},
                 Answer::Yes, true}),
    [](const ::testing::TestParamInfo<MenuKeys>& param) { return std::string(param.param.name); });

TEST_F(GameFlow, QuitAsksOnceAndClosesEverything)
{
    const Snapshot before = snapshot();
    boxes.answer({Answer::No});
    window->command(Command::Quit)->trigger();
    expectUnchanged(before);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("are you sure you want to quit?"));

    // Opens a second window, so that quitting has more than the main one to close.
    window->command(Command::Help)->trigger();
    boxes.answer({Answer::Yes});
    const std::size_t asked = boxes.shown.size();
    window->command(Command::Quit)->trigger();
    EXPECT_EQ(boxes.shown.size(), asked + 1); // no second question from the close
    EXPECT_FALSE(window->isVisible());
    // Passes whether the help window is gone or merely hidden.
    EXPECT_FALSE(window->helpWindow() && window->helpWindow()->isVisible());
    EXPECT_FALSE(window->gameFlow().clockRunning());
}

TEST_F(GameFlow, TheCloseBoxAsksItsOwnQuestion)
{
    boxes.answer({Answer::No});
    pressCloseBox();
    EXPECT_TRUE(window->isVisible());
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("are you sure you want to close Quorvane?"));
    EXPECT_EQ(boxes.shown.back().title, QStringLiteral("Verify!"));

    boxes.answer({Answer::Yes});
    pressCloseBox();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(GameFlow, ALogoutAsksNothingButACancelledOneLeavesTheQuestion)
{
    // The logout is cancelled after the program has committed its data: the
    // close box later on asks as before.
    window->gameFlow().sessionCommitRequested();
    // Handling the pending events ends the effect of the commit request, so the close that follows
    // is an ordinary one and asks.
    QCoreApplication::processEvents();
    boxes.answer({Answer::No});
    pressCloseBox();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("are you sure you want to close Quorvane?"));

    // The session ends: the desktop closes the window while the request is
    // handled, or tells the program to quit. Neither asks.
    window->gameFlow().sessionCommitRequested();
    // No events are processed between the request and this close, which is what sets it apart from
    // the cancelled logout above.
    pressCloseBox();
    EXPECT_FALSE(window->isVisible());
    // The close has hidden the window; it is shown again so that the quit event has a window to
    // close.
    window->show();
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_FALSE(window->isVisible());
    // Still the one box from the cancelled logout, so neither the close nor the quit asked.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(GameFlow, AClosedByTheProgramAsksNothing)
{
    // A close called from code is not a window system request, so it skips the question that
    // `pressCloseBox` brings up.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
} // namespace quorvane::testing
