// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "KeyboardHand.h"
#include "Move.h"
#include "Twips.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QWidget;

namespace quorvane {

class Announcer;
class BoardCells;
class TileList;
class StatusStrip;
class WordList;

// What a screen reader reads of the board, kept up to date with the play
// model: each tile's name (its word) and description (its state), the name
// of each of the board's cells, the count of words placed and the tile with
// the keyboard's focus. After every operation on the board the window calls
// `tell`, which works out again only what has changed since it was last
// told and sends the change events for it. What happened in play is said
// at once through `announce`: a screen reader speaks it whole, once (with
// Qt 6.4 it speaks no change of a name or description). The accessible
// objects themselves are in MainWindowAccessibility.h.
class ScreenReaderBridge {
  public:
    // Makes the table of the board's cells over the board on the client area
    // `area`, at the window's scale; names the tiles of `words` and tells of
    // the count of `strip`.
    ScreenReaderBridge(QWidget* area, const TwipsScale& scale, WordList& words, StatusStrip& strip);

    // A new puzzle: every tile is told afresh, and the tiles past its words
    // lose their names.
    void newPuzzle(const Board& board);
    // Brings what a screen reader reads up to date with the board, the
    // keyboard's hand and the tile in a hand, and sends the change events.
    // Says what the board's end of play was, once per puzzle: "Solved",
    // "Solved with hint"; anything else said since the last saying goes
    // first. Then moves the focus.
    void tell(const Board& board, const KeyboardHand& hand, const TileInHand& inHand);

    // Has a screen reader say `text` at once, the most important words
    // first: what the player just did. Sayings before the window next
    // draws the play are said together, in order, so none cuts another
    // short; a screen reader hears them before the focus moves.
    void announce(const QString& text);
    // The words last said, for the window's tests.
    QString lastSaid() const;

    // The window has the keyboard again (it was activated, or the menu bar
    // let go): the focused tile, if the keyboard's focus shows, is told as
    // focused once more, so that a screen reader names it rather than the
    // window alone.
    void tellFocusAgain();

    const BoardCells* cells() const { return cells_; }

  private:
    // What the reader was last told of a tile: its state, and whether the
    // keyboard held it; nothing yet for a tile of a new puzzle. A tile's word
    // stays the same until the next puzzle.
    struct TileTold {
        bool told = false;
        int left = 0;
        int top = 0;
        bool horizontal = true;
        int placedCell = -1;
        bool held = false;
        friend bool operator==(const TileTold&, const TileTold&) = default;
    };
    // Tells tile t's name and description, which changed.
    void tellTile(const Board& board, int t, const Tile& state, bool held);
    // Says all that was announced since the last saying, if anything.
    void sayPending();

    WordList& words_;
    StatusStrip& strip_;
    BoardCells* cells_ = nullptr;
    TileList* list_ = nullptr;
    // The notifications that say the words, in turn: a screen reader reads
    // a notification's words when it comes to the event of its showing,
    // which may be several sayings later, and only while it is shown; each
    // keeps its words, shown, until its next turn.
    std::array<Announcer*, 8> announcers_{};
    std::size_t lastAnnouncer_ = 0;
    QStringList pending_;
    bool endTold_ = false;
    // What the reader was last told: each tile, the play layers, the count
    // (-1 before the first) and the focused tile (-1 for none).
    std::vector<TileTold> tiles_;
    CharGrid across_;
    CharGrid down_;
    int wordsPlaced_ = -1;
    int focus_ = -1;
};

} // namespace quorvane
