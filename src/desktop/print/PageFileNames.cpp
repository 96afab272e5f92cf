// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageFileNames.h"

#include <QFileInfo>

namespace quorvane {

// Works on names alone: the suffix decides the format, and the format decides whether a solution
// gets its own file. A suffix that is unknown or absent gives no format, and so one file.
std::optional<PageFileFormat> formatOfFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("txt"))
        return PageFileFormat::Text;
    if (suffix == QLatin1String("pdf"))
        return PageFileFormat::Pdf;
    if (suffix == QLatin1String("svg"))
        return PageFileFormat::Svg;
    if (suffix == QLatin1String("png"))
        return PageFileFormat::Png;
    return std::nullopt;
}

QString solutionFileName(const QString& path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    // The extra 1 is the dot: "a.svg" has 5 characters, and 5 - 3 - 1 leaves "a".
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return stem + QStringLiteral("-solution") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QStringList exportFiles(const QString& path, bool withSolution)
{
    const std::optional<PageFileFormat> format = formatOfFile(path);
    // A PDF takes its solution as further pages of the same file.
    if (withSolution && (format == PageFileFormat::Svg || format == PageFileFormat::Png))
        return {path, solutionFileName(path)};
    return {path};
}

} // namespace quorvane
