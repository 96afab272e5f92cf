// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "Pictures.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvane {
namespace {

// The window is 11,115 by 6,720 twips outside. As with the other fixed
// windows, the client area is taken as 30 twips smaller each way (a one-pixel
// frame on each side) and the title bar comes on top, which leaves the text
// box, 10,920 by 6,495 at 120, 120, inside with a small margin.
constexpr int ClientWidth = 11085;
constexpr int ClientHeight = 6690;

constexpr QRect TextTwips(120, 120, 10920, 6495);
constexpr double TextPoints = 9.75;

bool closesWindow(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowIcon(programIcon());
    resize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));

    textBox = new QPlainTextEdit(this);
    textBox->setObjectName(QStringLiteral("textBox"));
    textBox->setGeometry(scale_.rect(TextTwips));
    textBox->setReadOnly(true);
    textBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textBox->setFrameShape(QFrame::NoFrame);
    QPalette palette = textBox->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    textBox->setPalette(palette);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(TextPoints);
    textBox->setFont(font);

    // Outside the visible area: it exists only to be pressed by Enter and Esc.
    closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(twipsToPixels(-2000, 840, 1215, 495));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void HelpWindow::showHelp()
{
    showWith(QStringLiteral("Quorvane Help"), helpText());
}

void HelpWindow::showCopyright()
{
    showWith(QStringLiteral("Quorvane Copyright Information"), copyrightText());
}

void HelpWindow::showKeys()
{
    showWith(QStringLiteral("Quorvane Keys"), keysText());
}

void HelpWindow::showWith(const QString& caption, const QString& text)
{
    // A closed window opens anew, centred on the screen, or over the window
    // it belongs to when that is zoomed; an open one comes to the front.
    if (isVisible()) {
        raise();
        activateWindow();
    } else {
        if (scale_.factor > 1.0 && parentWidget())
            centreOver(*this, *parentWidget());
        else
            centreOnScreen(*this);
        show();
    }
    showNormal();
    setWindowTitle(caption);
    textBox->setPlainText(text);
}

void HelpWindow::setScale(double factor)
{
    if (factor == scale_.factor)
        return;
    scale_.factor = factor;
    resize(scale_.length(ClientWidth), scale_.length(ClientHeight));
    textBox->setGeometry(scale_.rect(TextTwips));
    QFont font = textBox->font();
    font.setPointSizeF(TextPoints * factor);
    textBox->setFont(font);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    // The read-only text box passes Enter and Esc on to the window.
    if (closesWindow(*event)) {
        closeButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorvane
