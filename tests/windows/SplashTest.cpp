// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"
#include "ProgramInfo.h"
#include "SplashWindow.h"
#include "Twips.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

using namespace Qt::Literals::StringLiterals;

// Tests the splash window and the pictures it shows. The first two tests let the window's
// loadTimer run the start-up callback in a live event loop and look at what happened during and
// after the tick. Tests of layout, colours and texts pass an empty callback and stop the timer
// before any event loop runs, so that only the constructed window is examined. The Pictures tests
// compare the program's icons and the splash picture with the PNG renders in the resources.
TEST(Splash, TimerFiresOnceEvenWhenStartUpOutlastsIt)
{
    int loads = 0;
    // Starts as true so that the check at the end passes only if the callback ran and saw the
    // timer stopped.
    bool timerActiveDuringLoad = true;
    // The callback needs the window, which is still being constructed when the callback is handed
    // over, so it goes through this pointer. Setting it after construction is early enough,
    // because the timer can tick only once events are processed.
    SplashWindow* splash = nullptr;
    SplashWindow window([&] {
        ++loads;
        timerActiveDuringLoad = splash->loadTimer.isActive();
        // A start-up that waits in its own event loop (a message box, say)
        // for several timer intervals.
        QTest::qWait(4 * splash->loadTimer.interval());
    });
    splash = &window;
    window.show();

    EXPECT_EQ(window.loadTimer.interval(), 50);
    EXPECT_EQ(window.loadTimer.timerType(), Qt::PreciseTimer) << "not up to 2.5 ms either side, as a coarse one may be";
    EXPECT_TRUE(window.loadTimer.isActive()) << "enabled as the window is made";
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads > 0; }, 5000));
    // With an interval of 50 ms this waits another 200 ms, so a timer that was started again after
    // the callback returned would have time to raise the count above 1.
    QTest::qWait(4 * window.loadTimer.interval());
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(timerActiveDuringLoad) << "disabled before the main window loads";
}

TEST(Splash, ClosedByTheStartUpItGivesBackItsWindow)
{
    SplashWindow* splash = nullptr;
    bool closedInTick = false;
    SplashWindow window([&] {
        // As the main window's start-up does, from inside the timer's tick.
        closedInTick = splash->close();
    });
    splash = &window;
    window.show();
    // Shows that a native window existed before the close; otherwise the null check below would
    // prove nothing.
    ASSERT_NE(window.windowHandle(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedInTick; }, 5000));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowHandle(), nullptr) << "the native window and its pixels are released";
    // Closing gives up the native window, but the picture must still be there afterwards.
    EXPECT_FALSE(window.splashPicture().isNull());
}

// The letter at each tile position, keyed by its place in the frame in pixels.
std::map<std::pair<int, int>, QString> lettersByPlace(const SplashWindow& splash)
{
    // Two tiles at the same place would share one entry, so a map smaller than the number of tiles
    // reveals an overlap.
    std::map<std::pair<int, int>, QString> letters;
    for (const QLabel* label : splash.tileLetters)
        letters[{label->x(), label->y()}] = label->text();
    return letters;
}

TEST(Splash, TilesCrossInThreeRunsThatSpellTheName)
{
    SplashWindow splash({});
    splash.loadTimer.stop();
    const auto letters = lettersByPlace(splash);
    ASSERT_EQ(letters.size(), std::size_t{SplashWindow::TileCount}) << "every tile has its own place";

    // Each run as the positions of its five tiles in twips, in reading order.
    struct Run {
        // Tells which axis the numbers mean: when true, `fixed` is the top of the row and
        // `positions` are left edges; when false, `fixed` is the left edge of the column and
        // `positions` are tops.
        bool across;
        int fixed;
        std::array<int, 5> positions;
        QString word;
    };
    // The runs share tiles where they cross: the first two meet in Q at left 3360, top 840, and
    // the last two in N at left 3360, top 2280. Fifteen letters thus need only 13 places.
    // Neighbouring tiles are 480 twips apart.
    const Run runs[] = {{true, 840, {3360, 3840, 4320, 4800, 5280}, u"QUORV"_s},
                        {false, 3360, {840, 1320, 1800, 2280, 2760}, u"QVANE"_s},
                        {true, 2280, {1920, 2400, 2880, 3360, 3840}, u"RVANE"_s}};
    for (const Run& run : runs) {
        QString word;
        for (const int position : run.positions) {
            const int left = twipsToPixels(run.across ? position : run.fixed);
            const int top = twipsToPixels(run.across ? run.fixed : position);
            const auto found = letters.find({left, top});
            // A place without a tile adds a question mark, which keeps the other letters in
            // position, so a failure such as "QU?RV" shows where the gap is.
            word += found == letters.end() ? u"?"_s : found->second;
        }
        EXPECT_EQ(word, run.word);
    }
    for (int i = 0; i < SplashWindow::TileCount; ++i) {
        // A tile is a square and a letter held at the same index of two arrays, and the two must
        // cover each other exactly.
        EXPECT_EQ(splash.tileSquares[i]->geometry(), splash.tileLetters[i]->geometry()) << "tile " << i;
        EXPECT_TRUE(splash.frame->rect().contains(splash.tileSquares[i]->geometry())) << "tile " << i;
    }
}

