#include "curves/controls/LMyFFTDraw.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "model/Constants.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace marlo;

namespace {

const QColor GridColor(0, 72, 0);
const QColor AxisColor(0, 140, 0);
const QColor Black(0, 0, 0);
const QColor Purple(128, 0, 128);

// The settings every plot of the main window has, before its first paint.
template <class Plot>
void mainWindowLook(Plot &p, int width, int height = 255)
{
    p.resize(width, height);
    p.SetXAutoScale(false);
    p.SetYAutoScale(false);
    p.SetXMin(966);
    p.SetXMax(3840);
    p.SetYMin(-18);
    p.SetYMax(18);
    p.SetSampleRate(TSampleRate::n96000);
}

// The settings every plot of the main window has, painted.
template <class Plot>
void mainWindowSettings(Plot &p, int width, int height = 255)
{
    mainWindowLook(p, width, height);
    p.Paint();
}

// A plot whose page is exactly 1000 pixels wide.
struct MainPlot : ::testing::Test
{
    LMyFFTDrawHpLp6dB plot;
    void SetUp() override { mainWindowSettings(plot, 1000 + 42 + 10); }

    QColor screenAt(int pageX, int pageY) const
    {
        return plot.ScreenImage().pixelColor(plot.GetPlotLeft() + pageX, plot.GetPlotTop() + pageY);
    }
    int row(double db) const { return int(plot.ScreenY(db)); }
    int col(double hz) const { return int(plot.ScreenX(plot.FrequencyPosition(hz))); }
    // Pixels of a colour; text is drawn smoothed, so a tolerance counts its
    // strokes rather than only its exact pixels.
    int countColour(const QColor &c, QRect pageRect, int tolerance = 0) const
    {
        int n = 0;
        const QImage &img = plot.ScreenImage();
        pageRect.translate(plot.GetPlotLeft(), plot.GetPlotTop());
        pageRect &= img.rect();
        for (int y = pageRect.top(); y <= pageRect.bottom(); ++y)
            for (int x = pageRect.left(); x <= pageRect.right(); ++x)
            {
                const QColor p = img.pixelColor(x, y);
                n += std::abs(p.red() - c.red()) <= tolerance && std::abs(p.green() - c.green()) <= tolerance &&
                     std::abs(p.blue() - c.blue()) <= tolerance;
            }
        return n;
    }
    std::vector<double> flat(double v = 0.0) const { return std::vector<double>(4096, v); }
    // A bump of `db` around grid index `centre`.
    static std::vector<double> bump(double db, int centre, double width = 60.0)
    {
        std::vector<double> y(4096);
        for (int i = 0; i < 4096; ++i) {
            const double d = (i - centre) / width;
            y[std::size_t(i)] = db * std::exp(-d * d);
        }
        return y;
    }
};

} // namespace

TEST_F(MainPlot, PlotAreaSitsAtTheFixedMarginsWhateverTheFont)
{
    EXPECT_EQ(plot.GetPlotLeft(), int(PlotLeftMargin));
    EXPECT_EQ(plot.GetPlotTop(), 10);
    EXPECT_EQ(plot.GetPlotWidth(), 1000);
    for (const char *family : {"DejaVu Serif", "DejaVu Sans Mono", "Noto Serif CJK SC", "NoSuchFace"}) {
        PlotFont f = plot.GetAxisLabelFont();
        f.Font.setFamily(QString::fromLatin1(family));
        plot.SetAxisLabelFont(f);
        plot.SetMouseCoordFont(f);
        EXPECT_EQ(plot.GetPlotLeft(), int(PlotLeftMargin)) << family;
        EXPECT_EQ(plot.GetPlotWidth(), 1000) << family;
    }
}

TEST_F(MainPlot, FrequencyGridColumnsAndDecadeLines)
{
    struct Case { double hz; int x; QColor colour; };
    const Case cases[] = {
        {20, 59, GridColor}, {100, 272, AxisColor}, {1000, 577, AxisColor}, {20000, 973, GridColor}};
    const int between = row(16.5);  // between two grid rows
    for (const Case &c : cases) {
        EXPECT_EQ(col(c.hz), c.x) << c.hz;
        EXPECT_EQ(screenAt(c.x, between), c.colour) << c.hz;
        EXPECT_EQ(screenAt(c.x + 3, between), Black) << c.hz;
    }
}

