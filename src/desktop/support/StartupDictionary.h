// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DictionaryLoader.h"
#include "MessageBoxes.h"

#include <QString>

namespace quorvane {

inline const QString FileErrorTitle = QStringLiteral("File Error");
inline const QString FileErrorText = QStringLiteral(
    "Unaltered Quorvane support files (1.qrv, 2.qrv, and 3.qrv) must be found in the same folder "
    "as the Quorvane program file (Quorvane.exe)");

// Loads the dictionary beside the running program. False on any failure,
// which the caller reports with reportFileError().
bool loadStartupDictionary(const std::filesystem::path& programFile, Dictionary& dictionary, LoadResult& result);

// Shows the modal "File Error" box: the caller must then end the program at
// once with a non-zero status, showing nothing else.
void reportFileError(MessageBoxService& boxes);

} // namespace quorvane
