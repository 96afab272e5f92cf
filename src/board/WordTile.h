// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardGeometry.h"
#include "Twips.h"

#include <QPoint>
#include <QWidget>

#include <array>

namespace quorvane {

class LetterPictures;

// One word tile of the word list (`fraWord(i)`): a borderless frame holding
// six letter pictures. Its place and size are kept in twips, the unit of the
// board's layout, and turned into pixels only here, at the window's scale. A
// tile's orientation is carried by its size alone: it is vertical exactly
// when its width is 315.
class WordTile final : public QWidget {
    Q_OBJECT

public:
    // One of the tile's six letter pictures (`imgLetter(6i + k)`).
    struct LetterImage {
        char letter = ' ';
        bool green = false;
        int Left = 0; // twips, inside the tile
        int Top = 0;
    };

    // `scale` is the window's, read whenever the tile is placed or painted.
    WordTile(int index, LetterPictures& pictures, const TwipsScale& scale, QWidget* parent);

    int index() const { return index_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool isHorizontal() const { return height_ == CellTwips; }

    // Moves the tile in one operation; twips in the window's client area.
    void Move(int left, int top);
    // Resizes the tile; twips.
    void Resize(int width, int height);
    // Places the tile again after the window's scale has changed.
    void applyScale();

    // The 1-based index of the tile's word in PuzzleWords.
    int Tag = 0;

    std::array<LetterImage, 6> imgLetter;
    // Changes letter picture k and repaints the tile.
    void setLetterPicture(int k, char letter, bool green);
    // Moves letter picture k inside the tile; twips.
    void setLetterPlace(int k, int left, int top);

    // Whether the keyboard's focus is on the tile, for a screen reader; the
    // focus mark is drawn round it by the window.
    bool keyFocus() const { return keyFocus_; }
    void setKeyFocus(bool focused) { keyFocus_ = focused; }

Q_SIGNALS:
    // A press of any button; `inTile` is the pointer inside the tile, twips,
    // always a point of the tile.
    void pressed(int index, Qt::MouseButton button, QPoint inTile);
    void doubleClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int index_;
    LetterPictures& pictures_;
    const TwipsScale& scale_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool keyFocus_ = false;
};

} // namespace quorvane
