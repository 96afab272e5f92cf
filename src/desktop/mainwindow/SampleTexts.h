// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace quorvane {

// Texts a control may be given in play, for fitting its font to them (see
// TextFit.h): `before`, then `letters` times one capital, for each capital
// from A to Z ("AAAA" to "ZZZZ").
inline QStringList capitalRuns(int letters, const QString& before = {})
{
    QStringList texts;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        texts << before + QString(letters, QChar(c));
    return texts;
}

} // namespace quorvane
