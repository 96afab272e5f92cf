// SPDX-License-Identifier: GPL-3.0-or-later
// The module that File, Print... and File, Export... load (quorvane-print.so,
// beside the program): the puzzle's page in Qt's print preview, on paper, and
// in a PDF, SVG or PNG file. Qt Print Support and Qt SVG come with it, so
// that the program does not load them at start-up.
#include "PrintPreview.h"

#include "Puzzle.h"
#include "PuzzleFiles.h"
#include "PuzzlePage.h"

#include <QAction>
#include <QKeyEvent>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QtGlobal>

#include <algorithm>

namespace quorvane {
namespace {

QRect screenGeometry(const QWidget* widget)
{
    const QScreen* screen = widget->screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Qt's print preview leaves its tool bar to the pointer: its buttons take
// no focus, and Return and Ctrl+P print nothing. Here Tab reaches every
// button, Return or Enter presses the focused one as the space bar does,
// and Ctrl+P is Print.
class ToolButtonKeys final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                static_cast<QToolButton*>(watched)->click();
                return true;
            }
        }
        return false;
    }
};

void usableFromKeyboard(QPrintPreviewDialog& preview)
{
    auto* keys = new ToolButtonKeys(&preview);
    for (QToolButton* button : preview.findChildren<QToolButton*>()) {
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(keys);
    }
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text().remove(QLatin1Char('&')) == QLatin1String("Print")) {
            action->setShortcut(QKeySequence::Print);
            action->setShortcutContext(Qt::WindowShortcut);
        }
    }
}

} // namespace
} // namespace quorvane

extern "C" Q_DECL_EXPORT bool quorvanePrintPuzzle(QWidget* parent, const quorvane::Puzzle* puzzle,
                                                  const QString* title)
{
    using namespace quorvane;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pageHeading(puzzle->number, PageKind::Puzzle));
    // The printer's own paper, upright, with the page's margins.
    printer.setPageLayout(pageLayoutFor(printer.pageLayout().pageSize()));

    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(*title);
    QCheckBox* solution = solutionOption(QStringLiteral("Add a page with the solution"));
    // The option leads the preview's tool bar, where a narrow window does
    // not fold it away.
    if (auto* tools = preview.findChild<QToolBar*>(); tools && !tools->actions().isEmpty()) {
        QAction* first = tools->actions().constFirst();
        tools->insertWidget(first, solution);
        tools->insertSeparator(first);
    } else {
        preview.layout()->addWidget(solution);
    }
    usableFromKeyboard(preview);
    // Room for a whole page.
    const QRect screen = screenGeometry(parent);
    preview.resize(std::min(900, screen.width() * 9 / 10), std::min(1000, screen.height() * 9 / 10));
    bool failed = false;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        failed = !paintPuzzle(*target, *puzzle, solution->isChecked()) || failed;
    });
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>())
        QObject::connect(solution, &QCheckBox::toggled, pages, &QPrintPreviewWidget::updatePreview);
    preview.exec();
    return !failed;
}

extern "C" Q_DECL_EXPORT bool quorvaneExportPuzzle(const QString* path, const quorvane::Puzzle* puzzle,
                                                   bool withSolution, QString* error)
{
    return quorvane::exportPuzzle(*path, *puzzle, withSolution, quorvane::desktopPaper(), *error);
}
