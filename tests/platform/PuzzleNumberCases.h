// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a player may give as a puzzle number, in which locale, and what it
// reads as. One table for the parser and for each of its users (the number
// dialog, `quorvane N` and quorvane-puzzle), so that all of them take and
// refuse the same texts.

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

namespace quorvane::testing {

struct PuzzleNumberCase {
    const char* locale;                 // a locale name, as Qt and the core's table know it
    const char* text;                   // UTF-8
    std::optional<std::int32_t> number; // none when the text is refused
};

inline void PrintTo(const PuzzleNumberCase& c, std::ostream* out)
{
    *out << c.locale << " \"" << c.text << '"';
}

inline const std::vector<PuzzleNumberCase>& puzzleNumberCases()
{
    static const std::vector<PuzzleNumberCase> cases = {
        // the range and its edges
        {"en_US", "1", 1},
        {"en_US", "2147483647", 2147483647},
        {"en_US", "0", std::nullopt},
        {"en_US", "-0", std::nullopt},
        {"en_US", "-5", std::nullopt},
        {"en_US", "2147483648", std::nullopt},
        {"en_US", "-2147483648", std::nullopt},
        {"en_US", "99999999999999999999", std::nullopt},
        // blanks around, a plus sign, leading zeros
        {"en_US", " 7", 7},
        {"en_US", " 42 ", 42},
        {"en_US", "\t42\u00A0", 42},
        {"en_US", "+5", 5},
        {"en_US", "0001", 1},
        {"en_US", "4 2", std::nullopt},
        {"en_US", "++5", std::nullopt},
        {"en_US", "+ 5", std::nullopt},
        {"en_US", "+", std::nullopt},
        // not whole numbers
        {"en_US", "", std::nullopt},
        {"en_US", "   ", std::nullopt},
        {"en_US", "abc", std::nullopt},
        {"en_US", "12x", std::nullopt},
        {"en_US", "1.5", std::nullopt},
        {"en_US", "42.0", std::nullopt},
        {"en_US", "1e3", std::nullopt},
        {"en_US", "0x10", std::nullopt},
        {"en_US", "\xFF", std::nullopt},
        {"en_US", "\xC0\xB1", std::nullopt},
        // the status strip's groups, and only whole groups
        {"en_US", "1,234,567", 1234567},
        {"en_US", "2,147,483,647", 2147483647},
        {"en_US", "2,147,483,648", std::nullopt},
        {"en_US", "1,234", 1234},
        {"en_US", "1234,567", std::nullopt},
        {"en_US", "12,34,567", std::nullopt},
        {"en_US", "1,234,56", std::nullopt},
        {"en_US", "1,,234", std::nullopt},
        {"en_US", ",123", std::nullopt},
        {"en_US", "123,", std::nullopt},
        {"en_US", "1.234.567", std::nullopt},
        {"en_US", "1 234 567", std::nullopt},
        {"C", "1,234,567", 1234567},
        // German groups with dots; the game's own commas work everywhere,
        // never both in one number
        {"de_DE", "1.234.567", 1234567},
        {"de_DE", "1234567", 1234567},
        {"de_DE", "1,234,567", 1234567},
        {"de_DE", "1.234,567", std::nullopt},
        {"de_DE", "1,5", std::nullopt},
        {"de_DE", "1234,567", std::nullopt},
        // French groups with a narrow no-break space; a plain or a no-break
        // space stands for it
        {"fr_FR", "1\u202F234", 1234},
        {"fr_FR", "1 234 567", 1234567},
        {"fr_FR", "1\u00A0234\u00A0567", 1234567},
        {"fr_FR", "1 23 567", std::nullopt},
        {"fr_FR", "1.234.567", std::nullopt},
        // Swiss German groups with ’, typed as an apostrophe
        {"de_CH", "1\u2019234\u2019567", 1234567},
        {"de_CH", "1'234'567", 1234567},
        // Hindi groups by three, then by two
        {"hi_IN", "12,34,567", 1234567},
        {"hi_IN", "1,23,45,678", 12345678},
        {"hi_IN", "12,345,678", 12345678},
        {"hi_IN", "1,2,345", std::nullopt},
        {"hi_IN", "123,45,678", std::nullopt},
        // Qt shows a longer first group in Spanish
        {"es_ES", "1234.567", 1234567},
        {"es_ES", "2147.483.647", 2147483647},
        {"es_ES", "21474.836", std::nullopt},
        // Arabic digits and separator, and plain digits
        {"ar_EG", "\u0661\u066C\u0662\u0663\u0664\u066C\u0665\u0666\u0667", 1234567},
        {"ar_EG", "\u0661\u0662\u0663", 123},
        {"ar_EG", "1234567", 1234567},
    };
    return cases;
}

} // namespace quorvane::testing
