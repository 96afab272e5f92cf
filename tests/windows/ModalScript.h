// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace quorvane::testing {

// Plays `script` on the modal dialog of type Dialog from inside its exec(),
// as soon as its event loop runs. A dialog that the script leaves open is
// hidden afterwards, so that a failing test cannot hang in exec().
template <class Dialog> void whenModal(std::function<void(Dialog&)> script)
{
    QTimer::singleShot(0, [script] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (dialog)
            script(*dialog);
        else
            ADD_FAILURE() << "no modal dialog of the expected type";
        if (modal && modal->isVisible()) {
            ADD_FAILURE() << "the script left the dialog open";
            modal->hide();
        }
    });
}

} // namespace quorvane::testing
