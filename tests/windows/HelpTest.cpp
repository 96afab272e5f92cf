// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"
#include "ProgramInfo.h"
#include "Twips.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace Qt::Literals::StringLiterals;

// The text box shows a CR LF break as one line break.
QString asShown(QString text)
{
    // Each CR LF pair becomes a single character, so "a\r\n\r\nb" shrinks from six characters to
    // four. The text is taken by value, so the caller's string keeps its pairs.
    return text.replace(u"\r\n"_s, u"\n"_s);
}

TEST(HelpText, IsTheWholeHelpTextExactly)
{
    // The pieces join into one literal before the suffix applies, so the u on the first piece and
    // the _s on the last cover them all. Nothing is added between pieces, so each has to carry its
    // own trailing space or line break.
    const QString expected =
        u"Quorvane is a challenging word game.  A 12,000-word dictionary allows the creation of more than "
        "2 billion unique puzzles.  Quorvane blanks are not numbered.  There are no clues.  The only "
        "hints are the way the blanks intersect and the number of letters in each word.\r\n\r\n"
        "Drag and drop words from the word list into the appropriate spaces in the puzzle.  Right-click "
        "on a word to change its orientation from horizontal to vertical or vice versa.  Alternatively, "
        "while dragging a word, press the space bar to change the word's orientation while you are "
        "dragging it.  Or, to change orientation and drag the word in a single operation, simply drag "
        "the word with the right mouse button.\r\n\r\n"
        "To remove a word from the puzzle, drag it away and drop it elsewhere, or double-click the word "
        "to send it back to its original position in the word list.\r\n\r\n"
        "The background color of the word changes from orange to green when successfully placed in the "
        "puzzle.  This does not mean the word is correctly placed but simply that the word fits.  The "
        "puzzle is completed when all the words have been successfully placed.  Every puzzle has at "
        "least one solution.  One possible solution is shown when a puzzle is completed or when you "
        "'surrender' by clicking the 'Surrender' menu item.\r\n\r\n"
        "Too hard to get started?\r\n"
        "Novices may need a hint to get started.  If this is the case, click the 'Hint' menu item to get "
        "the first word of the puzzle.\r\n\r\n"
        "To create a new puzzle:\r\n"
        "If a puzzle solution has been displayed after successful puzzle completion or surrender, click "
        "the <New Random Puzzle> button to randomly create a new puzzle.  If you prefer to select a "
        "particular puzzle, click the <New Puzzle (select puzzle number)> button, then type in a number."
        "   If you want to create a new puzzle even though the current puzzle has not been completed or "
        "surrendered, click 'File' menu item, then click 'New Random Puzzle' or 'New Puzzle (select "
        "puzzle number)'."_s;
    // Compared with its CR LF pairs intact. The window tests below go through asShown, which would
    // hide a switch to bare line feeds.
    EXPECT_EQ(HelpWindow::helpText(), expected);
}

TEST(HelpText, CopyrightTextIsTheVersionLineAnEmptyLineAndTheNotice)
{
    const QString version = QString::fromLatin1(QUORVANE_VERSION);
    // Exactly three groups of digits pass: 1.2.3 matches, while 1.2 and 1.2.3-beta do not.
    EXPECT_TRUE(QRegularExpression(u"^\\d+\\.\\d+\\.\\d+$"_s).match(version).hasMatch()) << QUORVANE_VERSION;
    // The first CR LF ends the version line and the second makes the empty line. The notice is
    // checked below to hold no line feed, so it stays one line.
    EXPECT_EQ(HelpWindow::copyrightText(), u"Quorvane Version "_s + version + u"\r\n\r\n"_s + copyrightNotice());
    EXPECT_FALSE(copyrightNotice().contains(u'\n'));
}

