// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QString>

namespace quorvane {

// The module that holds File, Print...'s preview (quorvane-print.so, beside
// the program) and its one entry point. The program loads it, and Qt Print
// Support with it, when the player first prints.
inline constexpr const char* PrintPreviewModuleFile = "quorvane-print.so";
inline constexpr const char* PrintPreviewEntry = "quorvanePrintPuzzle";

struct Puzzle;

// Shows Qt's print preview of `puzzle`'s page over `parent`, titled `title`,
// with the option to add the solution's page, until the player closes it.
// False when printing was asked for and the printer or its file could not be
// written.
using PrintPuzzle = bool (*)(QWidget* parent, const Puzzle* puzzle, const QString* title);

// The check box that Print... and Export... offer to add the solution with.
inline QCheckBox* solutionOption(const QString& text)
{
    auto* option = new QCheckBox(text);
    option->setObjectName(QStringLiteral("solutionOption"));
    return option;
}

} // namespace quorvane
