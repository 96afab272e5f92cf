// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupDictionary.h"

#include <exception>

namespace quorvane {

bool loadStartupDictionary(const std::filesystem::path& programFile, Dictionary& dictionary, LoadResult& result)
{
    try {
        result = LoadDictionary(programFile, dictionary);
    } catch (const std::exception&) {
        // Any other error while loading (the file system failing under us,
        // say) is the same fatal error for the player.
        result.failure = LoadFailure::CannotRead;
    }
    return result.ok();
}

void reportFileError(MessageBoxService& boxes)
{
    boxes.inform(nullptr, FileErrorTitle, FileErrorText, BoxIcon::Warning);
}

} // namespace quorvane
