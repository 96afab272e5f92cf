// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "NumberFormat.h"

#include <QCommandLineParser>

namespace quorvane {

namespace {

// Options that QApplication takes for itself, with a value and without.
const char* const QtValueOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "qwindowicon",
                                      "qwindowtitle",
                                      "display",
                                      "geometry",
                                      "style",
                                      "stylesheet",
                                      "session",
                                      "name",
                                      "title"};
// A word after one of these is still read as a puzzle number: "-sync 12" asks for puzzle 12, while
// "-style 12" takes the 12 as its value.
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

QString notANumber(const QString& argument)
{
    return QString::fromStdString(notAPuzzleNumber(argument.toStdString()));
}

// Puts the program's name before the message, so callers pass the bare text; the line end is added
// where it is printed.
StartRequest refuse(const QString& message)
{
    return StartRequest{StartRequest::Action::Refuse, std::nullopt, QStringLiteral("quorvane: ") + message};
}

} // namespace

QString commandLineHelp()
{
    // The text ends with its own line break because main prints it with fputs, which adds none.
    return QStringLiteral("Usage: quorvane [N]\n"
                          "Quorvane, a word-placement puzzle game without clues.\n"
                          "\n"
                          "Starts the game on puzzle N, a whole number from 1 to 2,147,483,647, or\n"
                          "on a random puzzle when no number is given. A number names the same\n"
                          "puzzle everywhere: it is shown in the game's status strip and on every\n"
                          "printed page. N may be written as the strip shows it (1,234,567).\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     Show this help and end.\n"
                          "  -v, --version  Show the version and end.\n"
                          "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n");
}

// The first check that applies decides the answer: a negative number, a parser error, help,
// version, then the count and form of the numbers. So "quorvane 1 2 --help" shows the help, but an
// unknown option is refused even beside --help.
StartRequest readCommandLine(const QStringList& arguments, const QLocale& locale)
{
    QCommandLineParser parser;
    // "-platform xcb" as QApplication reads it: one dash, a whole word.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // The value's name is what makes the parser take the next word with the option; without it,
    // the "xcb" of "-platform xcb" would be left over as a puzzle number. The values are not read
    // here.
    for (const char* name : QtValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char* name : QtFlagOptions)
        parser.addOption(QCommandLineOption(QLatin1String(name)));

    // A negative number would read as an option; it is a bad puzzle number.
    for (const QString& argument : arguments.mid(1)) {
        // Catches "-5" and also "-12abc"; a lone "-" is too short and goes on to the parser.
        if (argument.size() > 1 && argument.front() == QLatin1Char('-') && argument.at(1).isDigit())
            return refuse(notANumber(argument));
    }
    // parse only reports failure, whereas process would print the error and end the program
    // itself, leaving no request to return.
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();
        // The full stop goes so that the sentence can run on: "Unknown option 'foo'." becomes
        // "Unknown option 'foo'; see quorvane --help".
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return refuse(error + QStringLiteral("; see quorvane --help"));
    }
    if (parser.isSet(help))
        return StartRequest{StartRequest::Action::Help, std::nullopt, {}};
    if (parser.isSet(version))
        return StartRequest{StartRequest::Action::Version, std::nullopt, {}};

    const QStringList numbers = parser.positionalArguments();
    // The default request is Play without a number, which means a random puzzle.
    if (numbers.isEmpty())
        return StartRequest{};
    // A number typed with spaces and no quotes, such as 1 234 567, arrives as three arguments and
    // is refused here with a count of 3.
    if (numbers.size() > 1)
        return refuse(
            QStringLiteral("%1 puzzle numbers given; give one, a whole number from 1 to 2,147,483,647")
                .arg(numbers.size()));
    const std::optional<std::int32_t> number =
        parsePuzzleNumber(numbers.constFirst().toStdString(), numberNotation(locale));
    if (!number)
        return refuse(notANumber(numbers.constFirst()));
    return StartRequest{StartRequest::Action::Play, number, {}};
}

} // namespace quorvane
