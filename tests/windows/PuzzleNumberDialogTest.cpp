// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleNumberDialog.h"

#include "ModalScript.h"
#include "fakes/ScriptedMessageBoxes.h"
#include "platform/PuzzleNumberCases.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace quorvane {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing::ScriptedMessageBoxes;
using testing::whenModal;

// Drives the puzzle number dialog as a player would and checks the number it returns, the message
// boxes it asked for and its layout. Tests that open it first queue a script with whenModal() and
// then call ask(), which blocks until the dialog closes. The script therefore runs inside ask(),
// where it types, clicks and notes the dialog's state, and the test checks the result afterwards.
// Message boxes go to a scripted fake that lists them. The layout and name tests construct the
// dialog directly and never open it.
const QString TryAgainTitle = u"Try again"_s;
const QString TryAgainText = u"must type number between 1 and 2,147,483,647"_s;

// What the dialog looked like right after "Create Puzzle".
struct AfterCreate {
    // These defaults remain if the script never reaches the dialog, and the checks for a rejected
    // entry then fail.
    bool open = false;
    QString text;
    // Counted at the moment of the click, so that a box shown later, on leaving, can be told
    // apart.
    std::size_t boxes = 0;
};

// Opens the dialog through ask(), pastes `text` and clicks "Create Puzzle";
// if the dialog is still open then, leaves it with "Never Mind".
std::optional<std::int32_t> pasteAndCreate(const QString& text, const QLocale& locale,
                                           ScriptedMessageBoxes& boxes, AfterCreate& after)
{
    // The script holds references to this function's parameters. They are still alive when it
    // runs, because that happens within the ask() call below.
    whenModal<PuzzleNumberDialog>([&](PuzzleNumberDialog& dialog) {
        // Puts the whole text in at once, without a key click for each character.
        dialog.numberBox->insert(text);
        QTest::mouseClick(dialog.createButton, Qt::LeftButton);
        // Noted before "Never Mind" is clicked, since that closes the dialog.
        after = {dialog.isVisible(), dialog.numberBox->text(), boxes.shown.size()};
        if (dialog.isVisible())
            QTest::mouseClick(dialog.neverMindButton, Qt::LeftButton);
    });
    return PuzzleNumberDialog::ask(nullptr, boxes, locale);
}

// The dialog reads what it is given as `quorvane N` and quorvane-puzzle do.
class PuzzleNumberEntry : public ::testing::TestWithParam<testing::PuzzleNumberCase> {};

TEST_P(PuzzleNumberEntry, EitherChoosesThePuzzleOrSaysTryAgainAndStaysOpen)
{
    const testing::PuzzleNumberCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    ScriptedMessageBoxes boxes;
    AfterCreate after;
    const auto chosen = pasteAndCreate(text, QLocale(QString::fromLatin1(c.locale)), boxes, after);

    // Covers both outcomes: the dialog has to return the case's number, or nothing where the case
    // has none.
    EXPECT_EQ(chosen, c.number);
    if (c.number) {
        EXPECT_FALSE(after.open) << "a valid number closes the dialog";
        EXPECT_TRUE(boxes.shown.empty());
        return;
    }
    EXPECT_TRUE(after.open);
    EXPECT_EQ(after.text, text) << "the text stays as typed";
    // An assertion that ends the test, because the checks below read the first box and there might
    // be none.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(after.boxes, 1u) << "the box came with the click";
    EXPECT_EQ(boxes.shown[0].title, TryAgainTitle);
    EXPECT_EQ(boxes.shown[0].text, TryAgainText);
    EXPECT_FALSE(boxes.shown[0].question);
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::None);
}

INSTANTIATE_TEST_SUITE_P(Locales, PuzzleNumberEntry, ::testing::ValuesIn(testing::puzzleNumberCases()));

// A fixed locale keeps the results of the tests below independent of the machine's settings.
const QLocale English(QLocale::English, QLocale::UnitedStates);

class EnterKey : public ::testing::TestWithParam<Qt::Key> {};

TEST_P(EnterKey, ActsAsCreatePuzzleAndNeverReachesTheTextBox)
{
    ScriptedMessageBoxes boxes;
    AfterCreate rejected;
    whenModal<PuzzleNumberDialog>([&](PuzzleNumberDialog& dialog) {
        // Counts how often the text box itself handles Enter. Zero at the end means that the
        // dialog took both presses first.
        QSignalSpy returnPressed(dialog.numberBox, &QLineEdit::returnPressed);
        // "7x" is rejected with one box and stays in place. Backspace leaves "7", which the second
        // press accepts, so ask() returns 7 and the total stays at one box.
        QTest::keyClicks(dialog.numberBox, u"7x"_s);
        QTest::keyClick(dialog.numberBox, GetParam());
        rejected = {dialog.isVisible(), dialog.numberBox->text(), boxes.shown.size()};
        QTest::keyClick(dialog.numberBox, Qt::Key_Backspace);
        QTest::keyClick(dialog.numberBox, GetParam());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(returnPressed.count(), 0);
    });
    EXPECT_EQ(PuzzleNumberDialog::ask(nullptr, boxes, English), 7);
    EXPECT_TRUE(rejected.open);
    EXPECT_EQ(rejected.text, u"7x"_s);
    EXPECT_EQ(rejected.boxes, 1u);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ReturnAndKeypadEnter, EnterKey, ::testing::Values(Qt::Key_Return, Qt::Key_Enter));

