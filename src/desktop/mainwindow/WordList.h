// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "Move.h"
#include "Twips.h"

#include <QObject>
#include <QPoint>

#include <array>
#include <vector>

class QLabel;
class QWidget;

namespace quorvane {

class LetterPictures;
class WordTile;

// The word list: a tile for each word of the puzzle, in three columns of
// seventeen, and under each tile its shadow, a pale blue label with the word
// that stays in the list while the tile is away. The list draws each tile as
// the play model has it and keeps its tiles and shadows to itself; the
// window hears of presses on them through its signals.
class WordList final : public QObject {
    Q_OBJECT

  public:
    // Makes the first two shadows and every tile on the client area `area`,
    // hidden, at the window's scale `scale`.
    WordList(QWidget* area, LetterPictures& pictures, const TwipsScale& scale);

    // Makes the other shadows, copies of the first, and lays every shadow
    // out behind the tiles (once, at start-up).
    void makeRemainingShadows();
    // Hides every tile and brings it home, horizontal, before a new puzzle.
    void reset();
    // Lays the list out for the board's puzzle: a shadow and a tile for
    // each word, drawn as the board has them, and the rest hidden.
    void layOut(const Board& board);
    // Draws again each tile whose state differs from the one it shows: its
    // place, its direction and the colour of its letters. Each tile as the
    // board has it, the tile in a hand as the hand holds it.
    void show(const Board& board, const TileInHand& inHand);
    // The keyboard's focus is on tile `focus` (-1: on none).
    void showKeyFocus(int focus);
    // Puts tile t in front of the others.
    void bringToFront(int t);
    // Whether the tiles take presses: not during a drag, nor on a solved
    // board; a tile that does not hands a press to the client area. The
    // tiles stay enabled: disabling them all would flood a screen reader
    // with a change of state for each, which it answers by dropping what
    // it was about to say.
    void takePresses(bool take);
    bool takesPresses() const { return takesPresses_; }
    // Places every tile again after the window's scale has changed.
    void applyScale();
    // Fits the shadows' font to the words of each length at the present
    // scale.
    void fitShadowTexts();

    // --- Queries ---
    const WordTile* tile(int t) const { return tiles_[static_cast<std::size_t>(t)]; }
    WordTile* tile(int t) { return tiles_[static_cast<std::size_t>(t)]; }
    const QLabel* shadow(int t) const { return shadows_[static_cast<std::size_t>(t)]; }

  Q_SIGNALS:
    // A press on tile `index`, at `inTile` (twips of the tile).
    void tilePressed(int index, Qt::MouseButton button, QPoint inTile);
    void tileDoubleClicked(int index);

  private:
    // Draws tile t in the state the board has it in.
    void draw(int t, const Tile& state);

    QWidget* area_;
    const TwipsScale& scale_;
    std::array<WordTile*, MaxPuzzleWords> tiles_{};
    std::array<QLabel*, MaxPuzzleWords> shadows_{};
    // What each tile of the puzzle shows now. A tile's word stays the same
    // until the next puzzle, which draws every tile afresh.
    struct Shown {
        int left = 0;
        int top = 0;
        bool horizontal = true;
        bool placed = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::vector<Shown> shown_;
    // The tile with the keyboard's focus (-1: none).
    int keyFocus_ = -1;
    bool takesPresses_ = true;
};

// Whether `widget` is one of the word list's shadows, which only echo the
// tiles' words and which a screen reader leaves out.
bool isWordShadow(const QWidget* widget);

} // namespace quorvane
