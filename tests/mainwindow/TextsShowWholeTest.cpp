// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of fixed size in every window shows whole in its control: the
// labels, buttons and frame captions of the main window, the solution window,
// the puzzle-number dialog and the splash, with each text they show in play.
// CTest runs this program at the desktop font DPIs 96, 144 and 192 (fonts
// enlarged, the windows not scaled), with the fonts the system has and with
// only DejaVu, the fonts the package depends on.
#include "WindowFixture.h"

#include "PuzzleNumberDialog.h"
#include "SplashWindow.h"
#include "TextFit.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <initializer_list>
#include <string>

namespace quorvane::testing {
namespace {

using namespace Qt::Literals::StringLiterals;

std::string describe(const QWidget& control)
{
    const QString text =
        control.property(qobject_cast<const QGroupBox*>(&control) ? "title" : "text").toString();
    const QFontInfo font(control.font());
    return QStringLiteral("%1 \"%2\" in %3 by %4 pixels, %5 %6 px (font DPI %7)")
        .arg(control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                            : control.objectName(),
             text)
        .arg(control.width())
        .arg(control.height())
        .arg(font.family())
        .arg(font.pixelSize())
        .arg(control.logicalDpiY())
        .toStdString();
}

// Whole, and not made smaller than a player can read.
void expectWhole(const QWidget& control)
{
    EXPECT_TRUE(showsWhole(control)) << describe(control);
    EXPECT_GE(QFontInfo(control.font()).pixelSize(), SmallestTextPixels) << describe(control);
}

// Whole with each of `texts`, shown by a label like `label`: its font, size,
// alignment, margins and wrapping. The label itself keeps its text.
void expectWholeWith(const QLabel& label, const QStringList& texts)
{
    QLabel like;
    like.setObjectName(label.objectName());
    like.setFont(label.font());
    like.setAlignment(label.alignment());
    like.setContentsMargins(label.contentsMargins());
    like.setMargin(label.margin());
    like.setIndent(label.indent());
    like.setFrameStyle(label.frameStyle());
    like.setWordWrap(label.wordWrap());
    like.resize(label.size());
    for (const QString& text : texts) {
        like.setText(text);
        expectWhole(like);
    }
}

QStringList withWidestLetters(const QString& before, int letters)
{
    return {before + QString(letters, u'W'), before + QString(letters, u'M')};
}

class TextsShowWhole : public WindowFixture {
  protected:
    // Moves the clock to `seconds` after the puzzle began and lets it tick.
    void clockAt(qint64 seconds)
    {
        clock.advance(seconds * 1000 - shownSeconds_ * 1000);
        shownSeconds_ = seconds;
        window->gameFlow().showElapsedTime();
    }
    qint64 shownSeconds_ = 0;
};

TEST_F(TextsShowWhole, StatusStripCaptionsAndValues)
{
    ASSERT_TRUE(loaded);
    for (const Text value : {Text::ElapsedTime, Text::WordCount, Text::WordsPlaced, Text::PuzzleNumber})
        expectWhole(*stripLabel(value)->parentWidget());

    for (const std::int32_t number : {1, 1234567, 1999999999, 2147483647}) {
        buildPuzzle(number);
        expectWhole(*stripLabel(Text::PuzzleNumber));
        expectWhole(*stripLabel(Text::WordCount));
    }
    QStringList counts;
    for (int count = 0; count <= 51; ++count)
        counts << QString::number(count);
    expectWholeWith(*stripLabel(Text::WordsPlaced), counts);
    expectWholeWith(*stripLabel(Text::WordCount), counts);
}

TEST_F(TextsShowWhole, TheClockUpTo999Hours)
{
    buildPuzzle(5);
    const struct {
        qint64 seconds;
        const char* shown;
    } times[] = {{0, ":00:00"},
                 {59 * 60 + 59, ":59:59"},
                 {3600, "1:00:00"},
                 {9 * 3600 + 59 * 60 + 59, "9:59:59"},
                 {10 * 3600 + 8 * 60 + 10, "10:08:10"},
                 {24 * 3600 + 60 + 30, "24:01:30"},
                 {99 * 3600 + 59 * 60 + 59, "99:59:59"},
                 {100 * 3600, "100:00:00"},
                 {888 * 3600 + 58 * 60 + 58, "888:58:58"},
                 {999 * 3600 + 59 * 60 + 59, "999:59:59"}};
    int shortForm = 0;
    for (const auto& t : times) {
        clockAt(t.seconds);
        ASSERT_EQ(stripText(Text::ElapsedTime), QLatin1String(t.shown));
        expectWhole(*stripLabel(Text::ElapsedTime));
        if (t.seconds == 0)
            shortForm = QFontInfo(stripLabel(Text::ElapsedTime)->font()).pixelSize();
    }
    // A new puzzle's clock is as large as the first one was.
    buildPuzzle(6);
    shownSeconds_ = 0;
    clockAt(7);
    expectWhole(*stripLabel(Text::ElapsedTime));
    EXPECT_EQ(QFontInfo(stripLabel(Text::ElapsedTime)->font()).pixelSize(), shortForm);
}

TEST_F(TextsShowWhole, InstructionLinesInPlayWhileBuildingAndAfterAHint)
{
    expectWhole(*stripLabel(Text::FirstLine));
    expectWhole(*stripLabel(Text::SecondLine));

    bool sawBuilding = false;
    QObject::connect(window.get(), &QWidget::windowTitleChanged, [&](const QString& title) {
        if (!title.endsWith(u"...CREATING PUZZLE..."_s))
            return;
        sawBuilding = true;
        expectWhole(*stripLabel(Text::FirstLine));
    });
    for (const std::int32_t number : {1, 2, 3, 4, 5, 6, 7, 8}) {
        buildPuzzle(number);
        boxes.answer({Answer::Yes});
        window->command(Command::Hint)->trigger();
        ASSERT_TRUE(stripText(Text::FirstLine).startsWith(u'H'));
        expectWhole(*stripLabel(Text::FirstLine));
        expectWhole(*stripLabel(Text::SecondLine));
    }
    EXPECT_TRUE(sawBuilding);
    // The hint names a word of up to six letters, across or down.
    expectWholeWith(*stripLabel(Text::SecondLine), withWidestLetters(u"Horizontal word is "_s, 6) +
                                               withWidestLetters(u"Vertical word is "_s, 6));
}

TEST_F(TextsShowWhole, SuccessBannerAndWithHint)
{
    EXPECT_EQ(stripText(Text::Success), u"S U C C E S S !"_s);
    EXPECT_EQ(stripText(Text::WithHint), u"(with hint)"_s);
    expectWhole(*stripLabel(Text::Success));
    expectWhole(*stripLabel(Text::WithHint));
    EXPECT_FALSE(stripLabel(Text::Success)->geometry().intersects(stripLabel(Text::WithHint)->geometry()));
}

TEST_F(TextsShowWhole, WordShadowsOfEveryLength)
{
    for (const std::int32_t number : {1, 2, 3}) {
        buildPuzzle(number);
        for (int t = 0; t < MaxPuzzleWords; ++t) {
            const QLabel* shadow = window->wordList().shadow(t);
            if (shadow->isHidden())
                continue;
            expectWhole(*shadow);
            const int letters = static_cast<int>(shadow->text().size()) - 1;
            expectWholeWith(*shadow, withWidestLetters(u" "_s, letters));
        }
    }
}

TEST_F(TextsShowWhole, SolutionWindowCellsAndBlinkingButtons)
{
    SolutionWindow& solution = window->solutionWindow();
    buildPuzzle(1234567);
    for (QLabel* cell : solution.cells)
        expectWhole(*cell);
    expectWholeWith(*solution.cells[0], {u"W"_s, u"M"_s, u"Q"_s});
    for (int tick = 0; tick < 2; ++tick) {
        solution.blink(); // bold, then normal again
        for (const QPushButton* button :
             {solution.newRandomButton, solution.puzzleNumberButton, solution.quitButton})
            expectWhole(*button);
    }
}

TEST_F(TextsShowWhole, PuzzleNumberDialog)
{
    PuzzleNumberDialog dialog(nullptr, boxes, services->locale);
    expectWhole(*dialog.prompt);
    expectWhole(*dialog.createButton);
    expectWhole(*dialog.neverMindButton);
    for (const QString& typed : {u"2,147,483,647"_s, u"2147483647"_s, u"8,888,888,888"_s}) {
        dialog.numberBox->clear();
        QTest::keyClicks(dialog.numberBox, typed);
        expectWhole(*dialog.numberBox);
    }
}

TEST_F(TextsShowWhole, SplashLabelsAndLetters)
{
    SplashWindow splash({});
    splash.loadTimer.stop();
    const std::initializer_list<QLabel*> labels{splash.companyHeading, splash.versionLabel,
                                                splash.copyrightLabel, splash.companyLabel};
    for (QLabel* label : labels)
        expectWhole(*label);
    for (QLabel* letter : splash.tileLetters)
        expectWhole(*letter);

    // The two labels sized to their texts stay inside the splash, clear of
    // the letter tiles, the picture and the other labels.
    std::vector<const QWidget*> others(splash.tileSquares.begin(), splash.tileSquares.end());
    others.insert(others.end(), {splash.pictureBorder, splash.copyrightLabel, splash.companyLabel});
    for (QLabel* label : {splash.companyHeading, splash.versionLabel}) {
        EXPECT_TRUE(splash.frame->rect().contains(label->geometry())) << describe(*label);
        for (const QWidget* other : others)
            EXPECT_FALSE(label->geometry().intersects(other->geometry())) << describe(*label);
        others.push_back(label);
    }
}

} // namespace
} // namespace quorvane::testing
