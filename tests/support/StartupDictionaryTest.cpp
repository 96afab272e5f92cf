// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupDictionary.h"

#include "ProgramFolder.h"
#include "fakes/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

TEST(StartupDictionary, AFailureShowsTheFileErrorBoxOnly)
{
    testing::ScriptedMessageBoxes boxes;
    auto dictionary = std::make_unique<Dictionary>();
    LoadResult result;
    EXPECT_FALSE(loadDictionaryOrReport(std::filesystem::temp_directory_path() / "nowhere" / "quorvane",
                                        *dictionary, boxes, result));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("File Error"));
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Unaltered Quorvane support files (1.qrv, 2.qrv, and 3.qrv) must be found in the "
                             "same folder as the Quorvane program file (Quorvane.exe)"));
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Warning);
    EXPECT_FALSE(boxes.shown[0].question);
}

TEST(StartupDictionary, SuccessShowsNothing)
{
    testing::ScriptedMessageBoxes boxes;
    auto dictionary = std::make_unique<Dictionary>();
    LoadResult result;
    EXPECT_TRUE(loadDictionaryOrReport(RunningProgramFile(), *dictionary, boxes, result));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_GT(dictionary->WordCount(6), 0);
}

} // namespace
} // namespace quorvane
