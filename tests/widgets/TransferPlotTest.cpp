/*
 * These tests check TransferPlot, a plot that holds point lists for channels 0 and 1. DeletePoints
 * trims a channel from its start, and any other channel number is ignored. Levels map between data
 * and pixels on a grid running from -100 to +20 dB on both axes. The curve, marker and axis labels
 * are painted in their colours, and changing the points triggers a repaint. The drawing test finds
 * its sample regions with DataToPixel, so it relies on that mapping being correct.
 */
#include "ControlTestSupport.h"
#include "widgets/Theme.h"
#include "widgets/TransferPlot.h"

#include <QImage>
#include <QTest>
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace marlo;
using marlo::test::WaitUntil;

namespace {

// Points on the diagonal x == y, spaced one apart. For example, ramp(3) gives (-100,-100),
// (-99,-99) and (-98,-98).
std::vector<QPointF> ramp(int count, double from = -100)
{
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.push_back({from + i, from + i});
    return points;
}

// Compares each RGB component separately and ignores alpha.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The area is clipped to the image first, so regions that reach past the widget's edge, such as
// the label strips, never read outside the image. Both bottom and right are inclusive.
int countNear(const QImage &image, QRect area, const QColor &colour, int tolerance)
{
    area &= image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += near(image.pixelColor(x, y), colour, tolerance);
    return n;
}

// Counts paint events, to see that a data change repaints.
struct PaintCounter : QObject
{
    // Counts only. Returning false lets every paint event still reach the plot.
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// The curve is rebuilt by deleting what a channel holds (often with a count
// larger than that) and adding the new points.
TEST(TransferPlot, DeletePointsRemovesFromTheStartAndNeverMoreThanHeld)
{
    // left is the count expected after deleting, and firstLeftX is checked only when left is above
    // zero.
    struct Case
    {
        int held;
        int channel;
        int deleted;
        int left;
        double firstLeftX; // x of the first remaining point
    };
    // Example: a 10-point ramp from -100 with 3 deleted leaves 7 points starting at -97. A count
    // of held or more empties the channel, and a count of 0 or a negative one removes nothing.
    const Case cases[] = {
        {10, 0, 3, 7, -97}, {10, 0, 10, 0, 0}, {10, 0, 500, 0, 0}, {10, 0, 0, 10, -100},
        {10, 0, -4, 10, -100}, {1, 1, 1, 0, 0},  {1, 1, 2, 0, 0},   {0, 0, 1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "held " << c.held << ", channel " << c.channel << ", delete " << c.deleted);
        TransferPlot plot(nullptr, QStringLiteral("ipComp"));
        for (const QPointF &p : ramp(c.held))
            plot.AddXY(c.channel, p.x(), p.y());
        // One point on the other channel shows that DeletePoints touches only the channel it is
        // given.
        plot.AddXY(1 - c.channel, 5, 5); // the other channel is left alone
        plot.DeletePoints(c.channel, c.deleted);
        // An ASSERT here ends the whole test on a wrong count, before Points is compared.
        ASSERT_EQ(plot.Count(c.channel), c.left);
        EXPECT_EQ(int(plot.Points(c.channel).size()), c.left);
        if (c.left > 0) {
            EXPECT_DOUBLE_EQ(plot.Points(c.channel).front().x(), c.firstLeftX);
        }
        EXPECT_EQ(plot.Count(1 - c.channel), 1);
    }
}

// Channels -1, 2 and 1000 must neither store nor delete anything.
TEST(TransferPlot, AChannelOutsideTheTwoIsIgnored)
{
    TransferPlot plot(nullptr, QStringLiteral("ipGate"));
    plot.AddXY(0, -50, -50);
    for (int channel : {-1, 2, 1000}) {
        plot.AddXY(channel, 1, 1);
        plot.DeletePoints(channel, 5);
        EXPECT_EQ(plot.Count(channel), 0);
        EXPECT_TRUE(plot.Points(channel).empty());
    }
    EXPECT_EQ(plot.Count(0), 1);
    // Channel 1 staying empty shows that out-of-range channels are dropped rather than clamped to
    // 1.
    EXPECT_EQ(plot.Count(1), 0);
}

// Both axes -100..+20 dB: the corners of the data range are the corners of
// the grid, and pixels map back onto the levels.
TEST(TransferPlot, MapsLevelsOntoTheGridAndBack)
{
    TransferPlot plot(nullptr, QStringLiteral("ipLimit"));
    plot.resize(720, 230);
    // The grid is the inner area of the widget, leaving margins for the labels.
    const QRect grid = plot.PlotRect();
    ASSERT_TRUE(QRect(0, 0, 720, 230).contains(grid));
    struct Corner
    {
        QPointF data;
        QPointF pixel;
    };
    // Each corner of the data range must land on the matching corner of PlotRect within 1e-9. Low
    // levels map to the bottom and left.
    for (const Corner &c : {Corner{{-100, -100}, grid.bottomLeft()}, Corner{{20, 20}, grid.topRight()},
                            Corner{{-100, 20}, grid.topLeft()}, Corner{{20, -100}, grid.bottomRight()}}) {
        EXPECT_NEAR(plot.DataToPixel(c.data).x(), c.pixel.x(), 1e-9);
        EXPECT_NEAR(plot.DataToPixel(c.data).y(), c.pixel.y(), 1e-9);
    }
    // Round trips through both mappings must come back within 1e-9, including a fractional level
    // such as (-99.5, 12.25).
    for (QPointF data : {QPointF(-40, -60), QPointF(0, 0), QPointF(-99.5, 12.25)}) {
        const QPointF back = plot.PixelToData(plot.DataToPixel(data));
        EXPECT_NEAR(back.x(), data.x(), 1e-9);
        EXPECT_NEAR(back.y(), data.y(), 1e-9);
    }
    // Output up: a higher level is higher on the screen.
    EXPECT_LT(plot.DataToPixel({0, 0}).y(), plot.DataToPixel({0, -50}).y());
}

// The look the pages need: white curve, light red marker (the processor's
// colour 8421631, 0x8080FF with red in the low byte), yellow labels at every 20 dB across and 10 dB up.
TEST(TransferPlot, DrawsTheCurveTheMarkerAndTheLabelsInTheirColours)
{
    EXPECT_EQ(TransferPlot::MarkerColour(), QColor(0xff, 0x80, 0x80));
    TransferPlot plot(nullptr, QStringLiteral("ipComp"));
    plot.resize(720, 230);
    // Channel 0 draws a line through (-100,-100), (-20,-20) and (20,-10). Channel 1's single point
    // at (-20,-20) is where the marker colour is expected.
    plot.AddXY(0, -100, -100);
    plot.AddXY(0, -20, -20);
    plot.AddXY(0, 20, -10);
    plot.AddXY(1, -20, -20);
    const QImage image = plot.grab().toImage();

    // (-60,-60) lies midway on the straight segment from (-100,-100) to (-20,-20). A 5 x 5 box
    // around it allows for antialiasing.
    const QPointF onCurve = plot.DataToPixel({-60, -60});
    EXPECT_GT(countNear(image, QRect(onCurve.toPoint() - QPoint(2, 2), QSize(5, 5)), theme::PlotCurve, 10), 2);
    const QPoint marker = plot.DataToPixel({-20, -20}).toPoint();
    // The search box reaches MarkerSize + 2 pixels on every side of the marker's centre.
    const int ring = TransferPlot::MarkerSize;
    EXPECT_GT(countNear(image, QRect(marker - QPoint(ring + 2, ring + 2), QSize(2 * ring + 5, 2 * ring + 5)),
                        TransferPlot::MarkerColour(), 10),
              20);
    // Nothing of the marker far from it.
    EXPECT_EQ(countNear(image, QRect(marker + QPoint(30, 30), QSize(40, 40)), TransferPlot::MarkerColour(), 10), 0);

    const QRect grid = plot.PlotRect();
    // Thirteen y labels, from +20 down to -100 in 10 dB steps. Each is sought in an 11-pixel-high
    // strip left of the grid, centred on its level. The wide tolerance of 60 allows for
    // antialiased text.
    for (int level = 20; level >= -100; level -= 10) {
        const int y = int(plot.DataToPixel({-100, double(level)}).y());
        EXPECT_GT(countNear(image, QRect(0, y - 5, grid.left(), 11), theme::PlotLabel, 60), 3) << "y label " << level;
    }
    // Seven x labels, from +20 down to -100 in 20 dB steps. Each is sought in a 24-pixel-wide
    // strip below the grid.
    for (int level = 20; level >= -100; level -= 20) {
        const int x = int(plot.DataToPixel({double(level), -100}).x());
        EXPECT_GT(countNear(image, QRect(x - 12, grid.bottom() + 1, 24, plot.height() - grid.bottom() - 1), theme::PlotLabel,
                            60),
                  3)
            << "x label " << level;
    }
    // No label between two labelled x positions.
    const int between = int(plot.DataToPixel({-30, -100}).x());
    // -30 lies midway between the labels at -40 and -20, so its 7-pixel strip must contain no
    // label colour.
    EXPECT_EQ(countNear(image, QRect(between - 3, grid.bottom() + 1, 7, plot.height() - grid.bottom() - 1), theme::PlotLabel,
                        60),
              0);
}

TEST(TransferPlot, RepaintsWhenItsPointsChange)
{
    QWidget window;
    window.resize(400, 200);
    auto *plot = new TransferPlot(&window, QStringLiteral("ipGate"));
    plot->setGeometry(0, 0, 400, 200);
    window.show();
    // Waits for exposure so the first paint has already happened before counting starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PaintCounter counter;
    plot->installEventFilter(&counter);
    for (const auto &change : std::vector<std::function<void()>>{[&] { plot->AddXY(0, -10, -10); },
                                                                 [&] { plot->DeletePoints(0, 1); },
                                                                 [&] { plot->AddXY(1, -20, -30); }}) {
        // Each change is measured against the count just before it, so earlier paints do not
        // matter.
        const int before = counter.paints;
        change();
        // Each change, including a deletion and a change to channel 1 only, must cause at least
        // one new paint within 1000 ms.
        EXPECT_TRUE(WaitUntil([&] { return counter.paints > before; }, 1000));
    }
}
