// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocaleNotation.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace quorvane {

namespace {

#include "LocaleNotationTable.inc"

// A locale name's codes, in the case Qt writes them: "de", "Latn", "CH".
struct LocaleCodes {
    std::string language;
    std::string script;
    std::string territory;
};

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string inCase(std::string_view code, bool upper)
{
    std::string text(code);
    for (char& c : text) {
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!upper && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// A script code as Qt takes one: a capital and three small letters.
bool isScriptCode(std::string_view tag)
{
    return tag.size() == 4 && tag[0] >= 'A' && tag[0] <= 'Z' &&
           std::all_of(tag.begin() + 1, tag.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The codes of a locale name, read as Qt reads one: tags of letters and
// digits between "_", "-", "." and "@"; the first, of two or three
// characters, the language; then a script, if the next is one, and a
// territory. What follows, and a tag that is not of letters and digits,
// is passed over. Nothing when there is no language.
std::optional<LocaleCodes> splitLocaleName(std::string_view name)
{
    enum class Expect { Language, Script, Territory, Nothing };
    LocaleCodes codes;
    Expect expect = Expect::Language;
    while (!name.empty() && expect != Expect::Nothing) {
        const std::string_view tag = name.substr(0, name.find_first_of("_-.@"));
        if (tag.empty() || !std::all_of(tag.begin(), tag.end(), isAsciiLetterOrDigit))
            break;
        name.remove_prefix(tag.size());
        const bool more = !name.empty();
        if (more)
            name.remove_prefix(1);
        switch (expect) {
        case Expect::Language:
            if (tag.size() != 2 && tag.size() != 3)
                return std::nullopt;
            codes.language = inCase(tag, false);
            expect = more ? Expect::Script : Expect::Nothing;
            break;
        case Expect::Script:
            if (isScriptCode(tag)) {
                codes.script = tag;
                expect = more ? Expect::Territory : Expect::Nothing;
                break;
            }
            [[fallthrough]];
        case Expect::Territory:
            codes.territory = inCase(tag, true);
            expect = Expect::Nothing;
            break;
        case Expect::Nothing:
            break;
        }
    }
    if (expect == Expect::Language)
        return std::nullopt;
    return codes;
}

const LocaleNotationEntry* findEntry(std::span<const LocaleNotationEntry> entries, std::string_view name)
{
    const auto found = std::lower_bound(entries.begin(), entries.end(), name,
                                        [](const LocaleNotationEntry& entry, std::string_view key) {
                                            return entry.name < key;
                                        });
    return found != entries.end() && found->name == name ? &*found : nullptr;
}

// The language an older code stands for, or the code itself.
std::string_view currentLanguage(std::string_view code, std::span<const LanguageAlias> aliases)
{
    const auto alias = std::find_if(aliases.begin(), aliases.end(),
                                    [code](const LanguageAlias& each) { return each.code == code; });
    return alias != aliases.end() ? alias->language : code;
}

// The table's entry for the codes, from the most specific name to the least.
const LocaleNotationEntry* findCodes(const LocaleCodes& codes, const LocaleNotationTable& table)
{
    std::vector<std::string_view> languages{codes.language};
    if (const std::string_view current = currentLanguage(codes.language, table.aliases); current != codes.language)
        languages.push_back(current);
    const std::string script = codes.script.empty() ? "" : "_" + codes.script;
    const std::string territory = codes.territory.empty() ? "" : "_" + codes.territory;
    for (const std::string_view language : languages) {
        std::vector<std::string> names;
        if (!script.empty() && !territory.empty())
            names.push_back(std::string(language) + script + territory);
        if (!script.empty())
            names.push_back(std::string(language) + script);
        if (!territory.empty())
            names.push_back(std::string(language) + territory);
        names.emplace_back(language);
        for (const std::string& name : names) {
            if (const LocaleNotationEntry* entry = findEntry(table.entries, name))
                return entry;
        }
    }
    return nullptr;
}

// Whether the locale `maybe` names says other than `known` does: another
// language, or a script or territory of its own that `known` has not.
bool contradicts(std::string_view maybe, std::string_view known, const LocaleNotationTable& table)
{
    if (maybe.empty())
        return false;
    const std::optional<LocaleCodes> maybeCodes = splitLocaleName(maybe);
    const std::optional<LocaleCodes> knownCodes = splitLocaleName(known);
    if (!maybeCodes || !knownCodes)
        return maybeCodes.has_value() != knownCodes.has_value();
    return currentLanguage(maybeCodes->language, table.aliases) !=
               currentLanguage(knownCodes->language, table.aliases) ||
           (!maybeCodes->script.empty() && maybeCodes->script != knownCodes->script) ||
           (!maybeCodes->territory.empty() && maybeCodes->territory != knownCodes->territory);
}

// The locale whose groups the desktop's numbers take: that of its messages.
std::string messagesLocale(const EnvironmentVariable& variable, const LocaleNotationTable& table)
{
    std::string locale = variable("LC_ALL");
    if (locale.empty())
        locale = variable("LC_MESSAGES");
    if (locale.empty())
        locale = variable("LANG");
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return locale;
    const std::string languages = variable("LANGUAGE");
    const std::string first = languages.substr(0, languages.find(':'));
    return contradicts(first, locale, table) ? first : locale;
}

} // namespace

LocaleNotationTable builtInLocaleNotations()
{
    return {Entries, Aliases};
}

NumberNotation localeNumberNotation(std::string_view name, const LocaleNotationTable& table)
{
    const std::optional<LocaleCodes> codes = splitLocaleName(name);
    const LocaleNotationEntry* entry = codes ? findCodes(*codes, table) : nullptr;
    if (entry == nullptr)
        return {};
    return NumberNotation{std::u32string(entry->groupSeparator), entry->zeroDigit, entry->lastGroupSize,
                          entry->middleGroupSize, entry->firstGroupMaxSize};
}

std::string processEnvironmentVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

NumberNotation environmentNumberNotation(const EnvironmentVariable& variable, const LocaleNotationTable& table)
{
    std::string numbers = variable("LC_ALL");
    if (numbers.empty())
        numbers = variable("LC_NUMERIC");
    if (numbers.empty())
        numbers = variable("LANG");
    NumberNotation notation = localeNumberNotation(numbers, table);
    const NumberNotation groups = localeNumberNotation(messagesLocale(variable, table), table);
    notation.lastGroupSize = groups.lastGroupSize;
    notation.middleGroupSize = groups.middleGroupSize;
    notation.firstGroupMaxSize = groups.firstGroupMaxSize;
    return notation;
}

} // namespace quorvane
