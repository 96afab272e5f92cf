// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleFiles.h"

#include "PuzzlePage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <memory>
#include <optional>

namespace quorvane {

namespace {

constexpr qreal MarginMm = 12;
constexpr int PdfDotsPerInch = 1200;
constexpr int SvgDotsPerInch = 300;

// The area of a paged device's painter: its paint rectangle, whose top-left
// corner the painter's origin already lies at.
QRectF pagedArea(const QPagedPaintDevice& device)
{
    return QRectF(0, 0, device.width(), device.height());
}

// The whole sheet in pixels, from its size in millimetres (QPageSize rounds
// A4 down to 2,479 pixels at 300 dots per inch; it is 2,480).
QSize sheetPixels(const QPageSize& paper, int dotsPerInch)
{
    const QSizeF millimetres = paper.size(QPageSize::Millimeter);
    return QSize(qRound(millimetres.width() * dotsPerInch / 25.4),
                 qRound(millimetres.height() * dotsPerInch / 25.4));
}

// Hands every write on to a file whole. A disk that fills up cuts a write
// short without an error; the error comes only with the next write, and a
// last write cut short would go unnoticed and leave a truncated file. So the
// rest of a short write is written at once, and a full disk is an error.
class WholeWrites final : public QIODevice {
  public:
    explicit WholeWrites(QFileDevice& file) : file_(file)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        for (qint64 done = 0; done < length;) {
            const qint64 written = file_.write(data + done, length - done);
            if (written <= 0) {
                // Kept now: committing the file resets its error text.
                failure_ = file_.errorString();
                return -1;
            }
            done += written;
        }
        return length;
    }

  public:
    // Why the first write that failed did, if one did.
    const QString& failure() const { return failure_; }

  private:
    QFileDevice& file_;
    QString failure_;
};

} // namespace

QPageSize paperFor(const QLocale& locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QPageSize desktopPaper()
{
    for (const char* name : {"LC_ALL", "LC_PAPER", "LC_MEASUREMENT", "LANG"}) {
        // An empty variable counts as unset. "de_DE.UTF-8@euro" names
        // de_DE: QLocale drops the code set and the modifier.
        if (const QString value = qEnvironmentVariable(name); !value.isEmpty())
            return paperFor(QLocale(value));
    }
    return paperFor(QLocale::c());
}

QPageLayout pageLayoutFor(const QPageSize& paper)
{
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                       QPageLayout::Millimeter);
}

QRectF imagePageArea(const QPageSize& paper, int dotsPerInch)
{
    const qreal margin = MarginMm * dotsPerInch / 25.4;
    return QRectF(QPointF(0, 0), QSizeF(sheetPixels(paper, dotsPerInch)))
        .adjusted(margin, margin, -margin, -margin);
}

bool saveWhole(const QString& path, const FileWriter& write, QString& error)
{
    return saveAllWhole({{path, write}}, error);
}

bool saveAllWhole(const std::vector<FileToSave>& files, QString& error)
{
    // Each file's temporary file, and the device that writes it whole; one
    // that is not committed is removed with its object.
    struct Pending {
        explicit Pending(const QString& path) : file(path) {}
        QSaveFile file;
        std::optional<WholeWrites> whole;
    };
    std::vector<std::unique_ptr<Pending>> pending;
    for (const FileToSave& each : files) {
        auto& next = *pending.emplace_back(std::make_unique<Pending>(each.path));
        if (!next.file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            error = next.file.errorString();
            return false;
        }
        next.whole.emplace(next.file);
        if (!each.write(*next.whole, error))
            return false;
        // A write that failed on the way (a full disk) shows here, before
        // any file is replaced.
        if (!next.whole->failure().isEmpty()) {
            error = next.whole->failure();
            return false;
        }
    }
    for (const auto& done : pending) {
        if (!done->file.commit()) {
            error = done->file.errorString();
            return false;
        }
    }
    return true;
}

bool paintBooklet(QPagedPaintDevice& device, QPainter& painter, std::size_t count,
                  const PuzzleSource& puzzleAt, bool withSolutions, const PageProgress& progress)
{
    const QRectF area = pagedArea(device);
    const qreal dotsPerInch = device.logicalDpiX();
    std::size_t done = 0;
    for (const PageKind kind : {PageKind::Puzzle, PageKind::Solution}) {
        if (kind == PageKind::Solution && !withSolutions)
            break;
        for (std::size_t i = 0; i < count; ++i) {
            if (done > 0 && !device.newPage())
                return false;
            const Puzzle puzzle = puzzleAt(i);
            PuzzlePage(puzzle, kind, area, dotsPerInch).paint(painter);
            ++done;
            if (progress)
                progress(done);
        }
    }
    return true;
}

