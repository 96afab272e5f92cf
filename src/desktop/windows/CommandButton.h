// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace quorvane {

// A command button as the desktop has them: when it has the focus, Enter
// presses it, as the space bar does. Whether it is a dialog's default button
// is a matter of its own; Enter on another control does not reach it.
class CommandButton : public QPushButton {
    Q_OBJECT

  public:
    CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quorvane
