// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The puzzle generator: builds a puzzle in its grid from the word tables and
// the seeded random generator, and lists its words in the order placed.
//
// Design note. The generator is one object holding the fixed-size state of a
// generation; its routines are member functions that read and write that
// state, and each step that looks for a place says whether it found one. The
// same number must name the same puzzle for ever, so every random draw is
// taken in one fixed order, and the scans over the word tables and over the
// grid run in one fixed order too. The state is private: after a
// generation, `Puzzle::fromGenerator` reads the puzzle through the queries
// below, and a test lays out the exact situation it examines with the same
// writing steps a generation uses, then runs one step.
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
#include <optional>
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

    // Builds a whole puzzle of 1 to 51 words.
    void GeneratePuzzle();

    // --- What a generation leaves ---

    // The grid of the puzzle: "#" border, " " empty, letters of placed words.
    const CharGrid& grid() const { return GenGrid; }
    // How many words the puzzle holds, and word k of them (1 to 51) in the
    // order they were placed; "" past the last.
    int wordCount() const { return PuzzleWordCount; }
    const std::string& word(int k) const { return PuzzleWords[static_cast<std::size_t>(k - 1)]; }
    // The first word of the puzzle, at (1, 1), and whether it runs across.
    // A reset keeps them until the next first word is placed.
    const std::string& firstWord() const { return FirstWord; }
    bool firstWordAcross() const { return FirstWordAcross; }
    // The word placed last, from which the next crossing word grows.
    const Placement& currentPlacement() const { return CurrentPlacement; }
    // The placements from which the sweep grows further chains: how many,
    // and entry i of them, from 1.
    int frontierCount() const { return FrontierCount; }
    const Placement& frontierEntry(int i) const { return Frontier[static_cast<std::size_t>(i - 1)]; }

    // --- Generation grid ---

    // Clears the word list, the grid (border "#", board " "), the frontier
    // and the word count; the first step of every generation.
    void ResetGeneration();
    // Writes the first `placement.Length` letters of `word` along the placement.
    void WriteLetters(const Placement& placement, std::string_view word);
    // Appends a word to the word list. The caller keeps the count below 51.
    void AddPuzzleWord(std::string_view word);
    // Places a word: writes its letters, appends it to the word list and
    // makes it the current word. The first word placed after a reset is the
    // puzzle's first word.
    void placeWord(const Placement& placement, std::string_view word);
    // Appends the current word's placement to the frontier.
    void AppendFrontier();

    // --- Word selection ---

    // Looks for a dictionary word of the pattern's length that fits the
    // letter pattern (" " where any letter may stand) and contains no puzzle
    // word, and returns it, or nothing. One draw, except when the search
    // finds no start (a pattern without a letter, or a first letter that
    // begins no entry).
    std::optional<std::string_view> PickWord(std::string_view pattern);

    // --- Crossing placement ---

    // Tries to lay a new word across the current word; on success the new
    // word is placed and becomes current. True when a word was placed.
    bool AddCrossingWord();

    // --- Generation driver ---

    // Places the puzzle's first word at (1, 1).
    void PlaceFirstWord();
    // Adds crossing words, each across the one before, until none fits, and
    // appends each to the frontier. Returns how many it added.
    int GrowChain();
    // The three corner passes: one word of the given orientation along the
    // board's edge, ending or beginning in that corner. True when it was placed.
    bool CornerBottomLeft(bool horizontal);
    bool CornerTopRight(bool horizontal);
    bool CornerBottomRight(bool horizontal);
    // Grows a chain from every frontier entry in turn, new entries included.
    void SweepFrontier();
    // One corner step of GeneratePuzzle: a drawn orientation, then the other
    // if the first fails; a chain grows from the corner word when one is
    // placed. True when a corner word was placed.
    bool cornerStep(BoardCorner corner);

  private:
    float draw() { return script_ ? script_->draw() : random_->draw(); }
    const WordTable& wordTable(int length) const { return dictionary_->table(length); }

    // Word selection steps. `known` is the position (from 1) of the first
    // letter of the pattern, and `letter` that letter.
    std::optional<std::string_view> PickByFirstLetter(std::string_view pattern, char letter);
    std::optional<std::string_view> PickFromRandomStart(std::string_view pattern, int known, char letter);
    std::optional<std::string_view> scanFrom(int d0, std::string_view pattern, int known, char letter) const;
    bool fitsPatternAndIsNew(std::string_view entry, std::string_view pattern) const;
    bool containsPuzzleWord(std::string_view candidate) const;

    // Crossing placement steps.
    bool tryLengthStage(int length);
    bool tryPositions(int start, int end, int firstPosition);
    bool passesGridTests(int line, int start, int end) const;
    char lineCell(int line, int along) const;
    std::string patternAt(int line, int start, int end) const;

    // Driver steps.
    bool drawHorizontal();
    int drawLength();
    std::string_view drawEntry(int length);
    bool cornerPass(BoardCorner corner, bool horizontal);
    bool cornerIsEmpty(BoardCorner corner, const Placement& word) const;

    const Dictionary* dictionary_;
    RandomGenerator* random_ = nullptr;
    DrawSource* script_ = nullptr;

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

    // The first word of the puzzle, at (1, 1), and whether it runs across.
    std::string FirstWord;
    bool FirstWordAcross = false;
};

} // namespace quorvane
