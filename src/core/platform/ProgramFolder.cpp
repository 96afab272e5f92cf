// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include <system_error>

namespace quorvane {

namespace filesystem_service {

bool fileExists(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code overload makes a failed query answer false instead of throwing; a folder also
    // gives false.
    return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path absolutePathName(const std::filesystem::path& path)
{
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    // Normalising works on the text alone, without following links: "/a/b/../c" becomes "/a/c".
    return error ? std::filesystem::path{} : absolute.lexically_normal();
}

std::filesystem::path parentFolderName(const std::filesystem::path& path)
{
    return path.parent_path();
}

} // namespace filesystem_service

std::filesystem::path RunningProgramFile()
{
    std::error_code error;
    // On Linux this link leads to the running executable.
    auto file = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::path{} : file;
}

} // namespace quorvane
