// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry point: every input is a puzzle number and a sequence of
// gestures and keys played on that puzzle (see PlayInput.h).
#include "PlayInput.h"

#include "DictionaryLoader.h"
#include "ProgramFolder.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The real dictionary beside the fuzzer, loaded once for the whole run.
quorvane::fuzzing::PuzzleSource& puzzles()
{
    static const std::unique_ptr<quorvane::Dictionary> dictionary = [] {
        auto loaded = std::make_unique<quorvane::Dictionary>();
        const quorvane::LoadResult result = quorvane::LoadDictionary(quorvane::RunningProgramFile(), *loaded);
        if (!result.ok()) {
            std::fprintf(stderr, "play model fuzzer: %s\n", quorvane::describe(result).c_str());
            std::abort();
        }
        return loaded;
    }();
    static quorvane::fuzzing::PuzzleSource& source = []() -> quorvane::fuzzing::PuzzleSource& {
        static quorvane::fuzzing::PuzzleSource made(*dictionary);
        // Every puzzle is made before the first input. A puzzle made while
        // an input runs is memory the run keeps, which libFuzzer takes for a
        // leak: it runs the input again and scans the whole heap.
        for (int choice = 0; choice < quorvane::fuzzing::PuzzleSource::Count; ++choice)
            made.referee(static_cast<std::uint8_t>(choice));
        return made;
    }();
    return source;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto run = quorvane::fuzzing::PlayInput(std::span(data, size), puzzles());
    if (run.violations.empty())
        return 0;
    std::fprintf(stderr, "play model, puzzle %d:\n", run.puzzleNumber);
    for (const std::string& line : run.violations)
        std::fprintf(stderr, "  %s\n", line.c_str());
    std::abort();
}
