// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's texts of fixed size, fitted to their controls (see
// TextFit.h) for every text each one can show.
#include "frmQRVmain.h"

#include "NumberFormat.h"
#include "TextFit.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace quorvane {
namespace {

QStringList capitals(int letters, const QString& before = {})
{
    QStringList texts;
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        texts << before + QString(letters, QChar(c));
    return texts;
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
    QStringList texts{QStringLiteral("Drag and drop words with mouse"),
                      QStringLiteral("Right click  to change orientation"),
                      QStringLiteral("...CREATING PUZZLE..."), QStringLiteral("Hint received: Top left")};
    texts << capitals(6, QStringLiteral("Horizontal word is "))
          << capitals(6, QStringLiteral("Vertical word is "));
    return texts;
}

} // namespace

void frmQRVmain::fitBoardTexts()
{
    // The values first: they take their frames' font until they have their
    // own, and the frames' captions may be made smaller.
    fitText(lblTime, clockTextsLike(QStringLiteral(":00:00")));
    fitTexts({{lblNumberOfPuzzleWords, countTexts()},
              {lblWordsPlaced, countTexts()},
              {lblPuzzleNumber, numberTexts(services_.locale)}});
    std::vector<TextsOf> captions;
    for (QLabel* value : {lblTime, lblNumberOfPuzzleWords, lblWordsPlaced, lblPuzzleNumber})
        captions.push_back({value->parentWidget(), {}});
    fitTexts(captions);
    fitTexts({{lblFirstLine, instructionTexts()}, {lblSecondLine, instructionTexts()}});
    fitText(lblSuccess);
    fitText(lblWithHint);

    // A word's shadow is as wide as its tile, 300 twips a letter, and shows
    // a blank and the word. At a scale that is not whole its width in pixels
    // depends on where it lies; the narrowest of the list's columns counts.
    const auto narrowest = [this](int twips) {
        int pixels = scale_.length(twips);
        for (const int column : {0, ListRows, 2 * ListRows})
            pixels = std::min(pixels, scale_.x(homeLeft(column) + 20 + twips) - scale_.x(homeLeft(column) + 20));
        return pixels;
    };
    std::vector<std::unique_ptr<QLabel>> shadows;
    std::vector<TextsOf> shadowTexts;
    for (int letters = 4; letters <= 6; ++letters) {
        auto shadow = std::make_unique<QLabel>();
        shadow->setFont(lblWordShadow[0]->font());
        shadow->resize(narrowest(300 * letters - 25), scale_.length(255));
        shadowTexts.push_back({shadow.get(), capitals(letters, QStringLiteral(" "))});
        shadows.push_back(std::move(shadow));
    }
    fitTexts(shadowTexts);
    for (QLabel* shadow : lblWordShadow) {
        if (shadow)
            shadow->setFont(shadows.front()->font());
    }
}

void frmQRVmain::fitClockText()
{
    // The clock keeps the size of its present form until it takes a longer
    // one, at 10 and at 100 hours, or a new puzzle starts it afresh.
    if (!lblTime->text().isEmpty())
        fitText(lblTime, clockTextsLike(lblTime->text()));
}

} // namespace quorvane
