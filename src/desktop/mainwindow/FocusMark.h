// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFocusFrame>

#include <memory>

class QStyle;

namespace quorvane {

// The keyboard's focus mark: a frame round the focused tile, another round a
// tile the keyboard holds. It follows its tile as the tile moves, turns or is
// raised, lies outside the tile so that every letter stays in view, lets the
// pointer through, and is left out of the accessible tree (the tile itself
// tells a screen reader that it has the focus).
class FocusMark final : public QFocusFrame {
    Q_OBJECT

  public:
    // Four pixels of frame on each side of the tile at the window's starting
    // size; `lineWidth` times that at a larger scale.
    static constexpr int Margin = 4;

    explicit FocusMark(QWidget* parent);
    ~FocusMark() override;

    // Frames `tile`, as held or merely focused; a null tile hides the mark.
    void mark(QWidget* tile, bool held);
    bool held() const { return held_; }
    // The width of a line one pixel wide at the starting size, as the
    // window's scale draws it: the frame and its lines grow with it.
    void setLineWidth(int lineWidth);
    int margin() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::unique_ptr<QStyle> style_;
    bool held_ = false;
    int lineWidth_ = 1;
};

} // namespace quorvane
