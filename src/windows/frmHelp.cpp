// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmHelp.h"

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

frmHelp::frmHelp(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowIcon(programIcon());
    resize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(scale_.rect(TextTwips));
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setFrameShape(QFrame::NoFrame);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Text1->setPalette(palette);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(TextPoints);
    Text1->setFont(font);

    // Outside the visible area: it exists only to be pressed by Enter and Esc.
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsToPixels(-2000, 840, 1215, 495));
    connect(Command1, &QPushButton::clicked, this, &frmHelp::Command1_Click);
}

void frmHelp::showHelp()
{
    showWith(QStringLiteral("Quorvane Help"), helpText());
}

void frmHelp::showCopyright()
{
    showWith(QStringLiteral("Quorvane Copyright Information"), copyrightText());
}

void frmHelp::showKeys()
{
    showWith(QStringLiteral("Quorvane Keys"), keysText());
}

void frmHelp::showWith(const QString& caption, const QString& text)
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
    Text1->setPlainText(text);
}

void frmHelp::setScale(double factor)
{
    if (factor == scale_.factor)
        return;
    scale_.factor = factor;
    resize(scale_.length(ClientWidth), scale_.length(ClientHeight));
    Text1->setGeometry(scale_.rect(TextTwips));
    QFont font = Text1->font();
    font.setPointSizeF(TextPoints * factor);
    Text1->setFont(font);
}

void frmHelp::Command1_Click()
{
    close();
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    // The read-only text box passes Enter and Esc on to the window.
    if (closesWindow(*event)) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorvane
