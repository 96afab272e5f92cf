// SPDX-License-Identifier: GPL-3.0-or-later
// The drop at the end of a drag. The play model keeps the tile in the window,
// finds the start cell in reach, tests the word for a fit and counts it; the
// window plays the cues, draws the tile and, when the puzzle is solved,
// announces the success.
#include "frmQRVmain.h"

#include "WordTile.h"
#include "frmSolution.h"

#include <QLabel>

namespace quorvane {

void frmQRVmain::Form_MouseUp()
{
    if (Dragging) {
        const DropResult dropped = board_.drop(DragTile);
        playCues(dropped.cues);
        renderTile(DragTile);
        showWordsPlaced();
        tellScreenReader();
        if (dropped.outcome == DropOutcome::Solved) {
            success();
            return;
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

void frmQRVmain::success()
{
    Timer1.stop();
    lblSuccess->show();
    if (board_.hintTaken())
        lblWithHint->show();
    // The board stays frozen (the model refuses play, the tiles are disabled)
    // until a new puzzle, whether the last word came by pointer or by key.
    DisableTiles();
    const ModalScope modal(*this);
    showSolution();
}

frmQRVmain::ModalScope::ModalScope(frmQRVmain& window) : window_(window)
{
    if (QWidget::mouseGrabber() == window_.background_)
        window_.background_->releaseMouse();
}

frmQRVmain::ModalScope::~ModalScope()
{
    if (window_.Dragging && window_.board_.phase() == Phase::Playing && window_.isVisible())
        window_.background_->grabMouse();
}

Answer frmQRVmain::ask(const QString& title, const QString& text)
{
    const ModalScope modal(*this);
    return services_.boxes.ask(this, title, text);
}

void frmQRVmain::inform(const QString& title, const QString& text)
{
    const ModalScope modal(*this);
    services_.boxes.inform(this, title, text, BoxIcon::None);
}

} // namespace quorvane
