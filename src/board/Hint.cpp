// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: where the first word of the puzzle goes.
#include "frmQRVmain.h"

#include <QLabel>

namespace quorvane {

void frmQRVmain::mnuHint_Click()
{
    if (ask(QStringLiteral("Verify"), QStringLiteral("Need a hint?")) != Answer::Yes)
        return;
    const Hint hint = board_.takeHint();
    lblFirstLine->setText(QStringLiteral("Hint received: Top left"));
    const QString direction = hint.across ? QStringLiteral("Horizontal ") : QStringLiteral("Vertical ");
    const QString word = QString::fromStdString(hint.word);
    lblSecondLine->setText(direction + QStringLiteral("word is ") + word);
    inform(QStringLiteral("Here is the hint:"),
           QStringLiteral("Top left ") + direction + QStringLiteral("word is ") + word);
}

} // namespace quorvane
