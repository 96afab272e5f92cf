// SPDX-License-Identifier: GPL-3.0-or-later
// Play by keyboard, and what the window tells a screen reader.
//
// Design note. The keys are translated into the play model's keyboard hand
// (`KeyboardHand`), which drives the board through the board's own
// operations; the window plays the cues it returns, draws the tiles it
// changed and frames the focused tile. A pointer press lets go of a tile the
// keyboard holds first, so the pointer always starts from a board with
// nothing held. After every operation the window brings what a screen reader
// reads up to date (each tile's description, each cell's name, the count of
// words placed) and sends the change events for what has changed.
#include "frmQRVmain.h"

#include "BoardAccessibility.h"
#include "Descriptions.h"
#include "FocusMark.h"
#include "WordTile.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>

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

void frmQRVmain::setUpKeyboardAndReader()
{
    boardCells_ = new BoardCells(background_, scale_);
    boardCells_->lower();
    focusMark_ = new FocusMark(this);
    // The status values are named by their frames' captions. Named, a label
    // no longer announces each new text as a new name: the clock would be
    // heard every second.
    for (QLabel* value : {lblTime, lblNumberOfPuzzleWords, lblWordsPlaced, lblPuzzleNumber}) {
        if (const auto* frame = qobject_cast<const QGroupBox*>(value->parentWidget()))
            value->setAccessibleName(frame->title());
    }
    // The desktop's shortcuts; letters stay free for finding tiles.
    mnuNewRandom->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuHelp->setShortcut(QKeySequence(Qt::Key_F1));
}

void frmQRVmain::keyboardNewPuzzle()
{
    hand_.reset();
    for (int t = board_.tileCount(); t < MaxPuzzleWords; ++t) {
        WordTile* unused = fraWord[static_cast<std::size_t>(t)];
        if (!unused->accessibleName().isEmpty())
            unused->setAccessibleName(QString());
        if (!unused->accessibleDescription().isEmpty())
            unused->setAccessibleDescription(QString());
    }
    showKeyboardState();
}

bool frmQRVmain::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false; // the menus' and the desktop's
    const std::optional<BoardKey> pressed = boardKey(key);
    if (!pressed)
        return false;
    if (Dragging)
        return true; // only the space bar acts during a drag by the pointer
    const char letter = *pressed == BoardKey::Letter ? static_cast<char>('A' + (key - Qt::Key_A)) : 0;
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(services_.clock.now().time_since_epoch());
    applyKey(hand_.press(board_, *pressed, letter, now.count()));
    return true;
}

void frmQRVmain::applyKey(const KeyResult& result)
{
    playCues(result.cues);
    if (result.changed >= 0)
        renderTile(result.changed);
    if (const auto held = hand_.held())
        fraWord[static_cast<std::size_t>(*held)]->raise();
    showWordsPlaced();
    showKeyboardState();
    if (result.drop == DropOutcome::Solved)
        success();
}

void frmQRVmain::pointerPressed()
{
    const bool shown = hand_.markShown();
    const int putBack = hand_.pointerPressed(board_);
    if (putBack >= 0) {
        renderTile(putBack);
        showWordsPlaced();
    }
    if (shown || putBack >= 0)
        showKeyboardState();
}

void frmQRVmain::showKeyboardState()
{
    const bool shown = hand_.markShown() && board_.tileCount() > 0;
    const int focus = hand_.focus();
    for (int t = 0; t < MaxPuzzleWords; ++t)
        fraWord[static_cast<std::size_t>(t)]->setKeyFocus(shown && t == focus);
    focusMark_->mark(shown ? fraWord[static_cast<std::size_t>(focus)] : nullptr, hand_.held().has_value());
    tellScreenReader();
}

void frmQRVmain::tellScreenReader()
{
    tellTiles();
    if (board_.acrossLayer() != told_.across || board_.downLayer() != told_.down) {
        told_.across = board_.acrossLayer();
        told_.down = board_.downLayer();
        for (int n = 0; n < BoardCellCount; ++n)
            boardCells_->setCellName(n, QString::fromStdString(cellName(board_, n)));
    }
    if (lblWordsPlaced->text() != told_.wordsPlaced) {
        told_.wordsPlaced = lblWordsPlaced->text();
        QAccessibleValueChangeEvent event(lblWordsPlaced, board_.wordsPlaced());
        QAccessible::updateAccessibility(&event);
    }
    const int focus = hand_.markShown() && board_.tileCount() > 0 ? hand_.focus() : -1;
    if (focus != told_.focus) {
        if (told_.focus >= 0) {
            QAccessible::State lost;
            lost.focused = true;
            QAccessibleStateChangeEvent event(fraWord[static_cast<std::size_t>(told_.focus)], lost);
            QAccessible::updateAccessibility(&event);
        }
        told_.focus = focus;
        if (focus >= 0) {
            QAccessibleEvent event(fraWord[static_cast<std::size_t>(focus)], QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void frmQRVmain::tellTiles()
{
    const auto count = static_cast<std::size_t>(board_.tileCount());
    if (told_.tiles.size() != count)
        told_.tiles.assign(count, {Tile{}, false}); // a new puzzle: tell all
    for (int t = 0; t < board_.tileCount(); ++t)
        tellTile(t);
}

void frmQRVmain::tellTile(int t)
{
    const std::pair<Tile, bool> now{board_.tile(t), hand_.held() == t};
    std::pair<Tile, bool>& told = told_.tiles[static_cast<std::size_t>(t)];
    if (told == now)
        return;
    told = now;
    // Qt sends the change event of each whenever it is set.
    WordTile* tile = fraWord[static_cast<std::size_t>(t)];
    const QString name = QString::fromStdString(now.first.word);
    if (tile->accessibleName() != name)
        tile->setAccessibleName(name);
    const QString description = QString::fromStdString(tileDescription(board_, t, now.second));
    if (tile->accessibleDescription() != description)
        tile->setAccessibleDescription(description);
}

} // namespace quorvane
