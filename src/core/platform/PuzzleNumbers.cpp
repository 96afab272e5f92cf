// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleNumbers.h"

#include <algorithm>
#include <vector>

namespace quorvane {

namespace {

// The code points of UTF-8 text, or nothing if it is not UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text)
{
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next >> 6) != 0x2)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // An overlong form (0xC0 0xB1 for "1") is not UTF-8.
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10FFFF)
            return std::nullopt;
        decoded += point;
        i += static_cast<std::size_t>(length);
    }
    return decoded;
}

// Unicode's blanks, the ones trimmed from around a number.
bool isBlank(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::optional<int> digitValue(char32_t c, char32_t zero)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= zero && c <= zero + 9)
        return static_cast<int>(c - zero);
    return std::nullopt;
}

// The characters that stand for the desktop's separator: the separator
// itself, and what a keyboard offers for it. A French player types a plain
// space for the narrow no-break space, a Swiss one an apostrophe for ’.
std::u32string separatorsFor(const NumberNotation& notation)
{
    if (notation.groupSeparator.size() != 1)
        return {};
    const char32_t separator = notation.groupSeparator.front();
    if (isBlank(separator))
        return {separator, U' ', U'\u00A0', U'\u202F'};
    if (separator == U'\u2019')
        return {separator, U'\''};
    return {separator};
}

// Whether groups of these sizes are written with `last` digits in the group
// at the right, `middle` in each one between it and the first, and at most
// `firstMax` in the first.
bool groupsFit(const std::vector<int>& sizes, int last, int middle, int firstMax)
{
    if (sizes.back() != last || sizes.front() > firstMax)
        return false;
    return std::all_of(sizes.begin() + 1, sizes.end() - 1, [middle](int size) { return size == middle; });
}

struct Digits {
    std::int64_t value = 0;
    std::vector<int> groupSizes{0};
    std::u32string separators;
};

// The digits of the number, with the groups the separators make; nothing if
// anything else is there, or a group is empty, or the value is too large.
std::optional<Digits> readDigits(std::u32string_view body, const NumberNotation& notation)
{
    Digits digits;
    for (const char32_t c : body) {
        if (const std::optional<int> digit = digitValue(c, notation.zeroDigit)) {
            digits.value = digits.value * 10 + *digit;
            if (digits.value > HighestPuzzleNumber)
                return std::nullopt;
            ++digits.groupSizes.back();
        } else if (digits.groupSizes.back() > 0) {
            digits.separators += c;
            digits.groupSizes.push_back(0);
        } else {
            return std::nullopt;
        }
    }
    if (digits.groupSizes.back() == 0)
        return std::nullopt;
    return digits;
}

bool onlyOf(std::u32string_view used, std::u32string_view allowed)
{
    return !allowed.empty() && std::all_of(used.begin(), used.end(),
                                           [allowed](char32_t c) { return allowed.find(c) != allowed.npos; });
}

} // namespace

std::optional<std::int32_t> parsePuzzleNumber(std::string_view text, const NumberNotation& notation)
{
    const std::optional<std::u32string> decoded = decodeUtf8(text);
    if (!decoded)
        return std::nullopt;
    std::u32string_view body = *decoded;
    while (!body.empty() && isBlank(body.front()))
        body.remove_prefix(1);
    while (!body.empty() && isBlank(body.back()))
        body.remove_suffix(1);
    if (!body.empty() && body.front() == U'+')
        body.remove_prefix(1);

    const std::optional<Digits> digits = readDigits(body, notation);
    if (!digits || digits->value < LowestPuzzleNumber)
        return std::nullopt;
    if (!digits->separators.empty()) {
        const bool commas = onlyOf(digits->separators, U",") && groupsFit(digits->groupSizes, 3, 3, 3);
        const bool desktops = onlyOf(digits->separators, separatorsFor(notation)) &&
                              groupsFit(digits->groupSizes, notation.lastGroupSize, notation.middleGroupSize,
                                        notation.firstGroupMaxSize);
        if (!commas && !desktops)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(digits->value);
}

std::string notAPuzzleNumber(std::string_view text)
{
    return "\"" + std::string(text) +
           "\" is not a puzzle number; puzzle numbers are whole numbers from 1 to 2,147,483,647";
}

} // namespace quorvane
