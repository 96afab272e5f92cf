// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace quorvane {

// The answer the player gave to a modal box.
enum class Answer { Yes, No, Ok };

// The icon a box with one OK button shows.
enum class BoxIcon { None, Warning };

// Modal message boxes. The game asks its questions and reports its one fatal
// error through this service so that tests can answer them with a scripted
// fake instead of a real modal loop.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;

    // A modal Yes/No question with Yes the default button and no icon.
    virtual Answer ask(QWidget* parent, const QString& title, const QString& text) = 0;

    // A modal Yes/No question with a warning icon and No the default button,
    // before a step that cannot be undone, as Qt's file dialog asks before it
    // replaces a file.
    virtual Answer askWithWarning(QWidget* parent, const QString& title, const QString& text) = 0;

    // A modal box with a single OK button.
    virtual void inform(QWidget* parent, const QString& title, const QString& text, BoxIcon icon) = 0;
};

// The real boxes, built with QMessageBox.
class QtMessageBoxes final : public MessageBoxService {
public:
    Answer ask(QWidget* parent, const QString& title, const QString& text) override;
    Answer askWithWarning(QWidget* parent, const QString& title, const QString& text) override;
    void inform(QWidget* parent, const QString& title, const QString& text, BoxIcon icon) override;
};

} // namespace quorvane
