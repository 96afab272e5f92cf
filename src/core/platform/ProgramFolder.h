// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace quorvane {

// The file-system operations the dictionary loader relies on to find the
// folder of the program file. Plain C++, so the command-line tool and the
// fuzzer can use them without a GUI.
namespace filesystem_service {

bool fileExists(const std::filesystem::path& path);
std::filesystem::path absolutePathName(const std::filesystem::path& path);
std::filesystem::path parentFolderName(const std::filesystem::path& path);

} // namespace filesystem_service

// The path of the running program file with symbolic links resolved, so the
// support files are found beside the real file even when it is started
// through a link. Empty when the platform cannot tell.
std::filesystem::path RunningProgramFile();

} // namespace quorvane
