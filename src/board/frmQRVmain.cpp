// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmQRVmain.h"

#include "BoardAccessibility.h"
#include "Colours.h"
#include "Pictures.h"
#include "ScaledWidgets.h"
#include "SelectableText.h"
#include "WordTile.h"
#include "frmHelp.h"
#include "frmSolution.h"
#include "frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

namespace quorvane {

namespace {

const QColor ShadowBlue(192, 192, 255);

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

// A value label: centred text in the highlight-text colour on teal. Its
// place is given in twips of its parent, as the layout gives it.
QLabel* valueLabel(QWidget* parent, const char* name, const QRect& twips, const TwipsScale& scale)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    placeInTwips(label, twips.translated(twipsPlace(parent).topLeft()), scale);
    scaleFontWithLayout(label);
    paintBackground(label, Teal);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
    label->setPalette(colours);
    return label;
}

// A command chosen with the menu bar's keys (an access key such as Alt+S, or
// Alt, a letter and Enter) runs while the bar still shows its title
// highlighted and, after Alt, still holds the keyboard; the bar lets go
// only when the command returns. A command that asks a question or opens
// the solution window would keep the title lit all that time, so the bar
// is told to let go of its title before the command runs. (A click leaves
// nothing lit: the pointer leaves the title for the box.)
void leaveMenuBar(QMenuBar& bar)
{
    bar.setActiveAction(nullptr);
}

QGroupBox* statusFrame(QWidget* parent, const QString& caption, int left, int width, const TwipsScale& scale)
{
    auto* frame = new QGroupBox(caption, parent);
    placeInTwips(frame, QRect(left, 6600, width, 495), scale);
    scaleFontWithLayout(frame);
    paintBackground(frame, Teal);
    return frame;
}

} // namespace

frmQRVmain::frmQRVmain(GameModel& model, GameServices& services) : model_(model), services_(services)
{
    // Before any widget exists: Qt keeps the first accessible object it
    // makes for a widget.
    installBoardAccessibility();
    setObjectName(QStringLiteral("frmQRVmain"));
    setWindowTitle(QStringLiteral("Quorvane"));
    setWindowIcon(programIcon());
    background_ = new BoardBackground(Shape3, Image1, scale_, this);
    setCentralWidget(background_);
    background_->setMouseTracking(true);
    background_->installEventFilter(this);
    qApp->installEventFilter(this);
    createMenus();
    createZoomMenu();
    createStatusStrip();
    createTiles();
    fitBoardTexts();
    setUpKeyboardAndReader();
    // The starting size is also the least: the layout keeps the client area
    // at least that large, and a larger one draws everything larger.
    resize(sizeHint());
    move(twipsToPixels(90), twipsToPixels(630));

    solution_ = new frmSolution(this, services_.locale);
    connect(solution_, &frmSolution::newRandomPuzzleChosen, this, &frmQRVmain::solutionNewRandom);
    connect(solution_, &frmSolution::puzzleNumberChosen, this, &frmQRVmain::solutionPuzzleNumber);
    connect(solution_, &frmSolution::quitChosen, this, &frmQRVmain::quitProgram);

    Timer1.setInterval(125);
    connect(&Timer1, &QTimer::timeout, this, &frmQRVmain::Timer1_Timer);
    // Logging out closes the window without a question.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmQRVmain::sessionCommitRequested);
}

frmQRVmain::~frmQRVmain() = default;

