// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusStrip.h"

#include "Colours.h"
#include "NumberFormat.h"
#include "SampleTexts.h"
#include "ScaledWidgets.h"
#include "SelectableText.h"
#include "TextFit.h"

#include <QGroupBox>

#include <algorithm>

namespace quorvane {

namespace {

const QString DragLine = QStringLiteral("Drag and drop words with mouse");
const QString TurnLine = QStringLiteral("Right click  to change orientation");
const QString CreatingLine = QStringLiteral("...CREATING PUZZLE...");
const QString HintLine = QStringLiteral("Hint received: Top left");

void paintBackground(QWidget* widget, const QColor& colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
    widget->setAutoFillBackground(true);
}

// A value label: centred text in the highlight-text colour on teal. Its
// place is given in twips of its parent, as the layout gives it.
template <typename Label>
Label* valueLabel(QWidget* parent, const char* name, const QRect& twips, const TwipsScale& scale)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    placeInTwips(label, twips.translated(twipsPlace(parent).topLeft()), scale);
    scaleFontWithLayout(label);
    paintBackground(label, Teal);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::HighlightedText));
    label->setPalette(colours);
    return label;
}

QGroupBox* statusFrame(QWidget* parent, const QString& caption, int left, int width, const TwipsScale& scale)
{
    auto* frame = new QGroupBox(caption, parent);
    placeInTwips(frame, QRect(left, 6600, width, 495), scale);
    scaleFontWithLayout(frame);
    paintBackground(frame, Teal);
    return frame;
}

// A framed value, named for a screen reader by its frame's caption. Named,
// a label no longer announces each new text as a new name: the clock would
// be heard every second.
StatusValue* framedValue(QWidget* area, const QString& caption, int left, int width, const char* name,
                         const QRect& twips, const TwipsScale& scale)
{
    QGroupBox* frame = statusFrame(area, caption, left, width, scale);
    auto* value = valueLabel<StatusValue>(frame, name, twips, scale);
    value->setAccessibleName(caption);
    return value;
}

// The widest texts of the clock's form in `shown` (":07:05", "1:07:05",
// "10:07:05", ...): each digit the same, the tens of minutes and seconds
// up to 5.
QStringList clockTextsLike(const QString& shown)
{
    QStringList texts;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        QString text = shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i].isDigit())
                text[i] = i > 0 && text[i - 1] == u':' ? QChar(std::min(digit, u'5')) : QChar(digit);
        }
        texts << text;
    }
    return texts;
}

// Word counts, 0 to 51, as every two-digit text.
QStringList countTexts()
{
    QStringList texts;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        texts << QString(2, QChar(digit));
    return texts;
}

// Puzzle numbers up to 2,147,483,647, as every grouped ten-digit text.
QStringList numberTexts(const QLocale& locale)
{
    QStringList texts;
    for (qint64 digit = 1; digit <= 9; ++digit)
        texts << formatPuzzleNumber(1111111111LL * digit, locale);
    return texts;
}

// The instruction lines: in play, while a puzzle is made, and after a hint,
// which names a word of up to six letters.
QStringList instructionTexts()
{
    QStringList texts{DragLine, TurnLine, CreatingLine, HintLine};
    texts << capitalRuns(6, QStringLiteral("Horizontal word is "))
          << capitalRuns(6, QStringLiteral("Vertical word is "));
    return texts;
}

} // namespace

void StatusValue::showValue(const QString& text, std::optional<qint64> number)
{
    number_ = number;
    if (text.isEmpty())
        clear();
    else
        setText(text);
}

