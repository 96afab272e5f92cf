// SPDX-License-Identifier: GPL-3.0-or-later
// The player's hand on the word tiles: pick-up, drag, turn and send home.
//
// Design note. A press on a tile starts a drag; from then until the release
// the board background holds the pointer grab, so every move and the release
// reach the window's handlers wherever the pointer is, and a press on another
// tile starts nothing new. The tiles are disabled for the same stretch, and a
// disabled tile hands a stray press to the board. The rules themselves (what
// a pick-up lifts, what a turn or a double-click does) are the play model's;
// these handlers only turn events into its operations and draw the result.
#include "frmQRVmain.h"

#include "WordTile.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>

namespace quorvane {

void frmQRVmain::renderTile(int t)
{
    const Tile& state = board_.tile(t);
    WordTile* tile = fraWord[static_cast<std::size_t>(t)];
    if (tile->Width() != state.width() || tile->Height() != state.height()) {
        tile->Resize(state.width(), state.height());
        for (int k = 0; k < 6; ++k)
            tile->setLetterPlace(k, state.horizontal ? PitchTwips * k : 0,
                                 state.horizontal ? 0 : PitchTwips * k);
    }
    for (int k = 0; k < state.length(); ++k)
        tile->setLetterPicture(k, state.word[static_cast<std::size_t>(k)], state.placed());
    tile->Move(state.left, state.top);
}

void frmQRVmain::showWordsPlaced()
{
    lblWordsPlaced->setText(QString::number(board_.wordsPlaced()));
}

void frmQRVmain::playCues(const Cues& cues)
{
    for (const SoundCue cue : cues)
        PlaySoundCue(cue);
}

void frmQRVmain::fraWord_MouseDown(int index, Qt::MouseButton button, QPoint inTile)
{
    if (Dragging || board_.phase() != Phase::Playing)
        return; // a press during a drag, or on a solved board, starts nothing
    fraWord[static_cast<std::size_t>(index)]->raise();
    const Cues cues = board_.pickUp(index);
    if (!cues.empty()) {
        playCues(cues);
        renderTile(index);
        showWordsPlaced();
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
    tellScreenReader();
}

void frmQRVmain::TurnTile(int index)
{
    if (board_.turn(index)) {
        renderTile(index);
        tellTile(index);
    }
}

void frmQRVmain::Form_MouseMove(QPoint at)
{
    if (!Dragging)
        return;
    const int left = at.x() - DragOffsetX;
    const int top = at.y() - DragOffsetY;
    if (board_.move(DragTile, left, top)) {
        fraWord[static_cast<std::size_t>(DragTile)]->Move(left, top);
        tellTile(DragTile);
    }
}

bool frmQRVmain::Form_KeyPress(int key)
{
    if (key != Qt::Key_Space)
        return false;
    if (Dragging) {
        TurnTile(DragTile);
        std::swap(DragOffsetX, DragOffsetY);
    } else {
        applyKey(hand_.press(board_, BoardKey::Space)); // turns a tile held by the keyboard
    }
    return true;
}

void frmQRVmain::fraWord_DblClick(int index)
{
    const Cues cues = board_.sendHome(index);
    playCues(cues);
    renderTile(index);
    showWordsPlaced();
    tellScreenReader();
}

bool frmQRVmain::eventFilter(QObject* watched, QEvent* event)
{
    const bool inThisWindow = watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this;
    // Before a press reaches a tile, the keyboard lets go of what it holds.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        inThisWindow)
        pointerPressed();
    if (watched == background_) {
        if (event->type() == QEvent::MouseMove) {
            Form_MouseMove(scale_.pointerToTwips(static_cast<QMouseEvent*>(event)->position()));
            return true;
        }
        if (event->type() == QEvent::Resize) {
            rescale();
            return false;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            Form_MouseUp();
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
        return (!inMenuBar && Form_KeyDown(key->key(), key->modifiers())) || Form_KeyPress(key->key());
    }
    return false;
}

} // namespace quorvane
