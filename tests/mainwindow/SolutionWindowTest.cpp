// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "PuzzleNumberDialog.h"

namespace quorvane::testing {
namespace {

// Checks the window that shows the solved puzzle: its contents, its blinking buttons, its keyboard
// focus and the ways out of it. Apart from the first two tests and the menu test, each test
// surrenders a game to bring it up. The surrender command returns only after the window has
// closed, so a test first queues the answer to the question and registers a whenModal handler,
// then triggers the command. The handler acts on the open window and must close it. Checks after
// the trigger see the state the window left behind.
class SolutionWindow : public WindowFixture {
protected:
    // The qualifier is needed because the fixture has the same name as the window class and would
    // be found first here.
    quorvane::SolutionWindow& solution() { return window->solutionWindow(); }
};

TEST_F(SolutionWindow, IsFilledWhileHiddenWithTheSolution)
{
    buildPuzzle(1234567);
    EXPECT_FALSE(solution().isVisible());
    EXPECT_EQ(solution().windowTitle(), QStringLiteral("A solution to puzzle 1,234,567"));
    const QColor buttonFace = solution().palette().color(QPalette::Button);
    // The 289 labels are the 17 by 17 board row by row, while solution() takes a column and row
    // counted from 1. So n = 16 is column 17 of row 1, and n = 17 is column 1 of row 2.
    for (int n = 0; n < 289; ++n) {
        const char cell = window->playBoard().puzzle().solution(n % 17 + 1, n / 17 + 1);
        const QLabel* label = solution().cells[static_cast<std::size_t>(n)];
        ASSERT_EQ(label->text(), QString(QLatin1Char(cell))) << n;
        // A blank cell must blend into the button face, and any other cell must be pale green.
        ASSERT_EQ(label->palette().color(QPalette::Window), cell == ' ' ? buttonFace : QColor(192, 255, 192)) << n;
    }
    EXPECT_EQ(solution().newRandomButton->text(), QStringLiteral("New random puzzle"));
    EXPECT_EQ(solution().puzzleNumberButton->text(), QStringLiteral("New Puzzle (select puzzle number)"));
    EXPECT_EQ(solution().quitButton->text(), QStringLiteral("Quit Quorvane"));
    EXPECT_FALSE(solution().windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(SolutionWindow, ButtonsBlinkBoldTogetherEveryTwoSeconds)
{
    EXPECT_EQ(solution().blinkTimer.interval(), 2000);
    EXPECT_FALSE(solution().blinkTimer.isActive());
    // blink() is called directly, so the test need not wait for the timer. The buttons start out
    // plain, so the first call makes them bold, the second plain and the third bold again.
    for (const bool bold : {true, false, true}) {
        solution().blink();
        for (const QPushButton* b :
             {solution().newRandomButton, solution().puzzleNumberButton, solution().quitButton})
            EXPECT_EQ(b->font().bold(), bold);
    }
}

TEST_F(SolutionWindow, EscStartsANewRandomPuzzleWithoutAQuestion)
{
    boxes.answer({Answer::Yes});
    const std::int32_t played = window->puzzleNumber();
    whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    window->command(Command::Surrender)->trigger();
    EXPECT_FALSE(solution().isVisible());
    EXPECT_NE(window->puzzleNumber(), played);
    EXPECT_EQ(boxes.shown.size(), 1u); // only the surrender question
    EXPECT_EQ(solution().windowTitle().endsWith(stripText(Text::PuzzleNumber)), true);
}

// Gives `button` the focus and presses `key` on it.
void pressKeyOnFocused(QPushButton* button, Qt::Key key)
{
    // ASSERT_EQ returns from this helper only, so after a failed focus check the key is not
    // pressed but the calling handler goes on.
    button->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(button->window()->focusWidget(), button);
    QTest::keyClick(button, key);
}

TEST_F(SolutionWindow, EnterOnAFocusedButtonPressesIt)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // "New Puzzle (select puzzle number)" opens the dialog above the
        // window, "Never Mind" comes back; "New random puzzle" closes the
        // window and builds a new puzzle.
        boxes.answer({Answer::Yes});
        bool dialogOpened = false;
        const std::int32_t played = window->puzzleNumber();
        whenModal([&](QWidget*) {
            // Registered before the key press, because the press opens the number dialog and does
            // not return until that dialog is closed.
            whenModal(
                [&](QWidget* dialog) {
                    auto* numberDialog = qobject_cast<PuzzleNumberDialog*>(dialog);
                    ASSERT_NE(numberDialog, nullptr);
                    // Shows that the inner handler ran; without it, a key press that opened
                    // nothing would pass unnoticed.
                    dialogOpened = true;
                    numberDialog->neverMindButton->click();
                },
                &solution());
            pressKeyOnFocused(solution().puzzleNumberButton, key);
            EXPECT_TRUE(dialogOpened) << key;
            EXPECT_TRUE(solution().isVisible());
            pressKeyOnFocused(solution().newRandomButton, key);
            // If the key did nothing, the click closes the window anyway, so the test reports a
            // failure instead of hanging in the surrender command.
            if (solution().isVisible()) {
                ADD_FAILURE() << "Enter on \"New random puzzle\" left the window open";
                solution().newRandomButton->click();
            }
        });
        window->command(Command::Surrender)->trigger();
        EXPECT_FALSE(solution().isVisible());
        EXPECT_NE(window->puzzleNumber(), played);
    }

    // "Quit Quorvane" ends the program.
    boxes.answer({Answer::Yes});
    whenModal([this](QWidget*) {
        pressKeyOnFocused(solution().quitButton, Qt::Key_Return);
        if (solution().isVisible()) {
            ADD_FAILURE() << "Enter on \"Quit Quorvane\" left the window open";
            solution().quitButton->click();
        }
    });
    window->command(Command::Surrender)->trigger();
    EXPECT_FALSE(window->isVisible());
    // The count runs over the whole test: one question for each of the two keys in the loop and
    // one before quitting.
    EXPECT_EQ(boxes.shown.size(), 3u) << "only the surrender questions";
}

// Each showing starts with the keyboard's focus on "New random puzzle",
// drawn as keyboard focus, whichever button had it when the window closed.
TEST_F(SolutionWindow, EachShowingFocusesNewRandomPuzzleVisibly)
{
    // The second round is the real test: the first one tabs to the puzzle number button, and
    // click() does not move the focus, so the window closes with the focus on the other button.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        boxes.answer({Answer::Yes});
        whenModal([&](QWidget*) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&solution()));
            EXPECT_EQ(solution().focusWidget(), solution().newRandomButton);
            // Must be checked before the Tab key is sent, since Tab sets this attribute itself.
            EXPECT_TRUE(solution().testAttribute(Qt::WA_KeyboardFocusChange));
            QTest::keyClick(&solution(), Qt::Key_Tab);
            EXPECT_EQ(solution().focusWidget(), solution().puzzleNumberButton);
            solution().newRandomButton->click();
        });
        window->command(Command::Surrender)->trigger();
        EXPECT_FALSE(solution().isVisible());
    }
}

