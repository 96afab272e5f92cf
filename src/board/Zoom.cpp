// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size and scale: the client area drawn larger when the window
// is enlarged, the zoom keys, and the solution window at the same scale.
//
// Design note. The layout is in twips and stays so; only the factor between
// twips and pixels changes. The client area is drawn at the largest factor at
// which the whole layout fits it, never below 1, centred, and the window
// cannot be made smaller than its starting size. When the client area's size
// changes, `rescale` works out the new scale once and lays every control, tile
// and font out again from its twips; the board background and the tiles read
// the same scale when they paint. A pointer position becomes twips through the
// scale as soon as it arrives, so the play model, its reach of 150 twips and
// its clamps never see a pixel, and a drop does the same at every size.
#include "frmQRVmain.h"

#include "FocusMark.h"

#include "ScaledWidgets.h"
#include "WordTile.h"
#include "frmSolution.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// A factor that differs from a zoom step by less than this is that step.
constexpr double SameStep = 1e-6;

// The solution window's client area at the starting size, twips, and where
// it lies from the main window's corner: over the word list, as the two
// windows' starting places put it (5,100 by 5,970 at 6,420, 1,050 on the
// screen, the main window at 90, 630).
constexpr QSize SolutionTwips{5100, 5970};
constexpr QPoint SolutionFromMainWindow{6420 - 90, 1050 - 630};

// Moves `outer` (a window with its frame) within `available`, as little as
// possible; a window larger than the screen keeps its top-left corner on it.
QPoint within(const QRect& available, QPoint corner, QSize outer)
{
    corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width())));
    corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height())));
    return corner;
}

} // namespace

void frmQRVmain::createZoomMenu()
{
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    mnuZoomIn = view->addAction(QStringLiteral("Zoom &In"), this, &frmQRVmain::zoomIn);
    // Ctrl+= too: the plus sign needs the shift key on many keyboards.
    mnuZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZoomOut = view->addAction(QStringLiteral("Zoom &Out"), this, &frmQRVmain::zoomOut);
    mnuZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    mnuZoomReset = view->addAction(QStringLiteral("&Actual Size"), this, &frmQRVmain::zoomToStartingSize);
    mnuZoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
}

void frmQRVmain::rescale()
{
    const TwipsScale next = TwipsScale::fitting(BoardBackground::StartingSize, background_->size());
    if (next == scale_)
        return;
    const bool newFactor = next.factor != scale_.factor;
    scale_ = next;
    applyTwipsScale(background_, scale_, newFactor);
    if (newFactor)
        fitBoardTexts(); // each text the largest that shows whole at the new size
    for (WordTile* tile : fraWord) {
        tile->applyScale();
        tile->update();
    }
    focusMark_->setLineWidth(scale_.lineWidth());
    background_->update();
}

void frmQRVmain::zoomIn()
{
    for (const int percent : ZoomSteps) {
        if (percent / 100.0 > scale_.factor + SameStep) {
            zoomTo(percent);
            return;
        }
    }
}

void frmQRVmain::zoomOut()
{
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step) {
        if (*step / 100.0 < scale_.factor - SameStep) {
            zoomTo(*step);
            return;
        }
    }
}

void frmQRVmain::zoomToStartingSize()
{
    zoomTo(ZoomSteps.front());
}

bool frmQRVmain::zoomTo(int percent)
{
    // The client area for the step: its width is a whole number of pixels
    // at every step, its height is rounded up, so the factor is the step's.
    const QSize start = BoardBackground::StartingSize;
    const QSize client(start.width() * percent / 100, (start.height() * percent + 99) / 100);
    const QSize inside = client + (size() - background_->size()); // with the menu bar
    const QSize frame = frameGeometry().size() - size();
    const QRect available = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), inside + frame);
    if ((inside + frame).width() > available.width() || (inside + frame).height() > available.height())
        return false;
    if (isMaximized() || isFullScreen())
        showNormal();
    resize(inside);
    // Grown past the screen's edge, the window moves back onto it.
    const QPoint corner = within(available, pos(), inside + frame);
    if (corner != pos())
        move(corner);
    return true;
}

void frmQRVmain::showSolution()
{
    // The solution window takes this window's scale, less if the screen is
    // too small for it, and keeps its place over the word list.
    const QSize frame = frameGeometry().size() - size();
    const QRect available = screen() ? screen()->availableGeometry() : QRect();
    double factor = scale_.factor;
    if (!available.isEmpty()) {
        const TwipsScale starting;
        factor = std::min({factor,
                           (available.width() - frame.width()) /
                               static_cast<double>(starting.length(SolutionTwips.width())),
                           (available.height() - frame.height()) /
                               static_cast<double>(starting.length(SolutionTwips.height()))});
    }
    solution_->setScale(std::max(1.0, factor));
    QPoint corner = pos() + scale_.point(SolutionFromMainWindow.x(), SolutionFromMainWindow.y());
    if (!available.isEmpty())
        corner = within(available, corner, solution_->size() + frame);
    solution_->move(corner);
    solution_->showModally();
}

} // namespace quorvane
