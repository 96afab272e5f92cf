// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandMadePuzzle.h"

#include "PuzzleNumberDialog.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

namespace quorvane::testing {
namespace {

using Calls = std::vector<std::string>;

// Gestures sent as real input to the window, routed by Qt to whatever lies
// under the pointer.
class DragDrop : public HandMadePuzzle {
protected:
    QWindow* handle() { return window->windowHandle(); }
    // A point given in twips of the client area, in the window's pixels.
    QPoint at(int left, int top)
    {
        return window->clientArea()->mapTo(window.get(), QPoint(twipsToPixels(left), twipsToPixels(top)));
    }
    QPoint inside(const WordTile* t, int dx = 100, int dy = 100)
    {
        return at(t->twipsLeft() + dx, t->twipsTop() + dy);
    }
};

TEST_F(DragDrop, PressesTurnWithTheRightButtonOnly)
{
    const struct {
        Qt::MouseButton button;
        bool turns;
    } cases[] = {{Qt::LeftButton, false}, {Qt::RightButton, true}, {Qt::MiddleButton, false}};
    for (const auto& c : cases) {
        SetUp();
        window->show();
        const WordTile* t = tile("LUCID");
        const int left = t->twipsLeft(), top = t->twipsTop();
        QTest::mousePress(handle(), c.button, {}, inside(t, 60, 90));
        EXPECT_TRUE(window->dragging());
        EXPECT_EQ(window->dragTile(), tileOf("LUCID"));
        EXPECT_FALSE(window->wordList().takesPresses());
        EXPECT_EQ(!t->isHorizontal(), c.turns);
        EXPECT_EQ(t->twipsHeight(), c.turns ? 1515 : 315);
        EXPECT_EQ(window->dragOffset().x(), c.turns ? 90 : 60);
        EXPECT_EQ(window->dragOffset().y(), c.turns ? 60 : 90);
        QTest::mouseRelease(handle(), c.button, {}, inside(t, 60, 90));
        // Released where it was: turned about its top-left corner, loose.
        EXPECT_EQ(t->twipsLeft(), left);
        EXPECT_EQ(t->twipsTop(), top);
        EXPECT_FALSE(window->dragging());
        EXPECT_TRUE(window->wordList().takesPresses());
        EXPECT_TRUE(sounds->calls.empty());
    }
}

TEST_F(DragDrop, MovesFollowThePointerAndTheReleaseDrops)
{
    window->show();
    const WordTile* t = tile("STONE");
    QTest::mousePress(handle(), Qt::LeftButton, {}, inside(t, 30, 45));
    // Moves reach the window even over other tiles and outside the board.
    const WordTile* other = tile("CART");
    const QPoint over = inside(other, 10, 10);
    QTest::mouseMove(handle(), over);
    const QPoint pointer = pixelsToTwips(1) * window->clientArea()->mapFrom(window.get(), over);
    EXPECT_EQ(t->twipsLeft(), pointer.x() - window->dragOffset().x());
    EXPECT_EQ(t->twipsTop(), pointer.y() - window->dragOffset().y());
    // A press on another tile during the drag starts nothing new.
    QTest::mousePress(handle(), Qt::LeftButton, {}, inside(other, 20, 20));
    EXPECT_EQ(window->dragTile(), tileOf("STONE"));
    QTest::mouseMove(handle(), at(480 + 30, 720 + 45));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(480 + 30, 720 + 45));
    EXPECT_TRUE(entry("STONE").Placed);
    EXPECT_EQ(cuesStarted(), (Calls{"start 2"}));
}

TEST_F(DragDrop, APressHandedToATileFromElsewherePicksNothingUp)
{
    // With the left button still down from a press on LUCID, the toolkit
    // hands a later press to LUCID wherever the pointer is.
    window->show();
    const WordTile* t = tile("LUCID");
    const int left = t->twipsLeft(), top = t->twipsTop();
    QTest::mousePress(handle(), Qt::LeftButton, {}, inside(t, 30, 30));
    QTest::mouseRelease(handle(), Qt::RightButton, {}, inside(t, 30, 30)); // ends the drag
    ASSERT_FALSE(window->dragging());
    QTest::mousePress(handle(), Qt::MiddleButton, {}, at(3000, 3000));
    EXPECT_FALSE(window->dragging());
    QTest::mouseMove(handle(), at(3300, 3300));
    EXPECT_EQ(t->twipsLeft(), left);
    EXPECT_EQ(t->twipsTop(), top);
    QTest::mouseRelease(handle(), Qt::MiddleButton, {}, at(3300, 3300));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(3300, 3300));
}