TEST_F(SolutionWindow, QuitEndsTheProgramWithoutAQuestion)
{
    boxes.answer({Answer::Yes});
    whenModal([this](QWidget*) { solution().quitButton->click(); });
    window->command(Command::Surrender)->trigger();
    EXPECT_FALSE(solution().isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(SolutionWindow, CannotBeClosedExceptThroughItsButtons)
{
    boxes.answer({Answer::Yes});
    bool stillOpen = false;
    whenModal([&](QWidget* modal) {
        modal->close();
        // Read before the click below, which does close the window. As the flag starts out false,
        // the test also fails if the handler never runs.
        stillOpen = modal->isVisible();
        solution().newRandomButton->click();
    });
    window->command(Command::Surrender)->trigger();
    EXPECT_TRUE(stillOpen);
}

TEST_F(SolutionWindow, ANumberChosenFromItClosesBothWindowsBeforeThePuzzleIsBuilt)
{
    // "Never Mind" first: back to the blinking solution window, clock stopped.
    // Then a valid number.
    bool solutionHiddenWhenBuilding = false;
    // The signal arrives in the middle of the build, the only moment at which the order of closing
    // and building can be seen. Other titles are ignored, so they cannot overwrite the result.
    QObject::connect(window.get(), &QWidget::windowTitleChanged, [&](const QString& title) {
        if (title.endsWith(QStringLiteral("...CREATING PUZZLE...")))
            solutionHiddenWhenBuilding = !solution().isVisible() && QApplication::activeModalWidget() == nullptr;
    });
    boxes.answer({Answer::Yes});
    int step = 0;
    whenModal([&](QWidget*) {
        whenModal(
            [&](QWidget* dialog) {
                auto* numberDialog = qobject_cast<PuzzleNumberDialog*>(dialog);
                ASSERT_NE(numberDialog, nullptr);
                numberDialog->neverMindButton->click();
                // step counts the dialogs dealt with, so it reaches 2 only if both nested handlers
                // ran through.
                step = 1;
                EXPECT_TRUE(solution().isVisible());
                EXPECT_TRUE(solution().blinkTimer.isActive());
                EXPECT_FALSE(window->gameFlow().clockRunning());
                // The second dialog is opened from within the handler of the first, after its
                // "Never Mind", so its own handler has to be in place before the click that opens
                // it.
                whenModal(
                    [&](QWidget* again) {
                        auto* second = qobject_cast<PuzzleNumberDialog*>(again);
                        ASSERT_NE(second, nullptr);
                        QTest::keyClicks(second->numberBox, QStringLiteral("1234567"));
                        QTest::keyClick(second->numberBox, Qt::Key_Return);
                        step = 2;
                    },
                    &solution());
                solution().puzzleNumberButton->click();
            },
            &solution());
        solution().puzzleNumberButton->click();
    });
    window->command(Command::Surrender)->trigger();
    EXPECT_EQ(step, 2);
    EXPECT_TRUE(solutionHiddenWhenBuilding);
    EXPECT_FALSE(solution().isVisible());
    EXPECT_EQ(window->puzzleNumber(), 1234567);
    EXPECT_EQ(stripText(Text::PuzzleNumber), QStringLiteral("1,234,567"));
    EXPECT_TRUE(window->gameFlow().clockRunning());
}

TEST_F(SolutionWindow, TheMenuOpensTheNumberDialogWithoutAQuestion)
{
    whenModal([](QWidget* dialog) {
        auto* numberDialog = qobject_cast<PuzzleNumberDialog*>(dialog);
        ASSERT_NE(numberDialog, nullptr);
        QTest::keyClicks(numberDialog->numberBox, QStringLiteral("77"));
        numberDialog->createButton->click();
    });
    window->command(Command::ChoosePuzzleNumber)->trigger();
    // No answer was queued, as choosing a number from the menu must not ask anything.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(window->puzzleNumber(), 77);
    EXPECT_FALSE(solution().isVisible());
}

} // namespace
} // namespace quorvane::testing