TEST(HelpWindow, HelpShowsTheRulesReadOnly)
{
    HelpWindow help;
    help.showHelp();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), u"Quorvane Help"_s);
    EXPECT_EQ(help.textBox->toPlainText(), asShown(HelpWindow::helpText()));
    EXPECT_TRUE(help.rect().contains(help.textBox->geometry()));
    // One pixel of the button inside the window would already make the two rectangles intersect,
    // so a partly visible button fails as well.
    EXPECT_FALSE(help.rect().intersects(help.closeButton->geometry())) << "the button is never seen";

    // The key goes straight to the text box, so unchanged text means that the box refused it, not
    // that the key went elsewhere.
    help.textBox->setFocus();
    QTest::keyClicks(help.textBox, u"x"_s);
    EXPECT_EQ(help.textBox->toPlainText(), asShown(HelpWindow::helpText())) << "the player cannot change it";
    help.textBox->selectAll();
    EXPECT_TRUE(help.textBox->textCursor().hasSelection()) << "but can select it";
}

class HelpFromState : public ::testing::TestWithParam<Qt::WindowState> {};

TEST_P(HelpFromState, ComesBackNormalWithTheHelpText)
{
    HelpWindow help;
    help.showCopyright();
    help.setWindowState(GetParam());
    help.showHelp();
    EXPECT_TRUE(help.isVisible());
    // The window state is a set of flags. Equality with WindowNoState means that neither the
    // minimised nor the maximised flag is left.
    EXPECT_EQ(help.windowState(), Qt::WindowNoState);
    EXPECT_EQ(help.windowTitle(), u"Quorvane Help"_s);
    EXPECT_EQ(help.textBox->toPlainText(), asShown(HelpWindow::helpText()));
}

INSTANTIATE_TEST_SUITE_P(MinimisedOrMaximised, HelpFromState,
                         ::testing::Values(Qt::WindowMinimized, Qt::WindowMaximized));

// The help windows on screen.
int helpWindowsShown()
{
    int shown = 0;
    // The list also holds hidden windows and windows of other types, so both conditions are
    // needed. The cast gives null for another type, and && then skips the call to isVisible().
    for (QWidget* window : QApplication::topLevelWidgets())
        shown += qobject_cast<HelpWindow*>(window) && window->isVisible() ? 1 : 0;
    return shown;
}

TEST(HelpWindow, CopyrightWhileHelpShowsTurnsTheSameWindow)
{
    HelpWindow help;
    help.showHelp();
    help.showCopyright();
    // The count includes the window above, so 1 means that showCopyright() opened no second one.
    // Windows of earlier tests are local to them and already destroyed.
    EXPECT_EQ(helpWindowsShown(), 1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.windowTitle(), u"Quorvane Copyright Information"_s);
    EXPECT_EQ(help.textBox->toPlainText(), asShown(HelpWindow::copyrightText()));
}

class HelpClosingKey : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(HelpClosingKey, ClosesTheWindowEvenFromTheText)
{
    HelpWindow help;
    // The casts give both pointers one type, without which the list's element type could not be
    // deduced. The text box gets its turn because a key sent there meets the box's own handling
    // before the window's.
    for (QWidget* target : {static_cast<QWidget*>(help.textBox), static_cast<QWidget*>(&help)}) {
        // The first round closes the window, so it has to be shown again for the second, which
        // also checks that a closed window can be reopened.
        help.showHelp();
        target->setFocus();
        QTest::keyClick(target, GetParam());
        EXPECT_FALSE(help.isVisible()) << "key sent to " << target->metaObject()->className();
    }
}

// Qt tells the main Return key from the keypad's Enter, so each needs its own case.
INSTANTIATE_TEST_SUITE_P(EnterAndEsc, HelpClosingKey,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

TEST(HelpWindow, OtherKeysLeaveItOpen)
{
    HelpWindow help;
    help.showHelp();
    help.textBox->setFocus();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_Down, Qt::Key_Tab})
        QTest::keyClick(help.textBox, key);
    // One check after the last key is enough: nothing in the loop shows the window again, so a key
    // that closed it would leave it closed.
    EXPECT_TRUE(help.isVisible());
}

} // namespace
} // namespace quorvane
