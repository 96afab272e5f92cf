// SPDX-License-Identifier: GPL-3.0-or-later
// The drop at the end of a drag: keep the tile in the window, find the start
// cell in reach, test the word for a fit, snap and count it, and detect
// success.
#include "frmQRVmain.h"

#include "WordTile.h"
#include "frmSolution.h"

#include <QLabel>

#include <algorithm>

namespace quorvane {

namespace {

// Half the cell pitch: a start cell is in reach of a tile whose top-left
// corner lies strictly closer than this in both directions.
constexpr int Reach = 150;

} // namespace

void frmQRVmain::Form_MouseUp()
{
    if (Dragging) {
        WordTile* tile = fraWord[static_cast<std::size_t>(DragTile)];
        tile->Move(std::clamp(tile->Left(), 0, 10500), std::clamp(tile->Top(), 0, 6120));
        const int c = startCellInReach(tile);
        if (c >= 0) {
            PlacedWord& entry = wordOf(tile);
            if (!wordFits(entry.Word, tile->isHorizontal(), c)) {
                PlaySoundCue(SoundCue::NoFit);
            } else {
                placeTile(tile, c);
                if (WordsPlaced == model_.generator.PuzzleWordCount) {
                    success();
                    return;
                }
            }
        }
    }
    endDrag();
}

void frmQRVmain::endDrag()
{
    Dragging = false;
    EnableTiles();
    if (QWidget::mouseGrabber() == background_)
        background_->releaseMouse();
}

int frmQRVmain::startCellInReach(const WordTile* tile) const
{
    const bool horizontal = tile->isHorizontal();
    const auto& starts = horizontal ? AcrossStarts : DownStarts;
    const int count = horizontal ? AcrossStartCount : DownStartCount;
    for (int i = 0; i < count; ++i) {
        const int c = starts[static_cast<std::size_t>(i)];
        const int top = BoardBackground::cellTop(c);
        const int left = BoardBackground::cellLeft(c);
        if (top - Reach < tile->Top() && tile->Top() < top + Reach && left - Reach < tile->Left() &&
            tile->Left() < left + Reach)
            return c;
    }
    return -1;
}

bool frmQRVmain::wordFits(const std::string& word, bool horizontal, int c) const
{
    const CellCoord start = model_.grids.CellCoords[static_cast<std::size_t>(c)];
    const CharGrid& own = horizontal ? model_.grids.AcrossLayer : model_.grids.DownLayer;
    const CharGrid& other = horizontal ? model_.grids.DownLayer : model_.grids.AcrossLayer;
    const int length = static_cast<int>(word.size());
    const int bound = horizontal ? start.column : start.row;
    auto cellAt = [&](const CharGrid& layer, int k) {
        return horizontal ? layer(start.column + k, start.row) : layer(start.column, start.row + k);
    };

    if (bound + length > 18)
        return false;
    bool open = true;
    for (int k = 0; k < length; ++k)
        open = open && cellAt(own, k) == ' ';
    if (!open || cellAt(own, length) == ' ')
        return false;
    for (int k = 0; k < length; ++k) {
        const char crossing = cellAt(other, k);
        if (crossing != ' ' && crossing != '*' && crossing != word[static_cast<std::size_t>(k)])
            return false;
    }
    return true;
}

void frmQRVmain::placeTile(WordTile* tile, int c)
{
    PlacedWord& entry = wordOf(tile);
    PlaySoundCue(SoundCue::WordPlaced);
    const CellCoord start = model_.grids.CellCoords[static_cast<std::size_t>(c)];
    CharGrid& own = tile->isHorizontal() ? model_.grids.AcrossLayer : model_.grids.DownLayer;
    for (std::size_t k = 0; k < entry.Word.size(); ++k) {
        const int along = static_cast<int>(k);
        if (tile->isHorizontal())
            own(start.column + along, start.row) = entry.Word[k];
        else
            own(start.column, start.row + along) = entry.Word[k];
    }
    colourTile(tile, true);
    tile->Move(BoardBackground::cellLeft(c), BoardBackground::cellTop(c));
    entry.Placed = true;
    entry.PlacedCell = c;
    ++WordsPlaced;
    lblWordsPlaced->setText(QString::number(WordsPlaced));
}

void frmQRVmain::success()
{
    Timer1.stop();
    lblSuccess->show();
    if (lblFirstLine->text().startsWith(QLatin1Char('H')))
        lblWithHint->show();
    PlaySoundCue(SoundCue::Winner);
    // The board stays frozen (dragging, tiles disabled) until a new puzzle;
    // only the pointer grab is given up, so the solution window can be used.
    if (QWidget::mouseGrabber() == background_)
        background_->releaseMouse();
    solution_->showModally();
}

} // namespace quorvane
