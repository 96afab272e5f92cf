// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramInfo.h"

namespace quorvane {

QString companyName()
{
    return QStringLiteral("Halvern");
}

QString copyrightNotice()
{
    // Short enough for the splash window's 1,200-twip label.
    return QStringLiteral(u"\u00A9 2026 Halvern");
}

QString programVersion()
{
    // The build passes the project version, already in major.minor.revision form.
    return QStringLiteral(QUORVANE_VERSION);
}

} // namespace quorvane
