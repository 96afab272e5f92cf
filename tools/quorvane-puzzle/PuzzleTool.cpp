// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleTool.h"

#include "DictionaryLoader.h"
#include "PuzzleMaker.h"
#include "ToolArguments.h"
#include "ToolBuild.h"

#include <memory>
#include <sstream>

namespace quorvane {

namespace {

// Runs the command line tool from arguments to exit code. runPuzzleTool reads the arguments,
// answers help and version at once, refuses page output if the build has no page writer, and only
// then loads the dictionary and makes puzzles. These go to the page writer, to a text file or to
// the output stream. Both text routes share writePuzzle, so a file and the printed output have the
// same form.
constexpr std::string_view UsageStart =
    "usage: quorvane-puzzle [-o FILE] [--solutions] N|N-M ...\n"
    "Makes the puzzle of each number N (1 to 2,147,483,647), or of each number\n"
    "from N to M, at most 100,000 in one call. Without -o, prints each puzzle as\n"
    "text: its solution grid and its words in the order the generator placed them.\n";
constexpr std::string_view PageOptions =
    "  -o, --output FILE  write to FILE instead; its suffix gives the format:\n"
    "                     .txt the text, .pdf a booklet of one puzzle a page,\n"
    "                     .svg or .png one page per file, with %n in FILE\n"
    "                     standing for the puzzle number\n"
    "  --solutions        add the solutions: in a PDF a page each after the\n"
    "                     puzzles, beside an SVG or PNG page a file FILE-solution\n";
constexpr std::string_view TextOptions =
    "  -o, --output FILE  write the text to FILE instead, a .txt file\n"
    "  --solutions        changes nothing: the text holds the solution\n";
constexpr std::string_view UsageEnd =
    "  -h, --help         show this help\n"
    "  -v, --version      show the version\n";
constexpr std::string_view TextOnlyNote =
    "This quorvane-puzzle was built without Qt: it writes no printed pages\n"
    "(.pdf, .svg or .png files).\n";

// Puzzles are made inside the callback that fills the file, one at a time, so a long range is
// never held in memory as a whole. The request must have an output name and at least one number,
// since both are used unchecked.
int writeTextFile(const ToolRequest& request, PuzzleMaker& maker, std::ostream& err, const ToolConsole& console)
{
    ProgressLine progress(err, console.errorIsTerminal, request.numbers.size(), "puzzles", console.clock);
    const std::string file = fileNameFor(*request.output, request.numbers.front());
    std::string error;
    std::size_t done = 0;
    const bool written = saveTextFile(
        file,
        [&](const auto& put) {
            for (const std::int32_t number : request.numbers) {
                std::ostringstream text;
                writePuzzle(text, maker.make(number));
                put(text.str());
                progress.update(++done);
            }
        },
        error);
    // The progress line has to be cleared before an error is reported, or the message would be
    // written over its remains.
    progress.finish();
    return written ? ExitOk : reportCannotWrite(err, file, error);
}

} // namespace

// Returns the exit code along with printing the message, so that a caller can report and leave in
// one statement.
int reportCannotWrite(std::ostream& err, const std::string& file, const std::string& why)
{
    err << "quorvane-puzzle: cannot write " << file << ": " << why << '\n';
    return ExitFailure;
}

void writePuzzle(std::ostream& out, const Puzzle& puzzle)
{
    out << "puzzle " << puzzle.number << '\n';
    std::string rows;
    for (const Cell cell : allCells()) {
        // Cells for which isBlank holds show their letter and the others a dot, so the grid
        // printed is the solution.
        rows += puzzle.isBlank(cell) ? puzzle.letterAt(cell) : '.';
        // Breaking the line after the last column relies on allCells going through the board row
        // by row.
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
    // The writer is null in a build that can't make printed pages. That one value selects the help
    // text and decides whether a page file is refused.
    const PageWriter writePages = printedPageWriter();
    if (request.help) {
        out << UsageStart << (writePages ? PageOptions : TextOptions) << UsageEnd;
        if (!writePages)
            out << TextOnlyNote;
        return ExitOk;
    }
    if (request.version) {
        out << "quorvane-puzzle " QUORVANE_VERSION "\n";
        return ExitOk;
    }
    // Without an output name the puzzles are printed as text, so only a named file that isn't a
    // text file counts as pages.
    const bool pages = request.output && !isTextFile(*request.output);
    if (pages && !writePages) {
        err << "quorvane-puzzle: " << *request.output
            << " would be a printed page, which this quorvane-puzzle, built without Qt, cannot write; "
               "write text (.txt) instead\n";
        return ExitUsage;
    }

    // The dictionary is declared before the maker built on it, so it is destroyed after it. It is
    // loaded only now, so help, version and usage errors work without a dictionary.
    auto dictionary = std::make_unique<Dictionary>();
    const LoadResult loaded = LoadDictionary(programFile, *dictionary);
    if (!loaded.ok()) {
        err << "quorvane-puzzle: cannot load the dictionary: " << describe(loaded) << '\n';
        return ExitFailure;
    }

    auto maker = std::make_unique<PuzzleMaker>(*dictionary);
    if (pages)
        return writePages(request, *maker, err, console);
    if (request.output)
        return writeTextFile(request, *maker, err, console);
    for (const std::int32_t number : request.numbers)
        writePuzzle(out, maker->make(number));
    // A failed write leaves the stream in an error state, which is checked once here after all the
    // puzzles.
    return out ? ExitOk : ExitFailure;
}

} // namespace quorvane