TEST_F(MainPlot, HorizontalGridEveryThreeDecibels)
{
    const int h = plot.GetPlotHeight();
    const int x = 30;  // left of the first frequency line
    for (int n = 1; n <= 11; ++n) {
        const int y = int(h - h * 3.0 * n / 36.0);
        EXPECT_EQ(screenAt(x, y), n == 6 ? AxisColor : GridColor) << n;  // 0 dB is the axis line
        EXPECT_EQ(screenAt(x, y + 4), Black) << n;
    }
    // The frame of the plot area.
    EXPECT_EQ(screenAt(x, 0), AxisColor);
    EXPECT_EQ(screenAt(0, 40), AxisColor);
}

TEST_F(MainPlot, CurveAtZeroDecibelsLiesOnTheMiddleRow)
{
    const auto y = flat(0.0);
    EXPECT_FALSE(plot.FFTDraw(y.data(), 4096, 33, Purple));
    plot.UpdateCurvePage();
    EXPECT_EQ(row(0), plot.GetPlotHeight() / 2);
    EXPECT_EQ(screenAt(400, row(0)), Purple);
    EXPECT_EQ(screenAt(400, row(0) - 4), Black);
    // A second hand-over of the same id keeps its colour.
    const auto up = flat(6.0);
    EXPECT_TRUE(plot.FFTDraw(up.data(), 4096, 33, QColor(Qt::red)));
    plot.UpdateCurvePage();
    EXPECT_EQ(screenAt(400, row(6)), Purple);
    EXPECT_NE(screenAt(400, row(0)), Purple);
}

TEST_F(MainPlot, CurvesWaitForTheCallersCopyToTheScreen)
{
    const auto y = flat(-10.5);
    plot.FFTDraw(y.data(), 4096, 33, Purple);
    EXPECT_EQ(screenAt(400, row(-10.5)), Black);
    plot.UpdateCurvePage();
    EXPECT_EQ(screenAt(400, row(-10.5)), Purple);
}

TEST_F(MainPlot, MarkerAtItsBandAndHiddenMarkersGone)
{
    const double x = plot.FrequencyPosition(1000);
    plot.DrawBlock(6.0, x, QColor(Qt::red), 3, false, 1);
    plot.DrawBlock(-6.0, x, QColor(Qt::yellow), 4, true, 1);
    const QPoint pos = plot.GetBlockPos(3);
    EXPECT_EQ(pos, QPoint(577, row(6)));
    EXPECT_EQ(plot.GetBlockPos(4), QPoint(577, row(-6)));
    // A slot never drawn is a marker at data (0, 0), left of the visible range.
    EXPECT_EQ(plot.GetBlockPos(20), QPoint(int(plot.ScreenX(0)), row(0)));
    EXPECT_LT(plot.GetBlockPos(20).x(), 0);

    const auto y = flat(0.0);
    plot.FFTDraw(y.data(), 4096, 33, Purple);  // clears the page
    plot.UpdateCurvePage();
    EXPECT_GT(countColour(QColor(Qt::red), QRect(pos.x() - 4, pos.y() - 4, 9, 9)), 10);
    EXPECT_EQ(countColour(QColor(Qt::yellow), QRect(pos.x() - 4, row(-6) - 4, 9, 9)), 0);
}

