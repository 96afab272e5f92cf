// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the desktop writes numbers, known without a toolkit: the notation of
// each locale the desktop's toolkit (Qt) knows, from a table made with it
// (LocaleNotationTable.inc, written by tools/locale-table), and which locale
// the environment names for it. For the programs built without Qt, so that
// quorvane-puzzle reads a puzzle number there as the game does.

#include "PuzzleNumbers.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// One locale's notation: the locale as a name of the language alone ("de"),
// with its territory ("de_CH"), its script ("sr_Latn") or both
// ("sr_Latn_BA"), in the codes Qt uses, where its notation differs from the
// name's next shorter form; the language alone where it differs from the
// game's own notation.
struct LocaleNotationEntry {
    std::string_view name;
    std::u32string_view groupSeparator;
    char32_t zeroDigit;
    int lastGroupSize;
    int middleGroupSize;
    int firstGroupMaxSize;
};

// An older code of a language ("iw") and the code Qt knows it by ("he").
struct LanguageAlias {
    std::string_view code;
    std::string_view language;
};

// The table the program carries, sorted by name, and its older codes.
struct LocaleNotationTable {
    std::span<const LocaleNotationEntry> entries;
    std::span<const LanguageAlias> aliases;
};
LocaleNotationTable builtInLocaleNotations();

// The notation of the locale `name`, written as the environment names a
// locale (language[_territory][.codeset][@modifier], or with a script after
// the language; "-" for "_", upper or lower case): the most specific of the
// table's names that fits, in the order language_Script_territory,
// language_Script, language_territory, language, tried with the code as
// given and then with the one an older code stands for. The game's own
// notation (1,234,567) where none fits: the C and POSIX locales, names that
// are not of that form, languages that Qt does not know. Of the older codes
// only the two-letter ones are known ("iw", not "heb"): the C library names
// its locales by those, and by three letters only where a language has no
// two-letter code ("fil"), as Qt does.
NumberNotation localeNumberNotation(std::string_view name,
                                    const LocaleNotationTable& table = builtInLocaleNotations());

// An environment variable's value, empty when it is not set.
using EnvironmentVariable = std::function<std::string(const char* name)>;

// The variable of the running process.
std::string processEnvironmentVariable(const char* name);

// The desktop's notation as Qt takes it from the environment: the separator
// and the digits from the locale of LC_ALL, else of LC_NUMERIC, else of
// LANG; the sizes of the groups from the locale of the messages, LC_ALL,
// else LC_MESSAGES, else LANG, or, where that is neither empty nor C nor
// POSIX, from the first language of LANGUAGE if it names another language,
// or a script or territory other than that locale's.
NumberNotation environmentNumberNotation(const EnvironmentVariable& variable = processEnvironmentVariable,
                                         const LocaleNotationTable& table = builtInLocaleNotations());

} // namespace quorvane
