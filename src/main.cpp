// SPDX-License-Identifier: GPL-3.0-or-later
// The program, `quorvane [N]`: reads its command line before any window
// exists, then shows the splash, whose timer loads the main window; the main
// window's start-up loads the dictionary beside the program file and builds
// the first puzzle (puzzle N, or a random one), or shows the "File Error"
// box and the program ends.
#include "Clock.h"
#include "CommandLine.h"
#include "GameServices.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "SoundCues.h"
#include "frmSplash.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const quorvane::StartRequest start = quorvane::readCommandLine(arguments);
    switch (start.action) {
    case quorvane::StartRequest::Action::Help:
        std::fputs(quorvane::commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    case quorvane::StartRequest::Action::Version:
        std::fputs("quorvane " QUORVANE_VERSION "\n", stdout);
        return 0;
    case quorvane::StartRequest::Action::Refuse:
        std::fprintf(stderr, "%s\n", start.message.toLocal8Bit().constData());
        return quorvane::ExitCommandLine;
    case quorvane::StartRequest::Action::Play:
        break;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quorvane.Quorvane"));
    // Every window and box of the program carries its icon, unless it has
    // one of its own (the splash).
    QApplication::setWindowIcon(quorvane::programIcon());

    quorvane::QtMessageBoxes boxes;
    quorvane::SystemClock clock;
    quorvane::GameServices services{
        quorvane::RunningProgramFile(), boxes, clock,
        [](const std::filesystem::path& folder) -> std::unique_ptr<quorvane::SoundPlayer> {
            return quorvane::makeCuePlayer(folder);
        },
        QLocale()};
    services.startNumber = start.puzzleNumber;
    auto model = std::make_unique<quorvane::GameModel>();
    std::unique_ptr<quorvane::MainWindow> mainWindow;

    quorvane::frmSplash* splash = nullptr;
    // The main window's widgets are made while the splash waits for its
    // timer. Showing the splash runs the event loop until it is painted, and
    // on a busy machine the timer can fire in there, before the line after
    // show(): the main window is then made when the timer asks for it.
    auto makeMainWindow = [&] {
        if (!mainWindow)
            mainWindow = std::make_unique<quorvane::MainWindow>(*model, services);
    };
    bool startFailed = false;
    auto loadMainWindow = [&] {
        makeMainWindow();
        if (!mainWindow->startUp(splash)) {
            // The dictionary is damaged: the box has been answered; end at
            // once, showing nothing more.
            startFailed = true;
            QCoreApplication::exit(1);
        }
    };
    quorvane::frmSplash splashWindow(loadMainWindow);
    splash = &splashWindow;
    splashWindow.show();
    if (startFailed)
        return 1; // before the event loop proper, which the exit cannot end
    makeMainWindow();
    return QApplication::exec();
}
