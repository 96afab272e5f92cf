// SPDX-License-Identifier: GPL-3.0-or-later
// The modules the program loads from beside itself at their first use.
#include "ProgramFolder.h"
#include "ProgramModule.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane {
namespace {

TEST(ProgramModule, GivesAnEntryOnlyWhereBothTheModuleAndTheEntryAre)
{
    const std::filesystem::path folder = RunningProgramFile().parent_path();
    const struct {
        const char* module;
        const char* entry;
        bool loads;
        bool found;
    } cases[] = {
        {"quorvane-print.so", "quorvaneExportPuzzle", true, true},
        {"quorvane-print.so", "quorvanePrintPuzzle", true, true},
        {"quorvane-print.so", "quorvaneMakeSoundPlayer", true, false},
        {"no-such-module.so", "quorvaneExportPuzzle", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.module) + ", " + c.entry);
        ProgramModule module(folder / c.module);
        // Asked for its entry first: the module is loaded on the way.
        EXPECT_EQ(module.entry<void (*)()>(c.entry) != nullptr, c.found);
        EXPECT_EQ(module.load(), c.loads);
        EXPECT_EQ(module.entry<void (*)()>(c.entry) != nullptr, c.found) << "asked again";
    }
}

} // namespace
} // namespace quorvane
