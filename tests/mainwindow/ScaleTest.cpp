// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at other sizes than its starting one: the scale and place
// of the client area for a table of window sizes, whole puzzles solved and
// the reach of a drop checked to the twip in enlarged windows, the zoom keys,
// the solution window at the window's scale, and letter pictures drawn for
// their size. The offscreen screen is 1920 by 1080 pixels (see
// screen-1920x1080.json).
#include "FocusMark.h"
#include "HandMadePuzzle.h"
#include "LetterPictures.h"
#include "MainWindowAccessibility.h"
#include "PointerSolve.h"
#include "ScreenReaderBridge.h"

#include "Colours.h"
#include "MessageBoxes.h"
#include "PuzzleNumberDialog.h"
#include "TextFit.h"

#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>

namespace quorvane::testing {
namespace {

const QSize Starting(780, 498);

// Resizes the window so that its client area (below the menu bar) would be
// `client` pixels, as a player dragging its edge does, and lets the window
// lay itself out.
void resizeClient(MainWindow& window, QSize client)
{
    window.resize(client + (window.size() - window.clientArea()->size()));
    (void)QTest::qWaitFor([&] { return window.clientArea()->size() == client; }, 500);
}

// A font about `factor` times as large as one of `startingPixels`: whole
// pixel sizes fitted to controls whose sizes round differently at each
// scale do not grow exactly with it.
void expectGrown(const QWidget& control, int startingPixels, double factor)
{
    const int pixels = QFontInfo(control.font()).pixelSize();
    EXPECT_LE(pixels, 1.15 * startingPixels * factor + 1) << control.objectName().toStdString();
    EXPECT_GE(pixels, 0.85 * startingPixels * factor - 1) << control.objectName().toStdString();
}

class Scale : public WindowFixture {
  protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(loaded);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (const QWidget* control : texts())
            startingPixels.push_back(QFontInfo(control->font()).pixelSize());
    }
    QRect available() const { return window->screen()->availableGeometry(); }
    // The main window's texts of fixed size.
    std::vector<const QWidget*> texts() const
    {
        std::vector<const QWidget*> controls;
        for (const Text text : {Text::ElapsedTime, Text::WordCount, Text::WordsPlaced, Text::PuzzleNumber,
                                Text::FirstLine, Text::SecondLine, Text::Success, Text::WithHint})
            controls.push_back(stripLabel(text));
        controls.push_back(window->wordList().shadow(0));
        for (const Text value : {Text::ElapsedTime, Text::PuzzleNumber})
            controls.push_back(stripLabel(value)->parentWidget());
        return controls;
    }
    std::vector<int> startingPixels;
};

// The scale and the place of the layout for windows of many shapes: the
// board's teal, a cell's border and a status frame where the scale puts
// them, and the window's background in the margins.
TEST_F(Scale, TheClientAreaIsDrawnAtTheLargestScaleThatFitsItCentred)
{
    ASSERT_EQ(available(), QRect(0, 0, 1920, 1080));
    const QSize maximised(0, 0);
    const struct {
        const char* name;
        QSize request; // the client area asked for, or maximised
        QSize client;
        double factor;
        QPoint origin;
        QRect puzzleFrame; // "Puzzle number", 6600, 6600, 1575 by 495 twips
    } cases[] = {
        {"the starting size", {780, 498}, {780, 498}, 1.0, {0, 0}, {440, 440, 105, 33}},
        {"wide", {1600, 498}, {1600, 498}, 1.0, {410, 0}, {850, 440, 105, 33}},
        {"tall", {780, 1200}, {780, 1200}, 1.0, {0, 351}, {440, 791, 105, 33}},
        {"twice", {1560, 996}, {1560, 996}, 2.0, {0, 0}, {880, 880, 210, 66}},
        {"one and a half, wider", {1500, 747}, {1500, 747}, 1.5, {165, 0}, {825, 660, 158, 50}},
        {"below the starting size", {500, 300}, {780, 498}, 1.0, {0, 0}, {440, 440, 105, 33}},
        {"maximised on 1920 by 1080", maximised, {}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSize client = c.client;
        double factor = c.factor;
        QPoint origin = c.origin;
        if (c.request == maximised) {
            window->showMaximized();
            (void)QTest::qWaitFor([&] { return window->frameGeometry() == available(); }, 1000);
            ASSERT_TRUE(window->isMaximized());
            ASSERT_EQ(window->frameGeometry(), available());
            // The whole screen less the window's frame and menu bar; its
            // height limits the scale, and the layout is centred across.
            client = window->geometry().size() - QSize(0, window->menuBar()->height());
            ASSERT_GE(client.width(), 1900);
            factor = client.height() / 498.0;
            ASSERT_GT(factor, 2.1);
            ASSERT_LT(factor, 1920 / 780.0);
            origin = QPoint(static_cast<int>(std::lround((client.width() - 780 * factor) / 2)), 0);
        } else {
            resizeClient(*window, c.request);
        }
        ASSERT_EQ(window->clientArea()->size(), client);
        const TwipsScale& scale = window->scale();
        EXPECT_DOUBLE_EQ(scale.factor, factor);
        EXPECT_EQ(scale.origin, origin);
        if (!c.puzzleFrame.isNull()) {
            EXPECT_EQ(stripLabel(Text::PuzzleNumber)->parentWidget()->geometry(), c.puzzleFrame);
        }

        const QImage shown = window->clientArea()->grab().toImage();
        ASSERT_EQ(shown.size(), client);
        const auto colour = [&](QPoint p) { return shown.pixelColor(p).rgb(); };
        EXPECT_EQ(colour(scale.point(3000, 600)), Teal.rgb());  // on the board, above its cells
        EXPECT_EQ(colour(scale.point(8400, 7130)), Teal.rgb()); // on the status strip, between controls
        if (origin.x() > 0) {
            EXPECT_EQ(colour(QPoint(origin.x() - 1, client.height() / 2)), WindowBlue.rgb());
            EXPECT_EQ(colour(QPoint(client.width() - origin.x(), client.height() / 2)), WindowBlue.rgb());
        }
        if (origin.y() > 0) {
            EXPECT_EQ(colour(QPoint(client.width() / 2, origin.y() - 1)), WindowBlue.rgb());
        }
        // A visible cell: its border about `factor` pixels wide, then grey.
        int n = 0;
        while (!window->clientArea()->showsCell(n))
            ++n;
        const QRect cell = scale.rect(cellLeft(n), cellTop(n), 315, 315);
        const int line = std::max(1, static_cast<int>(std::lround(factor)));
        const int middle = cell.center().y();
        const QRgb border = window->clientArea()->palette().color(QPalette::WindowText).rgb();
        EXPECT_EQ(colour(QPoint(cell.left(), middle)), border);
        EXPECT_EQ(colour(QPoint(cell.left() + line - 1, middle)), border);
        EXPECT_EQ(colour(QPoint(cell.left() + line, middle)), QColor(224, 224, 224).rgb());
        // Every tile lies where the scale puts its twips.
        for (int t = 0; t < MaxPuzzleWords; ++t) {
            const WordTile* tile = window->wordList().tile(t);
            ASSERT_EQ(tile->geometry(), scale.rect(tile->twipsLeft(), tile->twipsTop(), tile->twipsWidth(),
                                                   tile->twipsHeight()));
        }
        // Texts grow with the scale, each one still whole in its control.
        for (std::size_t i = 0; i < texts().size(); ++i) {
            const QWidget* control = texts()[i];
            EXPECT_TRUE(showsWhole(*control)) << control->objectName().toStdString();
            expectGrown(*control, startingPixels[i], factor);
        }
    }
}

// The same drags as at the starting size solve whole puzzles at a scale of
// 1.5 and at an odd one, about 2.37, where every position rounds.
using ScaleSolve = PointerSolve;

TEST_F(ScaleSolve, RealPuzzlesSolvedThroughPointerEventsInLargerWindows)
{
    window->show();
    const struct {
        QSize client;
        double factor;
    } cases[] = {{{1170, 800}, 1.5}, {{1849, 1181}, 1849 / 780.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        resizeClient(*window, c.client);
        ASSERT_DOUBLE_EQ(window->scale().factor, c.factor);
        for (const std::int32_t number : {1, 1234567}) {
            SCOPED_TRACE(number);
            buildPuzzle(number);
            solve(false);
        }
    }
}

// The reach of a drop to the twip: 149 twips from a start cell is in reach,
// 150 is not, at every scale. A pointer that reports positions to the
// fraction of a pixel can put a tile's corner on any twip; Qt 6.4's widgets
// round the window system's positions to whole pixels on the way, so these
// events are handed to the tile and the board themselves, fractions kept.
class ScaleReach : public HandMadePuzzle {
  protected:
    void SetUp() override
    {
        HandMadePuzzle::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The event goes to the control under the pointer, as the toolkit
    // would deliver it.
    void send(const QWidget* to, QEvent::Type type, QPointF at, Qt::MouseButtons buttons)
    {
        const QPointF inWindow = to->mapTo(window.get(), at);
        QMouseEvent event(type, at, inWindow, window->mapToGlobal(inWindow), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(const_cast<QWidget*>(to), &event);
    }
    // A point of the layout, twips, in the board's pixels, unrounded.
    QPointF exactly(int left, int top)
    {
        const TwipsScale& scale = window->scale();
        return QPointF(scale.origin) + QPointF(left, top) * (scale.factor / TwipsPerPixel);
    }
};

TEST_F(ScaleReach, TheReachOfADropIsTheSameTwipsAtEveryScale)
{
    const struct {
        int dx, dy;
        bool placed;
    } cases[] = {{-149, 0, true}, {-150, 0, false}, {149, 0, true}, {150, 0, false},
                 {0, -149, true}, {0, -150, false}, {0, 149, true}, {0, 150, false}};
    for (const QSize client : {QSize(1170, 747), QSize(1849, 1300)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << client.width() << " wide, " << c.dx << ", " << c.dy);
            SetUp();
            resizeClient(*window, client);
            const double factor = window->scale().factor;
            ASSERT_GT(factor, 1.4);
            const WordTile* stone = tile("STONE");
            // Taken 30 twips right of and below its corner.
            send(stone, QEvent::MouseButtonPress, QPointF(2 * factor, 2 * factor), Qt::LeftButton);
            ASSERT_EQ(window->dragOffset(), QPoint(30, 30));
            const QPointF to = exactly(480 + c.dx + 30, 720 + c.dy + 30);
            send(window->clientArea(), QEvent::MouseMove, to, Qt::LeftButton);
            ASSERT_EQ(stone->twipsLeft(), 480 + c.dx);
            ASSERT_EQ(stone->twipsTop(), 720 + c.dy);
            send(window->clientArea(), QEvent::MouseButtonRelease, to, Qt::NoButton);
            EXPECT_FALSE(window->dragging());
            EXPECT_EQ(entry("STONE").Placed, c.placed);
            EXPECT_EQ(stone->twipsLeft(), c.placed ? 480 : 480 + c.dx);
            EXPECT_EQ(stone->twipsTop(), c.placed ? 720 : 720 + c.dy);
            EXPECT_EQ(cuesStarted(),
                      c.placed ? std::vector<std::string>{"start 2"} : std::vector<std::string>{});
        }
    }
}

// Ctrl+Plus (or Ctrl+=) and Ctrl+Minus step through 100 to 300 % of the
// starting size as far as the screen allows; Ctrl+0 goes back to 100 %.
TEST_F(Scale, TheZoomKeysStepThroughTheSizesTheScreenAllows)
{
    const QStringList menus = [&] {
        QStringList titles;
        for (const QAction* a : window->menuBar()->actions())
            titles << a->text();
        return titles;
    }();
    EXPECT_EQ(menus,
              (QStringList{QStringLiteral("&File"), QStringLiteral("Hin&t"), QStringLiteral("&Surrender"),
                           QStringLiteral("&Copyright"), QStringLiteral("&Help"), QStringLiteral("&View"),
                           QStringLiteral("&Edit")}));
    EXPECT_EQ(window->command(Command::ZoomIn)->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")),
                                   QKeySequence(QStringLiteral("Ctrl+="))}));
    EXPECT_EQ(window->command(Command::ZoomOut)->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    EXPECT_EQ(window->command(Command::ActualSize)->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));

    const struct {
        const char* name;
        std::function<void()> before; // puts the window in the state the key meets
        Qt::Key key;
        double factor;
    } steps[] = {
        {"Ctrl+Plus", {}, Qt::Key_Plus, 1.25},
        {"Ctrl+=", {}, Qt::Key_Equal, 1.5},
        {"Ctrl+Plus", {}, Qt::Key_Plus, 1.75},
        {"Ctrl+Plus", {}, Qt::Key_Plus, 2.0},
        {"Ctrl+Plus, 250 % too large for the screen", {}, Qt::Key_Plus, 2.0},
        {"Ctrl+Minus", {}, Qt::Key_Minus, 1.75},
        {"Ctrl+0", {}, Qt::Key_0, 1.0},
        {"Ctrl+Minus at 100 %", {}, Qt::Key_Minus, 1.0},
        {"Ctrl+Plus from a window resized to 160 %",
         [&] {
             resizeClient(*window, {1248, 797});
         },
         Qt::Key_Plus, 1.75},
        {"Ctrl+Minus from 160 %",
         [&] {
             resizeClient(*window, {1248, 797});
         },
         Qt::Key_Minus, 1.5},
        {"Ctrl+0 from a wide window",
         [&] {
             resizeClient(*window, {1500, 498});
         },
         Qt::Key_0, 1.0},
        {"Ctrl+Minus from maximised",
         [&] {
             window->showMaximized();
             (void)QTest::qWaitFor([&] { return window->scale().factor > 2.1; }, 1000);
         },
         Qt::Key_Minus, 2.0},
        {"Ctrl+Plus near the screen's edge",
         [&] {
             window->command(Command::ActualSize)->trigger();
             window->move(1200, 700);
         },
         Qt::Key_Plus, 1.25},
        {"Ctrl+Plus near the screen's edge", {}, Qt::Key_Plus, 1.5},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.before)
            step.before();
        QTest::keyClick(window->windowHandle(), step.key, Qt::ControlModifier);
        (void)QTest::qWaitFor([&] { return std::abs(window->scale().factor - step.factor) < 1e-9; }, 500);
        EXPECT_DOUBLE_EQ(window->scale().factor, step.factor);
        // Greyed at their ends: 200 % is the largest step this screen takes.
        EXPECT_EQ(window->command(Command::ZoomIn)->isEnabled(), step.factor < 2.0);
        EXPECT_EQ(window->command(Command::ZoomOut)->isEnabled(), step.factor > 1.0);
        // A zoom step sets the client area to the step's size exactly.
        const QSize client(static_cast<int>(780 * step.factor),
                           static_cast<int>(std::ceil(498 * step.factor)));
        EXPECT_EQ(window->clientArea()->size(), client);
        EXPECT_FALSE(window->isMaximized());
        EXPECT_TRUE(available().contains(window->frameGeometry())) << window->frameGeometry().x();
    }
}

// The solution window opens at the main window's scale, over the word list
// as the starting places put it, and within the screen.
TEST_F(Scale, TheSolutionWindowOpensAtTheWindowsScaleOverTheWordList)
{
    const struct {
        const char* name;
        QSize client;
        QPoint windowAt;
        QSize size; // the solution window's client area
        QRect quit; // "Quit Quorvane": 3360, 5220, 1575 by 735 twips
        QPoint at;  // where it opens; (-1, -1): against the screen's right edge
    } cases[] = {
        {"at the starting size and place", {780, 498}, {6, 42}, {340, 398}, {224, 348, 105, 49}, {428, 70}},
        {"twice as large", {1560, 996}, {6, 42}, {680, 796}, {448, 696, 210, 98}, {6 + 844, 42 + 56}},
        {"twice as large, near the screen's right edge",
         {1560, 996},
         {1000, 42},
         {680, 796},
         {448, 696, 210, 98},
         {-1, -1}},
    };
    int cellPixels = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resizeClient(*window, c.client);
        window->move(c.windowAt);
        (void)QTest::qWaitFor([&] { return window->pos() == c.windowAt; }, 500);
        SolutionWindow& solution = window->solutionWindow();
        bool checked = false;
        whenModal([&](QWidget*) {
            checked = true;
            EXPECT_EQ(solution.size(), c.size);
            EXPECT_EQ(solution.quitButton->geometry(), c.quit);
            EXPECT_EQ(solution.cells[18]->geometry(), QRect(c.size.width() / 17, c.size.width() / 17,
                                                             c.size.width() / 17, c.size.width() / 17));
            // The letters and captions grow with the window and show whole.
            const double factor = c.size.width() / 340.0;
            if (cellPixels == 0)
                cellPixels = QFontInfo(solution.cells[0]->font()).pixelSize();
            expectGrown(*solution.cells[0], cellPixels, factor);
            for (const QWidget* control :
                 {static_cast<QWidget*>(solution.cells[0]), static_cast<QWidget*>(solution.quitButton),
                  static_cast<QWidget*>(solution.puzzleNumberButton)})
                EXPECT_TRUE(showsWhole(*control)) << control->objectName().toStdString();
            if (c.at.x() >= 0) {
                EXPECT_EQ(solution.pos(), c.at);
            } else {
                EXPECT_EQ(solution.frameGeometry().right(), available().right());
            }
            EXPECT_TRUE(available().contains(solution.frameGeometry()));
            solution.newRandomButton->click();
        });
        boxes.answer({Answer::Yes});
        window->command(Command::Surrender)->trigger();
        EXPECT_TRUE(checked);
    }
}

