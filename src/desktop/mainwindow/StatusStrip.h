// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Twips.h"

#include <QLabel>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quorvane {

// A value of the status strip: a count, the puzzle number or the elapsed
// time. A screen reader reads its text, named by its frame's caption, and a
// count or the puzzle number also as the number it stands for.
class StatusValue final : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // Shows `text`, which stands for `number` (none for a time, or for
    // nothing shown).
    void showValue(const QString& text, std::optional<qint64> number = std::nullopt);
    std::optional<qint64> number() const { return number_; }

  private:
    std::optional<qint64> number_;
};

// The status strip below the board: four framed values (the elapsed time,
// the number of words, the words placed and the puzzle number), the two
// lines of instructions beside them, and the banner a solved puzzle shows
// above the board. The labels are the strip's own; the window tells it what
// to show.
class StatusStrip {
  public:
    // The strip's texts, for the window's tests.
    enum class Text {
        ElapsedTime,
        WordCount,
        WordsPlaced,
        PuzzleNumber,
        FirstLine,
        SecondLine,
        Success,
        WithHint
    };

    // Makes the strip's frames and labels on the client area `area`, in the
    // order a screen reader meets them.
    StatusStrip(QWidget* area, const TwipsScale& scale);

    // The number of words and the words placed of a puzzle in play.
    void showWordCount(int words);
    void showWordsPlaced(int placed);
    void showPuzzleNumber(std::int32_t number, const QLocale& locale);
    // The elapsed time, as the clock shows it (":07:05", "1:07:05").
    void showTime(const QString& time);

    // While a puzzle is made: the notice on the first line, and every value
    // and the second line blank.
    void showCreating();
    // The instructions for play.
    void showInstructions();
    // The hint received: its line as it names the first word ("Horizontal
    // word is STONE").
    void showHint(const QString& line);
    // The banner of a solved puzzle, and "(with hint)" beside it when the
    // hint was taken; hidden again for the next puzzle.
    void showSuccess(bool withHint);
    void hideSuccess();

    // Fits the font of each text to its control for every text the control
    // can show in play, at the present scale; puzzle numbers as `locale`
    // writes them.
    void fitTexts(const QLocale& locale);

    // --- Queries ---
    const QLabel* label(Text which) const { return labels_[static_cast<std::size_t>(which)]; }
    QString text(Text which) const { return label(which)->text(); }
    // The label of the count of words placed, whose changes a screen reader
    // is told of.
    QLabel* wordsPlacedLabel() { return wordsPlaced_; }

    // The line that names the hinted word: "Horizontal word is STONE" or
    // "Vertical word is STONE".
    static QString hintLine(const std::string& word, bool across);

  private:
    // The clock keeps the size of its present form until it takes a longer
    // one, at 10 and at 100 hours, or a new puzzle starts it afresh.
    void fitClockText();

    StatusValue* time_ = nullptr;
    StatusValue* wordCount_ = nullptr;
    StatusValue* wordsPlaced_ = nullptr;
    StatusValue* puzzleNumber_ = nullptr;
    QLabel* firstLine_ = nullptr;
    QLabel* secondLine_ = nullptr;
    QLabel* success_ = nullptr;
    QLabel* withHint_ = nullptr;
    std::array<const QLabel*, 8> labels_{};
    // The count of words placed shown now; -1 when it shows none.
    int placedShown_ = -1;
};

} // namespace quorvane
