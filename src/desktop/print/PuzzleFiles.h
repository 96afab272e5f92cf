// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printed page as files: PDF booklets, one SVG or PNG page per file, and
// the paged devices (a PDF writer or a printer) they are painted on. Every
// file is written whole or not at all: through QSaveFile, so that a write
// that fails (a folder that cannot be written, a full disk) leaves no file,
// and an existing file of that name is left as it was.

#include "PageFileNames.h"
#include "Puzzle.h"
#include "PuzzlePage.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>
#include <optional>

class QIODevice;
class QImage;
class QPagedPaintDevice;
class QPainter;

namespace quorvane {

// Dots per inch of a PNG page.
inline constexpr int PngDotsPerInch = 300;

// A4, or US Letter where the locale measures in inches.
QPageSize paperFor(const QLocale& locale);

// The desktop's paper: paperFor the locale of LC_PAPER, or where it is not
// set, of LC_MEASUREMENT, then of LANG; LC_ALL, when set, overrides them
// all, as POSIX has it. A4 when none of them is set.
QPageSize desktopPaper();

// Portrait, with the page's 12 mm margins.
QPageLayout pageLayoutFor(const QPageSize& paper);

// Where a page draws on an image of the whole sheet at the given resolution.
QRectF imagePageArea(const QPageSize& paper, int dotsPerInch);

// Fills the open device with a file's contents; false (with `error` set)
// when it cannot.
using FileWriter = std::function<bool(QIODevice& device, QString& error)>;

// Writes the file at `path` whole or not at all. On failure `error` says
// why, in a few words fit for a message.
bool saveWhole(const QString& path, const FileWriter& write, QString& error);

// Writes several files whole, or none of them: each is written in full
// beside its place first, and only when every one has been do they replace
// the files of their names. A file that cannot be written leaves every file
// there as it was.
struct FileToSave {
    QString path;
    FileWriter write;
};
bool saveAllWhole(const std::vector<FileToSave>& files, QString& error);

// The puzzle of a page of a booklet, by its place in the booklet; asked once
// for its puzzle page and again for its solution page, so that a booklet of
// any length holds only one puzzle at a time.
using PuzzleSource = std::function<Puzzle(std::size_t index)>;

// Called after each page with the number of pages done.
using PageProgress = std::function<void(std::size_t pagesDone)>;

// Paints a booklet onto a paged device whose painter has begun: the puzzles
// a page each, in order, then, with `withSolutions`, their solutions a page
// each. False if the device refused a new page.
bool paintBooklet(QPagedPaintDevice& device, QPainter& painter, std::size_t count,
                  const PuzzleSource& puzzleAt, bool withSolutions, const PageProgress& progress = {});

// One puzzle, and with `withSolution` its solution on a second page, onto a
// paged device such as a printer: begins and ends the painting itself. False
// if the device cannot be painted on.
bool paintPuzzle(QPagedPaintDevice& device, const Puzzle& puzzle, bool withSolution);

// A PDF booklet of `count` puzzles.
bool writePdfBooklet(const QString& path, std::size_t count, const PuzzleSource& puzzleAt, bool withSolutions,
                     const QPageSize& paper, QString& error, const PageProgress& progress = {});

// One page as an SVG picture (Qt SVG's generator), on a sheet of `paper`.
bool writeSvgPage(const QString& path, const Puzzle& puzzle, PageKind kind, const QPageSize& paper,
                  QString& error);

// One page as a PNG picture of the whole sheet at 300 dots per inch.
bool writePngPage(const QString& path, const Puzzle& puzzle, PageKind kind, const QPageSize& paper,
                  QString& error);

// The image a PNG page holds.
QImage renderPageImage(const Puzzle& puzzle, PageKind kind, const QPageSize& paper, int dotsPerInch);

// One puzzle saved as the game's Export does, by the suffix of `path`: a PDF
// of one page, or two with the solution; an SVG or PNG page, and with the
// solution a second file named by solutionFileName. On failure no file of
// the export is left, and the files it would have replaced are kept as
// they were.
bool exportPuzzle(const QString& path, const Puzzle& puzzle, bool withSolution, const QPageSize& paper,
                  QString& error);

} // namespace quorvane
