// SPDX-License-Identifier: GPL-3.0-or-later
// File, Print... and File, Export...: the puzzle as a printed page, on paper
// through Qt's print preview, or in a PDF, SVG or PNG file. The page itself
// is drawn by the print library, the same for paper and for every file; both
// commands offer to add the solution.
#include "MainWindow.h"

#include "NumberFormat.h"
#include "Puzzle.h"
#include "PuzzleFiles.h"
#include "PuzzlePage.h"
#include "SaveFileDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace quorvane {

namespace {

// The file kinds Export offers, with the suffix each stands for.
const std::pair<QString, QString> ExportKinds[] = {
    {QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf")},
    {QStringLiteral("SVG picture (*.svg)"), QStringLiteral("svg")},
    {QStringLiteral("PNG picture, 300 dpi (*.png)"), QStringLiteral("png")},
};

QRect screenGeometry(const QWidget* widget)
{
    const QScreen* screen = widget->screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QCheckBox* solutionOption(const QString& text)
{
    auto* option = new QCheckBox(text);
    option->setObjectName(QStringLiteral("solutionOption"));
    return option;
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

void MainWindow::print()
{
    const Puzzle& puzzle = board_.puzzle();
    const std::int32_t number = puzzle.number;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pageHeading(puzzle.number, PageKind::Puzzle));
    // The printer's own paper, upright, with the page's margins.
    printer.setPageLayout(pageLayoutFor(printer.pageLayout().pageSize()));

    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Print puzzle ") + formatPuzzleNumber(number, services_.locale));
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
    const QRect screen = screenGeometry(this);
    preview.resize(std::min(900, screen.width() * 9 / 10), std::min(1000, screen.height() * 9 / 10));
    bool failed = false;
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) {
        failed = !paintPuzzle(*target, puzzle, solution->isChecked()) || failed;
    });
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>())
        connect(solution, &QCheckBox::toggled, pages, &QPrintPreviewWidget::updatePreview);
    preview.exec();
    if (failed)
        services_.boxes.inform(this, QStringLiteral("Print"),
                               QStringLiteral("The puzzle could not be printed: the printer or its file "
                                              "could not be written."),
                               BoxIcon::Warning);
}

void MainWindow::exportToFile()
{
    const Puzzle& puzzle = board_.puzzle();
    const std::int32_t number = puzzle.number;
    SaveFileDialog dialog(this,
                          QStringLiteral("Export puzzle ") + formatPuzzleNumber(number, services_.locale),
                          services_.boxes);
    dialog.setObjectName(QStringLiteral("exportDialog"));
    // Qt's own dialog, on every desktop, because it holds the solution option.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& kind : ExportKinds)
        filters << kind.first;
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(ExportKinds[0].second);
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        for (const auto& kind : ExportKinds) {
            if (kind.first == filter)
                dialog.setDefaultSuffix(kind.second);
        }
    });
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    dialog.setDirectory(folder);
    dialog.selectFile(QStringLiteral("quorvane-%1.pdf").arg(number));
    QCheckBox* solution =
        solutionOption(QStringLiteral("Add the solution (a second page, or for SVG and PNG a second file)"));
    // Under the file name and type, across the dialog.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(solution, grid->rowCount(), 0, 1, grid->columnCount());
    else
        dialog.layout()->addWidget(solution);
    // The solution's own file is asked about as the file chosen is.
    dialog.setFilesWritten(
        [solution](const QString& path) { return exportFiles(path, solution->isChecked()); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().constFirst();
    QString error;
    if (!exportPuzzle(path, puzzle, solution->isChecked(), desktopPaper(), error))
        services_.boxes.inform(this, QStringLiteral("Export"),
                               QStringLiteral("The puzzle could not be saved as %1:\r\n%2.")
                                   .arg(QDir::toNativeSeparators(path), error),
                               BoxIcon::Warning);
}

} // namespace quorvane
