// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window tests: one QApplication for the whole run, on the
// platform the test environment names (offscreen under CTest).
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A test that quits the program (the Quit command, a logout) leaves the
// application's quit flag set, since no QApplication::exec() is running to
// take it down again; every event loop after it, the modal windows' included,
// would then return at once, and the tests that follow in the same process
// would fail. Each test starts with the flag down.
class QuitFlagReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        // An event loop started while the flag is up returns -1 at once.
        QEventLoop probe;
        QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
        if (probe.exec() != -1)
            return;
        // QApplication::exec() takes the flag down as it starts and again as
        // it returns.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QApplication::exec();
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Windows under test need no screen; CTest also lists the tests at build
    // time, where no environment of the test applies.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new QuitFlagReset);
    return RUN_ALL_TESTS();
}
