// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer's hand on the word tiles: pick-up, drag, turn, drop and send
// home.
//
// Design note. A press on a tile starts a drag; from then until the release
// the client area holds the pointer grab, so every move and the release
// reach the window's handlers wherever the pointer is, and a press on
// another tile starts nothing new. The tiles take no presses for the same
// stretch, and such a tile hands a stray press to the client area. The
// gesture in flight is the play model's pointer hand (`PointerHand`): the
// press gives the lift, which the history applies at once (a placed tile's
// letters leave the board and its cue plays), moves and the space bar change
// only the hand, and the release gives the drop, which the history applies
// and keeps with the lift as one step for undo. These handlers only turn
// events into the hand's calls, play the cues the moves return and draw the
// model, the dragged tile where the hand holds it. When the drop solves the
// puzzle, the game's flow announces the success.
#include "MainWindow.h"

#include "ClientArea.h"
#include "WordList.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>

#include <optional>

namespace quorvane {

void MainWindow::pressTile(int index, Qt::MouseButton button, QPoint inTile)
{
    const std::optional<Move> lift =
        pointer_.press(board_, index, inTile.x(), inTile.y(), button == Qt::RightButton);
    if (!lift)
        return; // a press during a drag, or on a solved board, starts nothing
    words_->bringToFront(index);
    playCues(history_.apply(board_, *lift).cues);
    words_->takePresses(false);
    area_->grabMouse();
    showPlay();
}

void MainWindow::movePointer(QPoint at)
{
    if (pointer_.moveTo(at.x(), at.y()))
        showPlay();
}

void MainWindow::turnInHand()
{
    pointer_.key(BoardKey::Space);
    showPlay();
}

void MainWindow::releasePointer()
{
    if (const std::optional<Move> drop = pointer_.release()) {
        const MoveResult dropped = history_.apply(board_, *drop);
        playCues(dropped.cues);
        showPlay();
        if (dropped.drop == DropOutcome::Solved) {
            // The tiles take no presses from now on; the success's boxes
            // take the pointer.
            flow_->success(board_.hintTaken());
            return;
        }
    }
    endDrag();
}

void MainWindow::endDrag()
{
    words_->takePresses(true);
    if (QWidget::mouseGrabber() == area_)
        area_->releaseMouse();
}

void MainWindow::cancelDrag()
{
    pointer_.callOff(board_);
    if (QWidget::mouseGrabber() == area_)
        area_->releaseMouse();
}

void MainWindow::doubleClickTile(int index)
{
    if (const std::optional<Move> home = pointer_.doubleClick(board_, index))
        playCues(history_.apply(board_, *home).cues);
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