TEST_F(DragDrop, TheSpaceBarTurnsDuringADragAndIsAlwaysConsumed)
{
    window->show();
    const WordTile* t = tile("SALT");
    QTest::keyClick(handle(), Qt::Key_Space);
    EXPECT_TRUE(t->isHorizontal());
    EXPECT_FALSE(window->dragging());

    QTest::mousePress(handle(), Qt::LeftButton, {}, inside(t, 45, 150));
    for (int turns = 1; turns <= 3; ++turns) {
        QTest::keyClick(handle(), Qt::Key_Space);
        EXPECT_EQ(t->isHorizontal(), turns % 2 == 0);
        EXPECT_EQ(window->dragOffset().x(), turns % 2 == 0 ? 45 : 150);
    }
    // Vertical now; put its grabbed point so that its corner lands on cell 0.
    QTest::mouseMove(handle(), at(480 + 150, 720 + 45));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(480 + 150, 720 + 45));
    EXPECT_TRUE(entry("SALT").Placed);
    EXPECT_EQ(layers().DownLayer(1, 4), 'T');
}

TEST_F(DragDrop, DoubleClickSendsATileHome)
{
    window->show();
    // A placed tile: lifted, dropped again by the first click, then sent home.
    dropOnCell("STONE", true, Stone);
    const WordTile* stone = tile("STONE");
    sounds->calls.clear();
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, inside(stone));
    EXPECT_FALSE(entry("STONE").Placed);
    EXPECT_EQ(window->playBoard().wordsPlaced(), 0);
    EXPECT_EQ(layers().AcrossLayer(1, 1), ' ');
    EXPECT_EQ(stone->twipsLeft(), entry("STONE").HomeLeft);
    EXPECT_EQ(stone->twipsTop(), entry("STONE").HomeTop);
    EXPECT_FALSE(stone->letters()[0].green);
    // Pick-up, drop in place, then home: each cue cuts off the one before.
    EXPECT_EQ(cuesStarted(), (Calls{"start 1", "start 2", "start 0"}));
    EXPECT_FALSE(window->dragging());

    // A loose vertical tile: horizontal and home, the layers untouched.
    dropOnCell("ENDS", false, EndsCell);
    const WordTile* salt = tile("SALT");
    drop("SALT", false, 3000, 3000);
    EXPECT_FALSE(salt->isHorizontal());
    const Layers before = layers();
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, inside(salt, 100, 400));
    EXPECT_TRUE(salt->isHorizontal());
    EXPECT_EQ(salt->twipsLeft(), entry("SALT").HomeLeft);
    EXPECT_EQ(layers().AcrossLayer, before.AcrossLayer);
    EXPECT_EQ(layers().DownLayer, before.DownLayer);

    // A tile at home stays there, with its cue.
    sounds->calls.clear();
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, inside(salt));
    EXPECT_EQ(salt->twipsLeft(), entry("SALT").HomeLeft);
    EXPECT_EQ(cuesStarted(), (Calls{"start 0"}));
    EXPECT_TRUE(entry("ENDS").Placed);
}

