// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MessageBoxes.h"

#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

namespace quorvane::testing {

// Answers questions from a script and records every box that was shown.
class ScriptedMessageBoxes final : public MessageBoxService {
public:
    struct Shown {
        QString title;
        QString text;
        bool question = false;
        BoxIcon icon = BoxIcon::None;
        // The widget that held the pointer grab while the box was up.
        QWidget* grabber = nullptr;
    };

    // Queues the answers to the next questions; with none queued, No.
    void answer(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }

    Answer ask(QWidget*, const QString& title, const QString& text) override
    {
        return question(title, text, BoxIcon::None);
    }

    Answer askWithWarning(QWidget*, const QString& title, const QString& text) override
    {
        return question(title, text, BoxIcon::Warning);
    }

    void inform(QWidget*, const QString& title, const QString& text, BoxIcon icon) override
    {
        shown.push_back({title, text, false, icon, QWidget::mouseGrabber()});
        if (whileShown)
            whileShown();
    }

    // How many queued answers no question has taken yet.
    std::size_t unanswered() const { return answers_.size(); }

    std::vector<Shown> shown;
    // Runs while each box is up, before it is answered.
    std::function<void()> whileShown;

private:
    Answer question(const QString& title, const QString& text, BoxIcon icon)
    {
        shown.push_back({title, text, true, icon, QWidget::mouseGrabber()});
        if (whileShown)
            whileShown();
        if (answers_.empty())
            return Answer::No;
        const Answer next = answers_.front();
        answers_.pop_front();
        return next;
    }

    std::deque<Answer> answers_;
};

} // namespace quorvane::testing