StatusStrip::StatusStrip(QWidget* area, const TwipsScale& scale)
{
    time_ = framedValue(area, QStringLiteral("Elapsed time"), 560, 1215, "elapsedTime", {240, 220, 735, 200},
                        scale);
    wordCount_ = framedValue(area, QStringLiteral("Number of Words"), 2060, 1575, "wordCount",
                             {360, 225, 855, 195}, scale);
    wordsPlaced_ = framedValue(area, QStringLiteral("Words placed"), 3920, 1335, "wordsPlaced",
                               {360, 225, 615, 195}, scale);
    puzzleNumber_ = framedValue(area, QStringLiteral("Puzzle number"), 6600, 1575, "puzzleNumber",
                                {120, 225, 1335, 195}, scale);
    puzzleNumber_->setTextInteractionFlags(Qt::TextSelectableByMouse); // to copy and share
    selectWholeOnDoubleClick(puzzleNumber_);

    firstLine_ = valueLabel<QLabel>(area, "firstLine", {8640, 6645, 2415, 255}, scale);
    firstLine_->setText(DragLine);
    secondLine_ = valueLabel<QLabel>(area, "secondLine", {8640, 6900, 2415, 255}, scale);
    secondLine_->setText(TurnLine);

    success_ = new QLabel(QStringLiteral("S U C C E S S !"), area);
    success_->setObjectName(QStringLiteral("success"));
    success_->setAccessibleName(QStringLiteral("Success!"));
    QFont banner(QStringLiteral("Tahoma"));
    banner.setPointSize(18);
    banner.setBold(true);
    success_->setFont(banner);
    scaleFontWithLayout(success_);
    placeInTwips(success_, QRect(1635, 0, 2580, 375), scale);
    success_->hide();
    withHint_ = new QLabel(QStringLiteral("(with hint)"), area);
    withHint_->setObjectName(QStringLiteral("withHint"));
    scaleFontWithLayout(withHint_);
    placeInTwips(withHint_, QRect(4320, 120, 735, 255), scale);
    withHint_->hide();

    labels_ = {time_, wordCount_, wordsPlaced_, puzzleNumber_, firstLine_, secondLine_, success_, withHint_};
}

void StatusStrip::showWordCount(int words)
{
    wordCount_->showValue(QString::number(words), words);
}

void StatusStrip::showWordsPlaced(int placed)
{
    if (placed == placedShown_)
        return;
    placedShown_ = placed;
    wordsPlaced_->showValue(QString::number(placed), placed);
}

void StatusStrip::showPuzzleNumber(std::int32_t number, const QLocale& locale)
{
    puzzleNumber_->showValue(formatPuzzleNumber(number, locale), number);
}

void StatusStrip::showTime(const QString& time)
{
    const bool newForm = time.size() != time_->text().size();
    time_->showValue(time);
    if (newForm)
        fitClockText();
}

void StatusStrip::showCreating()
{
    firstLine_->setText(CreatingLine);
    secondLine_->clear();
    for (StatusValue* value : {wordCount_, wordsPlaced_, puzzleNumber_, time_})
        value->showValue(QString());
    placedShown_ = -1;
}

void StatusStrip::showInstructions()
{
    firstLine_->setText(DragLine);
    secondLine_->setText(TurnLine);
}

void StatusStrip::showHint(const QString& line)
{
    firstLine_->setText(HintLine);
    secondLine_->setText(line);
}

QString StatusStrip::hintLine(const std::string& word, bool across)
{
    const QString direction = across ? QStringLiteral("Horizontal ") : QStringLiteral("Vertical ");
    return direction + QStringLiteral("word is ") + QString::fromStdString(word);
}

void StatusStrip::showSuccess(bool withHint)
{
    success_->show();
    if (withHint)
        withHint_->show();
}

void StatusStrip::hideSuccess()
{
    success_->hide();
    withHint_->hide();
}

void StatusStrip::fitTexts(const QLocale& locale)
{
    // The values first: they take their frames' font until they have their
    // own, and the frames' captions may be made smaller.
    fitText(time_, clockTextsLike(QStringLiteral(":00:00")));
    quorvane::fitTexts(
        {{wordCount_, countTexts()}, {wordsPlaced_, countTexts()}, {puzzleNumber_, numberTexts(locale)}});
    std::vector<TextsOf> captions;
    for (QLabel* value : {time_, wordCount_, wordsPlaced_, puzzleNumber_})
        captions.push_back({value->parentWidget(), {}});
    quorvane::fitTexts(captions);
    quorvane::fitTexts({{firstLine_, instructionTexts()}, {secondLine_, instructionTexts()}});
    fitText(success_);
    fitText(withHint_);
}

void StatusStrip::fitClockText()
{
    if (!time_->text().isEmpty())
        fitText(time_, clockTextsLike(time_->text()));
}

} // namespace quorvane
