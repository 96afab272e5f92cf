// SPDX-License-Identifier: GPL-3.0-or-later
// Play by keyboard.
//
// Design note. The keys are translated into the play model's keyboard hand
// (`KeyboardHand`), which drives the board by moves through the same history
// as the pointer; the window plays the cues it returns and draws the model as
// after any other operation, the held tile where the hand holds it and the
// focus mark round the focused tile included. A pointer press lets go of a tile the keyboard holds first, so
// the pointer always starts from a board with nothing held.
#include "MainWindow.h"

#include "Descriptions.h"
#include "ScreenReaderBridge.h"
#include "WordList.h"

#include <chrono>
#include <optional>

namespace quorvane {

namespace {

std::optional<BoardKey> boardKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return BoardKey::Up;
    case Qt::Key_Down:
        return BoardKey::Down;
    case Qt::Key_Left:
        return BoardKey::Left;
    case Qt::Key_Right:
        return BoardKey::Right;
    case Qt::Key_Home:
        return BoardKey::Home;
    case Qt::Key_End:
        return BoardKey::End;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return BoardKey::Enter;
    case Qt::Key_Escape:
        return BoardKey::Escape;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return BoardKey::Delete;
    default:
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return BoardKey::Letter;
        return std::nullopt;
    }
}

} // namespace

bool MainWindow::boardKeyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false; // the menus' and the desktop's
    const std::optional<BoardKey> pressed = boardKey(key);
    if (!pressed)
        return false;
    if (pointer_.key(*pressed))
        return true; // only the space bar acts during a drag by the pointer
    const char letter = *pressed == BoardKey::Letter ? static_cast<char>('A' + (key - Qt::Key_A)) : 0;
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(services_.clock.now().time_since_epoch());
    pressKey(*pressed, letter, now.count());
    return true;
}

void MainWindow::spaceBarPressed()
{
    if (pointer_.dragging())
        turnInHand();
    else
        pressKey(BoardKey::Space); // turns a tile held by the keyboard
}

void MainWindow::pressKey(BoardKey key, char letter, std::int64_t now)
{
    if (board_.tileCount() == 0)
        return;
    const KeyboardHand before = hand_;
    const Tile acted = hand_.shown(board_, hand_.held().value_or(hand_.focus()));
    const KeyResult result = hand_.press(board_, history_, key, letter, now);
    reader_->announce(QString::fromStdString(keyNews(board_, before, acted, hand_, key, result.drop)));
    applyKey(result);
}

void MainWindow::applyKey(const KeyResult& result)
{
    playCues(result.cues);
    if (const auto held = hand_.held())
        words_->bringToFront(*held);
    showPlay();
    if (result.drop == DropOutcome::Solved)
        flow_->success(board_.hintTaken());
}

void MainWindow::callOffHold()
{
    if (hand_.callOff(board_) >= 0)
        showPlay();
}

void MainWindow::pointerPressed()
{
    const bool shown = hand_.markShown();
    const int putBack = hand_.pointerPressed(board_);
    if (shown || putBack >= 0)
        showPlay();
}

} // namespace quorvane
