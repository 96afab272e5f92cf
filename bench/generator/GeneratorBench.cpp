// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the dictionary loader and of the puzzle generator.
//
// GeneratePuzzle runs once for each number of a fixed set spread over the
// whole range and times every puzzle on its own, so that it reports the
// median and the 99th percentile per puzzle besides the mean.
#include "DictionaryLoader.h"
#include "Generator.h"
#include "ProgramFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace quorvane {
namespace {

constexpr std::int64_t FixedSetSize = 10000;
constexpr std::int64_t CallgrindSetSize = 1000;

// Number k of a set of `size` numbers spread evenly from 1 to 2,147,483,647.
std::int32_t spreadNumber(std::int64_t k, std::int64_t size)
{
    return static_cast<std::int32_t>(1 + k * (2147483647 - 1) / (size - 1));
}

std::unique_ptr<Dictionary> loadOrSkip(benchmark::State& state)
{
    auto dictionary = std::make_unique<Dictionary>();
    const LoadResult result = LoadDictionary(RunningProgramFile(), *dictionary);
    if (!result.ok()) {
        state.SkipWithError(describe(result).c_str());
        return nullptr;
    }
    return dictionary;
}

void BM_LoadDictionary(benchmark::State& state)
{
    auto dictionary = std::make_unique<Dictionary>();
    for (auto _ : state) {
        const LoadResult result = LoadDictionary(RunningProgramFile(), *dictionary);
        if (!result.ok()) {
            state.SkipWithError(describe(result).c_str());
            break;
        }
        benchmark::DoNotOptimize(dictionary->WordCount(6));
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMicrosecond);

// Runs GeneratePuzzle for number k of the set on iteration k.
void generateFixedSet(benchmark::State& state, std::int64_t setSize, bool timeEach)
{
    auto dictionary = loadOrSkip(state);
    if (!dictionary)
        return;
    RandomGenerator random;
    Generator generator(*dictionary, random);
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(setSize));
    std::int64_t words = 0;
    std::int64_t k = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        random.resetFrom(spreadNumber(k % setSize, setSize));
        generator.GeneratePuzzle();
        if (timeEach)
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        words += generator.wordCount();
        k += 1;
    }
    state.counters["words"] = static_cast<double>(words) / static_cast<double>(std::max<std::int64_t>(k, 1));
    if (!timeEach || micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double fraction) {
        return micros[std::min(micros.size() - 1,
                               static_cast<std::size_t>(fraction * static_cast<double>(micros.size())))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

void BM_GeneratePuzzle(benchmark::State& state)
{
    generateFixedSet(state, FixedSetSize, true);
}
BENCHMARK(BM_GeneratePuzzle)->Iterations(FixedSetSize)->Unit(benchmark::kMicrosecond);

// A smaller set for callgrind, which counts the instructions of
// GeneratePuzzle alone (target generator_callgrind, which divides by this
// count).
void BM_GeneratePuzzleForCallgrind(benchmark::State& state)
{
    generateFixedSet(state, CallgrindSetSize, false);
}
BENCHMARK(BM_GeneratePuzzleForCallgrind)->Iterations(CallgrindSetSize)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorvane

BENCHMARK_MAIN();
