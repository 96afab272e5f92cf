// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QByteArray>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QString>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

// The pictures are PNG renders of data/icons/*.svg, embedded as resources
// (see tools/make-icons.sh), so no SVG image plugin is needed at run time.
//
// An icon made of its renders that decodes a render only when it is first
// asked for, where QIcon::addFile decodes every render at once: the splash
// picture is shown at 32 pixels at the starting size, and its larger renders
// would take some 280 kB for nothing. Each request is answered as an icon
// made with addFile would answer it: the smallest render at least as large
// as the size asked for (by area), or else the largest, then scaled, and
// turned for the mode, by an icon of that render alone.
class RendersEngine : public QIconEngine {
  public:
    RendersEngine(QString name, std::initializer_list<int> sizes) : name_(std::move(name)), sizes_(sizes) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return render(size).actualSize(size, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return render(size).pixmap(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const int side : sizes_)
                sizes.append(QSize(side, side));
        }
        return sizes;
    }

    bool isNull() override { return sizes_.empty(); }
    QIconEngine* clone() const override { return new RendersEngine(*this); }

  private:
    // The icon of the render that answers a request for `size`.
    const QIcon& render(const QSize& size)
    {
        const qint64 asked = static_cast<qint64>(size.width()) * size.height();
        std::size_t best = 0;
        for (std::size_t i = 1; i < sizes_.size(); ++i) {
            const qint64 area = static_cast<qint64>(sizes_[i]) * sizes_[i];
            const qint64 bestArea = static_cast<qint64>(sizes_[best]) * sizes_[best];
            const bool fits = area >= asked;
            const bool bestFits = bestArea >= asked;
            if ((fits && (!bestFits || area < bestArea)) || (!fits && !bestFits && area > bestArea))
                best = i;
        }
        if (decoded_.size() != sizes_.size())
            decoded_.resize(sizes_.size());
        QIcon& icon = decoded_[best];
        if (icon.isNull())
            icon = QIcon(QPixmap(QStringLiteral(":/quorvane/icons/%1-%2.png").arg(name_).arg(sizes_[best])));
        return icon;
    }

    QString name_;
    std::vector<int> sizes_;
    std::vector<QIcon> decoded_;
};

// Each icon is made once and then shared (QIcon is implicitly shared): the
// application, the main window and the solution window carry the same one.
// It is never freed, so that no picture outlives the application's
// windowing system in a destructor.
const QIcon& keptIcon(const QString& name, std::initializer_list<int> sizes, const QIcon*& kept)
{
    if (!kept)
        kept = new QIcon(new RendersEngine(name, sizes));
    return *kept;
}

} // namespace

// The splash window's own render is also embedded decoded, by
// PictureBytes.cpp at build time: the splash window shows it before anything
// else needs a picture decoded, and Qt's decoders load every image format
// plugin there is before they decode their first picture. (The main
// window's menu bar loads them while the splash shows.)
QImage decodedPicture(const QString& name)
{
    const QResource resource(QStringLiteral(":/quorvane/icons/%1.pixels").arg(name));
    const QByteArray bytes = resource.uncompressedData();
    std::int32_t header[3] = {};
    if (bytes.size() < static_cast<qsizetype>(sizeof header))
        return {};
    std::memcpy(header, bytes.constData(), sizeof header);
    const auto [width, height, format] = header;
    if ((format != QImage::Format_ARGB32 && format != QImage::Format_RGB32) || width <= 0 || height <= 0 ||
        bytes.size() != static_cast<qsizetype>(sizeof header) + qsizetype{width} * height * 4)
        return {};
    QImage picture(width, height, static_cast<QImage::Format>(format));
    const char* pixels = bytes.constData() + sizeof header;
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), pixels + qsizetype{y} * width * 4, static_cast<std::size_t>(width) * 4);
    return picture;
}

QIcon programIcon()
{
    static const QIcon* kept = nullptr;
    return keptIcon(QStringLiteral("quorvane"), {16, 32, 48, 64, 128, 256}, kept);
}

QIcon splashIcon()
{
    static const QIcon* kept = nullptr;
    return keptIcon(QStringLiteral("splash"), {32, 48, 64, 96, 128, 192}, kept);
}

QPixmap renderSplashPicture(qreal devicePixelRatio)
{
    if (devicePixelRatio == 1.0) {
        QImage picture = decodedPicture(QStringLiteral("splash-32"));
        if (!picture.isNull())
            return QPixmap::fromImage(std::move(picture));
    }
    return splashIcon().pixmap(QSize(32, 32), devicePixelRatio);
}

} // namespace quorvane
