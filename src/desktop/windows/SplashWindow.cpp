// SPDX-License-Identifier: GPL-3.0-or-later
#include "SplashWindow.h"

#include "Colours.h"
#include "Pictures.h"
#include "ProgramInfo.h"
#include "TextFit.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

#include <optional>
#include <vector>
#include <utility>

namespace quorvane {
namespace {

const QColor TileGrey(224, 224, 224);
const QColor DarkBlue(0, 0, 128);

// A filled or outlined rectangle, drawn as the toolkit draws its shapes: the
// border pen is centred on the outline, so a wide border reaches half its
// width outside the shape's rectangle. The widget is made that much larger.
class Shape final : public QWidget {
public:
    Shape(QWidget* parent, const QRect& outline, QColor border, int borderWidth, std::optional<QColor> fill)
        : QWidget(parent), border_(border), borderWidth_(borderWidth), fill_(fill)
    {
        const int outside = borderWidth / 2;
        setGeometry(outline.adjusted(-outside, -outside, outside, outside));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int outside = borderWidth_ / 2;
        const QRect inner = rect().adjusted(outside, outside, -outside, -outside);
        if (fill_)
            painter.fillRect(inner, *fill_);
        QPen pen(border_, borderWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // A one-pixel pen draws on the pixels inside the outline.
        const qreal half = borderWidth_ % 2 == 1 ? 0.5 : 0.0;
        painter.drawRect(QRectF(inner).adjusted(half, half, -half, -half));
    }

private:
    QColor border_;
    int borderWidth_;
    std::optional<QColor> fill_;
};

// Where each tile stands in the frame, in twips, and its letter. The three
// runs of the layout (tileLetters indices in reading order):
//   across at top 840:   0  1  2  3  4    Q U O R V
//   down at left 3,360:  0  5  6  7  8    Q V A N E
//   across at top 2,280: 9 10 11  7 12    R V A N E
// The top run begins the name and the lower run ends it; the down run joins
// them on the Q and the N they share.
struct Tile {
    int left;
    int top;
    char16_t letter;
};
constexpr std::array<Tile, SplashWindow::TileCount> Tiles{{
    {3360, 840, u'Q'},
    {3840, 840, u'U'},
    {4320, 840, u'O'},
    {4800, 840, u'R'},
    {5280, 840, u'V'},
    {3360, 1320, u'V'},
    {3360, 1800, u'A'},
    {3360, 2280, u'N'},
    {3360, 2760, u'E'},
    {1920, 2280, u'R'},
    {2400, 2280, u'V'},
    {2880, 2280, u'A'},
    {3840, 2280, u'E'},
}};
constexpr int TileSize = 495;

void paintTeal(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Teal);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Where no Arial is installed, fontconfig's aliases choose its stand-in:
// Arimo or Liberation Sans where they are, else Nimbus Sans, whose Type 1
// faces are slower to open. Type 1 files are not refused: that would change
// how the texts look wherever only that format is installed
// (docs/PERFORMANCE.md).
QFont arial(qreal points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* makeLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    paintTeal(*label);
    return label;
}

} // namespace

SplashWindow::SplashWindow(std::function<void()> loadMainWindow, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), loadMainWindow_(std::move(loadMainWindow))
{
    setWindowTitle(QString());
    setFixedSize(twipsToPixels(7380), twipsToPixels(4245));
    paintTeal(*this);

    frame = new QWidget(this);
    frame->setGeometry(twipsToPixels(150, 0, 7080, 4050));
    paintTeal(*frame);
    createTiles();
    createPicture();
    createLabels();
    setWindowIcon(QIcon(splashPicture()));
    centreOnScreen(*this);

    // Precise: a coarse timer may fire anywhere up to 5 % (2.5 ms) either
    // side of the 50 ms, and the main window waits for it.
    loadTimer.setTimerType(Qt::PreciseTimer);
    loadTimer.setInterval(50);
    connect(&loadTimer, &QTimer::timeout, this, &SplashWindow::loadTimerTick);
    loadTimer.start();
}

void SplashWindow::createTiles()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(20.25);
    font.setBold(true);
    for (int i = 0; i < TileCount; ++i) {
        const QRect place = twipsToPixels(Tiles[i].left, Tiles[i].top, TileSize, TileSize);
        tileSquares[i] = new Shape(frame, place, Qt::black, 1, TileGrey);
    }
    // The letters go on top of all the squares, whose borders overlap.
    std::vector<TextsOf> letters;
    for (int i = 0; i < TileCount; ++i) {
        tileLetters[i] = new QLabel(QString(QChar(Tiles[i].letter)), frame);
        tileLetters[i]->setGeometry(twipsToPixels(Tiles[i].left, Tiles[i].top, TileSize, TileSize));
        tileLetters[i]->setAlignment(Qt::AlignCenter);
        tileLetters[i]->setFont(font);
        letters.push_back({tileLetters[i], {}});
    }
    fitTexts(letters);
}

void SplashWindow::createPicture()
{
    picture = new QLabel(frame);
    picture->setGeometry(twipsToPixels(960, 1200, 480, 480));
    picture->setPixmap(renderSplashPicture(devicePixelRatioF()));
    pictureBorder = new Shape(frame, twipsToPixels(920, 1160, 570, 570), DarkBlue, 5, std::nullopt);
}

void SplashWindow::createLabels()
{
    // The two labels sized to their texts are fitted first to the room they
    // may take: the company name to the space left of the tiles and above the
    // picture's frame, the version to its own box; then they take the size
    // of their texts.
    companyHeading = makeLabel(companyName(), arial(18, true), frame);
    companyHeading->setGeometry(twipsToPixels(360, 480, 2880, 600));
    fitText(companyHeading);
    companyHeading->adjustSize();

    versionLabel = makeLabel(QStringLiteral("Version ") + programVersion(), arial(12, true), frame);
    versionLabel->setGeometry(twipsToPixels(5280, 3000, 1470, 285));
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fitText(versionLabel);
    versionLabel->adjustSize();

    copyrightLabel = makeLabel(copyrightNotice(), arial(8.25, false), frame);
    copyrightLabel->setGeometry(twipsToPixels(5400, 3360, 1200, 255));

    companyLabel = makeLabel(companyName(), arial(8.25, false), frame);
    companyLabel->setGeometry(twipsToPixels(5400, 3600, 1200, 255));
    fitTexts({{copyrightLabel, {}}, {companyLabel, {}}});
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    // The splash is never shown again: hand its native window and the
    // pixels behind it back now, before the main window takes its own.
    event->accept();
    hide();
    destroy();
}

QPixmap SplashWindow::splashPicture() const
{
    return picture->pixmap();
}

QIcon SplashWindow::splashIcon() const
{
    return quorvane::splashIcon();
}

void SplashWindow::loadTimerTick()
{
    // Disabled first: a long start-up that waits in a message box or any
    // other nested event loop must not see the timer fire again.
    loadTimer.stop();
    if (loadMainWindow_)
        loadMainWindow_();
}

} // namespace quorvane