void frmQRVmain::createMenus()
{
    // Every command leaves the menu bar first (see leaveMenuBar).
    const auto command = [this](void (frmQRVmain::*run)()) {
        return [this, run] {
            leaveMenuBar(*menuBar());
            (this->*run)();
        };
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuNewRandom =
        file->addAction(QStringLiteral("New &Random Puzzle"), this, command(&frmQRVmain::mnuNewRandom_Click));
    mnuNewSelect = file->addAction(QStringLiteral("&New Puzzle (select puzzle number)"), this,
                                   command(&frmQRVmain::mnuNewSelect_Click));
    mnuFileSurrender =
        file->addAction(QStringLiteral("&Surrender"), this, command(&frmQRVmain::mnuSurrender_Click));
    mnuFileQuit = file->addAction(QStringLiteral("&Quit"), this, command(&frmQRVmain::mnuFileQuit_Click));
    file->addSeparator();
    mnuPrint = file->addAction(QStringLiteral("&Print..."), QKeySequence::Print, this,
                               command(&frmQRVmain::mnuPrint_Click));
    mnuExport = file->addAction(QStringLiteral("&Export..."), this, command(&frmQRVmain::mnuExport_Click));
    QMenuBar* bar = menuBar();
    mnuHint = bar->addAction(QStringLiteral("Hin&t"), this, command(&frmQRVmain::mnuHint_Click));
    mnuSurrender =
        bar->addAction(QStringLiteral("&Surrender"), this, command(&frmQRVmain::mnuSurrender_Click));
    mnuCopyright =
        bar->addAction(QStringLiteral("&Copyright"), this, command(&frmQRVmain::mnuCopyright_Click));
    mnuHelp = bar->addAction(QStringLiteral("&Help"), this, command(&frmQRVmain::mnuHelp_Click));
}

void frmQRVmain::createStatusStrip()
{
    QGroupBox* frame1 = statusFrame(background_, QStringLiteral("Elapsed time"), 560, 1215, scale_);
    lblTime = valueLabel(frame1, "lblTime", {240, 220, 735, 200}, scale_);
    QGroupBox* frame2 = statusFrame(background_, QStringLiteral("Number of Words"), 2060, 1575, scale_);
    lblNumberOfPuzzleWords = valueLabel(frame2, "lblNumberOfPuzzleWords", {360, 225, 855, 195}, scale_);
    QGroupBox* frame3 = statusFrame(background_, QStringLiteral("Words placed"), 3920, 1335, scale_);
    lblWordsPlaced = valueLabel(frame3, "lblWordsPlaced", {360, 225, 615, 195}, scale_);
    QGroupBox* frame4 = statusFrame(background_, QStringLiteral("Puzzle number"), 6600, 1575, scale_);
    lblPuzzleNumber = valueLabel(frame4, "lblPuzzleNumber", {120, 225, 1335, 195}, scale_);
    lblPuzzleNumber->setTextInteractionFlags(Qt::TextSelectableByMouse); // to copy and share
    selectWholeOnDoubleClick(lblPuzzleNumber);

    lblFirstLine = valueLabel(background_, "lblFirstLine", {8640, 6645, 2415, 255}, scale_);
    lblFirstLine->setText(QStringLiteral("Drag and drop words with mouse"));
    lblSecondLine = valueLabel(background_, "lblSecondLine", {8640, 6900, 2415, 255}, scale_);
    lblSecondLine->setText(QStringLiteral("Right click  to change orientation"));

    lblSuccess = new QLabel(QStringLiteral("S U C C E S S !"), background_);
    lblSuccess->setObjectName(QStringLiteral("lblSuccess"));
    QFont banner(QStringLiteral("Tahoma"));
    banner.setPointSize(18);
    banner.setBold(true);
    lblSuccess->setFont(banner);
    scaleFontWithLayout(lblSuccess);
    placeInTwips(lblSuccess, QRect(1635, 0, 2580, 375), scale_);
    lblSuccess->hide();
    lblWithHint = new QLabel(QStringLiteral("(with hint)"), background_);
    lblWithHint->setObjectName(QStringLiteral("lblWithHint"));
    scaleFontWithLayout(lblWithHint);
    placeInTwips(lblWithHint, QRect(4320, 120, 735, 255), scale_);
    lblWithHint->hide();
}

void frmQRVmain::createTiles()
{
    // Shadows 0 and 1 exist from the start; CreateWordShadows copies the rest.
    QFont shadowFont(QStringLiteral("Tahoma"));
    shadowFont.setPointSizeF(11.25);
    shadowFont.setBold(true);
    for (int i = 0; i < 2; ++i) {
        auto* shadow = new QLabel(background_);
        shadow->setObjectName(QStringLiteral("lblWordShadow%1").arg(i));
        shadow->setFont(shadowFont);
        scaleFontWithLayout(shadow);
        shadow->setEnabled(false);
        paintBackground(shadow, ShadowBlue);
        QPalette colours = shadow->palette();
        colours.setColor(QPalette::Disabled, QPalette::WindowText,
                         colours.color(QPalette::Active, QPalette::WindowText));
        shadow->setPalette(colours);
        shadow->hide();
        lblWordShadow[static_cast<std::size_t>(i)] = shadow;
    }
    for (int i = 0; i < MaxPuzzleWords; ++i) {
        auto* tile = new WordTile(i, pictures_, scale_, background_);
        tile->Resize(tileLength(6), CellTwips);
        for (int k = 0; k < 6; ++k)
            tile->setLetterPlace(k, PitchTwips * k, 0);
        tile->Move(homeLeft(i), homeTop(i));
        tile->hide();
        connect(tile, &WordTile::pressed, this, &frmQRVmain::fraWord_MouseDown);
        connect(tile, &WordTile::doubleClicked, this, &frmQRVmain::fraWord_DblClick);
        fraWord[static_cast<std::size_t>(i)] = tile;
    }
}

void frmQRVmain::PlaySoundCue(SoundCue cue)
{
    if (cues_)
        cues_->PlaySoundCue(cue);
}

} // namespace quorvane
