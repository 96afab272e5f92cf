// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupDictionary.h"

#include "ProgramFolder.h"
#include "fakes/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

// Runs the startup loading once on a path that leads nowhere and once on the running program's own
// path, and checks the message box that reports a file error, which a scripted fake records in a
// list.
TEST(StartupDictionary, AMissingDictionaryFails)
{
    auto dictionary = std::make_unique<Dictionary>();
    LoadResult result;
    // The test creates no such folder, so the failure rests on none of that name lying in the
    // temporary directory.
    EXPECT_FALSE(loadStartupDictionary(std::filesystem::temp_directory_path() / "nowhere" / "quorvane",
                                       *dictionary, result));
    EXPECT_FALSE(result.ok());
}

TEST(StartupDictionary, TheFileErrorReportIsOneWarningBox)
{
    testing::ScriptedMessageBoxes boxes;
    reportFileError(boxes);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("File Error"));
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Unaltered Quorvane support files (1.qrv, 2.qrv, and 3.qrv) must be found in the "
                             "same folder as the Quorvane program file (Quorvane.exe)"));
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Warning);
    EXPECT_FALSE(boxes.shown[0].question);
}

TEST(StartupDictionary, TheDictionaryBesideTheProgramLoads)
{
    auto dictionary = std::make_unique<Dictionary>();
    LoadResult result;
    EXPECT_TRUE(loadStartupDictionary(RunningProgramFile(), *dictionary, result));
    EXPECT_TRUE(result.ok());
    // Six-letter words come from 3.qrv, so this shows the last file arrived too.
    EXPECT_GT(dictionary->WordCount(6), 0);
}

} // namespace
} // namespace quorvane