// Over a zoomed window the number dialog, the message boxes and help open at
// its scale, centred over it and within the screen; at the starting size
// they keep their size, and the dialog and help their place at the centre
// of the screen.
TEST_F(Scale, DialogsAndBoxesOpenAtTheWindowsScaleOverIt)
{
    QtMessageBoxes realBoxes;
    int textPixels = 0, boxPixels = 0, helpPixels = 0;
    for (const double factor : {1.0, 2.0}) {
        SCOPED_TRACE(factor);
        resizeClient(*window, {static_cast<int>(780 * factor), static_cast<int>(std::ceil(498 * factor))});
        window->move(40, 30);
        (void)QTest::qWaitFor([&] { return window->pos() == QPoint(40, 30); }, 500);
        const QPoint over = factor > 1 ? window->frameGeometry().center() : available().center();

        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<PuzzleNumberDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->size(), QSize(193, 193) * factor);
            EXPECT_EQ(dialog->createButton->geometry(), QRect(QPoint(56, 96) * factor, QSize(81, 41) * factor));
            EXPECT_LE((dialog->frameGeometry().center() - over).manhattanLength(), 4);
            EXPECT_TRUE(available().contains(dialog->frameGeometry()));
            for (const QWidget* control :
                 {static_cast<QWidget*>(dialog->prompt), static_cast<QWidget*>(dialog->numberBox),
                  static_cast<QWidget*>(dialog->createButton)})
                EXPECT_TRUE(showsWhole(*control)) << control->objectName().toStdString();
            if (textPixels == 0)
                textPixels = QFontInfo(dialog->numberBox->font()).pixelSize();
            expectGrown(*dialog->numberBox, textPixels, factor);
            dialog->neverMindButton->click();
        });
        trigger(Command::ChoosePuzzleNumber);

        whenModal([&](QWidget* modal) {
            if (boxPixels == 0)
                boxPixels = QFontInfo(modal->font()).pixelSize();
            expectGrown(*modal, boxPixels, factor);
            EXPECT_LE((modal->frameGeometry().center() - window->frameGeometry().center()).manhattanLength(),
                      4);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        realBoxes.inform(window.get(), QStringLiteral("Here is the hint:"), QStringLiteral("Top left"),
                         BoxIcon::None);

        trigger(Command::Help);
        HelpWindow* help = window->helpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->size(), QSize(739, 446) * factor);
        EXPECT_EQ(help->textBox->geometry(), QRect(QPoint(8, 8) * factor, QSize(728, 433) * factor));
        EXPECT_LE((help->frameGeometry().center() - over).manhattanLength(), 4);
        if (helpPixels == 0)
            helpPixels = QFontInfo(help->textBox->font()).pixelSize();
        expectGrown(*help->textBox, helpPixels, factor);
        help->close();
    }
}

