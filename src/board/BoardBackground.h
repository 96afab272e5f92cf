// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlayGrids.h"
#include "Twips.h"

#include <QIcon>
#include <QWidget>

#include <array>

namespace quorvane {

// One board cell square (`Shape3(n)`); the board shows it only where the
// puzzle has a blank to fill.
struct CellShape {
    bool Visible = true;
};

// The main window's client area: paints the rounded board and status strip
// with their drop shadows, the visible cells and the framed picture, in the
// window's drawing order, at the window's scale, and the window's background
// in the margins round them. Everything it paints comes from the main
// window's state; it keeps none of its own.
class BoardBackground final : public QWidget {
    Q_OBJECT

public:
    // The client area below the menu bar at the starting size. The status
    // strip's shadow reaches 7,380 twips down, so the whole 11,700 by 7,470
    // twips of the window are given to the client area and the title bar and
    // menu come on top of it.
    static constexpr QSize StartingSize{780, 498};

    BoardBackground(const std::array<CellShape, BoardCellCount>& cells, const QIcon& image1,
                    const TwipsScale& scale, QWidget* parent);

    QSize sizeHint() const override { return StartingSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::array<CellShape, BoardCellCount>& cells_;
    const QIcon& image1_;
    const TwipsScale& scale_;
};

} // namespace quorvane
