// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: where the first word of the puzzle goes.
#include "frmQRVmain.h"

#include <QLabel>

namespace quorvane {

void frmQRVmain::mnuHint_Click()
{
    if (services_.boxes.ask(this, QStringLiteral("Verify"), QStringLiteral("Need a hint?")) != Answer::Yes)
        return;
    // The first line beginning with "H" is the mark that a solved puzzle is
    // announced "(with hint)"; every new puzzle clears it.
    lblFirstLine->setText(QStringLiteral("Hint received: Top left"));
    const QString direction =
        model_.generator.FirstWordAcross ? QStringLiteral("Horizontal ") : QStringLiteral("Vertical ");
    const QString word = QString::fromStdString(model_.generator.FirstWord);
    lblSecondLine->setText(direction + QStringLiteral("word is ") + word);
    services_.boxes.inform(this, QStringLiteral("Here is the hint:"),
                           QStringLiteral("Top left ") + direction + QStringLiteral("word is ") + word, BoxIcon::None);
}

} // namespace quorvane
