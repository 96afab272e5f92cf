// SPDX-License-Identifier: GPL-3.0-or-later
// `quorvane [N]`: what the command line asks for, and the program's answer to
// a command line it refuses: one line, status 2, and no window, which it
// gives even where no display could show one.
#include "CommandLine.h"
#include "PuzzleNumbers.h"
#include "platform/PuzzleNumberCases.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Action = StartRequest::Action;

struct CommandLineCase {
    QStringList arguments;
    Action action;
    // Empty when the command line names no puzzle, which is still a valid request to play.
    std::optional<std::int32_t> number;
};

// The parser expects the program's name as the first argument, as in argv, so it is put in front
// here. The list is taken by value, which leaves the caller's copy unchanged for the failure
// messages.
StartRequest read(QStringList arguments)
{
    arguments.prepend(QStringLiteral("quorvane"));
    return readCommandLine(arguments);
}

TEST(CommandLine, ReadsTheNumberHelpVersionAndQtsOwnOptions)
{
    // Qt's options must be skipped together with their values: in "-platform offscreen 42" only 42
    // is the puzzle number. After "--" the next argument is read as the number.
    const CommandLineCase cases[] = {
        {{}, Action::Play, std::nullopt},
        {{QStringLiteral("1234567")}, Action::Play, 1234567},
        {{QStringLiteral("1")}, Action::Play, 1},
        {{QStringLiteral("2147483647")}, Action::Play, 2147483647},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("42")}, Action::Play, 42},
        {{QStringLiteral("-style=fusion"), QStringLiteral("-reverse")}, Action::Play, std::nullopt},
        {{QStringLiteral("--"), QStringLiteral("9")}, Action::Play, 9},
        {{QStringLiteral("--help")}, Action::Help, std::nullopt},
        {{QStringLiteral("-h")}, Action::Help, std::nullopt},
        {{QStringLiteral("--version")}, Action::Version, std::nullopt},
        {{QStringLiteral("-v")}, Action::Version, std::nullopt},
    };
    for (const CommandLineCase& c : cases) {
        const StartRequest start = read(c.arguments);
        EXPECT_EQ(start.action, c.action) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(start.puzzleNumber, c.number) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

// `quorvane N` reads N as the number dialog does, and refuses with the
// message quorvane-puzzle gives.
TEST(CommandLine, ReadsTheNumberAsTheStatusStripShowsIt)
{
    for (const testing::PuzzleNumberCase& c : testing::puzzleNumberCases()) {
        SCOPED_TRACE(::testing::PrintToString(c));
        const QString text = QString::fromUtf8(c.text);
        // The locale is passed explicitly, so the outcome does not depend on the settings of the
        // machine running the test.
        const StartRequest start =
            readCommandLine({QStringLiteral("quorvane"), text}, QLocale(QString::fromLatin1(c.locale)));
        if (c.number) {
            EXPECT_EQ(start.action, Action::Play);
            EXPECT_EQ(start.puzzleNumber, c.number);
        } else {
            EXPECT_EQ(start.action, Action::Refuse);
            // The whole message is compared, so the only difference allowed from the shared
            // wording is the program's name in front.
            EXPECT_EQ(start.message.toStdString(), "quorvane: " + notAPuzzleNumber(text.toStdString()));
        }
    }
}

// A second number is refused even though each is valid alone, and the message states the accepted
// range. For an unknown option the message must name it.
TEST(CommandLine, RefusesTwoNumbersAndUnknownOptions)
{
    const StartRequest two = read({QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_EQ(two.action, Action::Refuse);
    EXPECT_TRUE(two.message.contains(QLatin1String("1 to 2,147,483,647"))) << two.message.toStdString();
    const StartRequest unknown = read({QStringLiteral("--frob")});
    EXPECT_EQ(unknown.action, Action::Refuse);
    EXPECT_TRUE(unknown.message.contains(QLatin1String("frob"))) << unknown.message.toStdString();
}

struct ProgramRun {
    // Stays -1 unless the program ended normally, so a crash, a failed start or a timeout cannot
    // pass for an expected status.
    int status = -1;
    QString out;
    QString err;
};

// The built game with no display at all: a window could not even be tried
// without Qt ending the program with an error of its own.
ProgramRun runWithoutDisplay(const QStringList& arguments)
{
    // Starts from the inherited environment and changes only what concerns the display. Naming xcb
    // overrides a platform such as offscreen set for the test run, with which a window could open
    // after all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUORVANE_PROGRAM), arguments);
    ProgramRun run;
    // Waits up to 30 seconds. If the program is still running then, the QProcess destructor kills
    // it when this function returns.
    if (!game.waitForFinished(30000) || game.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = game.exitCode();
    run.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(game.readAllStandardError());
    return run;
}

TEST(CommandLineProgram, ABadNumberEndsWithStatusTwoBeforeAnyWindow)
{
    // One below the range, one above it, and text that is no number.
    for (const QString& argument :
         {QStringLiteral("0"), QStringLiteral("2147483648"), QStringLiteral("abc")}) {
        const ProgramRun run = runWithoutDisplay({argument});
        EXPECT_EQ(run.status, 2) << argument.toStdString() << ": " << run.err.toStdString();
        // Exactly one line break means a single line of error output, with no extra messages from
        // Qt.
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("from 1 to 2,147,483,647"))) << run.err.toStdString();
        EXPECT_EQ(run.out, QString());
    }
}

TEST(CommandLineProgram, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = runWithoutDisplay({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: quorvane [N]\n"))) << help.out.toStdString();
    const ProgramRun version = runWithoutDisplay({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    // The version is compared whole, whereas for the help only the first line is fixed and the
    // rest may change freely.
    EXPECT_EQ(version.out, QStringLiteral("quorvane " QUORVANE_VERSION "\n"));
}

} // namespace
} // namespace quorvane
