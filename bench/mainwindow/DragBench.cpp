// SPDX-License-Identifier: GPL-3.0-or-later
// How many pointer moves per second the main window handles while a
// six-letter tile is dragged across the board, each move painted before the
// next, on the offscreen platform; with the window at its starting size and
// at twice that size (the argument is the size in per cent).
#include "ClientArea.h"
#include "Clock.h"
#include "GameServices.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "ProgramFolder.h"
#include "SoundCues.h"
#include "Twips.h"
#include "WordList.h"
#include "WordTile.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using namespace quorvane;

struct Game {
    // Loads the dictionary and plays puzzle 1; false, with the benchmark
    // skipped, when the dictionary does not load.
    bool start(benchmark::State& state)
    {
        if (!window->startUp(nullptr)) {
            state.SkipWithError("the dictionary did not load");
            return false;
        }
        window->newPuzzle(1);
        return true;
    }

    QtMessageBoxes boxes;
    SystemClock clock;
    GameServices services{RunningProgramFile(), boxes, clock,
                          [](const std::filesystem::path& folder) -> std::unique_ptr<SoundPlayer> {
                              return makeCuePlayer(folder);
                          }};
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(services);
};

// The client area at the benchmark's argument, a size in per cent of the
// starting one.
QSize clientAt(const benchmark::State& state)
{
    const double factor = static_cast<double>(state.range(0)) / 100.0;
    return {static_cast<int>(780 * factor), static_cast<int>(std::ceil(498 * factor))};
}

// The last tile of the list carries a six-letter word whenever the puzzle
// has one; puzzle 1 does.
int sixLetterTile(const MainWindow& window)
{
    for (int t = window.playBoard().tileCount() - 1; t >= 0; --t) {
        const WordTile* tile = window.wordList().tile(t);
        if (tile->twipsWidth() == 1815)
            return t;
    }
    return -1;
}

void BM_DragMoves(benchmark::State& state)
{
    Game game;
    if (!game.start(state))
        return;
    const QSize client = clientAt(state);
    game.window->resize(client + (game.window->size() - game.window->clientArea()->size()));
    QCoreApplication::processEvents();
    if (game.window->scale().factor != static_cast<double>(state.range(0)) / 100.0) {
        state.SkipWithError("the window did not take the size");
        return;
    }
    const TwipsScale& scale = game.window->scale();
    const int t = sixLetterTile(*game.window);
    if (t < 0) {
        state.SkipWithError("no six-letter word");
        return;
    }
    QWindow* handle = game.window->windowHandle();
    const WordTile* tile = game.window->wordList().tile(t);
    const auto inWindow = [&](QPoint board) {
        return game.window->clientArea()->mapTo(game.window.get(), board);
    };
    QTest::mousePress(handle, Qt::LeftButton, {}, tile->mapTo(game.window.get(), QPoint(5, 5)));

    // A loop over the board, 15 twips a move (a pixel at the starting size),
    // as a hand drags.
    int step = 0;
    for (auto _ : state) {
        const int x = 300 + 15 * (step % 360);
        const int y = 600 + 15 * ((step / 360 * 7) % 340);
        QTest::mouseMove(handle, inWindow(scale.point(x, y)));
        QCoreApplication::processEvents(); // paint the move
        ++step;
    }
    if (!game.window->dragging() || tile->twipsLeft() == homeLeft(t))
        state.SkipWithError("the tile was not dragged");
    QTest::mouseRelease(handle, Qt::LeftButton, {}, inWindow(scale.point(9000, 4500)));
    state.SetItemsProcessed(state.iterations());
    state.counters["moves_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DragMoves)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

// Counts the paint events of the widget it watches.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// One step of a resize, as when the player drags the window's edge: the
// window takes a new size, lays out every control, tile and font for its new
// scale, and paints the whole client area. The sizes alternate between the
// step's (100, 200 or 300 % of the starting size) and one pixel wider and
// higher, so every iteration is a new scale and nothing is kept from the one
// before.
void BM_ResizeStep(benchmark::State& state)
{
    Game game;
    if (!game.start(state))
        return;
    const QSize client = clientAt(state);
    const QSize sizes[] = {client, client + QSize(1, 1)};
    const QSize menu = game.window->size() - game.window->clientArea()->size();
    PaintCounter paints;
    game.window->clientArea()->installEventFilter(&paints);
    int step = 0;
    for (auto _ : state) {
        const QSize size = sizes[step++ % 2];
        game.window->resize(size + menu);
        // The window system's news of the size, the layout and the paint.
        QCoreApplication::processEvents();
        if (game.window->clientArea()->size() != size) {
            state.SkipWithError("the window did not take the size");
            return;
        }
    }
    state.counters["scale"] = game.window->scale().factor;
    // Each step paints the whole client area once.
    state.counters["paints_per_step"] = static_cast<double>(paints.count) /
                                        static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_ResizeStep)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
