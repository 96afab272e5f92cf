// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CommandButton.h"

namespace quorvane {

// A command button whose caption wraps onto more lines when it is too long
// for the button, as the solution window's captions are.
class WrappingButton final : public CommandButton {
    Q_OBJECT

public:
    WrappingButton(const QString& caption, QWidget* parent) : CommandButton(caption, parent) {}

    // The caption's needs: its widest word across, and its height when it
    // wraps to the given width.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect captionRect(int width) const;
};

} // namespace quorvane
