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
    // Four pixels of frame on each side of the tile.
    static constexpr int Margin = 4;

    explicit FocusMark(QWidget* parent);
    ~FocusMark() override;

    // Frames `tile`, as held or merely focused; a null tile hides the mark.
    void mark(QWidget* tile, bool held);
    bool held() const { return held_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::unique_ptr<QStyle> style_;
    bool held_ = false;
};

} // namespace quorvane
