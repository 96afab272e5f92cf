// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClientArea.h"
#include "GameServices.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "SolutionWindow.h"
#include "StatusStrip.h"
#include "WordList.h"
#include "WordTile.h"

#include "fakes/FakeClock.h"
#include "fakes/RecordingSoundPlayer.h"
#include "fakes/ScriptedMessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quorvane::testing {

// A started main window on the real dictionary, with its questions answered
// by a script, its time set by the test and its cues recorded.
class WindowFixture : public ::testing::Test {
protected:
    using Command = MainWindow::Command;
    using Text = StatusStrip::Text;

    void SetUp() override { start(RunningProgramFile()); }

    void start(const std::filesystem::path& programFile, QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates))
    {
        services = std::make_unique<GameServices>(GameServices{
            programFile, boxes, clock,
            [this](const std::filesystem::path&) -> std::unique_ptr<SoundPlayer> {
                auto recorder = std::make_unique<RecordingSoundPlayer>();
                sounds = recorder.get();
                return recorder;
            },
            std::move(locale)});
        window = std::make_unique<MainWindow>(*services);
        loaded = window->startUp(nullptr);
    }

    // Builds the puzzle of a given number as the dialog would.
    void buildPuzzle(std::int32_t number)
    {
        window->newPuzzle(number);
    }

    // Chooses a command of the menus.
    void trigger(Command which) { window->command(which)->trigger(); }

    // What the status strip shows.
    QString stripText(Text which) const { return window->statusStrip().text(which); }
    const QLabel* stripLabel(Text which) const { return window->statusStrip().label(which); }

    // Runs `action` from the event loop as soon as a modal window other
    // than `besides` is active.
    static void whenModal(std::function<void(QWidget*)> action, const QWidget* besides = nullptr)
    {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, action, besides] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != besides) {
                poll->stop();
                poll->deleteLater();
                action(modal);
            }
        });
        poll->start();
    }

    ScriptedMessageBoxes boxes;
    FakeClock clock;
    RecordingSoundPlayer* sounds = nullptr;
    std::unique_ptr<GameServices> services;
    std::unique_ptr<MainWindow> window;
    bool loaded = false;
};

} // namespace quorvane::testing
