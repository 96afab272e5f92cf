// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers of the printed-page tests: real puzzles from the game's dictionary,
// scratch folders, and the poppler tools that read a PDF as a reader would.

#include "Puzzle.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <utility>

namespace quorvane::testing {

// The puzzle of `number`, generated with the game's dictionary.
Puzzle makePuzzle(std::int32_t number);

// The (column, row) of every blank of a puzzle: its letter cells.
std::set<std::pair<int, int>> blanksOf(const Puzzle& puzzle);

// A fresh folder, removed with the object.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    QString file(const QString& name) const;
    // The names in the folder, hidden ones too.
    QStringList entries() const;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// pdfinfo's page count; none if pdfinfo could not read the file.
std::optional<int> pdfPageCount(const QString& pdf);

// pdftotext's text of one page (from 1), or of all pages with page 0.
QString pdfText(const QString& pdf, int page = 0);

} // namespace quorvane::testing
