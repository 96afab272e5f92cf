// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace quorvane {

// The program icon, carried by every window except the splash window.
QIcon programIcon();

// The splash picture in all its renders, from 32 to 192 pixels square, so
// that it can be shown sharp at any size up to six times its own.
QIcon splashIcon();

// The splash picture, 32 device-independent pixels square (480 twips), drawn
// for the given device pixel ratio. The splash window shows it and uses it as
// its icon; the main window copies it into its own picture.
QPixmap renderSplashPicture(qreal devicePixelRatio);

// A render kept decoded beside its PNG file, by name ("splash-32", the only
// one): the image the PNG file decodes to, or a null image if there is none.
QImage decodedPicture(const QString& name);

} // namespace quorvane
