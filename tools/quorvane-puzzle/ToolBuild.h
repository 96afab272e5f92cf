// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What quorvane-puzzle does through Qt where the build has it, and by plain
// C++ where it has not: QtToolBuild.cpp or PlainToolBuild.cpp is linked,
// as the top CMakeLists.txt decides (QUORVANE_WITH_QT).

#include "PuzzleMaker.h"
#include "PuzzleTool.h"
#include "ToolArguments.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace quorvane {

// Hands the pieces of a file's text, in order, to `put`.
using TextFiller = std::function<void(const std::function<void(std::string_view piece)>& put)>;

// Writes the file at `path` whole or not at all: a failure (a folder that
// cannot be written, a full disk) leaves no file, and a file of that name
// as it was. False with `error` set, in a few words, when it cannot.
bool saveTextFile(const std::string& path, const TextFiller& fill, std::string& error);

// Reports on `err` that `file` cannot be written, and why; returns the exit
// status of that failure.
int reportCannotWrite(std::ostream& err, const std::string& file, const std::string& why);

// Writes a request's puzzles as printed pages to its file, a .pdf, .svg or
// .png: reports on `err` and returns the exit status.
using PageWriter = int (*)(const ToolRequest& request, PuzzleMaker& maker, std::ostream& err,
                           const ToolConsole& console);

// The writer of printed pages, drawn with Qt Gui; none in a build without Qt.
PageWriter printedPageWriter();

// The running program's console: whether standard error is a terminal, and
// how the desktop writes numbers.
ToolConsole desktopConsole();

} // namespace quorvane
