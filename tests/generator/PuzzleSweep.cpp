// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleSweep.h"

#include "Generator.h"
#include "GeneratorTestSupport.h"
#include "PuzzleInvariants.h"

#include <vector>

namespace quorvane::testing {

namespace {

// FNV-1a over the grid, the words and the first word's direction.
std::uint64_t puzzleDigest(const Generator& generator)
{
    // Each byte is XORed in before the multiplication, and the unsigned product wraps at 64 bits
    // by definition. The order of the bytes therefore affects the result.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    };
    for (const auto& row : generator.grid().cells)
        for (const char cell : row)
            mix(static_cast<unsigned char>(cell));
    for (int k = 1; k <= generator.wordCount(); ++k) {
        for (const char letter : generator.word(k))
            mix(static_cast<unsigned char>(letter));
        // The separator marks where a word ends; without it, AB then C would feed in the same
        // bytes as A then BC.
        mix('/');
    }
    mix(generator.firstWordAcross() ? 1 : 0);
    return hash;
}

constexpr int FaultyPuzzlesShown = 5;

void recordFaults(SweepResult& result, std::int32_t number, const std::vector<std::string>& faults,
                  const Generator& generator)
{
    result.faultyPuzzles += 1;
    // Every report is counted, but only the first five add text, so a widespread fault does not
    // flood the output.
    if (result.faultyPuzzles > FaultyPuzzlesShown)
        return;
    result.firstFaults += "puzzle " + std::to_string(number) + ":\n";
    for (const std::string& fault : faults)
        result.firstFaults += "  " + fault + "\n";
    result.firstFaults += boardText(generator.grid());
}

} // namespace

std::string SweepResult::histogramText() const
{
    // The index is the number of words and the value the number of puzzles: "42:3 " means three
    // puzzles of 42 words.
    std::string text;
    for (std::size_t count = 0; count < wordCounts.size(); ++count)
        if (wordCounts[count] != 0)
            text += std::to_string(count) + ":" + std::to_string(wordCounts[count]) + " ";
    return text;
}

SweepResult checkPuzzles(const Dictionary& dictionary, std::span<const std::int32_t> numbers)
{
    SweepResult result;
    const PuzzleChecker checker(dictionary);
    RandomGenerator random;
    Generator generator(dictionary, random);
    std::vector<std::uint64_t> digests;
    digests.reserve(numbers.size());

    for (const std::int32_t number : numbers) {
        // Resetting before every puzzle makes it depend on its number alone, which the second pass
        // relies on.
        random.resetFrom(number);
        generator.GeneratePuzzle();
        result.puzzles += 1;
        result.wordCounts[static_cast<std::size_t>(generator.wordCount())] += 1;
        const std::vector<std::string> faults = checker.faults(generator);
        if (!faults.empty())
            recordFaults(result, number, faults, generator);
        digests.push_back(puzzleDigest(generator));
    }

    // The second pass uses a new generator and runs backwards, so a puzzle follows a different
    // predecessor than before. State leaking from one puzzle into the next would then change a
    // digest.
    RandomGenerator againRandom;
    Generator again(dictionary, againRandom);
    // The index is tested before it is decremented, so three numbers give 2, 1, 0 and an empty
    // list gives no pass, without the unsigned index wrapping inside the loop.
    for (std::size_t i = numbers.size(); i-- > 0;) {
        againRandom.resetFrom(numbers[i]);
        again.GeneratePuzzle();
        if (puzzleDigest(again) != digests[i])
            recordFaults(result, numbers[i], {"a second generation gives another puzzle"}, again);
    }
    return result;
}

} // namespace quorvane::testing
