// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle [-o FILE] [--solutions] N|N-M ...: prints puzzles as text,
// or writes them as a PDF booklet or as SVG or PNG pages.
#include "NumberFormat.h"
#include "ProgramFolder.h"
#include "PuzzleTool.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <iostream>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Qt's own notes (a missing runtime folder, a font substituted) mean nothing
// to a user of a command-line tool, whose own messages say what went wrong;
// only Qt's critical and fatal messages still go to standard error.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "quorvane-puzzle: " << message.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietQtMessages);
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    quorvane::ToolConsole console;
    console.errorIsTerminal = isatty(STDERR_FILENO) == 1;
    console.numbers = quorvane::numberNotation(QLocale::system());
    return quorvane::runPuzzleTool(arguments, quorvane::RunningProgramFile(), std::cout, std::cerr, console);
}
