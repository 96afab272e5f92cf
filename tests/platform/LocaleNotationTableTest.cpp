// SPDX-License-Identifier: GPL-3.0-or-later
// The core's notation of numbers, known without Qt, against Qt's own: for
// every locale name Qt knows, written as the environment writes names, and
// for the environment as Qt's system locale reads it. When Qt's locale data
// changes, the table is written again with
//   cmake --build <build> --target locale_table
#include "LocaleNames.h"
#include "LocaleNotation.h"
#include "NumberFormat.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace quorvane {
namespace {

// Computes each notation twice, by the core and by Qt, and compares the two as text, so no
// expected notation is written down here. Locale names are put to QLocale inside this process. The
// environment is put to a probe program started afresh for each case, since Qt's system locale
// depends on the variables its process was given.
NumberNotation qtNotation(const std::string& name)
{
    return numberNotation(QLocale(QString::fromStdString(name)));
}

// The fields in a fixed order, code points in hexadecimal: a comma, the digit 0 and the sizes 3,
// 2, 2 give "2c+ 30 3 2 2". The plus closes each code point, so separators of several characters
// stay distinct, and an empty separator leaves the text starting with a space. The probe's line is
// compared with this text, so its form has to match exactly.
std::string shown(const NumberNotation& notation)
{
    std::ostringstream text;
    for (const char32_t c : notation.groupSeparator)
        text << std::hex << static_cast<unsigned>(c) << '+';
    text << ' ' << std::hex << static_cast<unsigned>(notation.zeroDigit) << std::dec << ' '
         << notation.lastGroupSize << ' ' << notation.middleGroupSize << ' ' << notation.firstGroupMaxSize;
    return text.str();
}

// Changes ASCII letters alone, whatever the C locale is; digits, underscores and dashes stay, so
// de_CH becomes DE_CH.
std::string upper(std::string text)
{
    for (char& c : text)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

TEST(LocaleNotationTable, EveryNameQtKnowsHasQtsNotation)
{
    const std::vector<NamedNotation> named = notationsToCover();
    // A list that came back empty or cut short would let the loop pass with little or nothing
    // checked.
    ASSERT_GT(named.size(), 1500u);
    for (const NamedNotation& each : named) {
        ASSERT_EQ(shown(localeNumberNotation(each.name)), shown(each.notation)) << each.name;
        // As the environment writes it, and in the other case and with a dash.
        std::string dashed = each.name;
        std::replace(dashed.begin(), dashed.end(), '_', '-');
        // Qt is asked again for each form instead of reusing each.notation, since it may read a
        // decorated name otherwise than the plain one. zh_Hans_TW is also tried as zh-Hans-TW.
        for (const std::string& form :
             {each.name + ".UTF-8", each.name + "@euro", each.name + ".ISO-8859-15@euro", upper(each.name), dashed})
            ASSERT_EQ(shown(localeNumberNotation(form)), shown(qtNotation(form))) << form;
    }
}

TEST(LocaleNotationTable, NamesQtDoesNotKnowAsQtReadsThem)
{
    const char* const names[] = {
        "", "C", "POSIX", "C.UTF-8", "c", "english", "e", "de_", "_de", "de__CH", "de_D", "de_DEU", "de_US",
        "en_DE", "en_IN", "es_419", "es_XX", "xx", "xx_YY", "zh_Hans_TW", "zh_Hant_CN", "sr_RS@latin",
        "de.UTF-8_CH", "de_CH_foo", "de_latn_CH", "de_Cyrl_CH", "ar_Latn_EG", "pa_Arab", "no_SJ", "iw", "sh_BA",
        "de_C!H", "d!_CH", "hi_IN:en", "12", "de_12",
    };
    // EXPECT, unlike the ASSERTs above, goes on after a mismatch, so one run reports every name
    // that differs.
    for (const std::string name : names)
        EXPECT_EQ(shown(localeNumberNotation(name)), shown(qtNotation(name))) << '"' << name << '"';
}

// The notation of Qt's system locale, in a process of its own with these
// environment variables alone.
std::string systemNotation(const std::map<std::string, std::string>& variables)
{
    // env -i drops the variables this test itself runs under, so a developer's own LANG cannot
    // change the answer. The single quotes keep the shell from reading the values; a value must
    // not contain one itself.
    std::string command = "env -i";
    for (const auto& [name, value] : variables)
        command += " '" + name + "=" + value + "'";
    // The macro has to be a string literal, as it is joined to its neighbours at compile time.
    command += " '" QUORVANE_SYSTEM_NOTATION_PROBE "'";
    FILE* probe = popen(command.c_str(), "r");
    if (probe == nullptr)
        return "no probe";
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, probe) != nullptr;
    pclose(probe);
    // Neither this nor "no probe" can equal a text from shown, so a probe that fails to answer
    // fails the comparison.
    std::string text = read ? line : "no answer";
    // fgets keeps the line's newline, which shown does not write.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

TEST(LocaleNotationTable, TheEnvironmentAsQtReadsIt)
{
    using Variables = std::map<std::string, std::string>;
    // Each case gives only its variables. Several set variables that compete, such as LC_ALL with
    // LC_NUMERIC, or LANGUAGE with LANG, to compare which one wins.
    const Variables cases[] = {
        {},
        {{"LANG", "de_DE.UTF-8"}},
        {{"LANG", "fr_FR.UTF-8"}},
        {{"LANG", "ar_EG.UTF-8"}},
        {{"LANG", "C"}},
        {{"LANG", "hi_IN.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
        {{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "hi_IN.UTF-8"}},
        {{"LANG", "es_ES.UTF-8"}, {"LC_NUMERIC", "de_CH.UTF-8"}},
        {{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "ar_EG.UTF-8"}, {"LC_MESSAGES", "hi_IN.UTF-8"}},
        {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_CH.UTF-8"}, {"LC_NUMERIC", "hi_IN.UTF-8"}},
        {{"LC_NUMERIC", "de_DE.UTF-8"}},
        {{"LC_MESSAGES", "hi_IN.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}},
        {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "hi"}},
        {{"LANG", "en_IN.UTF-8"}, {"LANGUAGE", "en"}},
        {{"LANG", "en_IN.UTF-8"}, {"LANGUAGE", "en_US:hi"}},
        {{"LANG", "hi_IN.UTF-8"}, {"LANGUAGE", ":en"}},
        {{"LANG", "C"}, {"LANGUAGE", "hi"}},
        {{"LANG", "C.UTF-8"}, {"LANGUAGE", "hi"}},
        {{"LANG", "POSIX"}, {"LC_NUMERIC", "de_DE"}, {"LANGUAGE", "es"}},
        {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "es_MX"}},
    };
    for (const Variables& variables : cases) {
        std::string names;
        for (const auto& [name, value] : variables)
            names += name + "=" + value + " ";
        // Looks in the case's map, not in the real environment. A variable the case leaves out
        // reads as an empty string here, while for the probe it is not set at all.
        const NumberNotation notation = environmentNumberNotation([&variables](const char* name) {
            const auto found = variables.find(name);
            return found != variables.end() ? found->second : std::string();
        });
        EXPECT_EQ(shown(notation), systemNotation(variables)) << names;
    }
}

} // namespace
} // namespace quorvane
