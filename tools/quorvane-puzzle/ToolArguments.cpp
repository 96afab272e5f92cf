// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolArguments.h"

#include <algorithm>
#include <cctype>

namespace quorvane {

namespace {

// Turns the command line into a checked request or a one-line refusal. The reader walks the
// arguments once, left to right, sorting them into options and number ranges; Range holds one such
// span with both ends included. Only when the walk has ended does the request go to a second
// stage, which checks the ranges and the file name against each other and writes the ranges out as
// single numbers. The first fault found ends the work. The small text helpers at the end share no
// state.
struct Range {
    std::int32_t first = 0;
    std::int32_t last = 0;
    // The argument as typed, for messages; a view into the caller's characters, so it must not
    // outlive them.
    std::string_view text;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// An option rather than a number: a dash not followed by a digit. "-1" is a
// number, refused as out of range.
bool isOption(std::string_view argument)
{
    return argument.size() > 1 && argument.front() == '-' && !isDigit(argument[1]);
}

// "N" or "N-M". The dash of a range is the first one after the first
// character, which may be a sign.
std::optional<Range> readRange(std::string_view argument, const NumberNotation& notation, std::string& error)
{
    // Searching from index 1 keeps a leading sign with its number: "-5-9" splits into "-5" and
    // "9". Without a dash, both ends are read from the same text.
    const std::size_t dash = argument.size() > 1 ? argument.find('-', 1) : std::string_view::npos;
    const std::string_view firstText = argument.substr(0, dash);
    const std::string_view lastText = dash == std::string_view::npos ? firstText : argument.substr(dash + 1);
    const std::optional<std::int32_t> first = parsePuzzleNumber(firstText, notation);
    const std::optional<std::int32_t> last = parsePuzzleNumber(lastText, notation);
    if (!first || !last) {
        // When both ends fail to read, the first is the one named. An order such as "9-5" passes
        // here and is refused in checkRequest.
        error = notAPuzzleNumber(first ? lastText : firstText);
        return std::nullopt;
    }
    return Range{*first, *last, argument};
}

// The suffix in lower case without its dot, or empty. Only the part after the last slash counts,
// so "out.d/book" has none, nor has a name like ".pdf" whose only dot comes first.
std::string lowerSuffix(std::string_view name)
{
    const std::size_t slash = name.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return {};
    std::string suffix(base.substr(dot + 1));
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which bytes beyond ASCII can be where char is signed.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix;
}

ToolArguments refuse(std::string error)
{
    return ToolArguments{std::nullopt, std::move(error)};
}

// The checks of a request whose arguments all read well.
ToolArguments checkRequest(ToolRequest request, const std::vector<Range>& ranges)
{
    std::int64_t count = 0;
    for (const Range& range : ranges) {
        if (range.last < range.first)
            return refuse("the range " + std::string(range.text) + " ends before it starts");
        // Widened to 64 bits before subtracting, so a huge range cannot overflow. Both ends count:
        // 3-5 adds 3. Numbers given twice count twice.
        count += std::int64_t{range.last} - range.first + 1;
    }
    if (count > MostPuzzlesPerCall)
        return refuse(groupedDigits(count) + " puzzles asked for; one call makes at most " +
                      groupedDigits(MostPuzzlesPerCall));
    if (request.output) {
        const std::string& name = *request.output;
        const std::string suffix = lowerSuffix(name);
        const bool onePerFile = suffix == "svg" || suffix == "png";
        const bool hasNumber = name.find("%n") != std::string::npos;
        if (!onePerFile && suffix != "pdf" && suffix != "txt")
            return refuse(name + " has an unknown suffix: use .txt, .pdf, .svg or .png");
        // Without %n, each page would go to the same file name.
        if (onePerFile && count > 1 && !hasNumber)
            return refuse("an SVG or PNG file holds one puzzle: put %n in " + name + " for its number");
        if (!onePerFile && count > 1 && hasNumber)
            return refuse("a " + suffix + " file holds all the puzzles: its name " + name +
                          " cannot hold %n");
    }
    // Expanded only after the limit check, which bounds the vector's size. The 64-bit counter lets
    // the loop end even if last is the largest 32-bit value.
    for (const Range& range : ranges) {
        for (std::int64_t n = range.first; n <= range.last; ++n)
            request.numbers.push_back(static_cast<std::int32_t>(n));
    }
    return ToolArguments{std::move(request), {}};
}

} // namespace

std::string groupedDigits(std::int64_t number)
{
    std::string digits = std::to_string(number);
    const std::size_t sign = number < 0 ? 1 : 0;
    // Works from the right, so insertions don't shift the places still to come: "1234567" gets a
    // comma at 4, then at 1. The index is signed because it can fall below zero, and stopping at
    // the sign keeps "-123456" from becoming "-,123,456".
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3;
         at > static_cast<std::ptrdiff_t>(sign); at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

bool isTextFile(std::string_view name)
{
    return lowerSuffix(name) == "txt";
}

std::string fileNameFor(std::string_view pattern, std::int32_t number)
{
    std::string name;
    const std::string digits = std::to_string(number);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // compare clamps at the end of the pattern, so a final lone "%" is copied as it is. With
        // 12, "p%n-%n.svg" gives "p12-12.svg".
        if (pattern.compare(i, 2, "%n") == 0) {
            name += digits;
            ++i;
        } else {
            name += pattern[i];
        }
    }
    return name;
}

ToolArguments readToolArguments(std::span<const std::string_view> arguments, const NumberNotation& notation)
{
    ToolRequest request;
    std::vector<Range> ranges;
    // The option that gave the file name, as it was typed, for the message
    // when the name is empty.
    std::string outputOption;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Help and version return at once, with no numbers needed and later arguments unread; a
        // bad argument before them is still refused first.
        if (argument == "-h" || argument == "--help") {
            request.help = true;
            return ToolArguments{request, {}};
        }
        if (argument == "-v" || argument == "--version") {
            request.version = true;
            return ToolArguments{request, {}};
        }
        if (argument == "--solutions") {
            request.solutions = true;
        } else if (argument == "-o" || argument == "--output") {
            outputOption = argument;
            if (i + 1 == arguments.size())
                return refuse(outputOption + " needs a file name");
            // Takes the next argument whatever it looks like, even one that starts with a dash,
            // and steps over it.
            request.output = std::string(arguments[++i]);
        } else if (argument.starts_with("--output=")) {
            outputOption = "--output=";
            request.output = std::string(argument.substr(9));
        } else if (argument.starts_with("-o") && !argument.starts_with("--")) {
            outputOption = "-o";
            request.output = std::string(argument.substr(2));
        } else if (isOption(argument)) {
            return refuse("unknown option " + std::string(argument) + "; see quorvane-puzzle --help");
        } else {
            std::string error;
            const std::optional<Range> range = readRange(argument, notation, error);
            if (!range)
                return refuse(error);
            ranges.push_back(*range);
        }
    }
    // Tested after the loop because a later output option replaces an earlier one; only the last
    // name has to be non-empty.
    if (request.output && request.output->empty())
        return refuse(outputOption + " needs a file name");
    if (ranges.empty())
        return refuse("no puzzle number given; see quorvane-puzzle --help");
    return checkRequest(std::move(request), ranges);
}

} // namespace quorvane
