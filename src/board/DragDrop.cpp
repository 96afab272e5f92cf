// SPDX-License-Identifier: GPL-3.0-or-later
// The player's hand on the word tiles: pick-up, drag, turn and send home.
//
// Design note. A press on a tile starts a drag; from then until the release
// the board background holds the pointer grab, so every move and the release
// reach the window's handlers wherever the pointer is, and a press on another
// tile starts nothing new. The tiles are disabled for the same stretch, as the
// board's state says, and a disabled tile hands a stray press to the board.
#include "frmQRVmain.h"

#include "Twips.h"
#include "WordTile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace quorvane {

PlacedWord& frmQRVmain::wordOf(const WordTile* tile)
{
    return model_.generator.PuzzleWords[static_cast<std::size_t>(tile->Tag - 1)];
}

void frmQRVmain::colourTile(WordTile* tile, bool green)
{
    const std::string& word = wordOf(tile).Word;
    for (std::size_t k = 0; k < word.size(); ++k)
        tile->setLetterPicture(static_cast<int>(k), word[k], green);
}

void frmQRVmain::setHorizontal(WordTile* tile, bool horizontal)
{
    const int length = 300 * static_cast<int>(wordOf(tile).Word.size()) + 15;
    if (horizontal)
        tile->Resize(length, WordTile::CellTwips);
    else
        tile->Resize(WordTile::CellTwips, length);
    for (int k = 0; k < 6; ++k)
        tile->setLetterPlace(k, horizontal ? 300 * k : 0, horizontal ? 0 : 300 * k);
}

void frmQRVmain::fraWord_MouseDown(int index, Qt::MouseButton button, QPoint inTile)
{
    if (Dragging)
        return; // a press during a drag starts nothing new
    WordTile* tile = fraWord[static_cast<std::size_t>(index)];
    tile->raise();
    if (wordOf(tile).Placed) {
        PlaySoundCue(SoundCue::PickBackUp);
        LiftTile(index);
    }
    DragOffsetX = inTile.x();
    DragOffsetY = inTile.y();
    if (button == Qt::RightButton) {
        TurnTile(index);
        std::swap(DragOffsetX, DragOffsetY);
    }
    Dragging = true;
    DragTile = index;
    DisableTiles();
    background_->grabMouse();
}

void frmQRVmain::LiftTile(int index)
{
    WordTile* tile = fraWord[static_cast<std::size_t>(index)];
    PlacedWord& entry = wordOf(tile);
    --WordsPlaced;
    lblWordsPlaced->setText(QString::number(WordsPlaced));
    colourTile(tile, false);
    entry.Placed = false;
    const CellCoord start = model_.grids.CellCoords[static_cast<std::size_t>(entry.PlacedCell)];
    const int length = static_cast<int>(entry.Word.size());
    for (int k = 0; k < length; ++k) {
        if (tile->isHorizontal())
            model_.grids.AcrossLayer(start.column + k, start.row) = ' ';
        else
            model_.grids.DownLayer(start.column, start.row + k) = ' ';
    }
}

void frmQRVmain::TurnTile(int index)
{
    WordTile* tile = fraWord[static_cast<std::size_t>(index)];
    setHorizontal(tile, !tile->isHorizontal());
}

void frmQRVmain::Form_MouseMove(QPoint at)
{
    if (!Dragging)
        return;
    fraWord[static_cast<std::size_t>(DragTile)]->Move(at.x() - DragOffsetX, at.y() - DragOffsetY);
}

bool frmQRVmain::Form_KeyPress(int key)
{
    if (key != Qt::Key_Space)
        return false;
    if (Dragging) {
        TurnTile(DragTile);
        std::swap(DragOffsetX, DragOffsetY);
    }
    return true;
}

void frmQRVmain::fraWord_DblClick(int index)
{
    WordTile* tile = fraWord[static_cast<std::size_t>(index)];
    PlaySoundCue(SoundCue::DoubleClick);
    if (wordOf(tile).Placed)
        LiftTile(index);
    if (!tile->isHorizontal())
        setHorizontal(tile, true);
    tile->Move(wordOf(tile).HomeLeft, wordOf(tile).HomeTop);
}

bool frmQRVmain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == background_) {
        if (event->type() == QEvent::MouseMove) {
            Form_MouseMove(pointerToTwips(static_cast<QMouseEvent*>(event)->position()));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            Form_MouseUp();
            return true;
        }
        return false;
    }
    // Key preview: the window sees every key typed while it is active before
    // the control that has the focus.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        return Form_KeyPress(static_cast<QKeyEvent*>(event)->key());
    return false;
}

} // namespace quorvane
