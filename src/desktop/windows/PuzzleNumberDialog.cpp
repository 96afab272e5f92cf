// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleNumberDialog.h"

#include "CommandButton.h"
#include "NumberFormat.h"
#include "Pictures.h"
#include "ScaledWidgets.h"
#include "TextFit.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvane {
namespace {

// The window is 2,925 twips square outside. Its controls stand 120 twips
// from the left and right of a client area 30 twips narrower (a one-pixel
// frame on each side), so that is the client width; the client is as high as
// it is wide, leaving "Never Mind" 120 twips above the bottom, and the title
// bar comes on top of it.
constexpr int ClientWidth = 2895;
constexpr int ClientHeight = 2895;

QPushButton* makeButton(const QString& caption, const QRect& twips, const TwipsScale& scale, QWidget* parent)
{
    auto* button = new CommandButton(caption, parent);
    placeInTwips(button, twips, scale);
    scaleFontWithLayout(button);
    // Neither button is the default: Enter in the text box is "Create", and
    // on a button it presses that button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

PuzzleNumberDialog::PuzzleNumberDialog(QWidget* parent, MessageBoxService& boxes, const QLocale& locale)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), boxes_(boxes),
      locale_(locale)
{
    setWindowTitle(QStringLiteral("Enter puzzle number"));
    setWindowIcon(programIcon());
    setFixedSize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    createControls();
    centreOnScreen(*this);
}

void PuzzleNumberDialog::createControls()
{
    prompt = new QLabel(
        QStringLiteral("Please type a number from one to two billion or so  (1 to 2,147,483,647)"), this);
    prompt->setObjectName(QStringLiteral("prompt"));
    placeInTwips(prompt, QRect(120, 120, 2655, 495), scale_);
    scaleFontWithLayout(prompt);
    prompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    prompt->setWordWrap(true);

    numberBox = new QLineEdit(this);
    numberBox->setObjectName(QStringLiteral("numberBox"));
    placeInTwips(numberBox, QRect(360, 840, 2175, 420), scale_);
    QFont font = numberBox->font();
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")});
    font.setPointSize(12);
    font.setBold(true);
    numberBox->setFont(font);
    scaleFontWithLayout(numberBox);
    numberBox->installEventFilter(this);

    createButton = makeButton(QStringLiteral("Create Puzzle"), QRect(840, 1440, 1215, 615), scale_, this);
    createButton->setObjectName(QStringLiteral("createButton"));
    neverMindButton = makeButton(QStringLiteral("Never Mind"), QRect(840, 2280, 1215, 495), scale_, this);
    neverMindButton->setObjectName(QStringLiteral("neverMindButton"));
    connect(createButton, &QPushButton::clicked, this, &PuzzleNumberDialog::acceptNumber);
    connect(neverMindButton, &QPushButton::clicked, this, &PuzzleNumberDialog::neverMind);

    fitTexts();

    setTabOrder(numberBox, createButton);
    setTabOrder(createButton, neverMindButton);
    numberBox->setFocus();
}

void PuzzleNumberDialog::fitTexts()
{
    // The prompt wraps; the text box is to show the longest number it takes
    // whole, with the desktop's separators or without.
    fitText(prompt);
    QStringList numbers;
    for (qint64 digit = 1; digit <= 9; ++digit)
        numbers << formatPuzzleNumber(1111111111LL * digit, locale_) << QString::number(1111111111LL * digit);
    fitText(numberBox, numbers);
    quorvane::fitTexts({{createButton, {}}, {neverMindButton, {}}});
}

std::optional<std::int32_t> PuzzleNumberDialog::ask(QWidget* parent, MessageBoxService& boxes,
                                                 const QLocale& locale)
{
    PuzzleNumberDialog dialog(parent, boxes, locale);
    // Over a zoomed window, at its scale and over it; at the starting size
    // centred on the screen.
    if (const double factor = windowScale(parent); factor > 1.0 && parent) {
        dialog.setScale(factor);
        centreOver(dialog, *parent);
    }
    dialog.exec();
    return dialog.chosenNumber();
}

void PuzzleNumberDialog::setScale(double factor)
{
    if (factor == scale_.factor)
        return;
    scale_.factor = factor;
    applyTwipsScale(this, scale_);
    setFixedSize(scale_.length(ClientWidth), scale_.length(ClientHeight));
    fitTexts();
}

void PuzzleNumberDialog::acceptNumber()
{
    const std::optional<std::int32_t> number =
        parsePuzzleNumber(numberBox->text().toStdString(), numberNotation(locale_));
    if (!number) {
        boxes_.inform(this, QStringLiteral("Try again"),
                      QStringLiteral("must type number between 1 and 2,147,483,647"), BoxIcon::None);
        return;
    }
    chosen_ = number;
    done(Accepted);
}

void PuzzleNumberDialog::neverMind()
{
    done(Rejected);
}

bool PuzzleNumberDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == numberBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            acceptNumber();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quorvane
