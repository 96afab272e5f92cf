// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlayGrids.h"

#include <QPixmap>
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
// window's drawing order. Everything it paints comes from the main window's
// state; it keeps none of its own.
class BoardBackground final : public QWidget {
    Q_OBJECT

public:
    BoardBackground(const std::array<CellShape, BoardCellCount>& cells, const QPixmap& image1, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::array<CellShape, BoardCellCount>& cells_;
    const QPixmap& image1_;
};

} // namespace quorvane
