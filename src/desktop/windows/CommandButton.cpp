// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandButton.h"

#include <QKeyEvent>

namespace quorvane {

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The numeric keypad's Enter carries KeypadModifier, so that bit is masked out; Enter with
    // Shift or Ctrl goes on to QPushButton.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace quorvane
