// SPDX-License-Identifier: GPL-3.0-or-later
// File, Print... and File, Export...: the puzzle as a printed page, on paper
// through Qt's print preview, or in a PDF, SVG or PNG file, both in a module
// of their own (see PrintPreviewModule.cpp). The page itself is drawn by the
// print library, the same for paper and for every file; both commands offer
// to add the solution.
#include "MainWindow.h"

#include "NumberFormat.h"
#include "PageFileNames.h"
#include "PrintPreview.h"
#include "ProgramModule.h"
#include "Puzzle.h"
#include "SaveFileDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLayout>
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

ProgramModule& MainWindow::printModule()
{
    // Loaded at the first Print... or Export..., and kept.
    if (!printModule_)
        printModule_ = std::make_unique<ProgramModule>(services_.programFile.parent_path() / PrintModuleFile);
    return *printModule_;
}

void MainWindow::print()
{
    const auto printPuzzle = printModule().entry<PrintPuzzle>(PrintPreviewEntry);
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
    const auto exportPuzzle = printModule().entry<ExportPuzzle>(ExportEntry);
    QString error;
    if (!exportPuzzle)
        error = QLatin1String(PrintModuleFile) + QStringLiteral(" could not be loaded");
    if (!exportPuzzle || !exportPuzzle(&path, &puzzle, solution->isChecked(), &error))
        services_.boxes.inform(this, QStringLiteral("Export"),
                               QStringLiteral("The puzzle could not be saved as %1:\r\n%2.")
                                   .arg(QDir::toNativeSeparators(path), error),
                               BoxIcon::Warning);
}

} // namespace quorvane
