// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MessageBoxes.h"
#include "Twips.h"

#include <QDialog>
#include <QLocale>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvane {

// The puzzle-number dialog: the player types the number of the puzzle to
// play. It is modal, created afresh for every opening, and left only through
// "Create Puzzle" (or Enter in the text box) with a valid number, or through
// "Never Mind"; it has no close box and Esc does nothing. A number it does
// not accept is answered with the "Try again" box, and the dialog stays open.
class PuzzleNumberDialog final : public QDialog {
    Q_OBJECT

public:
    PuzzleNumberDialog(QWidget* parent, MessageBoxService& boxes, const QLocale& locale);

    // Runs the dialog modally above `parent`. Returns the number the player
    // chose, the dialog then being closed already, or nothing after "Never
    // Mind". The caller closes the solution window and builds the puzzle.
    static std::optional<std::int32_t> ask(QWidget* parent, MessageBoxService& boxes,
                                           const QLocale& locale = QLocale());

    // Draws the dialog `factor` times its starting size: its controls and
    // their fonts. It opens at the scale of the window it is opened over.
    void setScale(double factor);
    const TwipsScale& scale() const { return scale_; }

    // The number accepted by "Create Puzzle", if any.
    std::optional<std::int32_t> chosenNumber() const { return chosen_; }

    QLabel* prompt = nullptr;
    QLineEdit* numberBox = nullptr;
    QPushButton* createButton = nullptr;
    QPushButton* neverMindButton = nullptr;

protected:
    // Enter in the text box is taken away from it and acts as "Create Puzzle".
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc and the desktop's close command lead nowhere: only the two buttons
    // close the dialog.
    void reject() override {}

private:
    // "Create Puzzle": accept a valid number and close, or show "Try again".
    void acceptNumber();
    // "Never Mind": close without a number.
    void neverMind();
    void createControls();
    // Fits the fonts of the prompt, the text box and the buttons to them.
    void fitTexts();

    MessageBoxService& boxes_;
    QLocale locale_;
    std::optional<std::int32_t> chosen_;
    TwipsScale scale_;
};

} // namespace quorvane
