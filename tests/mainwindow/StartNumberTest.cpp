// SPDX-License-Identifier: GPL-3.0-or-later
// `quorvane N`: the start-up builds puzzle N instead of drawing a number.
#include "GameServices.h"
#include "MainWindow.h"
#include "PrintTestSupport.h"
#include "ProgramFolder.h"
#include "SolutionWindow.h"
#include "StatusStrip.h"

#include "fakes/FakeClock.h"
#include "fakes/RecordingSoundPlayer.h"
#include "fakes/ScriptedMessageBoxes.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

// Starts a main window three times over one set of services, with startNumber set to 1, to 1234567
// and to the largest 32-bit signed number. The number then has to come back from each place that
// shows it: the window, the status strip, the board's solution and the solution window's title.
TEST(StartNumber, StartUpBuildsTheNamedPuzzleWithoutDrawingANumber)
{
    ScriptedMessageBoxes boxes;
    FakeClock clock;
    GameServices services{RunningProgramFile(), boxes, clock,
                          [](const std::filesystem::path&) -> std::unique_ptr<SoundPlayer> {
                              return std::make_unique<RecordingSoundPlayer>();
                          },
                          QLocale(QLocale::English, QLocale::UnitedStates)};
    int reseeds = 0;
    // Counts and still reseeds, so a start-up that drew a number would run on as usual and fail by
    // the count. The count runs over all three starts.
    services.reseed = [&reseeds](RandomGenerator& random) {
        ++reseeds;
        random.reseed();
    };
    for (const std::int32_t number : {1, 1234567, 2147483647}) {
        SCOPED_TRACE(number);
        // Set before the window exists, because startUp has no argument for the number.
        services.startNumber = number;
        MainWindow window(services);
        ASSERT_TRUE(window.startUp(nullptr));

        EXPECT_EQ(window.puzzleNumber(), number);
        EXPECT_EQ(reseeds, 0) << "a number was drawn at start-up";
        const QString shown = window.statusStrip().text(StatusStrip::Text::PuzzleNumber);
        // Grouped as English writes it: 1234567 is expected as 1,234,567.
        EXPECT_EQ(shown, QLocale(QLocale::English).toString(number));
        EXPECT_EQ(window.playBoard().puzzle().solution, makePuzzle(number).solution);
        EXPECT_TRUE(window.solutionWindow().windowTitle().endsWith(shown));
        EXPECT_TRUE(window.isVisible());
    }
}

} // namespace
} // namespace quorvane::testing
