// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window offers a screen reader.
//
// Design note. The accessible objects hold no state of their own: each reads
// a widget that the main window keeps up to date from the play model. A tile
// (`WordTile`) is a list item named by its word, described by its state and
// focused while the keyboard's focus mark is on it. The board is a table of
// 17 by 17 cells laid over the board's area (`BoardCells`), each cell named
// by what lies there. The four status values (`StatusValue`) are named by
// their frames' captions followed by the value shown ("Words placed 3"), so
// that a screen reader's review of the window reads both. The word shadows,
// which only echo the tiles, are left out, and the tiles are gathered into
// one list (`TileList`). What changes in play is said through a notification
// (`Announcer`): the screen reader speaks it each time it is shown. The
// screen reader's bridge (`ScreenReaderBridge`) names the tiles and cells,
// sends the change events and says what happened, after every operation on
// the board.

#include "PlayGrids.h"
#include "Twips.h"

#include <QString>
#include <QWidget>

#include <array>

namespace quorvane {

// The board's cells for a screen reader: an invisible widget over the board,
// passing the pointer through, whose accessible object is the table of
// cells. It paints nothing. It lies over the board at the window's scale
// (`scale`, the window's own, which outlives it).
class BoardCells final : public QWidget {
    Q_OBJECT

  public:
    BoardCells(QWidget* parent, const TwipsScale& scale);

    const QString& cellName(int n) const { return names_[static_cast<std::size_t>(n)]; }
    // Names cell n; a new name is announced with a name-change event.
    void setCellName(int n, const QString& name);

    // Cell n's square, less the border it shares with its right and lower
    // neighbours, in this widget's pixels at the window's scale.
    QRect cellRect(int n) const;
    // The cell under a point of this widget, or -1.
    int cellAt(QPoint at) const;

  private:
    const TwipsScale& scale_;
    std::array<QString, BoardCellCount> names_;
};

// The tiles of a puzzle for a screen reader: an invisible widget of no size
// whose accessible object is one list holding the puzzle's tiles in list
// order, so that each tile has its place in it ("3 of 42"); the unused
// tiles are in no list and nowhere in the tree.
class TileList final : public QWidget {
    Q_OBJECT

  public:
    explicit TileList(QWidget* parent);

    const QList<QWidget*>& tiles() const { return tiles_; }
    void setTiles(QList<QWidget*> tiles);

  private:
    QList<QWidget*> tiles_;
};

// What the game says to a screen reader at once: an invisible widget of no
// size whose accessible object is a notification named by the words to say.
// A screen reader speaks a notification when it is shown, not when its name
// changes, so each saying hides it and shows it again with its new words.
class Announcer final : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    const QString& text() const { return text_; }
    void say(const QString& text);

  private:
    QString text_;
};

// Registers the accessible objects of the main window's tiles, board, status
// values and client area with Qt. Once per run; later calls do nothing.
void installMainWindowAccessibility();

// The accessible name of the board's table.
inline const QString BoardTableName = QStringLiteral("Board");

} // namespace quorvane
