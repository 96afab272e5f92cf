// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-locale-table [FILE]: writes the core's table of the notation of
// numbers in each locale (src/core/platform/LocaleNotationTable.inc) from
// Qt's locale data, to FILE or to standard output. The table holds only the
// names whose notation the shorter names would not give, so that the core
// finds Qt's notation for every name notationsToCover() lists.
#include "LocaleNames.h"
#include "LocaleNotation.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace quorvane;

// A table being built: its rows, sorted by name, and the strings they view.
class Table {
  public:
    explicit Table(const std::vector<std::pair<std::string, std::string>>& older)
    {
        for (const auto& [code, language] : older)
            aliases_.push_back({keep(code), keep(language)});
    }

    LocaleNotationTable view() const { return {entries_, aliases_}; }

    void add(const NamedNotation& named)
    {
        const LocaleNotationEntry entry{keep(named.name), separators_.emplace_back(named.notation.groupSeparator),
                                        named.notation.zeroDigit, named.notation.lastGroupSize,
                                        named.notation.middleGroupSize, named.notation.firstGroupMaxSize};
        entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry,
                                         [](const auto& a, const auto& b) { return a.name < b.name; }),
                        entry);
    }

  private:
    std::string_view keep(const std::string& text) { return names_.emplace_back(text); }

    std::deque<std::string> names_;
    std::deque<std::u32string> separators_;
    std::vector<LocaleNotationEntry> entries_;
    std::vector<LanguageAlias> aliases_;
};

// A character in a C++ literal of the source, which stays ASCII.
std::string literal(char32_t c)
{
    char text[16];
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '\'' && c != '"')
        std::snprintf(text, sizeof text, "%c", static_cast<char>(c));
    else if (c <= 0xFFFF)
        std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(c));
    else
        std::snprintf(text, sizeof text, "\\U%08X", static_cast<unsigned>(c));
    return text;
}

std::string write(const LocaleNotationTable& table)
{
    std::ostringstream out;
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
           "// The notation of numbers in each locale as Qt " QT_VERSION_STR " writes them, where a locale's\n"
           "// name gives other than its next shorter name (or, for a language alone, than\n"
           "// 1,234,567), and the older codes of languages. Written by quorvane-locale-table\n"
           "// (cmake --build <build> --target locale_table); see LocaleNotation.h.\n"
           "constexpr LocaleNotationEntry Entries[] = {\n";
    for (const LocaleNotationEntry& entry : table.entries) {
        std::string separator;
        for (const char32_t c : entry.groupSeparator)
            separator += literal(c);
        out << "    {\"" << entry.name << "\", U\"" << separator << "\", U'" << literal(entry.zeroDigit) << "', "
            << entry.lastGroupSize << ", " << entry.middleGroupSize << ", " << entry.firstGroupMaxSize << "},\n";
    }
    out << "};\n\nconstexpr LanguageAlias Aliases[] = {\n";
    for (const LanguageAlias& alias : table.aliases)
        out << "    {\"" << alias.code << "\", \"" << alias.language << "\"},\n";
    out << "};\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv)
{
    Table table(olderLanguageCodes());
    for (const NamedNotation& named : notationsToCover()) {
        if (localeNumberNotation(named.name, table.view()) != named.notation)
            table.add(named);
    }
    const std::string text = write(table.view());
    if (argc < 2) {
        std::cout << text;
        return std::cout ? 0 : 1;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "quorvane-locale-table: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