// Enter on a button that has the focus presses that button, as the space
// bar does; the focus comes to the buttons by Tab, in the dialog's order.
struct FocusedButtonCase {
    // Counted from the text box, where the focus starts: 1 reaches "Create Puzzle" and 2 reaches
    // "Never Mind".
    int tabs;
    Qt::Key key;
    QString typed;
    std::optional<std::int32_t> chosen;
    // Also tells whether the dialog stays open after the key: any box means the number was
    // rejected.
    std::size_t boxes;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// FocusedButtonCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FocusedButtonCase& c, std::ostream* out)
{
    *out << (c.tabs == 1 ? "Create Puzzle" : "Never Mind")
         << (c.key == Qt::Key_Enter ? ", keypad Enter" : ", Return") << ", \"" << c.typed.toStdString()
         << '"';
}

class EnterOnAFocusedButton : public ::testing::TestWithParam<FocusedButtonCase> {};

TEST_P(EnterOnAFocusedButton, PressesThatButton)
{
    const FocusedButtonCase& c = GetParam();
    ScriptedMessageBoxes boxes;
    whenModal<PuzzleNumberDialog>([&](PuzzleNumberDialog& dialog) {
        QTest::keyClicks(dialog.numberBox, c.typed);
        // The focus is looked up anew for each Tab, since the one before has moved it.
        for (int tab = 0; tab < c.tabs; ++tab)
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        QPushButton* focused = c.tabs == 1 ? dialog.createButton : dialog.neverMindButton;
        // Ends just the script, not the test. The dialog is then still open, and whenModal()
        // reports and hides it.
        ASSERT_EQ(dialog.focusWidget(), focused);
        QTest::keyClick(focused, c.key);
        const bool tryAgain = c.boxes > 0;
        EXPECT_EQ(dialog.isVisible(), tryAgain) << "only a rejected number leaves the dialog open";
        if (dialog.isVisible()) {
            EXPECT_EQ(dialog.focusWidget(), focused);
            QTest::mouseClick(dialog.neverMindButton, Qt::LeftButton);
        }
    });
    EXPECT_EQ(PuzzleNumberDialog::ask(nullptr, boxes, English), c.chosen);
    EXPECT_EQ(boxes.shown.size(), c.boxes);
}

// The "Never Mind" cases type a valid number on purpose. Getting no number back shows that Enter
// pressed the focused button and not "Create Puzzle".
INSTANTIATE_TEST_SUITE_P(
    CreateAndNeverMind, EnterOnAFocusedButton,
    ::testing::Values(FocusedButtonCase{1, Qt::Key_Return, u"1234567"_s, 1234567, 0},
                      FocusedButtonCase{1, Qt::Key_Enter, u"1234567"_s, 1234567, 0},
                      FocusedButtonCase{1, Qt::Key_Return, u"abc"_s, std::nullopt, 1},
                      FocusedButtonCase{2, Qt::Key_Return, u"1234567"_s, std::nullopt, 0},
                      FocusedButtonCase{2, Qt::Key_Enter, u"1234567"_s, std::nullopt, 0}));

TEST(PuzzleNumberDialog, NeverMindAfterARejectedEntryChoosesNothing)
{
    ScriptedMessageBoxes boxes;
    AfterCreate after;
    // "abc" is rejected, so the dialog stays open and the helper leaves it with "Never Mind".
    EXPECT_EQ(pasteAndCreate(u"abc"_s, English, boxes, after), std::nullopt);
    EXPECT_EQ(boxes.shown.size(), 1u) << "leaving asks nothing further";
}

TEST(PuzzleNumberDialog, EscAndTheCloseCommandLeaveItOpen)
{
    ScriptedMessageBoxes boxes;
    whenModal<PuzzleNumberDialog>([](PuzzleNumberDialog& dialog) {
        QTest::keyClicks(dialog.numberBox, u"12"_s);
        // Sent to the text box and then to the dialog itself, because either could handle the key.
        // A plain QDialog would close on Esc.
        QTest::keyClick(dialog.numberBox, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // close() returns false when the window refuses the close event.
        EXPECT_FALSE(dialog.close());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.numberBox->text(), u"12"_s);
        QTest::mouseClick(dialog.neverMindButton, Qt::LeftButton);
    });
    EXPECT_EQ(PuzzleNumberDialog::ask(nullptr, boxes, English), std::nullopt);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(PuzzleNumberDialog, EachOpeningStartsEmptyWithTheFocusInTheTextBox)
{
    ScriptedMessageBoxes boxes;
    // The first opening leaves with "abc" typed, so the second would show any text carried over.
    for (int opening = 0; opening < 2; ++opening) {
        whenModal<PuzzleNumberDialog>([](PuzzleNumberDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Enter puzzle number"_s);
            EXPECT_EQ(dialog.prompt->text(),
                      u"Please type a number from one to two billion or so  (1 to 2,147,483,647)"_s);
            EXPECT_EQ(dialog.createButton->text(), u"Create Puzzle"_s);
            EXPECT_EQ(dialog.neverMindButton->text(), u"Never Mind"_s);
            EXPECT_TRUE(dialog.numberBox->text().isEmpty());
            EXPECT_EQ(dialog.focusWidget(), dialog.numberBox);
            QTest::keyClicks(dialog.numberBox, u"abc"_s);
            QTest::mouseClick(dialog.neverMindButton, Qt::LeftButton);
        });
        EXPECT_EQ(PuzzleNumberDialog::ask(nullptr, boxes, English), std::nullopt);
    }
}

TEST(PuzzleNumberDialog, IsAFixedWindowWithoutCloseBoxCentredOnTheScreen)
{
    ScriptedMessageBoxes boxes;
    PuzzleNumberDialog dialog(nullptr, boxes, English);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Equal limits leave no room for resizing.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the text box
    // could then press one of them.
    for (const QPushButton* button : {dialog.createButton, dialog.neverMindButton})
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << button->text().toStdString();
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{dialog.prompt, dialog.numberBox, dialog.createButton, dialog.neverMindButton})
        EXPECT_TRUE(dialog.rect().contains(control->geometry())) << control->objectName().toStdString();
    // The height that the text needs when wrapped at the label's width. If it were larger than the
    // label, the last lines would be cut off.
    EXPECT_LE(dialog.prompt->heightForWidth(dialog.prompt->width()), dialog.prompt->height())
        << "the whole prompt shows";
    // bottom() is the label's last row of pixels: with top 10 and height 20 it is 29, so the text
    // box may start at 30.
    EXPECT_LT(dialog.prompt->geometry().bottom(), dialog.numberBox->geometry().top());

    const QPoint offCentre = dialog.geometry().center() - dialog.screen()->availableGeometry().center();
    // Sums the horizontal and vertical distances, which leaves room for rounding: one pixel off
    // both ways gives 2 and passes, while 2 and 1 give 3 and fail.
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

TEST(PuzzleNumberDialog, ControlsCanBeFoundByTheirNames)
{
    ScriptedMessageBoxes boxes;
    PuzzleNumberDialog dialog(nullptr, boxes, English);
    // findChild() matches both type and object name, so a renamed control gives null here.
    EXPECT_EQ(dialog.findChild<QLabel*>(u"prompt"_s), dialog.prompt);
    EXPECT_EQ(dialog.findChild<QLineEdit*>(u"numberBox"_s), dialog.numberBox);
    EXPECT_EQ(dialog.findChild<QPushButton*>(u"createButton"_s), dialog.createButton);
    EXPECT_EQ(dialog.findChild<QPushButton*>(u"neverMindButton"_s), dialog.neverMindButton);
}

} // namespace
} // namespace quorvane
