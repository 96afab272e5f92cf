// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QFrame;
class QLabel;

namespace quorvane {

// The splash window, the program's first window: teal, without a title bar,
// kept out of the task bar, with the game's name in crossing letter tiles,
// the splash picture and the company, version and copyright notice. Its timer
// fires once, 50 ms after the window is made, and loads the main window,
// whose start-up closes the splash when it is done.
class SplashWindow final : public QWidget {
    Q_OBJECT

public:
    // The letter tiles: three runs of five crossing on two shared tiles.
    static constexpr int TileCount = 13;

    // `loadMainWindow` is the start-up of the main window; the timer calls it.
    explicit SplashWindow(std::function<void()> loadMainWindow, QWidget* parent = nullptr);

    // The splash picture it shows, also this window's icon.
    QPixmap splashPicture() const;
    // The same picture in every render there is, for a copy that is shown
    // larger than this window shows it.
    QIcon splashIcon() const;

    // The timer's one tick: disables the timer, then loads the main window.
    void loadTimerTick();

    // The teal panel that holds everything shown.
    QWidget* frame = nullptr;
    // The splash picture and the dark blue square around it.
    QLabel* picture = nullptr;
    QWidget* pictureBorder = nullptr;
    // The letter tiles: each a grey square and its letter on top.
    std::array<QWidget*, TileCount> tileSquares{};
    std::array<QLabel*, TileCount> tileLetters{};
    // The company's name large, the version, the copyright notice and the
    // company's name small at the foot.
    QLabel* companyHeading = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* copyrightLabel = nullptr;
    QLabel* companyLabel = nullptr;
    // Fires once, 50 ms after the window is made, and loads the main window.
    QTimer loadTimer;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createTiles();
    void createPicture();
    void createLabels();

    std::function<void()> loadMainWindow_;
};

} // namespace quorvane
