// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxes.h"

#include "ScaledWidgets.h"

#include <QMessageBox>

namespace quorvane {

namespace {

// A box over a zoomed window is drawn at its scale; Qt places it over its
// parent, within the screen.
void atWindowScale(QMessageBox& box, const QWidget* parent)
{
    // windowScale gives 1 when no window from the parent upwards has set a scale; the font then
    // stays as it is.
    if (const double factor = windowScale(parent); factor > 1.0)
        enlargeFont(&box, factor);
}

} // namespace

Answer QtMessageBoxes::ask(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape, or closing the box by its frame, answers No, though Enter at first answers Yes.
    box.setEscapeButton(QMessageBox::No);
    atWindowScale(box, parent);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer QtMessageBoxes::askWithWarning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    // Enter and Escape both answer No at first, so the step needs a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    atWindowScale(box, parent);
    return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtMessageBoxes::inform(QWidget* parent, const QString& title, const QString& text, BoxIcon icon)
{
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                    QMessageBox::Ok, parent);
    // The font is set before exec, which returns only once the box is closed.
    atWindowScale(box, parent);
    // With one button there is no answer to hand back.
    box.exec();
}

} // namespace quorvane
