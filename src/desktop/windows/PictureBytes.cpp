// SPDX-License-Identifier: GPL-3.0-or-later
// A build step: decodes a PNG picture with Qt, as the program would, and
// writes the decoded pixels as they lie in memory, so that the program reads
// its pictures without an image decoder.
//
//   quorvane-picture-bytes PICTURE.png OUT
//
// OUT holds the width, the height and the QImage format as three 32-bit
// numbers in the machine's order, then the rows of 32-bit pixels (format
// ARGB32 for a picture with alpha, RGB32 for one without).
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.png OUT\n", argv[0]);
        return 2;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    if (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    const std::int32_t header[3] = {picture.width(), picture.height(), static_cast<std::int32_t>(picture.format())};
    bool written = out.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    const qint64 rowBytes = static_cast<qint64>(picture.width()) * 4;
    for (int y = 0; y < picture.height() && written; ++y)
        written = out.write(reinterpret_cast<const char*>(picture.constScanLine(y)), rowBytes) == rowBytes;
    if (!written || !out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
