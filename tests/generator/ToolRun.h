// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// quorvane-puzzle run for the tests: in process, and as the built program
// (QUORVANE_PUZZLE_TOOL) run as a user runs it, from another folder.

#include "PuzzleTool.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quorvane::testing {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline ToolRun runInProcess(const std::vector<std::string_view>& arguments, const std::filesystem::path& programFile)
{
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.status = runPuzzleTool(arguments, programFile, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The built program with `arguments`, run from the root folder with the
// locale's variables of the test's own environment unset and `variables`
// ("NAME=value") set.
inline ToolRun runProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& variables = {})
{
    ToolRun run;
    std::string errors = (std::filesystem::temp_directory_path() / "quorvane-puzzle-err-XXXXXX").string();
    const int errorFile = mkstemp(errors.data());
    if (errorFile < 0)
        return run;
    close(errorFile);
    std::string command = "cd / && env";
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LC_PAPER", "LC_MEASUREMENT", "LANG", "LANGUAGE"})
        command += std::string(" -u ") + name;
    for (const std::string& variable : variables)
        command += " '" + variable + "'";
    command += " '" QUORVANE_PUZZLE_TOOL "'";
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    command += " 2>'" + errors + "'";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            run.out.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream err(errors, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::filesystem::remove(errors);
    return run;
}

} // namespace quorvane::testing
