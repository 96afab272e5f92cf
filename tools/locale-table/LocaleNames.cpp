// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocaleNames.h"

#include "NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <set>

namespace quorvane {

namespace {

// Gathers locale names from Qt's own data and pairs each with the notation Qt gives for it.
// olderLanguageCodes finds the codes that Qt accepts but writes differently itself;
// notationsToCover builds names from every locale's current code and then from those older ones.
// Sets and maps along the way remove duplicates and fix the order of the result.
std::string codeOf(QLocale::Language language)
{
    return QLocale::languageToCode(language).toStdString();
}

// The names of one locale with the language written `code`, by the number
// of their parts: [1] the language, [2] with the script or the territory,
// [3] with both.
void addNames(const QLocale& locale, const std::string& code, std::map<int, std::set<std::string>>& names)
{
    const std::string script = QLocale::scriptToCode(locale.script()).toStdString();
    const std::string territory = QLocale::territoryToCode(locale.territory()).toStdString();
    names[1].insert(code);
    if (!script.empty())
        names[2].insert(code + "_" + script);
    if (!territory.empty())
        names[2].insert(code + "_" + territory);
    if (!script.empty() && !territory.empty())
        names[3].insert(code + "_" + script + "_" + territory);
}

} // namespace

std::vector<std::pair<std::string, std::string>> olderLanguageCodes()
{
    std::vector<std::pair<std::string, std::string>> codes;
    // Tries all 676 pairs of letters in ascending order, which is what leaves the result sorted by
    // code.
    for (char first = 'a'; first <= 'z'; ++first) {
        for (char second = 'a'; second <= 'z'; ++second) {
            const std::string code{first, second};
            const QLocale::Language language = QLocale(QString::fromStdString(code)).language();
            // QLocale falls back to the C locale for a code it doesn't know, so C means that there
            // is no such language. A code that comes back unchanged is the current one and is
            // skipped.
            if (language != QLocale::C && codeOf(language) != code)
                codes.emplace_back(code, codeOf(language));
        }
    }
    return codes;
}

std::vector<NamedNotation> notationsToCover()
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    std::multimap<std::string, std::string> older; // language -> its older codes
    for (const auto& [code, language] : olderLanguageCodes())
        older.emplace(language, code);

    // Keyed by the number of parts, so that iteration gives shorter names first. Many locales
    // yield the same name, as en_US and en_GB both yield "en", and the set keeps it once.
    std::map<int, std::set<std::string>> current;
    std::map<int, std::set<std::string>> others;
    for (const QLocale& locale : locales) {
        if (locale.language() == QLocale::C)
            continue;
        const std::string code = codeOf(locale.language());
        addNames(locale, code, current);
        const auto [first, last] = older.equal_range(code);
        for (auto each = first; each != last; ++each)
            addNames(locale, each->second, others);
    }
    std::vector<NamedNotation> named;
    // Keeping this order matters to the table's builder, which leaves out a name when the rows
    // added so far already give its notation.
    for (const auto* names : {&current, &others}) {
        for (const auto& [parts, set] : *names) {
            for (const std::string& name : set)
                named.push_back({name, numberNotation(QLocale(QString::fromStdString(name)))});
        }
    }
    return named;
}

} // namespace quorvane
