// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The locale names whose notation of numbers the table of the core
// (LocaleNotationTable.inc) must give as Qt does, with Qt's notation of
// each: for the tool that writes the table and for the test that checks it.

#include "LocaleNotation.h"
#include "PuzzleNumbers.h"

#include <string>
#include <vector>

namespace quorvane {

struct NamedNotation {
    std::string name;
    NumberNotation notation; // as numberNotation(QLocale(name)) gives it
};

// For every locale Qt knows: its language alone, with its script, with its
// territory and with both, in Qt's codes; then the same with each older
// code of its language. The current codes come first, and of each the
// shorter names before the longer, the order in which a table is built.
std::vector<NamedNotation> notationsToCover();

// The older two-letter codes that Qt takes for a language ("iw" for "he"),
// sorted by code.
std::vector<std::pair<std::string, std::string>> olderLanguageCodes();

} // namespace quorvane
