// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenReaderBridge.h"

#include "Descriptions.h"
#include "MainWindowAccessibility.h"
#include "StatusStrip.h"
#include "WordList.h"
#include "WordTile.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>

namespace quorvane {

ScreenReaderBridge::ScreenReaderBridge(QWidget* area, const TwipsScale& scale, WordList& words,
                                       StatusStrip& strip)
    : words_(words), strip_(strip)
{
    cells_ = new BoardCells(area, scale);
    cells_->lower();
    list_ = new TileList(area);
    for (Announcer*& announcer : announcers_)
        announcer = new Announcer(area);
}

void ScreenReaderBridge::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    if (pending_.isEmpty())
        QTimer::singleShot(0, announcers_[0], [this] { sayPending(); }); // unless the play is drawn first
    pending_.append(text);
}

QString ScreenReaderBridge::lastSaid() const
{
    return announcers_[lastAnnouncer_]->text();
}

void ScreenReaderBridge::sayPending()
{
    if (pending_.isEmpty())
        return;
    lastAnnouncer_ = (lastAnnouncer_ + 1) % announcers_.size();
    announcers_[lastAnnouncer_]->say(pending_.join(QStringLiteral(". ")));
    pending_.clear();
}

void ScreenReaderBridge::newPuzzle(const Board& board)
{
    tiles_.assign(static_cast<std::size_t>(board.tileCount()), TileTold{});
    endTold_ = false;
    QList<QWidget*> listed;
    for (int t = 0; t < board.tileCount(); ++t)
        listed.append(words_.tile(t));
    list_->setTiles(std::move(listed));
    for (int t = board.tileCount(); t < MaxPuzzleWords; ++t) {
        WordTile* unused = words_.tile(t);
        if (!unused->accessibleName().isEmpty())
            unused->setAccessibleName(QString());
        if (!unused->accessibleDescription().isEmpty())
            unused->setAccessibleDescription(QString());
    }
}

void ScreenReaderBridge::tell(const Board& board, const KeyboardHand& hand, const TileInHand& inHand)
{
    if (tiles_.size() != static_cast<std::size_t>(board.tileCount()))
        tiles_.assign(static_cast<std::size_t>(board.tileCount()), TileTold{});
    // The cells' names change only with the placed words.
    bool placedChanged = false;
    const int held = hand.held().value_or(-1);
    for (int t = 0; t < board.tileCount(); ++t) {
        const Tile& state = inHand.shown(board, t);
        const TileTold now{.told = true,
                           .left = state.left,
                           .top = state.top,
                           .horizontal = state.horizontal,
                           .placedCell = state.placedCell.value_or(-1),
                           .held = t == held};
        TileTold& told = tiles_[static_cast<std::size_t>(t)];
        if (told == now)
            continue;
        // An undo can turn a placed word on its cell between two tells.
        placedChanged = placedChanged || !told.told || told.placedCell != now.placedCell ||
                        (now.placedCell >= 0 && told.horizontal != now.horizontal);
        told = now;
        tellTile(board, t, state, now.held);
    }
    if (placedChanged && (board.acrossLayer() != across_ || board.downLayer() != down_)) {
        across_ = board.acrossLayer();
        down_ = board.downLayer();
        for (int n = 0; n < BoardCellCount; ++n)
            cells_->setCellName(n, QString::fromStdString(cellName(board, n)));
    }
    if (board.wordsPlaced() != wordsPlaced_) {
        wordsPlaced_ = board.wordsPlaced();
        QAccessibleEvent event(strip_.wordsPlacedLabel(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (board.phase() == Phase::Solved && !endTold_) {
        endTold_ = true;
        announce(QString::fromStdString(endNews(true, board.hintTaken())));
    }
    sayPending();
    const int focus = hand.markShown() && board.tileCount() > 0 ? hand.focus() : -1;
    if (focus != focus_) {
        if (focus_ >= 0) {
            QAccessible::State lost;
            lost.focused = true;
            QAccessibleStateChangeEvent event(words_.tile(focus_), lost);
            QAccessible::updateAccessibility(&event);
        }
        focus_ = focus;
        if (focus >= 0) {
            QAccessibleEvent event(words_.tile(focus), QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void ScreenReaderBridge::tellFocusAgain()
{
    if (focus_ < 0)
        return;
    QAccessibleEvent event(words_.tile(focus_), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void ScreenReaderBridge::tellTile(const Board& board, int t, const Tile& state, bool held)
{
    // Qt sends the change event of each whenever it is set.
    WordTile* tile = words_.tile(t);
    const QString name = QString::fromStdString(board.tile(t).word);
    if (tile->accessibleName() != name)
        tile->setAccessibleName(name);
    const QString description = QString::fromStdString(tileDescription(state, t, held));
    if (tile->accessibleDescription() != description)
        tile->setAccessibleDescription(description);
}

} // namespace quorvane
