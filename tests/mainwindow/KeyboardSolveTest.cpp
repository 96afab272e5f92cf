// SPDX-License-Identifier: GPL-3.0-or-later
// Whole puzzles solved with the keyboard alone: real key events to the main
// window and no pointer event at all. Each puzzle reaches its tiles in
// another way: the focus moving on by itself after each word, Home, End and
// the arrows, and type-to-find.
#include "WindowFixture.h"
#include "SolutionPlaces.h"

#include "FocusMark.h"
#include "WordTile.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <map>
#include <string>

namespace quorvane::testing {
namespace {

enum class Reach { FocusMovesOn, HomeEndAndArrows, TypeToFind };

class KeyboardSolve : public WindowFixture {
  protected:
    void key(Qt::Key k) { QTest::keyClick(window->windowHandle(), k); }
    void repeat(Qt::Key k, int times)
    {
        for (int i = 0; i < times; ++i)
            key(k);
    }
    int focus() const { return window->keyboard().focus(); }

    // Puts the focus on tile t the way `reach` says.
    void reachTile(int t, Reach reach)
    {
        switch (reach) {
        case Reach::FocusMovesOn:
            break; // the focus is there already
        case Reach::HomeEndAndArrows: {
            // Across the list columns first, then up or down.
            key(t < window->playBoard().tileCount() / 2 ? Qt::Key_Home : Qt::Key_End);
            repeat(t / 17 < focus() / 17 ? Qt::Key_Left : Qt::Key_Right, std::abs(t / 17 - focus() / 17));
            repeat(t < focus() ? Qt::Key_Up : Qt::Key_Down, std::abs(t - focus()));
            break;
        }
        case Reach::TypeToFind:
            clock.advance(KeyboardHand::FindInterval); // a new search
            for (const char letter : window->playBoard().tile(t).word)
                key(static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')));
            break;
        }
    }

    // Picks tile t up, takes it from the cursor to its cell, turns it if it
    // runs down, and drops it.
    void placeTile(int t, const SolutionPlace& target)
    {
        const int cursor = window->keyboard().cursor();
        key(Qt::Key_Return);
        ASSERT_EQ(window->keyboard().held(), t);
        const int columns = target.cell % 17 - cursor % 17;
        const int rows = target.cell / 17 - cursor / 17;
        repeat(columns < 0 ? Qt::Key_Left : Qt::Key_Right, std::abs(columns));
        repeat(rows < 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(rows));
        if (!target.horizontal)
            key(Qt::Key_Space);
        key(Qt::Key_Enter);
    }

    void solve(std::int32_t number, Reach reach)
    {
        SCOPED_TRACE(number);
        buildPuzzle(number);
        const Board& board = window->playBoard();
        const int count = board.tileCount();
        const auto places = solutionPlaces(board.puzzle().solution);
        ASSERT_EQ(static_cast<int>(places.size()), count);
        // The order of the words: the list's, the list's backwards, or the
        // order in which the generator placed them.
        std::vector<int> order;
        for (int t = 0; t < count; ++t)
            order.push_back(reach == Reach::HomeEndAndArrows ? count - 1 - t : t);
        if (reach == Reach::TypeToFind) {
            order.clear();
            for (int k = 0; k < count; ++k)
                for (int t = 0; t < count; ++t)
                    if (board.tile(t).word == board.puzzle().wordsAsPlaced[static_cast<std::size_t>(k)])
                        order.push_back(t);
        }
        key(Qt::Key_Down); // shows the mark
        bool solved = false;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const int t = order[k];
            const std::string word = board.tile(t).word;
            reachTile(t, reach);
            ASSERT_EQ(focus(), t) << word;
            ASSERT_EQ(window->focusMark()->widget(), window->wordList().tile(t)) << word;
            if (k + 1 == order.size()) {
                whenModal([&](QWidget* modal) {
                    solved = modal == &window->solutionWindow();
                    EXPECT_TRUE(stripLabel(Text::Success)->isVisible());
                    EXPECT_FALSE(window->gameFlow().clockRunning());
                    EXPECT_EQ(stripText(Text::WordsPlaced), QString::number(count));
                    // Frozen as after a win by pointer.
                    for (int w = 0; w < MaxPuzzleWords; ++w)
                        EXPECT_FALSE(window->wordList().takesPresses());
                    window->solutionWindow().newRandomButton->click();
                });
            }
            placeTile(t, places.at(word));
            if (k + 1 == order.size())
                break;
            const WordTile* tile = window->wordList().tile(t);
            ASSERT_TRUE(board.tile(t).placed()) << word;
            ASSERT_EQ(tile->twipsLeft(), cellLeft(places.at(word).cell)) << word;
            ASSERT_EQ(tile->twipsTop(), cellTop(places.at(word).cell)) << word;
            ASSERT_EQ(tile->isHorizontal(), places.at(word).horizontal) << word;
            ASSERT_TRUE(tile->letters()[0].green) << word;
            ASSERT_EQ(stripText(Text::WordsPlaced), QString::number(static_cast<int>(k) + 1));
            ASSERT_EQ(window->keyboard().cursor(), places.at(word).cell);
        }
        EXPECT_TRUE(solved);
    }
};

TEST_F(KeyboardSolve, ThreeWholePuzzlesWithKeysAlone)
{
    window->show();
    int pointerEvents = 0;
    const auto countPointer = [&pointerEvents](QObject*, QEvent* event) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove)
            ++pointerEvents;
    };
    struct PointerWatch : QObject {
        std::function<void(QObject*, QEvent*)> seen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            seen(watched, event);
            return false;
        }
    } watch;
    watch.seen = countPointer;
    window->windowHandle()->installEventFilter(&watch);
    solve(1, Reach::FocusMovesOn);
    solve(1234567, Reach::HomeEndAndArrows);
    solve(2147483647, Reach::TypeToFind);
    EXPECT_EQ(pointerEvents, 0);
}

} // namespace
} // namespace quorvane::testing
