// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole puzzles solved as a player solves them: every tile dragged from the
// word list onto its place in the generator's solution with real pointer
// events, vertical words turned with the right button or the space bar. The
// pointer's pixels come from the window's own scale, so the same drags solve
// the puzzle at any window size.
#include "WindowFixture.h"
#include "SolutionPlaces.h"

#include "WordTile.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>

namespace quorvane::testing {

class PointerSolve : public WindowFixture {
  protected:
    QWindow* handle() { return window->windowHandle(); }
    QPoint inWindow(const QWidget* widget, QPoint at) { return widget->mapTo(window.get(), at); }

    // Drags tile t onto its target; `useSpace` turns it with the space bar
    // during the drag instead of pressing with the right button. The press
    // takes the tile near its corner, the release puts the pointer where
    // the grabbed point lies when the tile's corner is on the cell, to the
    // nearest pixel.
    void dragHome(int t, const SolutionPlace& target, bool useSpace)
    {
        const WordTile* tile = window->wordList().tile(t);
        const TwipsScale& scale = window->scale();
        const bool turn = !target.horizontal;
        const Qt::MouseButton button = turn && !useSpace ? Qt::RightButton : Qt::LeftButton;
        const QPoint grip(scale.length(105), scale.length(135));
        QTest::mousePress(handle(), button, {}, inWindow(tile, grip));
        if (turn && useSpace)
            QTest::keyClick(handle(), Qt::Key_Space);
        const QPoint drop = scale.point(cellLeft(target.cell) + window->dragOffset().x(),
                                        cellTop(target.cell) + window->dragOffset().y());
        QTest::mouseMove(handle(), inWindow(window->clientArea(), scale.point(3000, 3000)));
        QTest::mouseMove(handle(), inWindow(window->clientArea(), drop));
        QTest::mouseRelease(handle(), button, {}, inWindow(window->clientArea(), drop));
    }

    void solve(bool withHint)
    {
        const Puzzle& puzzle = window->playBoard().puzzle();
        const int count = puzzle.wordCount();
        const auto places = solutionPlaces(puzzle.solution);
        ASSERT_EQ(static_cast<int>(places.size()), count);
        bool solved = false;
        for (int t = 0; t < count; ++t) {
            const WordTile* tile = window->wordList().tile(t);
            const std::string word = window->playBoard().tile(t).word;
            const SolutionPlace target = places.at(word);
            if (t == count - 1) {
                whenModal([&](QWidget* modal) {
                    solved = modal == &window->solutionWindow();
                    EXPECT_TRUE(stripLabel(Text::Success)->isVisible());
                    EXPECT_EQ(stripLabel(Text::WithHint)->isVisible(), withHint);
                    EXPECT_FALSE(window->gameFlow().clockRunning());
                    EXPECT_EQ(stripText(Text::WordsPlaced), QString::number(count));
                    EXPECT_TRUE(window->solutionWindow().blinkTimer.isActive());
                    window->solutionWindow().newRandomButton->click();
                });
            }
            dragHome(t, target, t % 2 == 0);
            if (t == count - 1)
                break;
            ASSERT_EQ(window->playBoard().wordsPlaced(), t + 1) << word;
            ASSERT_EQ(tile->twipsLeft(), cellLeft(target.cell)) << word;
            ASSERT_EQ(tile->twipsTop(), cellTop(target.cell)) << word;
            ASSERT_EQ(tile->isHorizontal(), target.horizontal) << word;
            ASSERT_TRUE(tile->letters()[0].green) << word;
            ASSERT_EQ(stripText(Text::WordsPlaced), QString::number(t + 1));
            // On screen the tile covers its cells exactly, at any scale.
            const TwipsScale& scale = window->scale();
            ASSERT_EQ(tile->geometry(),
                      scale.rect(cellLeft(target.cell), cellTop(target.cell), tile->twipsWidth(),
                                 tile->twipsHeight()))
                << word;
        }
        EXPECT_TRUE(solved);
    }
};

} // namespace quorvane::testing
