// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintTestSupport.h"

#include "GeneratorTestSupport.h"
#include "PuzzleMaker.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace quorvane::testing {

// Gives the print tests their puzzles, scratch folders and a way to read finished PDFs back
// through the command-line tools pdfinfo and pdftotext. The dictionary is loaded on the first call
// and kept for later ones; if it cannot be loaded, makePuzzle returns a default Puzzle.
Puzzle makePuzzle(std::int32_t number)
{
    static const std::unique_ptr<Dictionary> dictionary = loadGameDictionary();
    if (!dictionary)
        return {};
    return std::make_unique<PuzzleMaker>(*dictionary)->make(number);
}

std::set<std::pair<int, int>> blanksOf(const Puzzle& puzzle)
{
    std::set<std::pair<int, int>> blanks;
    for (const Cell cell : allCells()) {
        if (puzzle.isBlank(cell))
            blanks.insert({cell.column(), cell.row()});
    }
    return blanks;
}

ScratchFolder::ScratchFolder()
{
    // mkdtemp overwrites the six X's in place with a unique ending, so the path is taken from
    // `pattern` only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-print-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "no scratch folder";
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload reports a failed removal without throwing, as an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

QString ScratchFolder::file(const QString& name) const
{
    return QString::fromStdString((path_ / name.toStdString()).string());
}

QStringList ScratchFolder::entries() const
{
    return QDir(QString::fromStdString(path_.string()))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

std::optional<int> pdfPageCount(const QString& pdf)
{
    QProcess info;
    // A tool that cannot start, runs past 30 seconds or exits with an error gives no count.
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return std::nullopt;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return std::nullopt;
}

QString pdfText(const QString& pdf, int page)
{
    QStringList arguments;
    // Page 2 becomes "-f 2 -l 2", first and last page alike; page 0 passes no range, which means
    // the whole document.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    // The dash sends the text to standard output, where it is read below, instead of to a file.
    arguments << pdf << QStringLiteral("-");
    QProcess text;
    text.start(QStringLiteral("pdftotext"), arguments);
    if (!text.waitForFinished(30000) || text.exitCode() != 0)
        return {};
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace quorvane::testing
