// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleTool.h"

#include "DictionaryLoader.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace quorvane {

namespace {

constexpr std::int64_t LowestNumber = 1;
constexpr std::int64_t HighestNumber = 2147483647;

constexpr std::string_view Usage =
    "usage: quorvane-puzzle N [N ...]\n"
    "Prints the puzzle of each number N (1 to 2,147,483,647): its solution grid\n"
    "and its words in the order the generator placed them.\n";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::int32_t> parsePuzzleNumber(std::string_view text, std::string& error)
{
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        error = "\"" + std::string(text) + "\" is not a whole number";
        return std::nullopt;
    }
    // Leading zeros aside, more than ten digits is out of range anyway.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    std::int64_t value = 0;
    for (const char c : digits.substr(0, 11))
        value = value * 10 + (c - '0');
    if (negative || digits.size() > 10 || value < LowestNumber || value > HighestNumber) {
        error = std::string(text) + " is outside the puzzle numbers 1 to 2,147,483,647";
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

void writePuzzle(std::ostream& out, std::int32_t number, const Generator& generator)
{
    out << "puzzle " << number << '\n';
    for (int row = FirstBoardLine; row <= LastBoardLine; ++row) {
        std::string line;
        for (int column = FirstBoardLine; column <= LastBoardLine; ++column) {
            const char cell = generator.GenGrid(column, row);
            line += isLetterCell(cell) ? cell : '.';
        }
        out << line << '\n';
    }
    out << "words:";
    for (int k = 1; k <= generator.PuzzleWordCount; ++k)
        out << ' ' << generator.PuzzleWords[static_cast<std::size_t>(k - 1)].Word;
    out << '\n';
}

int runPuzzleTool(std::span<const std::string_view> arguments, const std::filesystem::path& programFile,
                  std::ostream& out, std::ostream& err)
{
    if (arguments.size() == 1 && (arguments[0] == "-h" || arguments[0] == "--help")) {
        out << Usage;
        return ExitOk;
    }
    if (arguments.empty()) {
        err << Usage;
        return ExitUsage;
    }
    std::vector<std::int32_t> numbers;
    for (const std::string_view argument : arguments) {
        std::string error;
        const std::optional<std::int32_t> number = parsePuzzleNumber(argument, error);
        if (!number) {
            err << "quorvane-puzzle: " << error << '\n' << Usage;
            return ExitUsage;
        }
        numbers.push_back(*number);
    }

    auto dictionary = std::make_unique<Dictionary>();
    const LoadResult loaded = LoadDictionary(programFile, *dictionary);
    if (!loaded.ok()) {
        err << "quorvane-puzzle: cannot load the dictionary: " << describe(loaded) << '\n';
        return ExitFailure;
    }

    RandomGenerator random;
    Generator generator(*dictionary, random);
    for (const std::int32_t number : numbers) {
        random.ResetFrom(number);
        generator.GeneratePuzzle();
        writePuzzle(out, number, generator);
    }
    return out ? ExitOk : ExitFailure;
}

} // namespace quorvane
