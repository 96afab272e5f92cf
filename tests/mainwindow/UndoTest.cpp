// SPDX-License-Identifier: GPL-3.0-or-later
// The Edit menu's Undo and Redo as the window shows them: the items enabled
// as the history allows, and a drag taken back and done again with the keys,
// drawn, counted and told. The rules of the history are play_tests'.
#include "HandMadePuzzle.h"
#include "ScreenReaderBridge.h"

#include "Twips.h"

#include <QTest>

namespace quorvane::testing {
namespace {

class Undo : public HandMadePuzzle {
  protected:
    void SetUp() override
    {
        HandMadePuzzle::SetUp();
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    QWindow* handle() { return window->windowHandle(); }
    QPoint at(int left, int top)
    {
        return window->clientArea()->mapTo(window.get(), QPoint(twipsToPixels(left), twipsToPixels(top)));
    }
    // Drags a word by its corner onto a place, with real pointer input.
    void dragTo(const std::string& word, int left, int top)
    {
        const WordTile* t = tile(word);
        QTest::mousePress(handle(), Qt::LeftButton, {}, at(t->twipsLeft() + 15, t->twipsTop() + 15));
        QTest::mouseMove(handle(), at(left + 15, top + 15));
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(left + 15, top + 15));
    }
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(handle(), key, modifiers); }

    bool canUndo() const { return window->command(Command::Undo)->isEnabled(); }
    bool canRedo() const { return window->command(Command::Redo)->isEnabled(); }
    bool green(const std::string& word) const { return tile(word)->letters()[0].green; }
};

// The menus' order is ScaleTest's; here, Edit's keys.
TEST_F(Undo, UndoAndRedoHaveTheDesktopsKeys)
{
    EXPECT_EQ(window->command(Command::Undo)->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    EXPECT_EQ(window->command(Command::Redo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
}

TEST_F(Undo, ADragTakenBackAndPlacedAgain)
{
    const WordTile* stone = tile("STONE");
    const int homeX = stone->twipsLeft(), homeY = stone->twipsTop();
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(canRedo());
    dragTo("STONE", cellLeft(Stone), cellTop(Stone));
    ASSERT_TRUE(green("STONE"));
    ASSERT_EQ(stripText(Text::WordsPlaced), QStringLiteral("1"));
    EXPECT_TRUE(canUndo());
    EXPECT_FALSE(canRedo());
    sounds->calls.clear();

    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(stone->twipsLeft(), homeX);
    EXPECT_EQ(stone->twipsTop(), homeY);
    EXPECT_FALSE(green("STONE"));
    EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("0"));
    EXPECT_EQ(window->playBoard().acrossLayer(), window->playBoard().puzzle().layers.AcrossLayer);
    EXPECT_EQ(window->screenReader().lastSaid(), QStringLiteral("Undone: placing STONE. 5 letters, in the list"));
    EXPECT_FALSE(canUndo());
    EXPECT_TRUE(canRedo());

    // Both of Redo's keys place it again.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
                                         std::pair{Qt::Key_Y, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        keys(key, modifiers);
        EXPECT_EQ(stone->twipsLeft(), cellLeft(Stone));
        EXPECT_EQ(stone->twipsTop(), cellTop(Stone));
        EXPECT_TRUE(green("STONE"));
        EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("1"));
        EXPECT_TRUE(canUndo());
        EXPECT_FALSE(canRedo());
        keys(Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_TRUE(sounds->calls.empty()) << "undo and redo play no cue";
}

TEST_F(Undo, UndoDuringADragCallsItOffFirst)
{
    dragTo("STONE", cellLeft(Stone), cellTop(Stone));
    // LUCID is taken up and carried; Ctrl+Z puts it back, then takes STONE
    // off its cell.
    const WordTile* lucid = tile("LUCID");
    const int homeX = lucid->twipsLeft(), homeY = lucid->twipsTop();
    QTest::mousePress(handle(), Qt::LeftButton, {}, at(homeX + 15, homeY + 15));
    QTest::mouseMove(handle(), at(cellLeft(Lucid) + 15, cellTop(Lucid) + 15));
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(window->dragging());
    EXPECT_TRUE(lucid->isEnabled());
    EXPECT_EQ(lucid->twipsLeft(), homeX);
    EXPECT_EQ(lucid->twipsTop(), homeY);
    EXPECT_FALSE(green("STONE"));
    EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("0"));
    // The release that ends the gesture drops nothing.
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, at(cellLeft(Lucid) + 15, cellTop(Lucid) + 15));
    EXPECT_FALSE(green("LUCID"));
    EXPECT_TRUE(canRedo());
}

TEST_F(Undo, ANewPuzzleForgetsTheHistoryAndTheHintStays)
{
    boxes.answer({Answer::Yes});
    trigger(Command::Hint);
    const QString hintLines = stripText(Text::FirstLine) + stripText(Text::SecondLine);
    dragTo("STONE", cellLeft(Stone), cellTop(Stone));
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(window->playBoard().hintTaken());
    EXPECT_EQ(stripText(Text::FirstLine) + stripText(Text::SecondLine), hintLines);
    buildPuzzle(1);
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(canRedo());
}

} // namespace
} // namespace quorvane::testing
