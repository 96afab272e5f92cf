// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size and scale: the client area drawn larger when the window
// is enlarged, and the zoom keys. (The solution window opens at the same
// scale: GameFlow::showSolution.)
//
// Design note. The layout is in twips and stays so; only the factor between
// twips and pixels changes. The client area is drawn at the largest factor at
// which the whole layout fits it, never below 1, centred, and the window
// cannot be made smaller than its starting size. When the client area's size
// changes, `rescale` works out the new scale once and lays every control, tile
// and font out again from its twips; the client area and the tiles read the
// same scale when they paint. A pointer position becomes twips through the
// scale as soon as it arrives, so the play model, its reach of 150 twips and
// its clamps never see a pixel, and a drop does the same at every size.
#include "MainWindow.h"

#include "ClientArea.h"
#include "FocusMark.h"
#include "ScaledWidgets.h"
#include "StatusStrip.h"
#include "WindowPlacement.h"
#include "WordList.h"

#include <QAction>
#include <QMenuBar>
#include <QScreen>

namespace quorvane {

namespace {

// A factor that differs from a zoom step by less than this is that step.
constexpr double SameStep = 1e-6;

} // namespace

void MainWindow::createZoomMenu()
{
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    QAction* larger = view->addAction(QStringLiteral("Zoom &In"), this, &MainWindow::zoomIn);
    // Ctrl+= too: the plus sign needs the shift key on many keyboards.
    larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    QAction* smaller = view->addAction(QStringLiteral("Zoom &Out"), this, &MainWindow::zoomOut);
    smaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QAction* actual = view->addAction(QStringLiteral("&Actual Size"), this, &MainWindow::zoomToStartingSize);
    actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    commands_[static_cast<std::size_t>(Command::ZoomIn)] = larger;
    commands_[static_cast<std::size_t>(Command::ZoomOut)] = smaller;
    commands_[static_cast<std::size_t>(Command::ActualSize)] = actual;
    // The keys of play, for a player who cannot see the instructions.
    QAction* keys = view->addAction(QStringLiteral("&Keys"), this, [this] { flow_->showKeys(); });
    keys->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Question));
    commands_[static_cast<std::size_t>(Command::Keys)] = keys;
}

void MainWindow::rescale()
{
    const TwipsScale next = TwipsScale::fitting(ClientArea::StartingSize, area_->size());
    if (next == scale_)
        return;
    const bool newFactor = next.factor != scale_.factor;
    scale_ = next;
    applyTwipsScale(area_, scale_, newFactor);
    if (newFactor)
        fitTexts(); // each text the largest that shows whole at the new size
    words_->applyScale();
    focusMark_->setLineWidth(scale_.lineWidth());
    area_->update();
    // Dialogs opened over the window take its scale.
    setWindowScale(this, scale_.factor);
    enableZoomCommands();
}

void MainWindow::enableZoomCommands()
{
    // Greyed at their ends: no larger step fits the screen, or the window is
    // at its starting size.
    bool larger = false;
    for (const int percent : ZoomSteps)
        larger = larger || (percent / 100.0 > scale_.factor + SameStep && zoomedSize(percent));
    command(Command::ZoomIn)->setEnabled(larger);
    command(Command::ZoomOut)->setEnabled(scale_.factor > 1.0 + SameStep);
}

void MainWindow::fitTexts()
{
    strip_->fitTexts(services_.locale);
    words_->fitShadowTexts();
}

void MainWindow::zoomIn()
{
    for (const int percent : ZoomSteps) {
        if (percent / 100.0 > scale_.factor + SameStep) {
            zoomTo(percent);
            return;
        }
    }
}

void MainWindow::zoomOut()
{
    for (auto step = ZoomSteps.rbegin(); step != ZoomSteps.rend(); ++step) {
        if (*step / 100.0 < scale_.factor - SameStep) {
            zoomTo(*step);
            return;
        }
    }
}

void MainWindow::zoomToStartingSize()
{
    zoomTo(ZoomSteps.front());
}

std::optional<QSize> MainWindow::zoomedSize(int percent) const
{
    // The client area for the step: its width is a whole number of pixels
    // at every step, its height is rounded up, so the factor is the step's.
    const QSize start = ClientArea::StartingSize;
    const QSize client(start.width() * percent / 100, (start.height() * percent + 99) / 100);
    const QSize inside = client + (size() - area_->size()); // with the menu bar
    const QSize frame = frameGeometry().size() - size();
    const QRect available = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), inside + frame);
    if ((inside + frame).width() > available.width() || (inside + frame).height() > available.height())
        return std::nullopt;
    return inside;
}

bool MainWindow::zoomTo(int percent)
{
    const std::optional<QSize> fits = zoomedSize(percent);
    if (!fits)
        return false;
    const QSize inside = *fits;
    const QSize frame = frameGeometry().size() - size();
    const QRect available = screen() ? screen()->availableGeometry() : QRect(QPoint(0, 0), inside + frame);
    if (isMaximized() || isFullScreen())
        showNormal();
    resize(inside);
    // Grown past the screen's edge, the window moves back onto it.
    const QPoint corner = withinScreen(available, pos(), inside + frame);
    if (corner != pos())
        move(corner);
    return true;
}

} // namespace quorvane
