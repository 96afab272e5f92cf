// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFit.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

using namespace Qt::Literals::StringLiterals;

// Checks when a control counts as showing its text whole, and how a font is made smaller until it
// does. The ShowsWhole tests start from a size that is enough and then take away width or height;
// the FitTexts tests run the fitting and judge its outcome with showsWhole. Fonts are set in
// pixels by pixelFont and read back by pixelsOf, so the numbers do not depend on the screen's
// resolution.
QFont pixelFont(int pixels, bool bold = false)
{
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Asks QFontInfo, which describes the font really matched, and not the QFont, which holds what was
// requested.
int pixelsOf(const QWidget& control)
{
    return QFontInfo(control.font()).pixelSize();
}

// A text of the same font shows whole in a control as large as it needs, and
// not in one a pixel narrower, or lower, than that; whatever the control.
TEST(ShowsWhole, NeedsTheTextsFullWidthAndHeight)
{
    QWidget window;
    auto* label = new QLabel(u"S U C C E S S !"_s, &window);
    auto* button = new QPushButton(u"Create Puzzle"_s, &window);
    for (QWidget* control : std::initializer_list<QWidget*>{label, button}) {
        control->setFont(pixelFont(24, true));
        const QSize needed = control->sizeHint();
        control->resize(needed);
        EXPECT_TRUE(showsWhole(*control)) << control->metaObject()->className();
        control->resize(needed.width() - 1, needed.height());
        EXPECT_FALSE(showsWhole(*control)) << control->metaObject()->className() << " narrower";
        control->resize(needed.width(), needed.height() - 1);
        EXPECT_FALSE(showsWhole(*control)) << control->metaObject()->className() << " lower";
    }
}

TEST(ShowsWhole, AWrappedTextNeedsItsWidestWordAndItsLines)
{
    QLabel label(u"Please type a number from one to two billion or so  (1 to 2,147,483,647)"_s);
    label.setWordWrap(true);
    label.setFont(pixelFont(12));
    label.resize(180, 200);
    EXPECT_TRUE(showsWhole(label));
    // The height is asked for at the same width of 180, because the number of lines, and with it
    // the height needed, depends on the width.
    label.resize(180, label.heightForWidth(180) - 1);
    EXPECT_FALSE(showsWhole(label)) << "the last line cut off";
    // The bracket is measured along with the number because no line breaks between them; the
    // height of 400 is ample, so the width alone can make this fail.
    label.resize(QFontMetrics(label.font()).horizontalAdvance(u"2,147,483,647)"_s) - 1, 400);
    EXPECT_FALSE(showsWhole(label)) << "a word wider than the label";
}

TEST(ShowsWhole, AFramesCaptionNeedsTheFramesWidthAndTheRoomAboveItsContents)
{
    QWidget window;
    auto* frame = new QGroupBox(u"Number of Words"_s, &window);
    frame->setFont(pixelFont(10));
    auto* value = new QLabel(u"42"_s, frame);
    frame->setGeometry(0, 0, 200, 33);
    // The value starts 20 pixels down, which leaves the strip above it free for the caption.
    value->setGeometry(20, 20, 60, 13);
    EXPECT_TRUE(showsWhole(*frame));

    const int captionWidth = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
    // Exactly the width of the caption's letters, with nothing left for the room the frame keeps
    // beside them.
    frame->resize(captionWidth, 33);
    EXPECT_FALSE(showsWhole(*frame)) << "the caption reaches the frame's right margin";
    frame->resize(200, 33);
    value->move(20, 2);
    EXPECT_FALSE(showsWhole(*frame)) << "the value lies over the caption";
    value->hide();
    EXPECT_TRUE(showsWhole(*frame)) << "a hidden control covers nothing";
}

TEST(ShowsWhole, ATextBoxNeedsItsLineAndItsText)
{
    QLineEdit box(u"2,147,483,647"_s);
    box.setFont(pixelFont(16, true));
    box.resize(300, 40);
    EXPECT_TRUE(showsWhole(box));
    box.resize(QFontMetrics(box.font()).horizontalAdvance(box.text()), 40);
    EXPECT_FALSE(showsWhole(box)) << "no room for the frame and the margins";
    box.resize(300, box.minimumSizeHint().height() - 1);
    EXPECT_FALSE(showsWhole(box)) << "the line cut off";
}

TEST(FitTexts, TakesTheLargestSizeUpToTheLayoutsAtWhichEveryTextShowsWhole)
{
    QWidget window;
    auto* label = new QLabel(u"(with hint)"_s, &window);
    label->setFont(pixelFont(12, true));
    label->resize(49, 17);
    // Both texts have to fit at the size chosen, so the longer one decides it, whichever the label
    // shows at the moment.
    const QStringList texts{u"(with hint)"_s, u"(hint)"_s};
    const int pixels = fitText(label, texts);

    EXPECT_EQ(pixelsOf(*label), pixels);
    EXPECT_LT(pixels, 12);
    EXPECT_TRUE(label->font().bold()) << "the font keeps its style";
    EXPECT_EQ(label->text(), u"(with hint)"_s) << "the text is given back";
    EXPECT_TRUE(showsWhole(*label));
    QFont larger = label->font();
    larger.setPixelSize(pixels + 1);
    label->setFont(larger);
    EXPECT_FALSE(showsWhole(*label)) << "one pixel more clips the text";

    // Room to spare: the size stays the layout's, never larger.
    label->resize(400, 40);
    // The label now carries the pixels + 1 set by hand above, yet the answer is the 12 of the
    // first call. A fitting that started from the current font could never grow back once it had
    // shrunk.
    EXPECT_EQ(fitText(label, texts), 12) << "fitted again from the layout's font";
}

TEST(FitTexts, GivesControlsFittedTogetherOneSize)
{
    QWidget window;
    auto* wide = new QLabel(u"Drag and drop words with mouse"_s, &window);
    auto* narrow = new QLabel(u"Hint received: Top left"_s, &window);
    for (QLabel* line : {wide, narrow}) {
        line->setFont(pixelFont(12));
        line->resize(161, 17);
    }
    // Both lines are 161 pixels wide, so the longer text limits the size and the shorter one
    // follows it, even where it could be larger alone.
    const int pixels = fitTexts({{wide, {}}, {narrow, {}}});
    EXPECT_EQ(pixelsOf(*wide), pixels);
    EXPECT_EQ(pixelsOf(*narrow), pixels);
    EXPECT_TRUE(showsWhole(*wide));
}

TEST(FitTexts, StopsAtTheSmallestSizeWhenNothingFits)
{
    QLabel label(u"a text far too long for its little label"_s);
    label.setFont(pixelFont(12));
    label.resize(20, 17);
    // The smallest size is returned even though the text is still clipped there, so the returned
    // size alone does not tell a caller that the text shows whole.
    EXPECT_EQ(fitText(&label), SmallestTextPixels);
    EXPECT_EQ(pixelsOf(label), SmallestTextPixels);
    EXPECT_FALSE(showsWhole(label));
}

} // namespace
} // namespace quorvane
