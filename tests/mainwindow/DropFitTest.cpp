// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows of a drop: the tile where the play model puts it,
// green when it is placed, the count of words placed, the cue, and the
// success. The rules of the drop themselves (the reach, the clamps, the fit
// and the crossings) are the play model's, tested in tests/play/BoardTest.cpp.
#include "HandMadePuzzle.h"

#include <QLabel>
#include <QPushButton>

namespace quorvane::testing {
namespace {

using Calls = std::vector<std::string>;

class DropFit : public HandMadePuzzle {
  protected:
    // The tile of `word` shows its state in the model: its place, its size
    // and its letters, green exactly when it is placed.
    void expectShowsModel(const std::string& word)
    {
        const Tile& state = window->playBoard().tile(tileOf(word));
        const WordTile* t = tile(word);
        EXPECT_EQ(t->twipsLeft(), state.left);
        EXPECT_EQ(t->twipsTop(), state.top);
        EXPECT_EQ(t->twipsWidth(), state.width());
        EXPECT_EQ(t->twipsHeight(), state.height());
        for (int k = 0; k < state.length(); ++k) {
            EXPECT_EQ(t->letters()[static_cast<std::size_t>(k)].letter, word[static_cast<std::size_t>(k)]);
            EXPECT_EQ(t->letters()[static_cast<std::size_t>(k)].green, state.placed()) << k;
        }
        EXPECT_EQ(stripText(Text::WordsPlaced), QString::number(window->playBoard().wordsPlaced()));
    }
};

TEST_F(DropFit, TheTileShowsWhereTheDropPutsItWithItsColourCountAndCue)
{
    const struct {
        const char* name;
        std::string word;
        bool horizontal;
        int left, top; // where the tile's corner is released
        bool placed;
        Calls cues;
        int endLeft, endTop;
    } cases[] = {
        {"in reach, snapped onto its cell", "STONE", true, 331, 869, true, {"start 2"}, 480, 720},
        {"out of reach, loose where it lies", "STONE", true, 330, 720, false, {}, 330, 720},
        {"off the window, kept inside it", "STONE", true, 11000, -200, false, {}, 10500, 0},
        {"where the word does not fit", "SALT", true, 480, 720, false, {"start 4"}, 480, 720},
        {"down, turned by the right button", "SALT", false, 480, 720, true, {"start 2"}, 480, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        drop(c.word, c.horizontal, c.left, c.top);
        EXPECT_EQ(entry(c.word).Placed, c.placed);
        EXPECT_EQ(cuesStarted(), c.cues);
        EXPECT_EQ(tile(c.word)->twipsLeft(), c.endLeft);
        EXPECT_EQ(tile(c.word)->twipsTop(), c.endTop);
        EXPECT_EQ(tile(c.word)->isHorizontal(), c.horizontal);
        expectShowsModel(c.word);
        EXPECT_EQ(stripText(Text::WordsPlaced), c.placed ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_FALSE(window->dragging());
        EXPECT_TRUE(window->wordList().takesPresses());
    }
}

TEST_F(DropFit, APlacedTileLiftedAndReleasedInPlaceIsShownLooseThenPlacedAgain)
{
    dropOnCell("STONE", true, Stone);
    sounds->calls.clear();
    window->pressTile(tileOf("STONE"), Qt::LeftButton, QPoint(40, 40));
    EXPECT_FALSE(tile("STONE")->letters()[0].green);
    EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("0"));
    expectShowsModel("STONE");
    window->releasePointer();
    EXPECT_EQ(cuesStarted(), (Calls{"start 1", "start 2"}));
    EXPECT_TRUE(tile("STONE")->letters()[0].green);
    EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("1"));
    expectShowsModel("STONE");
}

TEST_F(DropFit, AReleaseWithoutADragChangesNothing)
{
    window->releasePointer();
    EXPECT_FALSE(window->dragging());
    EXPECT_TRUE(window->wordList().takesPresses());
    EXPECT_TRUE(sounds->calls.empty());
    EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("0"));
}

TEST_F(DropFit, TheLastWordSolvesThePuzzleAndFreezesTheBoard)
{
    for (const bool hint : {false, true}) {
        SCOPED_TRACE(hint ? "after a hint" : "without a hint");
        SetUp();
        if (hint) {
            boxes.answer({Answer::Yes});
            window->command(Command::Hint)->trigger();
        }
        dropOnCell("STONE", true, Stone);
        dropOnCell("SALT", false, Stone);
        dropOnCell("ENDS", false, EndsCell);
        dropOnCell("LUCID", true, Lucid);
        dropOnCell("CART", true, Cart);
        sounds->calls.clear();
        bool checked = false;
        whenModal([&](QWidget* modal) {
            checked = true;
            EXPECT_EQ(modal, &window->solutionWindow());
            EXPECT_EQ(cuesStarted(), (Calls{"start 2", "start 3"}));
            EXPECT_TRUE(stripLabel(Text::Success)->isVisible());
            EXPECT_EQ(stripLabel(Text::WithHint)->isVisible(), hint);
            EXPECT_FALSE(window->gameFlow().clockRunning());
            EXPECT_FALSE(window->dragging()); // the release completed the gesture
            EXPECT_FALSE(window->wordList().takesPresses());
            EXPECT_FALSE(window->command(Command::Undo)->isEnabled()); // a solved board refuses undo
            EXPECT_EQ(stripText(Text::WordsPlaced), QStringLiteral("6"));
            expectShowsModel("DOVE");
            window->solutionWindow().newRandomButton->click();
        });
        dropOnCell("DOVE", false, Dove);
        EXPECT_TRUE(checked);
        // The new puzzle thaws the board and clears the banner and the mark.
        EXPECT_FALSE(window->dragging());
        EXPECT_TRUE(window->wordList().takesPresses());
        EXPECT_FALSE(stripLabel(Text::Success)->isVisible());
        EXPECT_FALSE(stripLabel(Text::WithHint)->isVisible());
        EXPECT_EQ(stripText(Text::FirstLine), QStringLiteral("Drag and drop words with mouse"));
    }
}

} // namespace
} // namespace quorvane::testing
