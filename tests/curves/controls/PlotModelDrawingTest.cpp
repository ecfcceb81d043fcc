// The curve model drawing on the response plot, as the channel pages use it.
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/response/FilterType.h"
#include "curves/response/Plot.h"

#include <gtest/gtest.h>
#include <cstdlib>

using namespace marlo;

namespace {
// The selected band's translucent fill lies over the curve and the marker.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 32 && std::abs(a.green() - b.green()) <= 32 &&
           std::abs(a.blue() - b.blue()) <= 32;
}
} // namespace

TEST(PlotModelDrawing, BandCurveMarkerAndSelectionLandWhereTheirValuesSay)
{
    LMyFFTDrawHpLp6dB fft;
    fft.resize(1052, 255);
    fft.SetXAutoScale(false);
    fft.SetYAutoScale(false);
    fft.SetXMin(966);
    fft.SetXMax(3840);
    fft.SetSampleRate(TSampleRate::n96000);
    fft.Paint();
    Plot plot(&fft);

    struct Case { double gain; double hz; };
    for (const Case c : {Case{6.0, 1000.0}, Case{-9.0, 100.0}, Case{12.0, 10000.0}}) {
        plot.SetBlock(0, c.gain, c.hz, 2.0, FilterType::Peak);
        plot.DrawBlockMarker(0, float(c.gain), 1);
        plot.ShowSelectedBlock(0, 0, float(c.gain), 2.0f, true);
        plot.DrawComposite(0);
        fft.UpdateCurvePage();

        const int x = int(fft.ScreenX(fft.FrequencyPosition(c.hz)));
        const int y = int(fft.ScreenY(c.gain));
        EXPECT_EQ(fft.GetBlockPos(0), QPoint(x, y)) << c.hz;
        // The band's marker covers its centre; the total curve passes through
        // the band's gain beside it.
        const QImage &screen = fft.ScreenImage();
        const int left = fft.GetPlotLeft(), top = fft.GetPlotTop();
        EXPECT_TRUE(near(screen.pixelColor(left + x, top + y), Plot::BandColor(0))) << c.hz;
        bool curveNearPeak = false;
        for (int dy = -2; dy <= 2; ++dy)
            curveNearPeak |= near(screen.pixelColor(left + x + 5, top + y + dy), Plot::CurveColor(0));
        EXPECT_TRUE(curveNearPeak) << c.hz;
    }
}
