// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QString>

namespace quorvane {

// The module that holds File, Print...'s preview and File, Export...'s file
// writers (quorvane-print.so, beside the program), and its entry points. The
// program loads it, and Qt Print Support and Qt SVG with it, when the player
// first prints or exports.
inline constexpr const char* PrintModuleFile = "quorvane-print.so";
inline constexpr const char* PrintPreviewEntry = "quorvanePrintPuzzle";
inline constexpr const char* ExportEntry = "quorvaneExportPuzzle";

struct Puzzle;

// Shows Qt's print preview of `puzzle`'s page over `parent`, titled `title`,
// with the option to add the solution's page, until the player closes it.
// False when printing was asked for and the printer or its file could not be
// written.
using PrintPuzzle = bool (*)(QWidget* parent, const Puzzle* puzzle, const QString* title);

// Saves `puzzle` at `path` as Export does, by the suffix (PDF, SVG or PNG),
// on the desktop's paper, with the solution if `withSolution`. False, with
// `error` saying why in a few words, when it could not be saved.
using ExportPuzzle = bool (*)(const QString* path, const Puzzle* puzzle, bool withSolution, QString* error);

// The check box that Print... and Export... offer to add the solution with.
inline QCheckBox* solutionOption(const QString& text)
{
    auto* option = new QCheckBox(text);
    option->setObjectName(QStringLiteral("solutionOption"));
    return option;
}

} // namespace quorvane
