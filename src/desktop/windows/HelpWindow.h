// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Twips.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace quorvane {

// The help window, which also serves as the version and copyright window and
// lists the keys of play: a
// modeless window with one read-only text. The main window keeps one of it;
// the "&Help" and "&Copyright" commands bring it up with their caption and
// text. Enter and Esc close it, even from inside the text.
class HelpWindow final : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window (centred if it was closed, to the front if it is
    // open), restores its normal state, and sets the help caption and text.
    void showHelp();

    // As showHelp, with the version and copyright caption and text.
    void showCopyright();

    // As showHelp, with the keys of play.
    void showKeys();

    // The keys of play, one a line with what it does, CR LF line breaks.
    static QString keysText();

    // Draws the window `factor` times its starting size, its text too; it
    // opens at the scale of the main window.
    void setScale(double factor);
    const TwipsScale& scale() const { return scale_; }

    // The rules of the game, with CR LF line breaks.
    static QString helpText();

    // "Quorvane Version 1.0.1", an empty line, and the copyright notice.
    static QString copyrightText();

    QPlainTextEdit* textBox = nullptr;
    // The hidden button that Enter and Esc press; it closes the window.
    QPushButton* closeButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showWith(const QString& caption, const QString& text);

    TwipsScale scale_;
};

} // namespace quorvane
