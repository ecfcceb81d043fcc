// How the transfer plot and the routing lines look, rendered offscreen; the
// pictures are left in the build's screenshots folder for a look by eye.

#include "DynamicsWindow.h"

#include "widgets/BmpButton.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"
#include "widgets/UpDown.h"
#include "editors/MatrixRouting.h"

#include <QDir>
#include <QImage>

#include <cmath>

using namespace marlo;
using namespace marlo::test;

namespace {

bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of `colour` within `radius` of `at`.
int countAround(const QImage &image, QPoint at, int radius, const QColor &colour, int tolerance = 40)
{
    int n = 0;
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            n += image.rect().contains(x, y) && near(image.pixelColor(x, y), colour, tolerance);
    return n;
}

void save(const QImage &image, const QString &name)
{
    const QString dir = QStringLiteral(MARLO_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name);
}

using DynamicsLook = DynamicsWindow;

TEST_F(DynamicsLook, TheCompressorCurveIsWhiteTheMarkerLightRedTheLabelsYellow)
{
    window.SetUpdating(true);
    control<Fader>("isCompThresholdOut1")->SetPosition(-40);
    control<UpDown>("udCompKneeOut1")->SetPosition(6);
    control<UpDown>("udCompRatioOut1")->SetPosition(9);
    window.SetUpdating(false);
    window.DrawCompCurve(2);

    auto *plot = control<TransferPlot>("ipComp");
    ASSERT_EQ(plot->size(), QSize(720, 230));
    const QImage image = plot->grab().toImage();
    save(image, QStringLiteral("ipComp-curve.png"));
    // On the ratio's slope; and below it, off the curve, nothing white.
    EXPECT_GT(countAround(image, plot->DataToPixel({0, -15}).toPoint(), 1, theme::PlotCurve), 0);
    EXPECT_EQ(countAround(image, plot->DataToPixel({0, -40}).toPoint(), 2, theme::PlotCurve), 0);
    EXPECT_GT(countAround(image, plot->DataToPixel({-19.8, -20.4}).toPoint(), 6, TransferPlot::MarkerColour()), 10);
    const QRect grid = plot->PlotRect();
    EXPECT_GT(countAround(image, QPoint(grid.left() / 2, int(plot->DataToPixel({-100, -50}).y())), 6,
                          theme::PlotLabel, 80),
              3);
}

TEST_F(DynamicsLook, RoutingLinesArePurpleFromInAAndOliveFromInB)
{
    window.SwitchPage(window.PageButton(PageMatrix));
    auto *box = control<PaintBox>("pbMatrix");
    const auto midpoint = [&](int output, int source) {
        std::array<int, 4> matrix{};
        matrix[std::size_t(output)] = 1 << source;
        const QLine line = RoutingLines(matrix, box->width(), window.ExtraHeight()).front().line;
        return (line.p1() + line.p2()) / 2;
    };
    QImage image = box->grab().toImage();
    // The defaults: InA to Out1 and Out3, InB to Out2 and Out4.
    EXPECT_GT(countAround(image, midpoint(0, 0), 1, theme::RoutingFromA), 0);
    EXPECT_GT(countAround(image, midpoint(1, 1), 1, theme::RoutingFromB), 0);
    EXPECT_EQ(countAround(image, midpoint(0, 1), 1, theme::RoutingFromB), 0);

    QTest::mouseClick(control<BmpButton>("rzbBMatrixOut1"), Qt::LeftButton);
    QTest::mouseClick(control<BmpButton>("rzbAMatrixOut3"), Qt::LeftButton);
    image = box->grab().toImage();
    EXPECT_GT(countAround(image, midpoint(0, 1), 1, theme::RoutingFromB), 0);
    EXPECT_EQ(countAround(image, midpoint(2, 0), 1, theme::RoutingFromA), 0);
    save(control<QWidget>("rzgFftMatrix")->grab().toImage(), QStringLiteral("rzgFftMatrix-routing.png"));
}

} // namespace
