// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QString>

namespace quorvane {
namespace {

// The pictures are PNG renders of data/icons/*.svg, embedded as resources
// (see tools/make-icons.sh), so no SVG image plugin is needed at run time.
QIcon iconFromRenders(const QString& name, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (const int size : sizes)
        icon.addFile(QStringLiteral(":/quorvane/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}

} // namespace

QIcon programIcon()
{
    return iconFromRenders(QStringLiteral("quorvane"), {16, 32, 48, 64, 128, 256});
}

QIcon splashIcon()
{
    return iconFromRenders(QStringLiteral("splash"), {32, 48, 64, 96, 128, 192});
}

QPixmap renderSplashPicture(qreal devicePixelRatio)
{
    return splashIcon().pixmap(QSize(32, 32), devicePixelRatio);
}

} // namespace quorvane
