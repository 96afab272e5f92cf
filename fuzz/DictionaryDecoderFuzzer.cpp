// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry point: every input is one dictionary file.
#include "DictionaryInput.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto violations = quorvane::fuzzing::CheckDictionaryInput(std::span(data, size));
    if (violations.empty())
        return 0;
    for (const std::string& line : violations)
        std::fprintf(stderr, "dictionary decoder: %s\n", line.c_str());
    std::abort();
}
