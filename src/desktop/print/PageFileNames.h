// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the files the printed page is saved in, apart from the
// writers (see PuzzleFiles.h), so that the game's Export dialog can tell
// them without loading what writes them.

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvane {

// The kinds of file, told by the suffix.
enum class PageFileFormat { Text, Pdf, Svg, Png };

// The format of a file name's suffix (.txt, .pdf, .svg, .png, in any case).
std::optional<PageFileFormat> formatOfFile(const QString& path);

// The name of the solution's own file beside a one-page file:
// "puzzle-7.svg" gives "puzzle-7-solution.svg".
QString solutionFileName(const QString& path);

// The files an export to `path` writes, `path` first: with the solution, an
// SVG or PNG page has the solution's own file beside it. The export asks
// before it replaces any of them.
QStringList exportFiles(const QString& path, bool withSolution);

} // namespace quorvane
