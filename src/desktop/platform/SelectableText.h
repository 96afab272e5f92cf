// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;

namespace quorvane {

// Makes a double-click on the label select its whole text, as the primary
// selection too where the desktop has one, rather than the word under the
// pointer: a number grouped by separators (1,234,567) is one thing to copy,
// not three words. The label is to be selectable by the mouse.
void selectWholeOnDoubleClick(QLabel* label);

} // namespace quorvane