TEST(Splash, IsATealWindowWithoutTitleBarOutOfTheTaskBar)
{
    SplashWindow splash({});
    splash.loadTimer.stop();
    EXPECT_EQ(splash.windowType(), Qt::SplashScreen);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // A twip is 1/1440 inch, so at 96 pixels an inch 15 twips make a pixel and this size is 492 by
    // 283.
    EXPECT_EQ(splash.size(), QSize(twipsToPixels(7380), twipsToPixels(4245)));
    EXPECT_EQ(splash.palette().color(QPalette::Window), QColor(0, 128, 128));
    EXPECT_EQ(splash.frame->palette().color(QPalette::Window), QColor(0, 128, 128));

    // The available geometry leaves out the task bar. The centre of a QRect is in whole pixels, so
    // the sum of both offsets may reach 2, one pixel of rounding on each axis.
    const QPoint offCentre = splash.geometry().center() - splash.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

TEST(Splash, ShowsTheSplashPictureAndUsesItAsItsIcon)
{
    SplashWindow splash({});
    splash.loadTimer.stop();
    const QPixmap picture = splash.splashPicture();
    ASSERT_FALSE(picture.isNull());
    // The size is taken in device-independent units, so the check holds on a scaled screen too: at
    // a ratio of 2 the pixmap has 64 by 64 pixels and still counts as 32 by 32.
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_EQ(splash.picture->size(), QSize(32, 32));
    // QPixmap has no comparison by content, so both sides are turned into images first.
    EXPECT_EQ(splash.windowIcon().pixmap(32).toImage(), picture.toImage());
    EXPECT_NE(programIcon().pixmap(32).toImage(), picture.toImage()) << "the program icon is another picture";
}

TEST(Splash, NamesCompanyVersionAndCopyright)
{
    SplashWindow splash({});
    splash.loadTimer.stop();
    EXPECT_EQ(splash.companyHeading->text(), u"Halvern"_s);
    EXPECT_EQ(splash.companyLabel->text(), u"Halvern"_s);
    EXPECT_EQ(splash.versionLabel->text(), u"Version "_s + QString::fromLatin1(QUORVANE_VERSION));
    EXPECT_EQ(splash.copyrightLabel->text(), copyrightNotice());
    for (const QLabel* label :
         {splash.companyHeading, splash.versionLabel, splash.copyrightLabel, splash.companyLabel})
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString() << " fits its label";
}

TEST(Pictures, ProgramIconComesInEveryDesktopSize)
{
    const QList<QSize> sizes = programIcon().availableSizes();
    for (const int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

// The icons decode their renders only when asked, and must answer every
// request as an icon that decoded them all at once would.
TEST(Pictures, IconsAnswerAsIconsMadeFromAllTheirRenders)
{
    // `name` is the stem of the resource files and `renders` lists their sides in pixels; the
    // reference icon is built from both. A render added to an icon must be added here as well.
    const struct {
        const char* name;
        QIcon icon;
        std::vector<int> renders;
    } icons[] = {
        {"quorvane", programIcon(), {16, 32, 48, 64, 128, 256}},
        {"splash", splashIcon(), {32, 48, 64, 96, 128, 192}},
    };
    for (const auto& [name, icon, renders] : icons) {
        QIcon expected;
        for (const int side : renders)
            expected.addFile(u":/quorvane/icons/%1-%2.png"_s.arg(QLatin1StringView(name)).arg(side), QSize(side, side));
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes()) << name;
        // Exact renders, sizes between them (taken from the next larger one
        // and scaled down), below the smallest, above the largest, and not
        // square.
        for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(40, 40), QSize(8, 8), QSize(100, 100),
                                 QSize(192, 192), QSize(300, 300), QSize(64, 20)}) {
            // The ratio multiplies the pixels wanted: 40 by 40 at 2.0 asks for 80, which falls
            // between two renders of either icon.
            for (const qreal ratio : {1.0, 2.0}) {
                const QPixmap actual = icon.pixmap(size, ratio);
                const QPixmap wanted = expected.pixmap(size, ratio);
                EXPECT_EQ(actual.size(), wanted.size()) << name << " at " << size.width() << "x" << size.height();
                EXPECT_EQ(actual.devicePixelRatio(), wanted.devicePixelRatio()) << name;
                EXPECT_EQ(actual.toImage(), wanted.toImage()) << name << " at " << size.width() << "x" << size.height();
            }
            EXPECT_EQ(icon.actualSize(size), expected.actualSize(size)) << name;
        }
        // The reference has no render of its own for the disabled state, so QIcon derives one from
        // the normal render, and the icon under test must arrive at the same pixels.
        EXPECT_EQ(icon.pixmap(32, QIcon::Disabled).toImage(), expected.pixmap(32, QIcon::Disabled).toImage()) << name;
    }
}

// At its own size the splash picture is read from its decoded pixels, kept
// beside the PNG renders; it must be that render, pixel for pixel.
TEST(Pictures, SplashPictureAtItsOwnSizeIsItsRender)
{
    const QImage decoded = decodedPicture(u"splash-32"_s);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded, QImage(u":/quorvane/icons/splash-32.png"_s));
    EXPECT_TRUE(decodedPicture(u"splash-48"_s).isNull()) << "only the splash window's render is kept decoded";

    const QPixmap picture = renderSplashPicture(1.0);
    // The icon serves as the reference here: the directly decoded picture must match it in size,
    // ratio and alpha as well as in pixels.
    const QPixmap render = splashIcon().pixmap(QSize(32, 32), 1.0);
    ASSERT_FALSE(render.isNull());
    EXPECT_EQ(picture.size(), render.size());
    EXPECT_EQ(picture.devicePixelRatio(), render.devicePixelRatio());
    EXPECT_EQ(picture.hasAlpha(), render.hasAlpha());
    EXPECT_EQ(picture.toImage(), render.toImage());
}

TEST(Pictures, SplashPictureIsSharpAtTwiceTheScale)
{
    const QPixmap picture = renderSplashPicture(2.0);
    // The picture measures 32 units a side, so a ratio of 2.0 needs 64 pixels, and the ratio must
    // be set on the pixmap for it to be drawn at 32 again.
    EXPECT_EQ(picture.size(), QSize(64, 64));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
}

} // namespace
} // namespace quorvane
