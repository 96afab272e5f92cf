// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleInvariants.h"

#include "PlayGrids.h"

#include <algorithm>
#include <sstream>
#include <tuple>

namespace quorvane::testing {

namespace {

// A maximal run of letter cells, or a word's place: direction, start, length.
using Run = std::tuple<bool, int, int, int>;

std::string describeRun(const Run& run)
{
    std::ostringstream text;
    text << (std::get<0>(run) ? "across" : "down") << " at (" << std::get<1>(run) << ", " << std::get<2>(run)
         << ") of " << std::get<3>(run);
    return text.str();
}

const std::string& wordOf(const Generator& generator, int k)
{
    return generator.word(k);
}

// The maximal runs of two or more letter cells, across and down.
std::vector<Run> letterRuns(const CharGrid& grid)
{
    // Each of the 17 lines is scanned once per direction. CART alone at (1, 1) across yields
    // (true, 1, 1, 4); its single-cell columns yield nothing.
    std::vector<Run> runs;
    for (const bool across : {true, false}) {
        for (int line = 1; line <= 17; ++line) {
            // Zero means that no run is open; it cannot be a real start, as the scan begins at 1.
            int start = 0;
            for (int along = 1; along <= 18; ++along) {
                const char cell = across ? grid(along, line) : grid(line, along);
                if (isLetterCell(cell) && start == 0)
                    start = along;
                if (!isLetterCell(cell) && start != 0) {
                    // Here along is the first cell after the run, so the difference is its length.
                    // A single letter is dropped because it is usually just a crossing word seen
                    // from the side; checkRuns looks for truly lone letters separately.
                    if (along - start >= 2)
                        runs.emplace_back(across, across ? start : line, across ? line : start,
                                          along - start);
                    start = 0;
                }
            }
        }
    }
    return runs;
}

} // namespace

std::vector<Placement> wordPlacements(const Generator& generator)
{
    // The result is in step with the word list: index 0 belongs to word 1, and frontier entry i
    // lands at index i and belongs to word i + 1.
    std::vector<Placement> placements;
    Placement first;
    first.Horizontal = generator.firstWordAcross();
    // The first word has no frontier entry, so its place is rebuilt: it starts at (1, 1), and its
    // length comes from its text. A word of 6 across ends at (6, 1).
    first.StartCol = first.StartRow = 1;
    first.Length = static_cast<int>(generator.firstWord().size());
    first.EndCol = first.Horizontal ? first.Length : 1;
    first.EndRow = first.Horizontal ? 1 : first.Length;
    placements.push_back(first);
    for (int i = 1; i <= generator.frontierCount(); ++i)
        placements.push_back(generator.frontierEntry(i));
    return placements;
}

PuzzleChecker::PuzzleChecker(const Dictionary& dictionary)
{
    for (int length = 4; length <= 6; ++length) {
        const WordTable& table = dictionary.table(length);
        // Entries run from 1 to WordCount inclusive. Copying them into sets lets one checker test
        // many puzzles without searching the tables each time.
        for (int d = 1; d <= table.WordCount; ++d)
            words_[static_cast<std::size_t>(length - 4)].emplace(table.entry(d));
    }
}

std::vector<std::string> PuzzleChecker::faults(const Generator& generator) const
{
    std::vector<std::string> out;
    // The other checks use the count to walk the word list, so a count out of range is reported
    // alone and ends the checking.
    if (generator.wordCount() < 1 || generator.wordCount() > MaxPuzzleWords) {
        out.push_back("word count " + std::to_string(generator.wordCount()));
        return out;
    }
    checkCells(generator, out);
    checkWords(generator, out);
    checkRuns(generator, out);
    checkPlayLayers(generator, out);
    return out;
}

void PuzzleChecker::checkCells(const Generator& generator, std::vector<std::string>& out) const
{
    for (int row = 0; row < GridSize; ++row) {
        for (int column = 0; column < GridSize; ++column) {
            const char cell = generator.grid()(column, row);
            const bool border = row == 0 || row == 18 || column == 0 || column == 18;
            // Border cells must hold '#' and board cells a blank or a capital letter; a '#' inside
            // the board is a fault as well.
            const bool fine = border ? cell == '#' : cell == ' ' || (cell >= 'A' && cell <= 'Z');
            if (!fine)
                out.push_back("cell (" + std::to_string(column) + ", " + std::to_string(row) + ") holds '" +
                              cell + "'");
        }
    }
}

void PuzzleChecker::checkWords(const Generator& generator, std::vector<std::string>& out) const
{
    const int count = generator.wordCount();
    if (generator.firstWord() != wordOf(generator, 1))
        out.push_back("first word " + generator.firstWord() + " is not entry 1, " + wordOf(generator, 1));
    // Each word but the first has one frontier entry, so 42 words need 41. The placements below
    // depend on this pairing.
    if (generator.frontierCount() != count - 1)
        out.push_back("frontier holds " + std::to_string(generator.frontierCount()) + " entries for " +
                      std::to_string(count) + " words");
    // Entries above the count must be empty, or words of an earlier puzzle have survived the
    // reset.
    for (int k = count + 1; k <= MaxPuzzleWords; ++k)
        if (!wordOf(generator, k).empty())
            out.push_back("entry " + std::to_string(k) + " above the count holds " + wordOf(generator, k));

    const std::vector<Placement> placements = wordPlacements(generator);
    // The second bound matters when the frontier is too short: that has been reported already, and
    // the loop must not index past the placements.
    for (int k = 1; k <= count && k <= static_cast<int>(placements.size()); ++k) {
        const std::string& word = wordOf(generator, k);
        const Placement& p = placements[static_cast<std::size_t>(k - 1)];
        // The letters are read back from the grid along the placement, so a later word that
        // overwrote a crossing with another letter shows up here.
        std::string letters;
        for (int i = 0; i < p.Length; ++i)
            letters += p.Horizontal ? generator.grid()(p.StartCol + i, p.StartRow)
                                    : generator.grid()(p.StartCol, p.StartRow + i);
        const bool shapeFits = p.Length == static_cast<int>(word.size()) && p.StartCol >= 1 &&
                               p.StartRow >= 1 &&
                               p.EndCol == (p.Horizontal ? p.StartCol + p.Length - 1 : p.StartCol) &&
                               p.EndRow == (p.Horizontal ? p.StartRow : p.StartRow + p.Length - 1) &&
                               p.EndCol <= 17 && p.EndRow <= 17;
        if (!shapeFits || letters != word)
            out.push_back("word " + std::to_string(k) + " " + word +
                          " does not lie at its placement (grid has " + letters + ")");
        // The length test comes first because it guards the index: only 4, 5 and 6 map to the sets
        // 0, 1 and 2.
        if (p.Length < 4 || p.Length > 6 || !words_[static_cast<std::size_t>(p.Length - 4)].contains(word))
            out.push_back("word " + word + " is not in the dictionary");
        // Only earlier words are compared, so the order of placing counts: a later word must not
        // contain one already placed.
        for (int j = 1; j < k; ++j)
            if (ContainsWord(word, wordOf(generator, j)))
                out.push_back("word " + word + " contains the earlier word " + wordOf(generator, j));
    }
}

// Each maximal run of letter cells is exactly one placed word of its
// direction, and each placed word is such a run.
void PuzzleChecker::checkRuns(const Generator& generator, std::vector<std::string>& out) const
{
    std::vector<Run> runs = letterRuns(generator.grid());
    std::vector<Run> placed;
    for (const Placement& p : wordPlacements(generator))
        placed.emplace_back(p.Horizontal, p.StartCol, p.StartRow, p.Length);
    // Both lists are sorted because binary_search requires it and adjacent_find sees only
    // neighbouring duplicates.
    std::sort(runs.begin(), runs.end());
    std::sort(placed.begin(), placed.end());
    if (std::adjacent_find(placed.begin(), placed.end()) != placed.end())
        out.push_back("two words lie in the same place");
    // The two searches catch opposite faults. Letters that touch by accident form a run nobody
    // placed; a word extended by a neighbour's letter is placed but is no longer a whole run.
    for (const Run& run : runs)
        if (!std::binary_search(placed.begin(), placed.end(), run))
            out.push_back("run " + describeRun(run) + " is no placed word");
    for (const Run& word : placed)
        if (!std::binary_search(runs.begin(), runs.end(), word))
            out.push_back("word " + describeRun(word) + " is not a maximal run");

    // No letter stands alone, outside every word.
    CharGrid covered = generator.grid();
    // Blanking the cells of every placed word leaves just the letters that no word accounts for.
    // This works on a copy, so the generator's grid stays as it is.
    for (const Placement& p : wordPlacements(generator))
        for (int i = 0; i < p.Length; ++i)
            (p.Horizontal ? covered(p.StartCol + i, p.StartRow) : covered(p.StartCol, p.StartRow + i)) = ' ';
    for (int row = 1; row <= 17; ++row)
        for (int column = 1; column <= 17; ++column)
            if (isLetterCell(covered(column, row)))
                out.push_back("letter at (" + std::to_string(column) + ", " + std::to_string(row) +
                              ") belongs to no word");
}

void PuzzleChecker::checkPlayLayers(const Generator& generator, std::vector<std::string>& out) const
{
    // The layers are built afresh from the generator's grid: border stays '#', an empty cell
    // becomes '*', and a letter cell becomes blank.
    PlayGrids grids;
    grids.BuildPlayLayers(generator.grid());
    for (int row = 0; row < GridSize; ++row) {
        for (int column = 0; column < GridSize; ++column) {
            const char cell = generator.grid()(column, row);
            const char expected = cell == '#' ? '#' : cell == ' ' ? '*' : ' ';
            if (grids.AcrossLayer(column, row) != expected || grids.DownLayer(column, row) != expected)
                out.push_back("play layers differ from the grid at (" + std::to_string(column) + ", " +
                              std::to_string(row) + ")");
        }
    }
}

} // namespace quorvane::testing
