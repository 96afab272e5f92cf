// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The puzzle generator: builds a puzzle in GenGrid from the word tables and
// the seeded random generator, and lists its words in PuzzleWords.
//
// Design note. The generator is one object holding the fixed-size state of a
// generation; its routines are member functions that read and write that
// state and report their outcome in `Found`. The same number must name the
// same puzzle for ever, so every random draw is taken in one fixed order, and
// the scans over the word tables and over the grid run in one fixed order too. The state is
// public because the board, the hint and the solution window read it after a
// generation, and because tests set up the exact situations they examine.
//
// The routines are spread over one file per step:
//   GenerationGrid.cpp     reset, writing letters, the word list, the frontier
//   WordSelection.cpp      choosing a dictionary word for a letter pattern
//   CrossingPlacement.cpp  laying a new word across the current one
//   CornerPasses.cpp       one word along the edge in each other corner
//   GenerationDriver.cpp   the whole puzzle: first word, chains, corners, sweep

#include "DrawSource.h"
#include "GenerationGrid.h"
#include "Random.h"
#include "WordTable.h"

#include <array>
#include <string>
#include <string_view>

namespace quorvane {

// True when candidate `a` equals `b`, or is longer than `b` and holds it as a
// run of consecutive characters (CARTON contains CART; CART does not contain
// CARTON). Blanks are compared like any other character.
bool ContainsWord(std::string_view a, std::string_view b);

// The three corners where the driver places a corner word.
enum class BoardCorner { BottomLeft, TopRight, BottomRight };

// Builds puzzles; one object per dictionary and random generator.
class Generator {
  public:
    // The game's generator: draws from `random`, which the caller resets from
    // the puzzle number before each GeneratePuzzle. Both must outlive this.
    Generator(const Dictionary& dictionary, RandomGenerator& random);
    // A generator that takes its draws from another source (scripted tests).
    Generator(const Dictionary& dictionary, DrawSource& draws);

    // --- Generation grid ---

    // Clears the word list, the grid (border "#", board " "), the frontier
    // and the word count; the first step of every generation.
    void ResetGeneration();
    // Writes the first `placement.Length` letters of `word` along the placement.
    void WriteLetters(const Placement& placement, std::string_view word);
    // Appends a word to PuzzleWords. The caller keeps the count below 51.
    void AddPuzzleWord(std::string_view word);
    // Appends a copy of CurrentPlacement to the frontier.
    void AppendFrontier();

    // --- Word selection ---

    // Looks for a dictionary word of NewPlacement.Length letters that fits
    // Pattern and contains no puzzle word; on success Pattern becomes it.
    // Sets Found. One draw, except when the search finds no start (a pattern
    // without a letter, or a first letter that begins no entry).
    void PickWord();
    // The search when the pattern's first cell holds a letter: starts within
    // the run of entries that begin with it.
    void PickByFirstLetter();
    // The search when the pattern's first cell is blank: starts anywhere.
    void PickFromRandomStart();

    // --- Crossing placement ---

    // Tries to lay a new word across CurrentPlacement; on success the new
    // word is placed and becomes current. Sets Found.
    void AddCrossingWord();
    // Places the word that the selection left in Pattern along NewPlacement
    // and makes it current.
    void PlaceNewWord();

    // --- Generation driver ---

    // Builds a whole puzzle of 1 to 51 words.
    void GeneratePuzzle();
    // Places the puzzle's first word at (1, 1).
    void PlaceFirstWord();
    // Adds crossing words, each across the one before, until none fits.
    void GrowChain();
    // The three corner passes: one word of the given orientation along the
    // board's edge, ending or beginning in that corner. Set Found.
    void CornerBottomLeft(bool horizontal);
    void CornerTopRight(bool horizontal);
    void CornerBottomRight(bool horizontal);
    // Grows a chain from every frontier entry in turn, new entries included.
    void SweepFrontier();
    // One corner step of GeneratePuzzle: a drawn orientation, then the other
    // if the first fails; a chain grows from the corner word when one is placed.
    void cornerStep(BoardCorner corner);

    // --- State ---

    // The grid of the puzzle: "#" border, " " empty, letters of placed words.
    CharGrid GenGrid;
    // Puzzle words numbered 1 to 51: entry k is PuzzleWords[k - 1].
    std::array<std::string, MaxPuzzleWords> PuzzleWords;
    int PuzzleWordCount = 0;

    // The word from which the next crossing word grows, and the one being fitted.
    Placement CurrentPlacement;
    Placement NewPlacement;

    // Placements from which the sweep grows further chains, numbered from 1:
    // entry i is Frontier[i - 1]. Every word but the first is entered once,
    // so it never holds more than 50.
    std::array<Placement, MaxPuzzleWords> Frontier;
    int FrontierCount = 0;

    // The outcome of the last step.
    bool Found = false;
    // The letter pattern of the line of a crossing word, then the chosen word.
    std::string Pattern;

    // The first word of the puzzle, at (1, 1), and whether it runs across.
    std::string FirstWord;
    bool FirstWordAcross = false;

  private:
    float draw() { return script_ ? script_->draw() : random_->draw(); }
    const WordTable& wordTable(int length) const { return dictionary_->table(length); }

    // Word selection steps.
    bool fitsPatternAndIsNew(std::string_view entry) const;
    bool containsPuzzleWord(std::string_view candidate) const;
    void scanFrom(int d0);

    // Crossing placement steps.
    bool tryLengthStage(int length);
    bool tryPositions(int start, int end, int firstPosition);
    bool passesGridTests(int line, int start, int end) const;
    char lineCell(int line, int along) const;
    void fillPattern(int line, int start, int end);

    // Driver steps.
    bool drawHorizontal();
    int drawLength();
    std::string_view drawEntry(int length);
    void cornerPass(BoardCorner corner, bool horizontal);
    bool cornerIsEmpty(BoardCorner corner, const Placement& word) const;

    const Dictionary* dictionary_;
    RandomGenerator* random_ = nullptr;
    DrawSource* script_ = nullptr;

    // Position (1-based) and letter of the first letter of Pattern.
    int KnownPos = 0;
    char KnownLetter = ' ';
};

} // namespace quorvane
