// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's hand on the word tiles: pick-up, drag, turn, drop and send
// home.
//
// Design note. A press on a tile starts a drag; from then until the release
// the client area holds the pointer grab, so every move and the release
// reach the window's handlers wherever the pointer is, and a press on
// another tile starts nothing new. The tiles take no presses for the same
// stretch, and such a tile hands a stray press to the client area. The
// rules themselves (what a pick-up lifts, what a turn, a drop or a
// double-click does) are the play model's; these handlers only turn events
// into its operations, play the cues they return and draw the result. At the
// drop the model keeps the tile in the window, finds the start cell in
// reach, tests the word for a fit and counts it; when the puzzle is solved,
// the game's flow announces the success.
#include "MainWindow.h"

#include "ClientArea.h"
#include "WordList.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

namespace quorvane {

void MainWindow::pressTile(int index, Qt::MouseButton button, QPoint inTile)
{
    if (dragging_ || board_.phase() != Phase::Playing)
        return; // a press during a drag, or on a solved board, starts nothing
    words_->bringToFront(index);
    playCues(board_.pickUp(index));
    dragOffset_ = inTile;
    if (button == Qt::RightButton) {
        board_.turn(index);
        dragOffset_ = dragOffset_.transposed();
    }
    dragging_ = true;
    dragTile_ = index;
    words_->takePresses(false);
    area_->grabMouse();
    showPlay();
}

void MainWindow::movePointer(QPoint at)
{
    if (!dragging_)
        return;
    if (board_.move(dragTile_, at.x() - dragOffset_.x(), at.y() - dragOffset_.y()))
        showPlay();
}

void MainWindow::turnInHand()
{
    board_.turn(dragTile_);
    dragOffset_ = dragOffset_.transposed();
    showPlay();
}

void MainWindow::releasePointer()
{
    if (dragging_) {
        const DropResult dropped = board_.drop(dragTile_);
        playCues(dropped.cues);
        showPlay();
        if (dropped.outcome == DropOutcome::Solved) {
            flow_->success(board_.hintTaken());
            return;
        }
    }
    endDrag();
}

void MainWindow::endDrag()
{
    dragging_ = false;
    words_->takePresses(true);
    if (QWidget::mouseGrabber() == area_)
        area_->releaseMouse();
}

void MainWindow::cancelDrag()
{
    dragging_ = false;
    if (QWidget::mouseGrabber() == area_)
        area_->releaseMouse();
}

void MainWindow::doubleClickTile(int index)
{
    playCues(board_.sendHome(index));
    showPlay();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (keepKeyboard(watched, event))
        return true;
    const bool inThisWindow = watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
    // Before a press reaches a tile, the keyboard lets go of what it holds.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        inThisWindow)
        pointerPressed();
    if (watched == area_) {
        if (event->type() == QEvent::MouseMove) {
            movePointer(scale_.pointerToTwips(static_cast<QMouseEvent*>(event)->position()));
            return true;
        }
        if (event->type() == QEvent::Resize) {
            rescale();
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            releasePointer();
            return true;
        }
        return false;
    }
    // Key preview: the window sees every key typed while it is active before
    // the control that has the focus.
    if (event->type() == QEvent::KeyPress && inThisWindow) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Once Alt has taken the keyboard to the menu bar, its letters,
        // arrows and Enter are the menu bar's.
        auto* widget = static_cast<QWidget*>(watched);
        const bool inMenuBar = widget == menuBar() || menuBar()->isAncestorOf(widget);
        if (!inMenuBar && boardKeyPressed(key->key(), key->modifiers()))
            return true;
        if (key->key() != Qt::Key_Space)
            return false;
        spaceBarPressed();
        return true;
    }
    return false;
}

} // namespace quorvane