// Letter pictures are drawn for the size they are shown at, their frame a
// whole number of pixels wide: nothing blurred, nothing scaled.
TEST(ScaledLetterPictures, AreDrawnForTheirSizeWithSharpFrames)
{
    const struct {
        double factor;
        qreal ratio;
        QSize size;
        int line; // the frame, device pixels
    } cases[] = {{1.0, 1.0, {21, 21}, 1}, {1.5, 1.0, {32, 31}, 2},  {2.0, 1.0, {42, 42}, 2},
                 {2.0, 2.0, {42, 42}, 4}, {2.37, 1.0, {50, 49}, 2}, {3.0, 1.0, {63, 63}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.factor << " at ratio " << c.ratio);
        for (const bool green : {false, true}) {
            const QPixmap picture = LetterPictures::draw(' ', green, c.size, c.factor, c.ratio);
            EXPECT_EQ(picture.devicePixelRatio(), c.ratio);
            const QImage image = picture.toImage();
            ASSERT_EQ(image.size(), c.size * c.ratio);
            const QRgb fill = (green ? LetterPictures::Green : LetterPictures::Orange).rgb();
            int wrong = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const bool frame = x < c.line || y < c.line || x >= image.width() - c.line ||
                                       y >= image.height() - c.line;
                    wrong += image.pixel(x, y) != (frame ? qRgb(0, 0, 0) : fill);
                }
            EXPECT_EQ(wrong, 0);
        }
        // The letter grows with the picture.
        const QImage letter = LetterPictures::draw('H', false, c.size, c.factor, c.ratio).toImage();
        int top = letter.height(), bottom = 0;
        for (int y = c.line; y < letter.height() - c.line; ++y)
            for (int x = c.line; x < letter.width() - c.line; ++x)
                if (qGray(letter.pixel(x, y)) < 64) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_NEAR(bottom - top + 1, 10 * c.factor * c.ratio, 2 * c.ratio);
    }
}

