// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardGeometry.h"
#include "Twips.h"

#include <QPoint>
#include <QWidget>

#include <array>

namespace quorvane {

class LetterPictures;

// One word tile of the word list: a borderless frame holding six letter
// pictures. Its place and size are kept in twips, the unit of the board's
// layout, and turned into pixels only here, at the window's scale. A tile's
// direction is carried by its size alone: it lies across exactly when it is
// one cell (315 twips) high.
class WordTile final : public QWidget {
    Q_OBJECT

public:
    // One of the tile's six letter pictures: the letter, whether it is drawn
    // green (the word is placed), and its place inside the tile, twips.
    struct Letter {
        char letter = ' ';
        bool green = false;
        int left = 0;
        int top = 0;
    };

    // `scale` is the window's, read whenever the tile is placed or painted.
    WordTile(int index, LetterPictures& pictures, const TwipsScale& scale, QWidget* parent);

    int index() const { return index_; }
    // The tile's place and size, twips of the client area.
    int twipsLeft() const { return left_; }
    int twipsTop() const { return top_; }
    int twipsWidth() const { return width_; }
    int twipsHeight() const { return height_; }
    bool isHorizontal() const { return height_ == CellTwips; }

    // Moves the tile in one operation; twips of the client area.
    void moveTo(int left, int top);
    // Resizes the tile; twips.
    void resizeTo(int width, int height);
    // Places the tile again after the window's scale has changed.
    void applyScale();

    const std::array<Letter, 6>& letters() const { return letters_; }
    // Changes letter picture k and repaints the tile.
    void showLetter(int k, char letter, bool green);
    // Moves letter picture k inside the tile; twips.
    void placeLetter(int k, int left, int top);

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
    std::array<Letter, 6> letters_;
    bool keyFocus_ = false;
};

} // namespace quorvane
