// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectableText.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace Qt::Literals::StringLiterals;

// What a widget is sent for a double-click: press, release, press, the
// double-click, release.
void doubleClick(QLabel& label, QPoint at)
{
    // Here held is the set of buttons still down after the event, as Qt reports it, so a release
    // of the left button carries none.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(label.mapToGlobal(at)), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&label, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

TEST(SelectableText, ADoubleClickAnywhereSelectsTheWholeNumber)
{
    // Three different group separators, because the selection must run across them whatever the
    // character is.
    for (const QString& number : {u"1,234,567"_s, u"1.234.567"_s, u"1\u202F234\u202F567"_s}) {
        QLabel label(number);
        label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        selectWholeOnDoubleClick(&label);
        label.adjustSize();
        label.show();
        const int middle = label.height() / 2;
        // Close to the left edge, in the middle and close to the right edge; 1 and width - 2 are
        // still inside the label.
        for (const int x : {1, label.width() / 2, label.width() - 2}) {
            // Clears what the click before selected; otherwise a click that selects nothing would
            // pass on the old selection.
            label.setSelection(0, 0);
            doubleClick(label, QPoint(x, middle));
            EXPECT_EQ(label.selectedText().toStdString(), number.toStdString()) << "at " << x;
        }
    }
}

} // namespace
} // namespace quorvane
