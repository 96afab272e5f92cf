// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleTool.h"

#include "DictionaryLoader.h"
#include "PuzzleFiles.h"
#include "PuzzleMaker.h"
#include "ToolArguments.h"

#include <QGuiApplication>
#include <QIODevice>

#include <memory>
#include <sstream>
#include <vector>

namespace quorvane {

namespace {

constexpr std::string_view Usage =
    "usage: quorvane-puzzle [-o FILE] [--solutions] N|N-M ...\n"
    "Makes the puzzle of each number N (1 to 2,147,483,647), or of each number\n"
    "from N to M, at most 100,000 in one call. Without -o, prints each puzzle as\n"
    "text: its solution grid and its words in the order the generator placed them.\n"
    "  -o, --output FILE  write to FILE instead; its suffix gives the format:\n"
    "                     .txt the text, .pdf a booklet of one puzzle a page,\n"
    "                     .svg or .png one page per file, with %n in FILE\n"
    "                     standing for the puzzle number\n"
    "  --solutions        add the solutions: in a PDF a page each after the\n"
    "                     puzzles, beside an SVG or PNG page a file FILE-solution\n"
    "  -h, --help         show this help\n"
    "  -v, --version      show the version\n";

// The pages are drawn with Qt Gui, which needs a QGuiApplication. The tool
// shows no window, so it uses the offscreen platform, which needs no display.
class PaintingApplication {
  public:
    PaintingApplication()
    {
        if (QCoreApplication::instance() != nullptr)
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

  private:
    static inline char name_[] = "quorvane-puzzle";
    static inline char* argv_[] = {name_, nullptr};
    static inline int argc_ = 1;
    std::unique_ptr<QGuiApplication> app_;
};

int cannotWrite(std::ostream& err, const QString& file, const QString& why)
{
    err << "quorvane-puzzle: cannot write " << file.toStdString() << ": " << why.toStdString() << '\n';
    return ExitFailure;
}

int writeText(const ToolRequest& request, PuzzleMaker& maker, std::ostream& err, ProgressLine& progress)
{
    const QString file = QString::fromStdString(fileNameFor(*request.output, request.numbers.front()));
    QString error;
    std::size_t done = 0;
    const bool written = saveWhole(
        file,
        [&](QIODevice& device, QString&) {
            for (const std::int32_t number : request.numbers) {
                std::ostringstream text;
                writePuzzle(text, maker.make(number));
                const std::string bytes = text.str();
                device.write(bytes.data(), static_cast<qint64>(bytes.size()));
                progress.update(++done);
            }
            return true;
        },
        error);
    progress.finish();
    return written ? ExitOk : cannotWrite(err, file, error);
}

int writeBooklet(const ToolRequest& request, PuzzleMaker& maker, std::ostream& err, ProgressLine& progress)
{
    const QString file = QString::fromStdString(fileNameFor(*request.output, request.numbers.front()));
    QString error;
    const bool written = writePdfBooklet(
        file, request.numbers.size(), [&](std::size_t i) { return maker.make(request.numbers[i]); },
        request.solutions, desktopPaper(), error, [&](std::size_t done) { progress.update(done); });
    progress.finish();
    return written ? ExitOk : cannotWrite(err, file, error);
}

int writePages(const ToolRequest& request, PageFileFormat format, PuzzleMaker& maker, std::ostream& err,
               ProgressLine& progress)
{
    const auto writePage = format == PageFileFormat::Svg ? writeSvgPage : writePngPage;
    const QPageSize paper = desktopPaper();
    std::size_t done = 0;
    for (const std::int32_t number : request.numbers) {
        const Puzzle puzzle = maker.make(number);
        const QString file = QString::fromStdString(fileNameFor(*request.output, number));
        QString error;
        if (!writePage(file, puzzle, PageKind::Puzzle, paper, error)) {
            progress.finish();
            return cannotWrite(err, file, error);
        }
        if (request.solutions &&
            !writePage(solutionFileName(file), puzzle, PageKind::Solution, paper, error)) {
            progress.finish();
            return cannotWrite(err, solutionFileName(file), error);
        }
        progress.update(++done);
    }
    progress.finish();
    return ExitOk;
}

int writeOutput(const ToolRequest& request, PuzzleMaker& maker, std::ostream& err, const ToolConsole& console)
{
    const PageFileFormat format = formatOfFile(QString::fromStdString(*request.output)).value();
    const std::size_t count = request.numbers.size();
    if (format == PageFileFormat::Text) {
        ProgressLine progress(err, console.errorIsTerminal, count, "puzzles", console.clock);
        return writeText(request, maker, err, progress);
    }
    PaintingApplication painting;
    if (format == PageFileFormat::Pdf) {
        ProgressLine progress(err, console.errorIsTerminal, request.solutions ? 2 * count : count, "pages",
                              console.clock);
        return writeBooklet(request, maker, err, progress);
    }
    ProgressLine progress(err, console.errorIsTerminal, count, "puzzles", console.clock);
    return writePages(request, format, maker, err, progress);
}

} // namespace

void writePuzzle(std::ostream& out, const Puzzle& puzzle)
{
    out << "puzzle " << puzzle.number << '\n';
    std::string rows;
    for (const Cell cell : allCells()) {
        rows += puzzle.isBlank(cell) ? puzzle.letterAt(cell) : '.';
        if (cell.column() == LastBoardLine)
            rows += '\n';
    }
    out << rows << "words:";
    for (const std::string& word : puzzle.wordsAsPlaced)
        out << ' ' << word;
    out << '\n';
}

int runPuzzleTool(std::span<const std::string_view> arguments, const std::filesystem::path& programFile,
                  std::ostream& out, std::ostream& err, const ToolConsole& console)
{
    const ToolArguments read = readToolArguments(arguments, console.numbers);
    if (!read.request) {
        err << "quorvane-puzzle: " << read.error << '\n';
        return ExitUsage;
    }
    const ToolRequest& request = *read.request;
    if (request.help) {
        out << Usage;
        return ExitOk;
    }
    if (request.version) {
        out << "quorvane-puzzle " QUORVANE_VERSION "\n";
        return ExitOk;
    }

    auto dictionary = std::make_unique<Dictionary>();
    const LoadResult loaded = LoadDictionary(programFile, *dictionary);
    if (!loaded.ok()) {
        err << "quorvane-puzzle: cannot load the dictionary: " << describe(loaded) << '\n';
        return ExitFailure;
    }

    auto maker = std::make_unique<PuzzleMaker>(*dictionary);
    if (request.output)
        return writeOutput(request, *maker, err, console);
    for (const std::int32_t number : request.numbers)
        writePuzzle(out, maker->make(number));
    return out ? ExitOk : ExitFailure;
}

} // namespace quorvane
