// SPDX-License-Identifier: GPL-3.0-or-later
// The help text and the version and copyright text of the help window.
#include "HelpWindow.h"
#include "ProgramInfo.h"

#include <QStringList>

namespace quorvane {
namespace {

// All three texts below are put together with this break, so a change here alters the line ends of
// each; two in a row leave an empty line.
const QString LineBreak = QStringLiteral("\r\n");

} // namespace

QString HelpWindow::helpText()
{
    // Paragraphs are parted by an empty line, except the two headings, which
    // end in a single line break. Sentences are parted by two spaces (three
    // before "If you want").
    const QString blank = LineBreak + LineBreak;
    // The compiler joins neighbouring literals with nothing between them, so each piece that runs
    // on must keep its closing space or spaces: without the one after "creation of", the text
    // would read "creation ofmore than". Breaks come only from blank and LineBreak, never from the
    // way the source is wrapped, and the text ends without one.
    return QStringLiteral(
               "Quorvane is a challenging word game.  A 12,000-word dictionary allows the creation of "
               "more than 2 billion unique puzzles.  Quorvane blanks are not numbered.  There are no "
               "clues.  The only hints are the way the blanks intersect and the number of letters in "
               "each word.") +
           blank +
           QStringLiteral(
               "Drag and drop words from the word list into the appropriate spaces in the puzzle.  "
               "Right-click on a word to change its orientation from horizontal to vertical or vice "
               "versa.  Alternatively, while dragging a word, press the space bar to change the word's "
               "orientation while you are dragging it.  Or, to change orientation and drag the word in "
               "a single operation, simply drag the word with the right mouse button.") +
           blank +
           QStringLiteral(
               "To remove a word from the puzzle, drag it away and drop it elsewhere, or double-click "
               "the word to send it back to its original position in the word list.") +
           blank +
           QStringLiteral(
               "The background color of the word changes from orange to green when successfully placed "
               "in the puzzle.  This does not mean the word is correctly placed but simply that the word "
               "fits.  The puzzle is completed when all the words have been successfully placed.  Every "
               "puzzle has at least one solution.  One possible solution is shown when a puzzle is "
               "completed or when you 'surrender' by clicking the 'Surrender' menu item.") +
           blank + QStringLiteral("Too hard to get started?") + LineBreak +
           QStringLiteral(
               "Novices may need a hint to get started.  If this is the case, click the 'Hint' menu item "
               "to get the first word of the puzzle.") +
           blank + QStringLiteral("To create a new puzzle:") + LineBreak +
           QStringLiteral(
               "If a puzzle solution has been displayed after successful puzzle completion or surrender, "
               "click the <New Random Puzzle> button to randomly create a new puzzle.  If you prefer to "
               "select a particular puzzle, click the <New Puzzle (select puzzle number)> button, then "
               "type in a number.   If you want to create a new puzzle even though the current puzzle "
               "has not been completed or surrendered, click 'File' menu item, then click 'New Random "
               "Puzzle' or 'New Puzzle (select puzzle number)'.");
}

QString HelpWindow::copyrightText()
{
    // The space after "Version" is part of the literal, as programVersion() brings none. With
    // version 1.0.1 the first line reads "Quorvane Version 1.0.1", and the two breaks put the
    // notice on the third line.
    return QStringLiteral("Quorvane Version ") + programVersion() + LineBreak + LineBreak + copyrightNotice();
}

QString HelpWindow::keysText()
{
    // Each entry becomes one line of the text, and an empty entry an empty line. The entry for
    // Enter is two literals with no comma between them; a comma there would split it over two
    // lines.
    static const char* const lines[] = {
        "Every puzzle can be solved with the keys alone.",
        "",
        "Up / Down: focus the previous / next tile in the list.",
        "Left / Right: focus the tile in the same row of the next list column.",
        "Home / End: focus the first / last tile.",
        "Letters A to Z: focus the first unplaced tile whose word begins with the letters typed.",
        "Enter or Return: pick up the focused tile; it is held on the board cursor, or where it lies. "
        "While a tile is held, Enter drops it.",
        "Arrows while a tile is held: move it one cell.",
        "Space: turn the held tile.",
        "Escape while a tile is held: put it back as it was.",
        "Delete or Backspace: send the focused tile home.",
        "",
        "Ctrl+N: New Random Puzzle. Ctrl+Q: Quit. F1: Help. Ctrl+?: these keys.",
        "Ctrl+Plus / Ctrl+Minus / Ctrl+0: zoom in, zoom out, actual size.",
    };
    QString text;
    for (const char* line : lines) {
        // The break goes before each entry but the first, so the text does not end in one. The
        // test looks at the text so far, not at the position, so the first entry must not be
        // empty: its line would be lost. Later empty entries are kept: after the first sentence,
        // "" adds only a break, and "Up / Down" adds another before itself.
        if (!text.isEmpty())
            text += LineBreak;
        // Each byte becomes one character, which suits the plain ASCII entries; a character stored
        // as several bytes would come out as several wrong ones.
        text += QString::fromLatin1(line);
    }
    return text;
}

} // namespace quorvane
