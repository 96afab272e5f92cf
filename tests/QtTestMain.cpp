// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window tests: one QApplication for the whole run, on the
// platform the test environment names (offscreen under CTest).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Windows under test need no screen; CTest also lists the tests at build
    // time, where no environment of the test applies.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