bool paintPuzzle(QPagedPaintDevice& device, const Puzzle& puzzle, bool withSolution)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const bool painted = paintBooklet(
        device, painter, 1, [&](std::size_t) { return puzzle; }, withSolution);
    return painter.end() && painted;
}

bool writePdfBooklet(const QString& path, std::size_t count, const PuzzleSource& puzzleAt, bool withSolutions,
                     const QPageSize& paper, QString& error, const PageProgress& progress)
{
    return saveWhole(
        path,
        [&](QIODevice& device, QString& failure) {
            QPdfWriter writer(&device);
            writer.setResolution(PdfDotsPerInch);
            writer.setPageLayout(pageLayoutFor(paper));
            writer.setCreator(QStringLiteral("Quorvane"));
            writer.setTitle(count == 1 ? pageHeading(puzzleAt(0).number, PageKind::Puzzle)
                                       : QStringLiteral("Quorvane puzzles"));
            QPainter painter;
            if (!painter.begin(&writer)) {
                failure = QStringLiteral("the PDF could not be started");
                return false;
            }
            const bool painted = paintBooklet(writer, painter, count, puzzleAt, withSolutions, progress);
            painter.end();
            if (!painted)
                failure = QStringLiteral("the PDF could not take a new page");
            return painted;
        },
        error);
}

namespace {

FileWriter svgPage(const Puzzle& puzzle, PageKind kind, const QPageSize& paper)
{
    return [&puzzle, kind, &paper](QIODevice& device, QString& failure) {
        const QSize sheet = sheetPixels(paper, SvgDotsPerInch);
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setResolution(SvgDotsPerInch);
        svg.setSize(sheet);
        svg.setViewBox(QRect(QPoint(0, 0), sheet));
        svg.setTitle(pageHeading(puzzle.number, kind));
        svg.setDescription(QStringLiteral("Made by Quorvane"));
        QPainter painter;
        if (!painter.begin(&svg)) {
            failure = QStringLiteral("the SVG picture could not be started");
            return false;
        }
        PuzzlePage(puzzle, kind, imagePageArea(paper, SvgDotsPerInch), SvgDotsPerInch).paint(painter);
        painter.end();
        return true;
    };
}

FileWriter pngPage(const Puzzle& puzzle, PageKind kind, const QPageSize& paper)
{
    return [&puzzle, kind, &paper](QIODevice& device, QString& failure) {
        // Encoded in memory first, so that a failing disk is reported by
        // the file, in its own words, rather than by the PNG encoder.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!renderPageImage(puzzle, kind, paper, PngDotsPerInch).save(&buffer, "PNG")) {
            failure = QStringLiteral("the PNG picture could not be made");
            return false;
        }
        device.write(png);
        return true;
    };
}

} // namespace

bool writeSvgPage(const QString& path, const Puzzle& puzzle, PageKind kind, const QPageSize& paper,
                  QString& error)
{
    return saveWhole(path, svgPage(puzzle, kind, paper), error);
}

QImage renderPageImage(const Puzzle& puzzle, PageKind kind, const QPageSize& paper, int dotsPerInch)
{
    QImage image(sheetPixels(paper, dotsPerInch), QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    PuzzlePage(puzzle, kind, imagePageArea(paper, dotsPerInch), dotsPerInch).paint(painter);
    return image;
}

bool writePngPage(const QString& path, const Puzzle& puzzle, PageKind kind, const QPageSize& paper,
                  QString& error)
{
    return saveWhole(path, pngPage(puzzle, kind, paper), error);
}

bool exportPuzzle(const QString& path, const Puzzle& puzzle, bool withSolution, const QPageSize& paper,
                  QString& error)
{
    const std::optional<PageFileFormat> format = formatOfFile(path);
    if (format == PageFileFormat::Pdf)
        return writePdfBooklet(
            path, 1, [&](std::size_t) { return puzzle; }, withSolution, paper, error);
    if (format != PageFileFormat::Svg && format != PageFileFormat::Png) {
        error = QStringLiteral("the name must end in .pdf, .svg or .png");
        return false;
    }
    const auto page = format == PageFileFormat::Svg ? svgPage : pngPage;
    if (!withSolution)
        return saveWhole(path, page(puzzle, PageKind::Puzzle, paper), error);
    // The export is the pair: both are written before either replaces a
    // file, so an older page the player agreed to replace is not lost when
    // the solution's file cannot be written.
    return saveAllWhole({{path, page(puzzle, PageKind::Puzzle, paper)},
                         {solutionFileName(path), page(puzzle, PageKind::Solution, paper)}},
                        error);
}

} // namespace quorvane
