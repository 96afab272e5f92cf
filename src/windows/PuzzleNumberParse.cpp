// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleNumberParse.h"

#include <limits>

namespace quorvane {
namespace {

// A French player types a plain space between the groups; the locale's
// separator is a narrow no-break space that no keyboard offers.
QString withLocaleSpaces(QString text, const QLocale& locale)
{
    const QString group = locale.groupSeparator();
    if (group.size() == 1 && group.at(0).isSpace() && group.at(0) != u' ')
        text.replace(u' ', group.at(0));
    return text;
}

std::optional<qlonglong> toWholeNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const qlonglong number = locale.toLongLong(text, &ok);
    if (ok)
        return number;
    // Plain digits work whatever the locale writes its numbers with.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    const qlonglong digits = plain.toLongLong(text, &ok);
    return ok ? std::optional(digits) : std::nullopt;
}

} // namespace

std::optional<std::int32_t> parsePuzzleNumber(const QString& text, const QLocale& locale)
{
    const std::optional<qlonglong> number = toWholeNumber(withLocaleSpaces(text.trimmed(), locale), locale);
    if (!number || *number < 1 || *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

} // namespace quorvane
