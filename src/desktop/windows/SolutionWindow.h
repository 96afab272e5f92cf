// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlayGrids.h"
#include "Puzzle.h"
#include "Twips.h"

#include <QDialog>
#include <QLocale>
#include <QTimer>

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QFrame;

namespace quorvane {

// The solution window: the puzzle's own solution, as generated,
// filled while hidden for every puzzle and shown modally only after success
// or surrender. It has no close box; its three buttons are the only way on,
// and what they do belongs to the main window, which listens to its signals.
class SolutionWindow final : public QDialog {
    Q_OBJECT

public:
    explicit SolutionWindow(QWidget* parent = nullptr, QLocale locale = QLocale());

    // Writes the board cells from the puzzle's solution and the caption
    // "A solution to puzzle " with its grouped number.
    void setPuzzle(const Puzzle& puzzle);

    // Starts the blinking and shows the window modally, the keyboard's
    // focus shown on "New random puzzle"; returns when the window has been
    // closed.
    void showModally();

    // Draws the window `factor` times its starting size: the cells, the
    // line, the buttons and their fonts. The window opens at the main
    // window's scale.
    void setScale(double factor);
    const TwipsScale& scale() const { return scale_; }

    // Closes the window if it is open and stops its blinking.
    void closeWindow();

    // The blinking, one tick every 2 seconds.
    void blink();

    std::array<QLabel*, BoardCellCount> cells{};
    QFrame* divider = nullptr;
    QPushButton* newRandomButton = nullptr;
    QPushButton* puzzleNumberButton = nullptr;
    QPushButton* quitButton = nullptr;
    QTimer blinkTimer;
    bool blinkBold = false;

Q_SIGNALS:
    // "New random puzzle" or Esc.
    void newRandomPuzzleChosen();
    // "New Puzzle (select puzzle number)".
    void puzzleNumberChosen();
    // "Quit Quorvane".
    void quitChosen();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createCells();
    void createButtons();
    // Fits the fonts of the cells and the captions to their sizes.
    void fitTexts();

    QLocale locale_;
    TwipsScale scale_;
    bool closingByProgram_ = false;
};

} // namespace quorvane
