// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's command line, `quorvane [N]`: read before any window exists, so
// that --help, --version and a bad puzzle number need no display and show
// no window.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace quorvane {

// What the command line asks for.
struct StartRequest {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    // The puzzle to start on; none for a random one.
    std::optional<std::int32_t> puzzleNumber;
    // For Refuse, the one-line message for standard error.
    QString message;
};

// Reads the program's arguments, the program's own name first. Qt's own
// options (-platform NAME, -style NAME, ...) are let through for
// QApplication. The number is read as the status strip shows it in `locale`
// (parsePuzzleNumber).
StartRequest readCommandLine(const QStringList& arguments, const QLocale& locale = QLocale());

// The text of --help.
QString commandLineHelp();

// Exit status of a refused command line.
inline constexpr int ExitCommandLine = 2;

} // namespace quorvane
