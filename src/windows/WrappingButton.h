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

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvane
