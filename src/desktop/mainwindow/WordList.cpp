// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordList.h"

#include "SampleTexts.h"
#include "ScaledWidgets.h"
#include "TextFit.h"
#include "WordTile.h"

#include <QLabel>

#include <algorithm>
#include <climits>
#include <memory>

namespace quorvane {

namespace {

const QColor ShadowBlue(192, 192, 255);
// The object name is the only mark of a shadow: isWordShadow looks for this prefix, so a label
// made without it would not be recognised as one.
const QLatin1String ShadowName("wordShadow");

// The shadow's place for a word of `width` twips (a tile's length less the
// frame it shares with its neighbour) in the list's place t.
QRect shadowPlace(int t, int width)
{
    return QRect(homeLeft(t) + 20, homeTop(t), width, 255);
}

} // namespace

bool isWordShadow(const QWidget* widget)
{
    return widget->objectName().startsWith(ShadowName);
}

// The shadows are children of `area`, which deletes them; the arrays only point to them. `scale`
// is kept by reference, so it must outlive the list.
WordList::WordList(QWidget* area, LetterPictures& pictures, const TwipsScale& scale)
    : area_(area), scale_(scale)
{
    // Shadows 0 and 1 exist from the start; makeRemainingShadows copies the
    // rest.
    QFont shadowFont(QStringLiteral("Tahoma"));
    shadowFont.setPointSizeF(11.25);
    shadowFont.setBold(true);
    for (int i = 0; i < 2; ++i) {
        auto* shadow = new QLabel(area_);
        shadow->setObjectName(ShadowName + QString::number(i));
        shadow->setFont(shadowFont);
        scaleFontWithLayout(shadow);
        // A disabled label would draw its word greyed, so the palette below gives the disabled
        // state the active text colour.
        shadow->setEnabled(false);
        QPalette colours = shadow->palette();
        colours.setColor(QPalette::Window, ShadowBlue);
        colours.setColor(QPalette::Disabled, QPalette::WindowText,
                         colours.color(QPalette::Active, QPalette::WindowText));
        shadow->setPalette(colours);
        shadow->setAutoFillBackground(true);
        shadow->hide();
        shadows_[static_cast<std::size_t>(i)] = shadow;
    }
    for (int i = 0; i < MaxPuzzleWords; ++i) {
        auto* tile = new WordTile(i, pictures, scale_, area_);
        // Every tile starts at the six-letter size, lying horizontal; draw cuts it to its word's
        // length.
        tile->resizeTo(tileLength(6), CellTwips);
        for (int k = 0; k < 6; ++k)
            tile->placeLetter(k, PitchTwips * k, 0);
        tile->moveTo(homeLeft(i), homeTop(i));
        tile->hide();
        connect(tile, &WordTile::pressed, this, &WordList::tilePressed);
        connect(tile, &WordTile::doubleClicked, this, &WordList::tileDoubleClicked);
        tiles_[static_cast<std::size_t>(i)] = tile;
    }
}

// Must run before layOut, which uses every shadow without a null check; reset and fitShadowTexts
// can do without the later ones. A second call would make a second set of labels.
void WordList::makeRemainingShadows()
{
    const QLabel* model = shadows_[0];
    for (int i = 2; i < MaxPuzzleWords; ++i) {
        auto* shadow = new QLabel(area_);
        shadow->setObjectName(ShadowName + QString::number(i));
        shadow->setFont(model->font());
        scaleFontLike(shadow, model);
        shadow->setPalette(model->palette());
        shadow->setAutoFillBackground(true);
        // The copied palette already holds the text colour for the disabled state, so these look
        // like the first two.
        shadow->setEnabled(false);
        shadow->hide();
        shadows_[static_cast<std::size_t>(i)] = shadow;
    }
    // Starts at 0 because the constructor leaves its two shadows unplaced. The width is that of a
    // six-letter word, 300 * 6 - 25 = 1775, until layOut sets the real one.
    for (int i = 0; i < MaxPuzzleWords; ++i) {
        QLabel* shadow = shadows_[static_cast<std::size_t>(i)];
        placeInTwips(shadow, shadowPlace(i, 1775), scale_);
        shadow->lower(); // behind the tiles
    }
}

void WordList::reset()
{
    // Hidden first, so that no tile is seen jumping home.
    for (WordTile* tile : tiles_)
        tile->hide();
    // `shown_` is left as it was, so it no longer matches the tiles until layOut has drawn them
    // all; show could otherwise skip a tile that needs drawing.
    for (int i = 0; i < MaxPuzzleWords; ++i)
        tiles_[static_cast<std::size_t>(i)]->moveTo(homeLeft(i), homeTop(i));
    for (int i = 0; i < MaxPuzzleWords; ++i) {
        if (QLabel* shadow = shadows_[static_cast<std::size_t>(i)])
            shadow->show();
        WordTile* tile = tiles_[static_cast<std::size_t>(i)];
        // One cell wide means the tile stands vertical: it is turned back and its letters set in a
        // row again.
        if (tile->twipsWidth() == CellTwips) {
            tile->resizeTo(tileLength(6), CellTwips);
            for (int k = 0; k < 6; ++k)
                tile->placeLetter(k, PitchTwips * k, 0);
        }
    }
}

void WordList::layOut(const Board& board)
{
    const int count = board.tileCount();
    // Sized before the loop, since draw writes to the tile's entry. The count must not exceed
    // MaxPuzzleWords.
    shown_.resize(static_cast<std::size_t>(count));
    for (int t = 0; t < count; ++t) {
        const Tile& state = board.tile(t);
        QLabel* shadow = shadows_[static_cast<std::size_t>(t)];
        // A five-letter word, at 300 twips a letter, gets a shadow of 300 * 5 - 25 = 1475 twips.
        placeInTwips(shadow, shadowPlace(t, PitchTwips * state.length() - 25), scale_);
        shadow->setText(QStringLiteral(" ") + QString::fromStdString(state.word));
        draw(t, state);
    }
    for (int i = 0; i < MaxPuzzleWords; ++i) {
        tiles_[static_cast<std::size_t>(i)]->setVisible(i < count);
        shadows_[static_cast<std::size_t>(i)]->setVisible(i < count);
    }
}

void WordList::show(const Board& board, const TileInHand& inHand)
{
    // With a different number of tiles the record is useless: INT_MIN matches no real place, so
    // every tile is drawn. A new puzzle with the same count is not noticed here, as words are not
    // compared; layOut has to draw it.
    if (shown_.size() != static_cast<std::size_t>(board.tileCount()))
        shown_.assign(static_cast<std::size_t>(board.tileCount()), Shown{INT_MIN, INT_MIN, true, false});
    for (int t = 0; t < board.tileCount(); ++t) {
        const Tile& state = inHand.shown(board, t);
        const Shown now{state.left, state.top, state.horizontal, state.placed()};
        if (shown_[static_cast<std::size_t>(t)] != now)
            draw(t, state);
    }
}

void WordList::draw(int t, const Tile& state)
{
    WordTile* tile = tiles_[static_cast<std::size_t>(t)];
    // The size changes when the tile turns or its word has another length. A mere move skips this,
    // as letters are placed relative to the tile.
    if (tile->twipsWidth() != state.width() || tile->twipsHeight() != state.height()) {
        tile->resizeTo(state.width(), state.height());
        for (int k = 0; k < 6; ++k)
            tile->placeLetter(k, state.horizontal ? PitchTwips * k : 0,
                              state.horizontal ? 0 : PitchTwips * k);
    }
    for (int k = 0; k < state.length(); ++k)
        tile->showLetter(k, state.word[static_cast<std::size_t>(k)], state.placed());
    tile->moveTo(state.left, state.top);
    shown_[static_cast<std::size_t>(t)] = {state.left, state.top, state.horizontal, state.placed()};
}

void WordList::showKeyFocus(int focus)
{
    if (focus == keyFocus_)
        return;
    // -1 stands for no tile and must not be used as an index, hence both checks.
    if (keyFocus_ >= 0)
        tiles_[static_cast<std::size_t>(keyFocus_)]->setKeyFocus(false);
    if (focus >= 0)
        tiles_[static_cast<std::size_t>(focus)]->setKeyFocus(true);
    keyFocus_ = focus;
}

void WordList::bringToFront(int t)
{
    // Raises the tile above all its siblings in the client area, not only the other tiles.
    tiles_[static_cast<std::size_t>(t)]->raise();
}

void WordList::takePresses(bool take)
{
    takesPresses_ = take;
    // Hidden tiles are set too, so one shown later agrees with `takesPresses_`.
    for (WordTile* tile : tiles_)
        tile->setAttribute(Qt::WA_TransparentForMouseEvents, !take);
}

void WordList::applyScale()
{
    for (WordTile* tile : tiles_) {
        tile->applyScale();
        tile->update();
    }
}

void WordList::fitShadowTexts()
{
    // A word's shadow is as wide as its tile, 300 twips a letter, and shows
    // a blank and the word. At a scale that is not whole its width in pixels
    // depends on where it lies; the narrowest of the list's columns counts.
    const auto narrowest = [this](int twips) {
        int pixels = scale_.length(twips);
        // These are the first places of the three columns; the row has no effect on a shadow's
        // left edge.
        for (const int column : {0, ListRows, 2 * ListRows})
            pixels =
                std::min(pixels, scale_.x(homeLeft(column) + 20 + twips) - scale_.x(homeLeft(column) + 20));
        return pixels;
    };
    // Owns the parentless sample labels until the end of the call; `sampleTexts` holds plain
    // pointers to them, which stay valid when the owners move.
    std::vector<std::unique_ptr<QLabel>> samples;
    std::vector<TextsOf> sampleTexts;
    // Sample widths are 1175, 1475 and 1775 twips for four, five and six letters. The leading
    // blank matches the text layOut sets.
    for (int letters = 4; letters <= 6; ++letters) {
        auto sample = std::make_unique<QLabel>();
        sample->setFont(shadows_[0]->font());
        sample->resize(narrowest(300 * letters - 25), scale_.length(255));
        sampleTexts.push_back({sample.get(), capitalRuns(letters, QStringLiteral(" "))});
        samples.push_back(std::move(sample));
    }
    fitTexts(sampleTexts);
    for (QLabel* shadow : shadows_) {
        // All shadows take one font, whatever their word's length. Those not made yet get it
        // later, when makeRemainingShadows copies shadow 0.
        if (shadow)
            shadow->setFont(samples.front()->font());
    }
}

} // namespace quorvane