TEST_F(MainPlot, ACurveIsTwoPixelsAcrossWhateverItsSlope)
{
    struct Case
    {
        const char *shape;
        std::vector<double> y;
        bool steep; // measured along a row, else along a column
        int at;     // the column (flat) or row (steep) measured
    };
    // A ramp of 36 dB over a few grid points stands almost upright.
    std::vector<double> ramp(4096, -18.0);
    for (int i = 2048; i < 4096; ++i)
        ramp[std::size_t(i)] = i < 2060 ? -18.0 + (i - 2048) * 3.0 : 18.0;
    const Case cases[] = {
        {"flat", flat(-3.0), false, 300},
        {"gentle", bump(6.0, 1200, 400.0), false, 500},
        {"upright", ramp, true, row(0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        plot.FFTDraw(c.y.data(), 4096, 33, Purple);
        plot.UpdateCurvePage();
        int across = 0;
        for (int i = 0; i < (c.steep ? plot.GetPlotWidth() : plot.GetPlotHeight()); ++i)
            across += (c.steep ? screenAt(i, c.at) : screenAt(c.at, i)) == Purple;
        EXPECT_EQ(across, 2);
    }
}

TEST_F(MainPlot, CurvesHandedOverTogetherAreDrawnOnceWithWhatWasPaintedOnThePageAfterThem)
{
    // A marker drawn once onto the page after a new curve stays until the
    // page is drawn again, and the curves appear on the next copy.
    const auto low = flat(-6.0);
    const auto high = flat(6.0);
    plot.FFTDraw(low.data(), 4096, 33, Purple);
    plot.FFTDraw(high.data(), 4096, 34, QColor(Qt::red));
    const double x = plot.FrequencyPosition(1000);
    plot.DrawBlock(0.0, x, QColor(Qt::yellow), 4, true, 1);
    plot.UpdateCurvePage();
    EXPECT_EQ(screenAt(300, row(-6)), Purple);
    EXPECT_EQ(screenAt(300, row(6)), QColor(Qt::red));
    EXPECT_GT(countColour(QColor(Qt::yellow), QRect(577 - 4, row(0) - 4, 9, 9)), 4);
    plot.RemovePlot(34);
    plot.UpdateCurvePage();
    EXPECT_NE(screenAt(300, row(6)), QColor(Qt::red));
    EXPECT_EQ(countColour(QColor(Qt::yellow), QRect(577 - 4, row(0) - 4, 9, 9)), 0);
}

TEST_F(MainPlot, BypassTextShownThenRemoved)
{
    const QColor btnFace(240, 240, 240);
    const QRect all(0, 0, plot.GetPlotWidth(), plot.GetPlotHeight());
    plot.DrawTextA(plot.width() / 3, plot.height() / 4, 60, btnFace, QStringLiteral("Times New Roman"),
                   QStringLiteral("BYPASS"));
    plot.UpdateCurvePage();
    EXPECT_GT(countColour(btnFace, all), 500);
    EXPECT_EQ(plot.GetText(), QStringLiteral("BYPASS"));
    plot.Paint();  // a full repaint keeps it
    EXPECT_GT(countColour(btnFace, all), 500);
    plot.DrawTextA(plot.width() / 3, plot.height() / 4, 60, btnFace, QStringLiteral("Times New Roman"), QString());
    plot.UpdateCurvePage();
    EXPECT_EQ(countColour(btnFace, all), 0);
}

TEST_F(MainPlot, SelectedBandFillIsLaidOnceAndFollowsTheBand)
{
    const auto total = flat(0.0);
    const int at1k = 2625, at100 = int(plot.FrequencyPosition(100));
    auto select = [&](int centre) {
        const auto band = bump(9.0, centre, 200.0);
        plot.DrawParam(0, 9.0, centre, 1000.0f, 1.0, QColor(Qt::yellow));
        plot.DrawCurveFill(0, band.data(), 4096);
        plot.SetCurveDisplay(true);
        plot.FFTDraw(total.data(), 4096, 33, Purple);
        plot.UpdateCurvePage();
    };
    // Probe points inside the fill, clear of grid lines and of the texts.
    const int y = row(3.5);
    const int near1k = int(plot.ScreenX(at1k)) - 37, near100 = int(plot.ScreenX(at100)) - 35;
    select(at1k);
    const QColor once = screenAt(near1k, y);
    EXPECT_NEAR(once.red(), 15, 1);  // grey at alpha 30 over black
    EXPECT_EQ(once.red(), once.green());
    // More updates and a full repaint do not darken it.
    plot.UpdateCurvePage();
    plot.UpdateCurvePage();
    plot.Paint();
    EXPECT_EQ(screenAt(near1k, y), once);
    // Moving the band leaves nothing where it was.
    select(at100);
    EXPECT_EQ(screenAt(near1k, y), Black);
    EXPECT_EQ(screenAt(near100, y), once);
    // Switched off, the fill is gone at the next update.
    plot.SetCurveDisplay(false);
    plot.UpdateCurvePage();
    EXPECT_EQ(screenAt(near100, y), Black);
}

TEST_F(MainPlot, FillClosesByDisplayKind)
{
    const auto band = bump(-6.0, 2625);
    const int xFar = 930;  // far from the band: the curve is at 0 dB there
    // Peak and shelves fill between the curve and 0 dB; the filter kinds
    // fill under the curve down to the bottom.
    struct Case { int kind; bool insideDip; bool underCurveFar; };
    for (const Case c : {Case{0, true, false}, Case{5, false, true}, Case{6, false, true}}) {
        plot.DrawParam(c.kind, -6.0, 2625, 1000.0f, 1.0, QColor(Qt::yellow));
        plot.DrawCurveFill(c.kind, band.data(), 4096);
        plot.SetCurveDisplay(true);
        plot.UpdateCurvePage();
        EXPECT_EQ(screenAt(580, row(-4.5)) != Black, c.insideDip) << c.kind;
        EXPECT_EQ(screenAt(xFar, row(-13.5)) != Black, c.underCurveFar) << c.kind;
        EXPECT_EQ(screenAt(xFar, row(4.5)), Black) << c.kind;
    }
}

TEST_F(MainPlot, ShowAllTextsBesideEveryBandButTheSelectedOne)
{
    const QColor white(255, 255, 255);
    const double x5 = plot.FrequencyPosition(300), x6 = plot.FrequencyPosition(3000);
    plot.DrawBlock(3.0, x5, QColor(Qt::red), 0, false, 1);
    plot.SetBlockParameter(0, 300, 3.0, 1.0, PeqFilterTypes[0]);
    plot.DrawBlock(3.0, x6, QColor(Qt::blue), 1, false, 1);
    plot.SetBlockParameter(1, 3000, 3.0, 1.0, PeqFilterTypes[0]);
    plot.DrawParam(0, 3.0, x6, 3000.0f, 1.0, QColor(Qt::yellow));  // band 1 is the selected one
    const int px5 = int(plot.ScreenX(x5)) - 20, px6 = int(plot.ScreenX(x6)) - 20;
    const QRect below5(px5, row(3) + 20, 50, 40), above5(px5, row(3) - 72, 50, 40), below6(px6, row(3) + 20, 50, 40);

    plot.UpdateCurvePage();
    EXPECT_EQ(countColour(white, below5, 100), 0);
    plot.SetParameterDisplay(true);
    plot.UpdateCurvePage();
    EXPECT_GT(countColour(white, below5, 100), 20);  // a band above 0 dB has them below
    EXPECT_EQ(countColour(white, above5, 100), 0);
    EXPECT_EQ(countColour(white, below6, 100), 0);
}

TEST(PlotAxis, EachStyleDrawsItsLines)
{
    // Probes on the page's four edges and on the 0 dB row, with grid and
    // ticks off so that only the axis can colour them.
    struct Case { TMyAxisStyle style; bool top, left, right, bottom, zero; };
    const Case cases[] = {
        {TMyAxisStyle::Box, true, true, true, true, false},
        {TMyAxisStyle::Centered, false, false, false, false, true},
        {TMyAxisStyle::CenteredBox, true, true, true, true, true},
        {TMyAxisStyle::LB, false, true, false, true, false},
        {TMyAxisStyle::None, false, false, false, false, false},
    };
    for (const Case &c : cases) {
        LMyFFTDrawHpLp6dB p;
        mainWindowSettings(p, 1070);
        p.SetShowHorzGrid(false);
        p.SetShowVertGrid(false);
        p.SetShowVertTicks(false);
        p.SetShowHorzTicks(false);
        p.SetAxisStyle(c.style);
        const int w = p.GetPlotWidth(), h = p.GetPlotHeight();
        auto axisAt = [&](int x, int y) {
            return p.ScreenImage().pixelColor(p.GetPlotLeft() + x, p.GetPlotTop() + y) == AxisColor;
        };
        const int s = int(c.style);
        EXPECT_EQ(axisAt(w / 2, 0), c.top) << s;
        EXPECT_EQ(axisAt(0, h / 4), c.left) << s;
        EXPECT_EQ(axisAt(w - 1, h / 4), c.right) << s;
        EXPECT_EQ(axisAt(w / 2, h - 1), c.bottom) << s;
        EXPECT_EQ(axisAt(w / 4, int(p.ScreenY(0))), c.zero) << s;
        EXPECT_FALSE(axisAt(w / 4, h / 4)) << s;
    }
}

TEST(PlotScaling, AutoscaleAndBoundRules)
{
    LMyFFTDrawHpLp6dB p;
    p.resize(1070, 255);
    p.SetAutoRedraw(false);
    p.FindYMaxMin();
    p.FindXMaxMin();
    EXPECT_EQ(p.GetYMax(), 1);
    EXPECT_EQ(p.GetYMin(), -1);
    EXPECT_EQ(p.GetXMax(), 1);
    EXPECT_EQ(p.GetXMin(), -1);
    const std::vector<double> c(11, 2.5);
    EXPECT_FALSE(p.FFTDraw(c.data(), 11, 0.0, 10.0, 1, Qt::red, TMyPlotStyle::Line));
    EXPECT_EQ(p.GetYMin(), 2.5);
    EXPECT_EQ(p.GetYMax(), 3.5);
    std::vector<double> x(11);
    ASSERT_TRUE(p.GetPlotX(x.data(), 1));
    for (int i = 0; i <= 10; ++i)
        EXPECT_DOUBLE_EQ(x[std::size_t(i)], i);
    EXPECT_FALSE(p.RemovePlot(2));

    p.SetXAutoScale(false);
    p.SetYAutoScale(false);
    p.SetXMin(5);
    p.SetXMax(5);
    EXPECT_EQ(p.GetXMax(), 6);
    p.SetXAxisFormat(TMyAxisFormat::Log);
    p.SetXMax(p.GetXMin());
    EXPECT_EQ(p.GetXMax(), 50);

    p.SetYMax(20);
    p.SetYMin(0);
    p.SetYAxisFormat(TMyAxisFormat::Log);
    EXPECT_EQ(p.GetYMin(), 2);  // switched to Log: one decade
    p.SetYMin(0);
    EXPECT_DOUBLE_EQ(p.GetYMin(), 0.2);  // a bound setter: two decades

    struct Clamp { int set; int got; };
    for (const Clamp k : {Clamp{0, 1}, Clamp{25, 10}, Clamp{4, 4}}) {
        p.SetPointSize(k.set);
        EXPECT_EQ(p.GetPointSize(), k.got);
    }
    p.SetHorzTickLength(2000);
    EXPECT_EQ(p.GetHorzTickLength(), 1070);
    p.SetNumHorzGrid(-3);
    EXPECT_EQ(p.GetNumHorzGrid(), 0);
    p.SetShowXLabel(false);
    p.SetXLabelPrecision(3);
    EXPECT_FALSE(p.GetShowXLabel());
}

TEST(PlotLayout, ATinyPlotLaysOutWithoutLoopingAndSwitchesStripsOff)
{
    for (int h : {0, 3, 9, 12, 30}) {
        LMyFFTDrawHpLp6dB p;
        mainWindowSettings(p, 300, h);
        EXPECT_LE(p.GetPlotHeight(), std::max(0, h)) << h;
        if (h < 30) {
            EXPECT_FALSE(p.GetShowXLabel()) << h;
        }
    }
}

TEST(PlotLayout, TenFrequencyLabelsFrom800PixelsWide)
{
    for (int w : {800, 799}) {
        LMyFFTDrawHpLp6dB p;
        mainWindowSettings(p, w);
        const TPaintPage &labels = p.XLabelPage();
        const int x50 = int(p.ScreenX(p.FrequencyPosition(50)));
        int lit = 0;
        for (int y = 0; y < labels.Bitmap.height(); ++y)
            for (int x = x50 - 6; x <= x50 + 6; ++x)
                lit += labels.Bitmap.pixelColor(x, y) != Black;
        EXPECT_EQ(lit > 0, w >= 800) << w;
    }
}

TEST(PlotRobustness, HugeAndInvalidValuesNeverReachPixels)
{
    LMyFFTDrawHpLp6dB p;
    mainWindowSettings(p, 1070);
    std::vector<double> y(4096, 0.0);
    y[2000] = std::numeric_limits<double>::quiet_NaN();
    y[2100] = std::numeric_limits<double>::infinity();
    y[2200] = 1e300;
    y[2300] = -1e300;
    p.FFTDraw(y.data(), 4096, 33, Purple);
    p.DrawBlock(1e300, -1e300, Qt::red, 5, false, 1);
    p.DrawBlock(std::numeric_limits<double>::quiet_NaN(), 2000, Qt::red, 6, false, 1);
    p.DrawParam(0, 1e300, 1e300, 1e30f, 1e300, Qt::yellow);
    p.DrawCurveFill(0, y.data(), 4096);
    p.SetCurveDisplay(true);
    p.DrawLine(1e300, Qt::red, true);
    p.UpdateCurvePage();
    p.Paint();
    EXPECT_EQ(p.GetBlockPos(6), QPoint(int(p.ScreenX(2000)), 0));
    p.SetCurveDisplay(false);
    p.UpdateCurvePage();
    // The curve still shows on both sides of the bad points.
    EXPECT_EQ(p.ScreenImage().pixelColor(p.GetPlotLeft() + 100, p.GetPlotTop() + p.GetPlotHeight() / 2), Purple);
}

TEST(SiblingPlot, MarkerKindsAndFixedLabels)
{
    struct Case { int kind; bool siblingDraws; bool mainDraws; };
    const Case cases[] = {{1, true, true}, {3, true, true}, {4, true, false}, {6, true, false},
                          {7, false, false}, {-1, false, false}};
    for (const Case &c : cases) {
        LMyFFTDraw sib;
        LMyFFTDrawHpLp6dB main;
        mainWindowSettings(sib, 1070);
        mainWindowSettings(main, 1070);
        for (FFTDrawControl *p : {static_cast<FFTDrawControl *>(&sib), static_cast<FFTDrawControl *>(&main)}) {
            p->DrawBlock(0.0, 2625, QColor(Qt::red), 2, false, c.kind);
            p->UpdateCurvePage();
            const QPoint pos = p->GetBlockPos(2);
            EXPECT_EQ(pos.x(), int(p->ScreenX(2625))) << c.kind;
            int red = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx)
                    red += p->ScreenImage().pixelColor(p->GetPlotLeft() + pos.x() + dx,
                                                       p->GetPlotTop() + pos.y() + dy) == QColor(Qt::red);
            EXPECT_EQ(red > 0, p == &sib ? c.siblingDraws : c.mainDraws) << c.kind;
        }
    }
}

TEST(PlotLabels, YLabelsOnEverySecondGridLine)
{
    // Rows of the y-label strip that hold text, for grid counts of the
    // magnitude view, the phase view and none.
    struct Case { int numHorzGrid; std::vector<double> labelled; std::vector<double> bare; };
    const Case cases[] = {
        {11, {12, 6, 0, -6, -12}, {15, 9, 3, -3, -9, -15}},
        {7, {9, 0, -9}, {13.5, 4.5, -4.5, -13.5}},
        {0, {}, {12, 6, 0, -6, -12}},
    };
    for (const Case &c : cases) {
        LMyFFTDrawHpLp6dB p;
        mainWindowSettings(p, 1070);
        p.SetNumHorzGrid(c.numHorzGrid);
        const QImage &strip = p.YLabelPage().Bitmap;
        auto inked = [&](double db) {
            const int y = int(p.ScreenY(db));
            int n = 0;
            for (int r = std::max(0, y - 3); r <= y + 3 && r < strip.height(); ++r)
                for (int x = 0; x < strip.width(); ++x)
                    n += strip.pixelColor(x, r) != Black;
            return n;
        };
        for (double v : c.labelled)
            EXPECT_GT(inked(v), 0) << c.numHorzGrid << " " << v;
        for (double v : c.bare)
            EXPECT_EQ(inked(v), 0) << c.numHorzGrid << " " << v;
        // The top and the bottom label are always there.
        EXPECT_GT(inked(17), 0);
        EXPECT_GT(inked(-17), 0);
    }
}

TEST(PlotMouse, PanZoomAndCoordinates)
{
    LMyFFTDrawHpLp6dB p;
    mainWindowSettings(p, 1052);
    const double w = p.GetPlotWidth(), h = p.GetPlotHeight();
    int downs = 0;
    QObject::connect(&p, &FFTDrawControl::mouseDown, [&] { ++downs; });

    // A plain left drag pans: the picture follows the pointer.
    p.MouseDown1(Qt::LeftButton, Qt::NoModifier, 300, 100);
    p.MouseMove1(Qt::LeftButton, Qt::NoModifier, 310, 100);
    p.MouseUp1(Qt::LeftButton, Qt::NoModifier, 310, 100);
    EXPECT_DOUBLE_EQ(p.GetXMin(), 966 - 10 * 2874 / w);
    EXPECT_DOUBLE_EQ(p.GetXMax(), 3840 - 10 * 2874 / w);
    EXPECT_EQ(downs, 1);

    // Ctrl and a click without movement zoom to the 2-by-2 rectangle.
    const double x0 = p.PlotX(400), x1 = p.PlotX(402), yTop = p.PlotY(50), yBottom = p.PlotY(52);
    p.MouseDown1(Qt::LeftButton, Qt::ControlModifier, 400, 50);
    p.MouseUp1(Qt::LeftButton, Qt::ControlModifier, 400, 50);
    EXPECT_DOUBLE_EQ(p.GetXMin(), x0);
    EXPECT_DOUBLE_EQ(p.GetXMax(), x1);
    EXPECT_DOUBLE_EQ(p.GetYMin(), yBottom);
    EXPECT_DOUBLE_EQ(p.GetYMax(), yTop);

    // The right button starts no drag: a move only tracks the pointer.
    p.SetXYMinMax(966, 3840, -18, 18);
    p.MouseDown1(Qt::RightButton, Qt::NoModifier, 100, 100);
    p.MouseMove1(Qt::RightButton, Qt::NoModifier, 200, 60);
    EXPECT_EQ(p.GetXMin(), 966);
    EXPECT_DOUBLE_EQ(p.GetMouseX(), 966 + (200 - p.GetPlotLeft()) * 2874 / w);
    EXPECT_DOUBLE_EQ(p.GetMouseY(), -18 + (h - (60 - p.GetPlotTop())) * 36 / h);
}

TEST(SiblingPlot, ParameterTextRowsByDisplayKind)
{
    // The topmost row of text beside a band at -3 dB: the selected band's
    // display and a direct ShowParam place the shelves' texts differently on
    // the sibling, the same on the main plot.
    struct Case { bool sibling; int kind; int selectedTop; int directTop; };
    const Case cases[] = {{true, 1, -56, -46}, {true, 0, -69, -69}, {true, 4, -43, -43},
                          {false, 1, -69, -69}, {false, 4, -69, -69}, {false, 5, -43, -43}};
    for (const Case &c : cases) {
        std::unique_ptr<FFTDrawControl> p;
        if (c.sibling)
            p = std::make_unique<LMyFFTDraw>();
        else
            p = std::make_unique<LMyFFTDrawHpLp6dB>();
        mainWindowSettings(*p, 1070);
        const double x = 2625;
        const int px = int(p->ScreenX(x)) - 20, py = int(p->ScreenY(-3));
        auto topInk = [&] {
            const QImage &img = p->ScreenImage();
            for (int y = py - 80; y < py; ++y)
                for (int dx = 0; dx < 40; ++dx) {
                    const QColor k = img.pixelColor(p->GetPlotLeft() + px + dx, p->GetPlotTop() + y);
                    if (k.red() > 120 && k.green() > 120 && k.blue() < 60)
                        return y - py;
                }
            return 0;
        };
        p->DrawParam(c.kind, -3.0, x, 1000.0f, 1.0, QColor(Qt::yellow));
        p->SetCurveDisplay(true);
        p->UpdateCurvePage();
        EXPECT_NEAR(topInk(), c.selectedTop, 4) << c.sibling << " " << c.kind;
        p->SetCurveDisplay(false);
        p->DrawAllPlots();
        p->ShowParam(c.kind, -3.0, x, 1000.0f, 1.0, QColor(Qt::yellow));
        p->UpdateCurvePage();
        EXPECT_NEAR(topInk(), c.directTop, 4) << c.sibling << " " << c.kind;
    }
}

TEST(PlotCopy, CopiesReverseTheCurvesAndKeepTheSampleRate)
{
    LMyFFTDrawHpLp6dB source;
    mainWindowSettings(source, 1070);
    source.SetYLabel(QStringLiteral("deg"));
    const std::vector<double> y(16, 1.0);
    for (int id : {1, 2, 3})
        source.FFTDraw(y.data(), 16, id, Purple, TMyPlotStyle::Line);
    LMyFFTDrawHpLp6dB copy(source);
    std::vector<int> ids;
    for (const TPlotListMember *m = copy.PlotList().Head; m; m = m->Next)
        ids.push_back(m->PlotId);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(copy.GetXMin(), 966);
    EXPECT_EQ(copy.GetYLabel(), QStringLiteral("deg"));
    EXPECT_EQ(copy.GetSampleRate(), TSampleRate::n48000);  // not a copied property
    LMyFFTDrawHpLp6dB other;
    other.AssignPlotProperties(&source);
    EXPECT_EQ(other.GetSampleRate(), TSampleRate::n48000);
}

// A plot set up and updated while not yet painted, as those of the window's
// hidden pages are, shows at its first paint exactly what a plot painted all
// along shows after the same updates: the curves, the markers and the grid
// drawn with the pen the page was left with.
TEST(PlotFirstPaint, ShowsWhatAPlotPaintedAllAlongShows)
{
    struct Case
    {
        const char *what;
        int firstWidth, lastWidth;
    };
    const Case cases[] = {{"one size", 1052, 1052}, {"resized between updates", 700, 1070}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto updates = [&](LMyFFTDrawHpLp6dB &p) {
            // A font set lays the pages out, as the window's set-up does.
            p.SetAxisLabelFont(p.GetAxisLabelFont());
            std::vector<double> bump(4096);
            for (int i = 0; i < 4096; ++i)
                bump[std::size_t(i)] = 9.0 * std::exp(-std::pow((i - 2000) / 80.0, 2));
            p.FFTDraw(bump.data(), 4096, 33, Purple);
            p.DrawBlock(6.0, p.FrequencyPosition(1000), QColor(Qt::red), 3, false, 1);
            p.UpdateCurvePage();
            p.resize(c.lastWidth, 255);
            const std::vector<double> flat(4096, -4.5);
            p.FFTDraw(flat.data(), 4096, 34, QColor(Qt::yellow));
            p.UpdateCurvePage();
        };
        LMyFFTDrawHpLp6dB paintedAllAlong;
        mainWindowSettings(paintedAllAlong, c.firstWidth);
        updates(paintedAllAlong);
        paintedAllAlong.Paint();

        LMyFFTDrawHpLp6dB paintedLate;
        mainWindowLook(paintedLate, c.firstWidth);
        updates(paintedLate);
        paintedLate.Paint();

        EXPECT_TRUE(paintedLate.ScreenImage() == paintedAllAlong.ScreenImage());
    }
}
