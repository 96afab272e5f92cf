// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlayGrids.h"
#include "Twips.h"

#include <QIcon>
#include <QWidget>

#include <array>

namespace quorvane {

struct Puzzle;

// The main window's client area: paints the rounded board and status strip
// with their drop shadows, a grey square for each cell the puzzle has a
// blank in, and the strip's framed picture, at the window's scale, with the
// window's background in the margins round them. The controls of the board,
// the word list and the status strip lie on it.
class ClientArea final : public QWidget {
    Q_OBJECT

  public:
    // The client area below the menu bar at the starting size. The status
    // strip's shadow reaches 7,380 twips down, so the whole 11,700 by 7,470
    // twips of the window are given to the client area and the title bar and
    // menu come on top of it.
    static constexpr QSize StartingSize{780, 498};

    // `scale` is the window's, read whenever the area paints.
    ClientArea(const TwipsScale& scale, QWidget* parent);

    QSize sizeHint() const override { return StartingSize; }

    // Shows a square for each blank cell of the puzzle, and none elsewhere.
    void showCells(const Puzzle& puzzle);
    // Whether cell n's square is shown.
    bool showsCell(int n) const { return cells_[static_cast<std::size_t>(n)]; }
    // The picture framed on the status strip.
    void setStripPicture(const QIcon& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TwipsScale& scale_;
    // Every cell shows until the first puzzle says otherwise.
    std::array<bool, BoardCellCount> cells_;
    QIcon stripPicture_;
};

} // namespace quorvane
