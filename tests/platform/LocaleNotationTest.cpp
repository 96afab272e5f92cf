// SPDX-License-Identifier: GPL-3.0-or-later
// The notation of numbers known without Qt: which row of a table a locale
// name finds, which locales the environment names, and the table the
// program carries. Its agreement with Qt is LocaleNotationTableTest.cpp's.
#include "LocaleNotation.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// A table whose rows tell apart by their separators.
constexpr LocaleNotationEntry Rows[] = {
    {"de", U"1", U'0', 3, 3, 3},      {"de_CH", U"2", U'0', 3, 3, 4},     {"de_Latn", U"3", U'0', 3, 3, 3},
    {"de_Latn_AT", U"4", U'0', 3, 3, 3}, {"hi", U",", U'0', 3, 2, 2},     {"nb", U"5", U'0', 3, 3, 3},
    {"no_SJ", U"6", U'0', 3, 3, 3},
};
constexpr LanguageAlias OlderCodes[] = {{"no", "nb"}};
const LocaleNotationTable Table{Rows, OlderCodes};

std::u32string separatorFor(const char* name)
{
    return localeNumberNotation(name, Table).groupSeparator;
}

TEST(LocaleNotation, ANameFindsItsMostSpecificRow)
{
    const struct {
        const char* name;
        std::u32string separator; // "," is the game's own notation
    } cases[] = {
        {"de", U"1"},
        {"de_DE", U"1"},
        {"de_CH", U"2"},
        // the codeset and the modifier, the case and the dash
        {"de_CH.UTF-8", U"2"},
        {"de_CH@euro", U"2"},
        {"de_CH.ISO-8859-1@euro", U"2"},
        {"DE_ch", U"2"},
        {"de-CH", U"2"},
        // a script: with the territory, alone, before the territory alone
        {"de_Latn_AT", U"4"},
        {"de_Latn", U"3"},
        {"de_Latn_CH", U"3"},
        {"de_Cyrl_CH", U"2"},
        {"de_latn_CH", U"1"}, // not a script: a territory unknown, and nothing after it
        // what stops the reading: a tag that is not of letters and digits
        {"de_C!H", U"1"},
        {"de.UTF-8_CH", U"1"},
        // an older code, as given first
        {"no", U"5"},
        {"no_NO", U"5"},
        {"nb_NO", U"5"},
        {"no_SJ", U"6"},
        {"nb_SJ", U"5"},
        // no language
        {"C", U","},
        {"POSIX", U","},
        {"C.UTF-8", U","},
        {"", U","},
        {"english", U","},
        {"d", U","},
        {"_de", U","},
        {"xx_CH", U","},
    };
    for (const auto& c : cases)
        EXPECT_EQ(separatorFor(c.name), c.separator) << '"' << c.name << '"';
    EXPECT_EQ(localeNumberNotation("xx", Table), NumberNotation{});
    EXPECT_EQ(localeNumberNotation("hi_IN", Table), (NumberNotation{U",", U'0', 3, 2, 2}));
}

// The separator and digits come from the locale of numbers, the sizes of
// the groups from that of messages, as Qt takes them.
TEST(LocaleNotation, TheEnvironmentNamesTheLocalesOfNumbersAndOfMessages)
{
    using Variables = std::map<std::string, std::string>;
    const struct {
        Variables variables;
        std::u32string separator;
        int firstGroupMaxSize;
        int middleGroupSize;
    } cases[] = {
        {{}, U",", 3, 3},
        {{{"LANG", "de_CH.UTF-8"}}, U"2", 4, 3},
        {{{"LANG", "de_CH"}, {"LC_NUMERIC", "hi_IN"}}, U",", 4, 3},
        {{{"LANG", "hi_IN"}, {"LC_NUMERIC", "de_DE"}}, U"1", 2, 2},
        {{{"LANG", "hi_IN"}, {"LC_NUMERIC", "hi_IN"}, {"LC_ALL", "de_CH"}}, U"2", 4, 3},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "hi_IN"}}, U"1", 2, 2},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "hi_IN"}, {"LC_ALL", "de_CH"}}, U"2", 4, 3},
        {{{"LC_NUMERIC", "de_CH"}}, U"2", 3, 3},
        // the first language of LANGUAGE, where it says other than the
        // locale of messages does
        {{{"LANG", "de_DE"}, {"LANGUAGE", "hi"}}, U"1", 2, 2},
        {{{"LANG", "de_DE"}, {"LANGUAGE", "hi:de"}}, U"1", 2, 2},
        {{{"LANG", "de_DE"}, {"LANGUAGE", "de:hi"}}, U"1", 3, 3},
        {{{"LANG", "de_CH"}, {"LANGUAGE", "de"}}, U"2", 4, 3},
        {{{"LANG", "de_CH"}, {"LANGUAGE", "de_AT"}}, U"2", 3, 3},
        {{{"LANG", "de_CH"}, {"LANGUAGE", ":hi"}}, U"2", 4, 3},
        {{{"LANG", "C"}, {"LANGUAGE", "hi"}}, U",", 3, 3},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "hi"}}, U",", 2, 2},
    };
    for (const auto& c : cases) {
        const NumberNotation notation = environmentNumberNotation(
            [&c](const char* name) {
                const auto found = c.variables.find(name);
                return found != c.variables.end() ? found->second : std::string();
            },
            Table);
        std::string shown;
        for (const auto& [name, value] : c.variables)
            shown += name + "=" + value + " ";
        EXPECT_EQ(notation.groupSeparator, c.separator) << shown;
        EXPECT_EQ(notation.firstGroupMaxSize, c.firstGroupMaxSize) << shown;
        EXPECT_EQ(notation.middleGroupSize, c.middleGroupSize) << shown;
    }
}

// Every row of the program's table is found by its own name, and gives a
// notation other than the one its name would find without it.
TEST(LocaleNotation, TheBuiltInTableFindsEachRowByItsName)
{
    const LocaleNotationTable table = builtInLocaleNotations();
    ASSERT_GT(table.entries.size(), 100u);
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const LocaleNotationEntry& row = table.entries[i];
        if (i > 0) {
            EXPECT_LT(table.entries[i - 1].name, row.name) << "sorted, and each name once";
        }
        const NumberNotation own{std::u32string(row.groupSeparator), row.zeroDigit, row.lastGroupSize,
                                 row.middleGroupSize, row.firstGroupMaxSize};
        EXPECT_EQ(localeNumberNotation(row.name, table), own) << row.name;
        const std::span<const LocaleNotationEntry> others[] = {table.entries.first(i),
                                                               table.entries.subspan(i + 1)};
        std::vector<LocaleNotationEntry> without(others[0].begin(), others[0].end());
        without.insert(without.end(), others[1].begin(), others[1].end());
        EXPECT_NE(localeNumberNotation(row.name, {without, table.aliases}), own) << row.name << " is not needed";
    }
}

} // namespace
} // namespace quorvane
