// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle without Qt: text alone, files written through a temporary
// file beside them as QSaveFile writes them, and numbers read as the
// environment's locale writes them, by the table of Qt's locale data.
#include "ToolBuild.h"

#include "LocaleNotation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

// Writes the whole of `piece`, however many calls that takes; false (with
// errno set) when a call fails, a full disk among the causes.
bool writeAll(int file, std::string_view piece)
{
    while (!piece.empty()) {
        const ssize_t written = ::write(file, piece.data(), piece.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        piece.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The permissions the file at `path` gets: those of the file it replaces,
// or for a new file those that the umask leaves of read and write for all.
mode_t permissionsFor(const std::string& path)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

bool saveTextFile(const std::string& path, const TextFiller& fill, std::string& error)
{
    // A file that is there is replaced where it lies, through a link too.
    std::error_code missing;
    const std::filesystem::path real = std::filesystem::canonical(path, missing);
    const std::string target = missing ? path : real.string();
    if (!missing && ::access(target.c_str(), W_OK) != 0) {
        error = std::strerror(errno);
        return false;
    }
    std::string temporary = target + ".XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The first failure is the one reported; the file is closed and its
    // temporary removed whatever failed.
    bool whole = true;
    int failure = 0;
    const auto keep = [&](bool done) {
        if (whole && !done) {
            whole = false;
            failure = errno;
        }
    };
    fill([&](std::string_view piece) {
        if (whole)
            keep(writeAll(file, piece));
    });
    keep(::fchmod(file, permissionsFor(target)) == 0);
    keep(::fsync(file) == 0);
    keep(::close(file) == 0);
    if (whole)
        keep(std::rename(temporary.c_str(), target.c_str()) == 0);
    if (!whole) {
        ::unlink(temporary.c_str());
        error = std::strerror(failure);
    }
    return whole;
}

PageWriter printedPageWriter()
{
    return nullptr;
}

ToolConsole desktopConsole()
{
    ToolConsole console;
    console.errorIsTerminal = isatty(STDERR_FILENO) == 1;
    console.numbers = environmentNumberNotation();
    return console;
}

} // namespace quorvane
