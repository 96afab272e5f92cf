// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSolution.h"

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

frmSolution::frmSolution(QWidget* parent, QLocale locale) : QDialog(parent), locale_(std::move(locale))
{
    setObjectName(QStringLiteral("frmSolution"));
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
    connect(&blinkTimer, &QTimer::timeout, this, &frmSolution::blink);
}

void frmSolution::createCells()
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

void frmSolution::createButtons()
{
    auto button = [this](const QString& caption, const char* name, int left, int width) {
        auto* b = new WrappingButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        scaleFontWithLayout(b);
        placeInTwips(b, QRect(left, 5220, width, 735), scale_);
        return b;
    };
    cmdNewRandom = button(QStringLiteral("New random puzzle"), "cmdNewRandom", 120, 1455);
    cmdPuzzleNumber = button(QStringLiteral("New Puzzle (select puzzle number)"), "cmdPuzzleNumber", 1680, 1575);
    cmdQuit = button(QStringLiteral("Quit Quorvane"), "cmdQuit", 3360, 1575);
    connect(cmdNewRandom, &QPushButton::clicked, this, &frmSolution::newRandomPuzzleChosen);
    connect(cmdPuzzleNumber, &QPushButton::clicked, this, &frmSolution::puzzleNumberChosen);
    connect(cmdQuit, &QPushButton::clicked, this, &frmSolution::quitChosen);
}

void frmSolution::fitTexts()
{
    // A cell shows one capital letter.
    QStringList letters;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        letters << QString(QChar(c));
    fitText(cells[0], letters);
    for (QLabel* cell : cells)
        cell->setFont(cells[0]->font());

    // The captions blink between bold and normal: they are fitted in bold.
    for (QPushButton* b : {cmdNewRandom, cmdPuzzleNumber, cmdQuit}) {
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
    }
    quorvane::fitTexts({{cmdNewRandom, {}}, {cmdPuzzleNumber, {}}, {cmdQuit, {}}});
    for (QPushButton* b : {cmdNewRandom, cmdPuzzleNumber, cmdQuit}) {
        QFont font = b->font();
        font.setBold(blinkBold);
        b->setFont(font);
    }
}

void frmSolution::setScale(double factor)
{
    if (factor == scale_.factor)
        return;
    scale_.factor = factor;
    applyTwipsScale(this, scale_);
    divider->setLineWidth(scale_.lineWidth());
    setFixedSize(scale_.length(ClientWidth), scale_.length(ClientHeight));
    fitTexts();
}

void frmSolution::FillSolutionWindow(const Puzzle& puzzle)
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

void frmSolution::showModally()
{
    // Every showing starts on "New random puzzle", marked as the keyboard's
    // focus is, whichever button had it the last time.
    cmdNewRandom->setFocus(Qt::TabFocusReason);
    setAttribute(Qt::WA_KeyboardFocusChange);
    blinkTimer.start();
    closingByProgram_ = false;
    exec();
}

void frmSolution::closeWindow()
{
    blinkTimer.stop();
    closingByProgram_ = true;
    if (isVisible())
        done(QDialog::Accepted);
    hide();
}

void frmSolution::blink()
{
    blinkBold = !blinkBold;
    for (QPushButton* b : {cmdNewRandom, cmdPuzzleNumber, cmdQuit}) {
        QFont font = b->font();
        font.setBold(blinkBold);
        b->setFont(font);
    }
}

void frmSolution::reject()
{
    // Esc is the window's cancel button: "New random puzzle".
    cmdNewRandom->click();
}

void frmSolution::changeEvent(QEvent* event)
{
    // Activating a window forgets that the keyboard moved its focus; here
    // the focus stays drawn as the keyboard's.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
    QDialog::changeEvent(event);
}

void frmSolution::closeEvent(QCloseEvent* event)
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
