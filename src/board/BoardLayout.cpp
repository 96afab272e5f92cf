// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a generated puzzle on the board: which cells are blanks, where
// runs of blanks start, and the word list with its tiles and shadows.
#include "frmQRVmain.h"

#include "Twips.h"
#include "WordTile.h"

#include <QLabel>

#include <utility>

namespace quorvane {

namespace {

bool isLetter(char cell)
{
    return cell != ' ' && cell != '#';
}

} // namespace

int frmQRVmain::homeLeft(int tile)
{
    constexpr int columns[3] = {6340, 7900, 9750};
    return columns[tile / 17];
}

int frmQRVmain::homeTop(int tile)
{
    return 240 + 360 * (tile % 17);
}

void frmQRVmain::LayoutBoard()
{
    const CharGrid& grid = model_.generator.GenGrid;
    for (CellShape& cell : Shape3)
        cell.Visible = true;
    AcrossStartCount = 0;
    DownStartCount = 0;
    int n = 0;
    for (int row = 1; row <= 17; ++row) {
        for (int column = 1; column <= 17; ++column, ++n) {
            if (grid(column, row) == ' ') {
                Shape3[static_cast<std::size_t>(n)].Visible = false;
                continue;
            }
            if (isLetter(grid(column + 1, row)) && !isLetter(grid(column - 1, row)))
                AcrossStarts[static_cast<std::size_t>(AcrossStartCount++)] = n;
            if (isLetter(grid(column, row + 1)) && !isLetter(grid(column, row - 1)))
                DownStarts[static_cast<std::size_t>(DownStartCount++)] = n;
        }
    }
    background_->update();
}

void frmQRVmain::LayoutWordList()
{
    auto& words = model_.generator.PuzzleWords;
    const int count = model_.generator.PuzzleWordCount;
    // An exchange sort of whole entries: equal words keep their order.
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (int k = 1; k < count; ++k) {
            auto& earlier = words[static_cast<std::size_t>(k - 1)];
            auto& later = words[static_cast<std::size_t>(k)];
            if (earlier.Word > later.Word) {
                std::swap(earlier, later);
                exchanged = true;
            }
        }
    }

    int t = 0;
    for (int length = 4; length <= 6; ++length) {
        for (int k = 1; k <= count; ++k) {
            PlacedWord& entry = words[static_cast<std::size_t>(k - 1)];
            if (static_cast<int>(entry.Word.size()) != length)
                continue;
            QLabel* shadow = lblWordShadow[static_cast<std::size_t>(t)];
            shadow->resize(twipsToPixels(300 * length - 25), shadow->height());
            shadow->setText(QStringLiteral(" ") + QString::fromStdString(entry.Word));
            WordTile* tile = fraWord[static_cast<std::size_t>(t)];
            tile->Tag = k;
            tile->Resize(300 * length + 15, tile->Height());
            entry.HomeLeft = tile->Left();
            entry.HomeTop = tile->Top();
            for (int j = 0; j < length; ++j)
                tile->setLetterPicture(j, entry.Word[static_cast<std::size_t>(j)], false);
            ++t;
        }
    }
    for (int i = 0; i < TileCount; ++i) {
        fraWord[static_cast<std::size_t>(i)]->setVisible(i < t);
        lblWordShadow[static_cast<std::size_t>(i)]->setVisible(i < t);
    }
}

void frmQRVmain::CreateWordShadows()
{
    const QLabel* model = lblWordShadow[0];
    for (int i = 2; i < TileCount; ++i) {
        auto* shadow = new QLabel(background_);
        shadow->setObjectName(QStringLiteral("lblWordShadow%1").arg(i));
        shadow->setFont(model->font());
        shadow->setPalette(model->palette());
        shadow->setAutoFillBackground(true);
        shadow->setEnabled(false);
        shadow->hide();
        lblWordShadow[static_cast<std::size_t>(i)] = shadow;
    }
    for (int i = 0; i < TileCount; ++i) {
        QLabel* shadow = lblWordShadow[static_cast<std::size_t>(i)];
        shadow->setGeometry(twipsToPixels(homeLeft(i) + 20, homeTop(i), 1775, 255));
        shadow->lower(); // behind the tiles
    }
}

void frmQRVmain::ResetWordTiles()
{
    for (WordTile* tile : fraWord)
        tile->hide();
    for (int i = 0; i < TileCount; ++i)
        fraWord[static_cast<std::size_t>(i)]->Move(homeLeft(i), homeTop(i));
    for (int i = 0; i < TileCount; ++i) {
        if (QLabel* shadow = lblWordShadow[static_cast<std::size_t>(i)])
            shadow->show();
        WordTile* tile = fraWord[static_cast<std::size_t>(i)];
        if (tile->Width() == WordTile::CellTwips) {
            tile->Resize(1815, WordTile::CellTwips);
            for (int k = 0; k < 6; ++k)
                tile->setLetterPlace(k, 300 * k, 0);
        }
    }
}

void frmQRVmain::EnableTiles()
{
    for (WordTile* tile : fraWord)
        tile->setEnabled(true);
}

void frmQRVmain::DisableTiles()
{
    for (WordTile* tile : fraWord)
        tile->setEnabled(false);
}

} // namespace quorvane