// A tile shows pictures drawn for its scale, pixel for pixel.
TEST_F(Scale, TilesShowPicturesDrawnForTheirScale)
{
    for (const QSize client : {QSize(1170, 747), QSize(1849, 1300)}) {
        resizeClient(*window, client);
        const TwipsScale& scale = window->scale();
        const WordTile* tile = window->wordList().tile(0);
        const QImage shown = window->clientArea()->grab(tile->geometry()).toImage();
        for (int k = 0; k < window->playBoard().tile(0).length(); ++k) {
            const QRect square =
                scale.rect(tile->twipsLeft() + 300 * k, tile->twipsTop(), 315, 315).translated(-tile->pos());
            const QImage drawn = LetterPictures::draw(tile->letters()[static_cast<std::size_t>(k)].letter,
                                                      false, square.size(), scale.factor, 1.0)
                                     .toImage()
                                     .convertToFormat(shown.format());
            // Each picture is overlapped on its right by the next one's frame.
            const QRect seen =
                k + 1 < window->playBoard().tile(0).length()
                    ? QRect(0, 0,
                            scale.x(tile->twipsLeft() + 300 * (k + 1)) - scale.x(tile->twipsLeft() + 300 * k),
                            square.height())
                    : QRect(QPoint(0, 0), square.size());
            EXPECT_EQ(shown.copy(seen.translated(square.topLeft())), drawn.copy(seen)) << "letter " << k;
        }
    }
}

