// SPDX-License-Identifier: GPL-3.0-or-later
#include "SolutionWindow.h"

#include "NumberFormat.h"
#include "Pictures.h"
#include "ScaledWidgets.h"
#include "TextFit.h"
#include "WrappingButton.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quorvane {

namespace {

const QColor LightGreen(192, 255, 192);

// The client area: the 17 by 17 grid of 300-twip cells, the line under it and
// the row of buttons below.
constexpr int ClientWidth = 5100;
constexpr int ClientHeight = 5970;
constexpr int CellSide = 300;

} // namespace

SolutionWindow::SolutionWindow(QWidget* parent, QLocale locale) : QDialog(parent), locale_(std::move(locale))
{
    setObjectName(QStringLiteral("solutionWindow"));
    // No control box: a title bar without close, minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(programIcon());
    setModal(true);
    setFixedSize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));
    move(twipsToPixels(6420), twipsToPixels(1050));
    createCells();
    createButtons();
    fitTexts();

    blinkTimer.setInterval(2000);
    connect(&blinkTimer, &QTimer::timeout, this, &SolutionWindow::blink);
}

void SolutionWindow::createCells()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    for (int n = 0; n < BoardCellCount; ++n) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("solutionCell%1").arg(n));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        scaleFontWithLayout(label);
        label->setAutoFillBackground(true);
        const Cell cell(n);
        placeInTwips(label,
                     QRect(CellSide * (cell.column() - FirstBoardLine),
                           CellSide * (cell.row() - FirstBoardLine), CellSide, CellSide),
                     scale_);
        cells[static_cast<std::size_t>(n)] = label;
    }
    divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    // One pixel high at the starting size.
    placeInTwips(divider, QRect(0, 5160, 5160, TwipsPerPixel), scale_);
}

void SolutionWindow::createButtons()
{
    auto button = [this](const QString& caption, const char* name, int left, int width) {
        auto* b = new WrappingButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        scaleFontWithLayout(b);
        placeInTwips(b, QRect(left, 5220, width, 735), scale_);
        return b;
    };
    newRandomButton = button(QStringLiteral("New random puzzle"), "newRandomButton", 120, 1455);
    puzzleNumberButton =
        button(QStringLiteral("New Puzzle (select puzzle number)"), "puzzleNumberButton", 1680, 1575);
    quitButton = button(QStringLiteral("Quit Quorvane"), "quitButton", 3360, 1575);
    connect(newRandomButton, &QPushButton::clicked, this, &SolutionWindow::newRandomPuzzleChosen);
    connect(puzzleNumberButton, &QPushButton::clicked, this, &SolutionWindow::puzzleNumberChosen);
    connect(quitButton, &QPushButton::clicked, this, &SolutionWindow::quitChosen);
}

void SolutionWindow::fitTexts()
{
    // A cell shows one capital letter.
    QStringList letters;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        letters << QString(QChar(c));
    fitText(cells[0], letters);
    for (QLabel* cell : cells)
        cell->setFont(cells[0]->font());

    // The captions blink between bold and normal: they are fitted in bold.
    for (QPushButton* b : {newRandomButton, puzzleNumberButton, quitButton}) {
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
    }
    quorvane::fitTexts({{newRandomButton, {}}, {puzzleNumberButton, {}}, {quitButton, {}}});
    for (QPushButton* b : {newRandomButton, puzzleNumberButton, quitButton}) {
        QFont font = b->font();
        font.setBold(blinkBold);
        b->setFont(font);
    }
}

void SolutionWindow::setScale(double factor)
{
    if (factor == scale_.factor)
        return;
    scale_.factor = factor;
    applyTwipsScale(this, scale_);
    divider->setLineWidth(scale_.lineWidth());
    setFixedSize(scale_.length(ClientWidth), scale_.length(ClientHeight));
    fitTexts();
}

void SolutionWindow::setPuzzle(const Puzzle& puzzle)
{
    const QColor buttonFace = palette().color(QPalette::Button);
    for (const Cell cell : allCells()) {
        QLabel* label = cells[static_cast<std::size_t>(cell.index())];
        label->setText(QString(QLatin1Char(puzzle.letterAt(cell))));
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, puzzle.isBlank(cell) ? LightGreen : buttonFace);
        label->setPalette(colours);
    }
    setWindowTitle(QStringLiteral("A solution to puzzle ") + formatPuzzleNumber(puzzle.number, locale_));
}

void SolutionWindow::showModally()
{
    // Every showing starts on "New random puzzle", marked as the keyboard's
    // focus is, whichever button had it the last time.
    newRandomButton->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);
    blinkTimer.start();
    closingByProgram_ = false;
    exec();
}

void SolutionWindow::closeWindow()
{
    blinkTimer.stop();
    closingByProgram_ = true;
    if (isVisible())
        done(QDialog::Accepted);
    hide();
}

void SolutionWindow::blink()
{
    blinkBold = !blinkBold;
    for (QPushButton* b : {newRandomButton, puzzleNumberButton, quitButton}) {
        QFont font = b->font();
        font.setBold(blinkBold);
        b->setFont(font);
    }
}

void SolutionWindow::reject()
{
    // Esc is the window's cancel button: "New random puzzle".
    newRandomButton->click();
}

void SolutionWindow::changeEvent(QEvent* event)
{
    // Activating a window forgets that the keyboard moved its focus; here
    // the focus stays drawn as the keyboard's.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
    QDialog::changeEvent(event);
}

void SolutionWindow::closeEvent(QCloseEvent* event)
{
    // Without a close box the window is left only through its buttons; a
    // close from the desktop's keyboard shortcut is refused like the box.
    if (closingByProgram_) {
        blinkTimer.stop();
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace quorvane
