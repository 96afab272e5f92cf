// SPDX-License-Identifier: GPL-3.0-or-later
// File, Print... and File, Export...: the puzzle as a printed page, on paper
// through Qt's print preview (in a module of its own, see
// PrintPreviewModule.cpp), or in a PDF, SVG or PNG file. The page itself
// is drawn by the print library, the same for paper and for every file; both
// commands offer to add the solution.
#include "MainWindow.h"

#include "NumberFormat.h"
#include "PrintPreview.h"
#include "Puzzle.h"
#include "PuzzleFiles.h"
#include "PuzzlePage.h"
#include "SaveFileDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLayout>
#include <QLibrary>
#include <QStandardPaths>

#include <filesystem>

namespace quorvane {

namespace {

// The file kinds Export offers, with the suffix each stands for.
const std::pair<QString, QString> ExportKinds[] = {
    {QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf")},
    {QStringLiteral("SVG picture (*.svg)"), QStringLiteral("svg")},
    {QStringLiteral("PNG picture, 300 dpi (*.png)"), QStringLiteral("png")},
};

} // namespace

void MainWindow::print()
{
    // The preview and Qt Print Support are loaded with it on the first
    // Print..., from beside the program; they stay loaded.
    static QLibrary module;
    if (module.fileName().isEmpty()) {
        const std::filesystem::path folder = services_.programFile.parent_path();
        module.setFileName(QString::fromStdString((folder / PrintPreviewModuleFile).string()));
    }
    const auto printPuzzle = reinterpret_cast<PrintPuzzle>(module.resolve(PrintPreviewEntry));
    const Puzzle& puzzle = board_.puzzle();
    const QString title = QStringLiteral("Print puzzle ") + formatPuzzleNumber(puzzle.number, services_.locale);
    if (!printPuzzle || !printPuzzle(this, &puzzle, &title))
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