// The keyboard's focus mark and the board's cells as a screen reader finds
// them lie where the window's scale draws their tiles and cells.
TEST_F(Scale, TheFocusMarkAndTheAccessibleCellsFollowTheScale)
{
    resizeClient(*window, QSize(1560, 996));
    const TwipsScale& scale = window->scale();
    ASSERT_EQ(scale.factor, 2.0);

    QTest::keyClick(window->windowHandle(), Qt::Key_Down); // shows the mark on the first tile
    const FocusMark* mark = window->focusMark();
    ASSERT_TRUE(mark->isVisible());
    const WordTile* first = window->wordList().tile(0);
    const int margin = 2 * FocusMark::Margin;
    EXPECT_EQ(mark->geometry(), QRect(first->mapTo(window.get(), QPoint(0, 0)), first->size())
                                    .adjusted(-margin, -margin, margin, margin));

    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(const_cast<BoardCells*>(window->screenReader().cells()));
    ASSERT_NE(board, nullptr);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    for (const auto& [row, column] : {std::pair{0, 0}, std::pair{8, 3}, std::pair{16, 16}}) {
        const int n = row * 17 + column;
        const QRect drawn = scale.rect(cellLeft(n), cellTop(n), PitchTwips, PitchTwips)
                                .translated(window->clientArea()->mapToGlobal(QPoint(0, 0)));
        QAccessibleInterface* cell = table->cellAt(row, column);
        EXPECT_EQ(cell->rect(), drawn) << row << ", " << column;
        EXPECT_EQ(board->childAt(drawn.center().x(), drawn.center().y()), cell) << row << ", " << column;
    }
}

} // namespace
} // namespace quorvane::testing