// A question or dialog opened in the middle of a drag gets the pointer: the
// board gives up its grab while it is up. Answered No, the drag goes on under
// the pointer until the release; a new puzzle ends it.
TEST_F(DragDrop, AModalWindowOpenedDuringADragTakesThePointer)
{
    const auto closeBox = [this] {
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(handle());
    };
    const struct {
        const char* name;
        std::vector<Answer> answers;
        std::function<void()> open;
        bool dragGoesOn;
    } cases[] = {
        {"surrender, No", {Answer::No}, [this] { trigger(Command::Surrender); }, true},
        {"hint, No", {Answer::No}, [this] { trigger(Command::Hint); }, true},
        {"hint, Yes", {Answer::Yes}, [this] { trigger(Command::Hint); }, true},
        {"new random puzzle, No", {Answer::No}, [this] { trigger(Command::NewRandomPuzzle); }, true},
        {"quit, No", {Answer::No}, [this] { trigger(Command::Quit); }, true},
        {"close box, No", {Answer::No}, closeBox, true},
        {"new random puzzle, Yes", {Answer::Yes}, [this] { trigger(Command::NewRandomPuzzle); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        window->show();
        const int lucid = tileOf("LUCID");
        const WordTile* t = tile("LUCID");
        QTest::mousePress(handle(), Qt::LeftButton, {}, inside(t, 30, 30));
        QTest::mouseMove(handle(), at(3000, 3000));
        ASSERT_EQ(QWidget::mouseGrabber(), window->clientArea());
        const std::size_t asked = boxes.shown.size();
        for (const Answer a : c.answers)
            boxes.answer({a});
        c.open();
        ASSERT_GT(boxes.shown.size(), asked);
        for (std::size_t k = asked; k < boxes.shown.size(); ++k)
            EXPECT_EQ(boxes.shown[k].grabber, nullptr) << boxes.shown[k].text.toStdString();
        EXPECT_EQ(window->dragging(), c.dragGoesOn);
        EXPECT_EQ(QWidget::mouseGrabber(), c.dragGoesOn ? window->clientArea() : nullptr);
        EXPECT_TRUE(window->isVisible());
        if (!c.dragGoesOn) {
            EXPECT_EQ(t->twipsLeft(), homeLeft(lucid));
            continue;
        }
        // The tile follows the pointer again, and the release drops it.
        QTest::mouseMove(handle(), at(480 + 30, 1320 + 30));
        EXPECT_EQ(t->twipsLeft(), 480);
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(480 + 30, 1320 + 30));
        EXPECT_FALSE(window->dragging());
        EXPECT_TRUE(entry("LUCID").Placed);
    }
}

TEST_F(DragDrop, TheNumberDialogOpenedDuringADragTakesThePointer)
{
    window->show();
    const WordTile* t = tile("CART");
    QTest::mousePress(handle(), Qt::LeftButton, {}, inside(t, 30, 30));
    QWidget* grabberInDialog = window->clientArea();
    whenModal([&](QWidget* dialog) {
        grabberInDialog = QWidget::mouseGrabber();
        static_cast<PuzzleNumberDialog*>(dialog)->neverMindButton->click(); // "Never Mind"
    });
    window->command(Command::ChoosePuzzleNumber)->trigger();
    EXPECT_EQ(grabberInDialog, nullptr);
    EXPECT_TRUE(window->dragging());
    EXPECT_EQ(QWidget::mouseGrabber(), window->clientArea());
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, inside(t, 30, 30));
    EXPECT_FALSE(window->dragging());
}

TEST_F(DragDrop, TheHintNamesTheFirstWordUntilANewPuzzle)
{
    boxes.answer({Answer::No});
    window->command(Command::Hint)->trigger();
    EXPECT_EQ(stripText(Text::FirstLine), QStringLiteral("Drag and drop words with mouse"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Need a hint?"));
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Verify"));

    for (int asked = 0; asked < 2; ++asked) {
        boxes.answer({Answer::Yes});
        window->command(Command::Hint)->trigger();
        EXPECT_EQ(stripText(Text::FirstLine), QStringLiteral("Hint received: Top left"));
        EXPECT_EQ(stripText(Text::SecondLine), QStringLiteral("Horizontal word is STONE"));
        EXPECT_EQ(boxes.shown.back().title, QStringLiteral("Here is the hint:"));
        EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Top left Horizontal word is STONE"));
        EXPECT_FALSE(boxes.shown.back().question);
    }
    EXPECT_TRUE(window->gameFlow().clockRunning());

    Puzzle downFirst = puzzle(); // the same puzzle, its first word down
    downFirst.firstWordAcross = false;
    window->playPuzzle(downFirst);
    boxes.answer({Answer::Yes});
    window->command(Command::Hint)->trigger();
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Top left Vertical word is STONE"));

    buildPuzzle(12);
    EXPECT_EQ(stripText(Text::FirstLine), QStringLiteral("Drag and drop words with mouse"));
    EXPECT_EQ(stripText(Text::SecondLine), QStringLiteral("Right click  to change orientation"));
}

} // namespace
} // namespace quorvane::testing
