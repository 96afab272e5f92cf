// SPDX-License-Identifier: GPL-3.0-or-later
#include "SelectableText.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>

namespace quorvane {

namespace {

class WholeOnDoubleClick final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        auto* label = static_cast<QLabel*>(watched);
        label->setSelection(0, static_cast<int>(label->text().size()));
        // The label's own double-click, taken here, would have set the
        // primary selection to the word it selects.
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection())
            clipboard->setText(label->selectedText(), QClipboard::Selection);
        return true;
    }
};

} // namespace

void selectWholeOnDoubleClick(QLabel* label)
{
    label->installEventFilter(new WholeOnDoubleClick(label));
}

} // namespace quorvane
