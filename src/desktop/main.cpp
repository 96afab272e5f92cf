// SPDX-License-Identifier: GPL-3.0-or-later
// The program, `quorvane [N]`: reads its command line before any window
// exists, then shows the splash. While the splash waits for its timer, the
// main window is made, the dictionary beside the program file loaded and the
// first puzzle (puzzle N, or a random one) built; the timer then shows the
// main window, or the "File Error" box, after which the program ends.
#include "Clock.h"
#include "CommandLine.h"
#include "GameServices.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "Pictures.h"
#include "ProgramFolder.h"
#include "SoundCues.h"
#include "SplashWindow.h"

#include <QApplication>
#include <QEvent>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Calls `then` once, at the player's first press or key anywhere in the
// program. The cue player is made ready there: every cue follows one (the
// first needs a tile dropped, picked up or sent home, or a question
// answered), and until then the program carries none of the sound libraries.
class FirstInput : public QObject {
  public:
    explicit FirstInput(std::function<void()> then) : then_(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::TouchBegin) {
            QCoreApplication::instance()->removeEventFilter(this);
            then_();
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

} // namespace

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

    quorvane::QtMessageBoxes boxes;
    quorvane::SystemClock clock;
    quorvane::DeferredSoundPlayer* cuePlayer = nullptr; // the main window's
    quorvane::GameServices services{
        quorvane::RunningProgramFile(), boxes, clock,
        [&cuePlayer](const std::filesystem::path& folder) -> std::unique_ptr<quorvane::SoundPlayer> {
            auto player = quorvane::makeCuePlayer(folder);
            cuePlayer = player.get();
            return player;
        },
        QLocale()};
    services.startNumber = start.puzzleNumber;
    std::unique_ptr<quorvane::MainWindow> mainWindow;

    quorvane::SplashWindow* splash = nullptr;
    // The main window's widgets are made while the splash waits for its
    // timer. Showing the splash runs the event loop until it is painted, and
    // on a busy machine the timer can fire in there, before the line after
    // show(): the main window is then made when the timer asks for it.
    auto makeMainWindow = [&] {
        if (mainWindow)
            return;
        mainWindow = std::make_unique<quorvane::MainWindow>(services);
        // Its native window too, with its icon, and the dictionary and the
        // first puzzle: when the timer fires, showing the window is left.
        mainWindow->winId();
        mainWindow->prepareStart();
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
    // Made after the main window, so gone before it: it reaches the main
    // window's player only while both exist.
    const FirstInput firstInput([&cuePlayer] {
        if (cuePlayer)
            cuePlayer->prepare();
    });
    quorvane::SplashWindow splashWindow(loadMainWindow);
    splash = &splashWindow;
    // Every window and box of the program carries its icon, unless it has
    // one of its own (the splash). It is set once the splash has its native
    // window: a window made while the program has an icon is given that icon
    // first, every render of it decoded and sent to the display, before its
    // own replaces it.
    splashWindow.winId();
    QApplication::setWindowIcon(quorvane::programIcon());
    splashWindow.show();
    if (startFailed)
        return 1; // before the event loop proper, which the exit cannot end
    makeMainWindow();
    return QApplication::exec();
}
