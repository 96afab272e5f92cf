// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DictionaryLoader.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One input of the dictionary-decoder fuzzer, checked the same way by the
// fuzzer and by the test that replays its saved corpus.
namespace quorvane::fuzzing {

// How one decoding of an input ended.
struct DecodeOutcome {
    bool decoded = true;                     // every DecodeChunk call returned true
    LoadFailure failure = LoadFailure::None; // the decoder's failure()
};

// Decodes `data` as one dictionary file into `table`, in pieces of the
// given sizes (cycled), each copied through `buffer`; the loader decodes a
// file in 2,048-byte chunks. Each size must be at least 1 and at most ChunkSize.
DecodeOutcome DecodeInPieces(std::span<const std::uint8_t> data, WordTable& table,
                             std::span<const std::size_t> pieceSizes,
                             std::array<std::uint8_t, ChunkSize>& buffer);

// What must hold for any table after any decoding: 0 <= WordCount <=
// capacity; the outcome agrees with itself (a failure is reported exactly
// when DecodeChunk returned false, and a full table goes with TooManyWords).
// Returns one line per broken rule.
std::vector<std::string> CountViolations(const WordTable& table, const DecodeOutcome& outcome);

// CountViolations, and entries 1 to WordCount are letters A to Z followed
// only by padding spaces.
std::vector<std::string> TableViolations(const WordTable& table, const DecodeOutcome& outcome);

// Decodes `data` as it would be decoded for each of the three word lengths,
// with the loader's chunks and with uneven pieces, and re-encodes what was
// decoded; returns one line per broken rule, none when all holds.
std::vector<std::string> CheckDictionaryInput(std::span<const std::uint8_t> data);

} // namespace quorvane::fuzzing
