// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a puzzle on the board: which cells are blanks, and the word
// list with its tiles and shadows, all drawn from the play model.
#include "frmQRVmain.h"

#include "ScaledWidgets.h"
#include "WordTile.h"

#include <QLabel>

namespace quorvane {

// Sets only flags: `BoardBackground` reads `Visible` as it paints, so without the `update()` at
// the end the old puzzle's cells would stay on screen.
void frmQRVmain::LayoutBoard()
{
    for (int n = 0; n < BoardCellCount; ++n)
        Shape3[static_cast<std::size_t>(n)].Visible = board_.puzzle().isBlank(n);
    background_->update();
}

// Needs `CreateWordShadows` to have run, since it uses the shadow labels unchecked. `renderTile`
// takes each tile's size, letters and position from the play model.
void frmQRVmain::LayoutWordList()
{
    const int count = board_.tileCount();
    for (int t = 0; t < count; ++t) {
        const int length = board_.tile(t).length();
        QLabel* shadow = lblWordShadow[static_cast<std::size_t>(t)];
        // At 300 twips a letter, a four-letter word's shadow is 300 * 4 - 25 = 1175 twips wide.
        placeInTwips(shadow, QRect(homeLeft(t) + 20, homeTop(t), PitchTwips * length - 25, 255), scale_);
        shadow->setText(QStringLiteral(" ") + QString::fromStdString(board_.tile(t).word));
        renderTile(t);
    }
    // Goes over every slot, so that tiles and shadows left from a longer list are hidden.
    for (int i = 0; i < MaxPuzzleWords; ++i) {
        fraWord[static_cast<std::size_t>(i)]->setVisible(i < count);
        lblWordShadow[static_cast<std::size_t>(i)]->setVisible(i < count);
    }
}

// Entries 0 and 1 must exist already: the first is the model for the new labels, and the second
// loop places both.
void frmQRVmain::CreateWordShadows()
{
    const QLabel* model = lblWordShadow[0];
    for (int i = 2; i < MaxPuzzleWords; ++i) {
        auto* shadow = new QLabel(background_);
        shadow->setObjectName(QStringLiteral("lblWordShadow%1").arg(i));
        shadow->setFont(model->font());
        scaleFontLike(shadow, model);
        shadow->setPalette(model->palette());
        shadow->setAutoFillBackground(true);
        shadow->setEnabled(false);
        shadow->hide();
        lblWordShadow[static_cast<std::size_t>(i)] = shadow;
    }
    for (int i = 0; i < MaxPuzzleWords; ++i) {
        QLabel* shadow = lblWordShadow[static_cast<std::size_t>(i)];
        // Six letters wide, 300 * 6 - 25 = 1775, until `LayoutWordList` fits it to its word.
        placeInTwips(shadow, QRect(homeLeft(i) + 20, homeTop(i), 1775, 255), scale_);
        shadow->lower(); // behind the tiles
    }
}

void frmQRVmain::ResetWordTiles()
{
    for (WordTile* tile : fraWord)
        tile->hide();
    for (int i = 0; i < MaxPuzzleWords; ++i)
        fraWord[static_cast<std::size_t>(i)]->Move(homeLeft(i), homeTop(i));
    for (int i = 0; i < MaxPuzzleWords; ++i) {
        if (QLabel* shadow = lblWordShadow[static_cast<std::size_t>(i)])
            shadow->show();
        WordTile* tile = fraWord[static_cast<std::size_t>(i)];
        // One cell wide means the tile stands upright.
        if (tile->Width() == CellTwips) {
            tile->Resize(tileLength(6), CellTwips);
            // The letters must move along with the resize: `renderTile` places them only when the
            // size differs, so a six-letter tile lying across would keep its letters in a column.
            for (int k = 0; k < 6; ++k)
                tile->setLetterPlace(k, PitchTwips * k, 0);
        }
    }
}

void frmQRVmain::EnableTiles()
{
    for (WordTile* tile : fraWord)
        tile->setEnabled(true);
}

// After a solved drop `Form_MouseUp` returns before `endDrag`, so the tiles stay disabled.
void frmQRVmain::DisableTiles()
{
    for (WordTile* tile : fraWord)
        tile->setEnabled(false);
}

} // namespace quorvane
