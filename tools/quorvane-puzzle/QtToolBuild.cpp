// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle with Qt: printed pages drawn with Qt Gui, files written
// through QSaveFile, and numbers read as Qt's system locale writes them.
#include "ToolBuild.h"

#include "NumberFormat.h"
#include "PuzzleFiles.h"

#include <QGuiApplication>
#include <QIODevice>
#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <iostream>
#include <memory>
#include <unistd.h>

namespace quorvane {

namespace {

// The pages are drawn with Qt Gui, which needs a QGuiApplication. The tool
// shows no window, so it uses the offscreen platform, which needs no display.
class PaintingApplication {
  public:
    PaintingApplication()
    {
        if (QCoreApplication::instance() != nullptr)
            return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

  private:
    static inline char name_[] = "quorvane-puzzle";
    static inline char* argv_[] = {name_, nullptr};
    static inline int argc_ = 1;
    std::unique_ptr<QGuiApplication> app_;
};

int cannotWrite(std::ostream& err, const QString& file, const QString& why)
{
    return reportCannotWrite(err, file.toStdString(), why.toStdString());
}

int writeBooklet(const ToolRequest& request, PuzzleMaker& maker, std::ostream& err, ProgressLine& progress)
{
    const QString file = QString::fromStdString(fileNameFor(*request.output, request.numbers.front()));
    QString error;
    const bool written = writePdfBooklet(
        file, request.numbers.size(), [&](std::size_t i) { return maker.make(request.numbers[i]); },
        request.solutions, desktopPaper(), error, [&](std::size_t done) { progress.update(done); });
    progress.finish();
    return written ? ExitOk : cannotWrite(err, file, error);
}

int writePages(const ToolRequest& request, PageFileFormat format, PuzzleMaker& maker, std::ostream& err,
               ProgressLine& progress)
{
    const auto writePage = format == PageFileFormat::Svg ? writeSvgPage : writePngPage;
    const QPageSize paper = desktopPaper();
    std::size_t done = 0;
    for (const std::int32_t number : request.numbers) {
        const Puzzle puzzle = maker.make(number);
        const QString file = QString::fromStdString(fileNameFor(*request.output, number));
        QString error;
        if (!writePage(file, puzzle, PageKind::Puzzle, paper, error)) {
            progress.finish();
            return cannotWrite(err, file, error);
        }
        if (request.solutions &&
            !writePage(solutionFileName(file), puzzle, PageKind::Solution, paper, error)) {
            progress.finish();
            return cannotWrite(err, solutionFileName(file), error);
        }
        progress.update(++done);
    }
    progress.finish();
    return ExitOk;
}

int writePrintedPages(const ToolRequest& request, PuzzleMaker& maker, std::ostream& err, const ToolConsole& console)
{
    const PageFileFormat format = formatOfFile(QString::fromStdString(*request.output)).value();
    const std::size_t count = request.numbers.size();
    PaintingApplication painting;
    if (format == PageFileFormat::Pdf) {
        ProgressLine progress(err, console.errorIsTerminal, request.solutions ? 2 * count : count, "pages",
                              console.clock);
        return writeBooklet(request, maker, err, progress);
    }
    ProgressLine progress(err, console.errorIsTerminal, count, "puzzles", console.clock);
    return writePages(request, format, maker, err, progress);
}

// Qt's own notes (a missing runtime folder, a font substituted) mean nothing
// to a user of a command-line tool, whose own messages say what went wrong;
// only Qt's critical and fatal messages still go to standard error.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "quorvane-puzzle: " << message.toStdString() << '\n';
}

} // namespace

bool saveTextFile(const std::string& path, const TextFiller& fill, std::string& error)
{
    QString failure;
    const bool written = saveWhole(
        QString::fromStdString(path),
        [&](QIODevice& device, QString&) {
            fill([&](std::string_view piece) { device.write(piece.data(), static_cast<qint64>(piece.size())); });
            return true;
        },
        failure);
    error = failure.toStdString();
    return written;
}

PageWriter printedPageWriter()
{
    return writePrintedPages;
}

ToolConsole desktopConsole()
{
    qInstallMessageHandler(quietQtMessages);
    ToolConsole console;
    console.errorIsTerminal = isatty(STDERR_FILENO) == 1;
    console.numbers = numberNotation(QLocale::system());
    return console;
}

} // namespace quorvane
