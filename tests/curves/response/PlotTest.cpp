/*
 * Exercises a plot that keeps an array of filter blocks and recomputes a block's curve when
 * SetBlock or SetShapedBlock changes it. DrawComposite sums blocks 0 through LowPassBlock into
 * TotalBlock, folding the sum in phase mode, and passes curves, markers and the selected block's
 * parameters to a canvas. RecordingCanvas keeps what it receives (curves, markers, param, fill and
 * a call log), so each test compares those records with values computed directly from the blocks.
 * A null canvas is accepted where only block data is read.
 */
#include "curves/response/Plot.h"

#include "curves/response/FilterResponse.h"
#include "RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace marlo {
namespace {

using test::RecordingCanvas;

// Setting any block to a 0 dB shelf must leave it exactly flat in both modes, so the total is
// exactly zero. No marker may appear without a DrawBlockMarker call.
TEST(Plot, NewPlotIsFlatInBothModesAndItsTotalIsZero)
{
    RecordingCanvas canvas;
    Plot plot(&canvas);
    for (std::uint8_t mode : {0, 1}) {
        plot.SetPhaseMode(mode);
        for (int i = 0; i < Plot::BlockCount; ++i) {
            plot.SetBlock(i, 0, 1000, 0.4, FilterType::HighShelf);
            for (double v : plot.Block(i).Response())
                ASSERT_EQ(v, 0.0) << "block " << i << " mode " << int(mode);
        }
        plot.DrawComposite(3);
        ASSERT_EQ(canvas.curves.count(Plot::TotalBlock), 1u);
        for (double v : canvas.curves[Plot::TotalBlock].y)
            ASSERT_EQ(v, 0.0);
    }
    EXPECT_TRUE(canvas.markers.empty());
}

// Only blocks 0 through LowPassBlock enter the total: here blocks 0, 30, HighPassBlock (31) and
// LowPassBlock (32). The 12 dB peaks placed at TotalBlock, 34, 39 and 47 must not appear in it.
TEST(Plot, CompositeSumsBandsAndCrossoversOnly)
{
    RecordingCanvas canvas;
    Plot plot(&canvas);
    plot.SetBlock(0, 6, 1000, 1, FilterType::Peak);
    plot.SetBlock(30, -3, 100, 1, FilterType::LowShelf);
    plot.SetBlock(Plot::HighPassBlock, 0, 50, 0.71, FilterType::HighPass12);
    plot.SetBlock(Plot::LowPassBlock, 0, 9000, 0.71, FilterType::LowPass12);
    for (int i : {Plot::TotalBlock, 34, 39, 47}) // never part of the total
        plot.SetBlock(i, 12, 1000, 1, FilterType::Peak);
    // The argument selects the total's colour; 2 gives red here.
    plot.DrawComposite(2);
    const auto& total = plot.Block(Plot::TotalBlock).Response();
    for (int i = 0; i < GridPoints; ++i) {
        const double sum = plot.Block(0).Response()[i] + plot.Block(30).Response()[i] +
                           plot.Block(31).Response()[i] + plot.Block(32).Response()[i];
        ASSERT_NEAR(total[i], sum, 1e-9) << i;
    }
    // The canvas receives exactly the values stored in TotalBlock's curve.
    EXPECT_EQ(canvas.curves[Plot::TotalBlock].y, std::vector<double>(total.begin(), total.end()));
    EXPECT_EQ(canvas.curves[Plot::TotalBlock].colour, QColor(255, 0, 0)); // CurveColors[2]
}

// The total as a fresh, literal sum of blocks 0..32.
std::vector<double> FreshTotal(const Plot& plot)
{
    // Sums block by block without any caching, so the check does not depend on how DrawComposite
    // updates the total.
    std::vector<double> sum(GridPoints, 0.0);
    for (int j = 0; j <= Plot::LowPassBlock; ++j)
        for (int i = 0; i < GridPoints; ++i)
            sum[i] += plot.Block(j).Response()[i];
    // Phase sums are folded as DrawComposite is expected to fold them; magnitude sums are left as
    // they are.
    if (plot.GetPhaseMode() == 1)
        for (double& v : sum)
            v = FoldPhase(v);
    return sum;
}

void ExpectFreshTotal(const Plot& plot, const char* step)
{
    const std::vector<double> fresh = FreshTotal(plot);
    for (int i = 0; i < GridPoints; ++i)
        ASSERT_NEAR(plot.Block(Plot::TotalBlock).Response()[i], fresh[i], 1e-9) << step << " point " << i;
}

// Runs a sequence of edits and checks the total against a fresh sum after each one. The sequence
// is a band drag, a band returned to 0 dB, edits to other bands, a redraw with nothing changed, an
// overwritten total and a switch to phase mode.
TEST(Plot, TotalFollowsEveryKindOfChange)
{
    RecordingCanvas canvas;
    Plot plot(&canvas);
    for (int j = 0; j < 9; ++j)
        plot.SetBlock(j, j % 2 ? -4 : 5, 80.0 * (j + 1) * (j + 1), 1.5, FilterType::Peak);
    // A second-order high-pass section with shape value 1.4142 sits in HighPassBlock and is part
    // of the sum.
    plot.SetShapedBlock(Plot::HighPassBlock, 0, 40, 0.05, FilterType::HighPassSection2, 1.4142f, 0);
    plot.DrawComposite(0);
    ExpectFreshTotal(plot, "first");

    for (int step = 0; step < 15; ++step) { // a drag of band 3
        plot.SetBlock(3, -4 + 0.5 * step, 1000 + 10 * step, 1.5, FilterType::Peak);
        plot.DrawComposite(0);
        ExpectFreshTotal(plot, "drag");
    }
    plot.SetBlock(3, 0, 1000, 1.5, FilterType::Peak); // dragged to 0 dB: flat
    plot.DrawComposite(0);
    ExpectFreshTotal(plot, "flat");
    plot.SetBlock(5, 2, 3000, 4, FilterType::LowShelf); // another band
    plot.DrawComposite(0);
    ExpectFreshTotal(plot, "other band");
    plot.SetBlock(2, 1, 300, 4, FilterType::Peak);
    plot.SetBlock(7, 1, 7000, 4, FilterType::Peak);
    plot.DrawComposite(0);
    ExpectFreshTotal(plot, "two bands");

    // Nothing changed: the same total is drawn again.
    const auto revision = plot.Block(Plot::TotalBlock).Revision();
    // With no block changed, the total keeps its Revision and the only canvas call is the redraw
    // of block 33, TotalBlock.
    canvas.calls.clear();
    plot.DrawComposite(0);
    EXPECT_EQ(plot.Block(Plot::TotalBlock).Revision(), revision);
    EXPECT_EQ(canvas.calls, std::vector<std::string>{"FFTDraw 33"});

    // A total overwritten by someone else is summed again.
    std::fill_n(plot.Block(Plot::TotalBlock).WritableResponse(), GridPoints, 77.0);
    plot.DrawComposite(0);
    ExpectFreshTotal(plot, "overwritten");

    // Phase mode folds the same sum; a rebuild in phase mode follows.
    for (int j = 0; j < 9; ++j)
        std::fill_n(plot.Block(j).WritableResponse(), GridPoints, 3.0);
    plot.SetPhaseMode(1);
    plot.DrawComposite(0);
    ExpectFreshTotal(plot, "phase");
    // The other blocks contribute nothing at point 0, so the expected total is the fold of 27 plus
    // block 31's value; 27 alone would fold to -9.
    EXPECT_NEAR(plot.Block(Plot::TotalBlock).Response()[0], FoldPhase(27.0 + plot.Block(31).Response()[0]), 1e-9);
    plot.SetBlock(4, 6, 500, 2, FilterType::Peak);
    plot.DrawComposite(0);
    ExpectFreshTotal(plot, "phase drag");
}

TEST(Plot, PhaseTotalIsFoldedIntoRange)
{
    struct Case {
        double sum, shown;
    };
    // Each sum is spread as nine equal parts over blocks 0 to 8, e.g. 108 as 12 per block, so the
    // total before folding is exactly the listed sum.
    const Case cases[] = {{27, -9}, {-63, 9}, {18, 18}, {-18, -18}, {19, -17}, {91, -17}, {108, 0}};
    // With no canvas, DrawComposite still updates TotalBlock.
    Plot plot(nullptr);
    plot.SetPhaseMode(1);
    for (const Case& c : cases) {
        // Spread the sum over several blocks, each within a block's own range.
        const double part = c.sum / 9;
        for (int j = 0; j < 9; ++j)
            std::fill_n(plot.Block(j).WritableResponse(), GridPoints, part);
        plot.DrawComposite(0);
        EXPECT_NEAR(plot.Block(Plot::TotalBlock).Response()[1234], c.shown, 1e-9) << c.sum;
    }
    // The same sums are not folded in magnitude mode.
    plot.SetPhaseMode(0);
    plot.DrawComposite(0);
    EXPECT_NEAR(plot.Block(Plot::TotalBlock).Response()[0], 108, 1e-9);
}

// SetPhaseMode records the new mode in the plot and in every block but keeps the old curves. The
// next SetBlock with the same settings differs only in PhaseMode, so it is recomputed. That gives
// the peak's phase, near 0 at its 1000 Hz centre.
TEST(Plot, PhaseModeSwitchLeavesCurvesUntilRebuilt)
{
    Plot plot(nullptr);
    plot.SetBlock(3, 6, 1000, 1, FilterType::Peak);
    const auto magnitude = plot.Block(3).Response();
    plot.SetPhaseMode(1);
    EXPECT_EQ(plot.GetPhaseMode(), 1);
    for (int i = 0; i < Plot::BlockCount; ++i)
        EXPECT_EQ(plot.Block(i).PhaseMode, 1);
    EXPECT_EQ(plot.Block(3).Response(), magnitude);
    plot.SetBlock(3, 6, 1000, 1, FilterType::Peak); // same settings, new mode
    EXPECT_NE(plot.Block(3).Response(), magnitude);
    EXPECT_NEAR(plot.Block(3).Response()[static_cast<int>(FrequencyToGridX(1000))], 0.0, 0.1);
}

// The marker's height is the value passed in, not the block's gain (0 dB here). Its x comes from
// FrequencyToGridX of the block frequency: 1000 Hz gives 2624.94 and 20 Hz gives 1138.38.
TEST(Plot, MarkerUsesTheGivenHeightAndTheBlockSettings)
{
    RecordingCanvas canvas;
    Plot plot(&canvas);
    plot.SetBlock(4, 0, 1000, 2.5, FilterType::Flat); // a bypassed band set at +4.5 dB
    plot.DrawBlockMarker(4, 4.5f, 1);
    plot.SetBlock(Plot::HighPassBlock, 0, 20, 0.05, FilterType::HighPassSection1);
    plot.DrawBlockMarker(Plot::HighPassBlock, 0, 3);
    plot.DrawBlockMarker(Plot::LowPassBlock, 0, 2);

    // Markers are keyed by block index and coloured from BandColor: block 4 is lime, HighPassBlock
    // aqua and LowPassBlock lime.
    const auto& m = canvas.markers.at(4);
    EXPECT_EQ(m.y, 4.5);
    EXPECT_NEAR(m.x, 2624.94, 0.01);
    EXPECT_EQ(m.colour, QColor(0, 255, 0)); // clLime
    EXPECT_FALSE(m.hidden);
    EXPECT_EQ(m.kind, 1);
    EXPECT_EQ(m.freq, 1000);
    EXPECT_EQ(m.gain, 0);
    EXPECT_EQ(m.q, 2.5);
    EXPECT_EQ(m.filterType, ToInt(FilterType::Flat));
    EXPECT_EQ(canvas.markers.at(31).colour, QColor(0, 255, 255)); // clAqua
    EXPECT_EQ(canvas.markers.at(31).kind, 3);
    EXPECT_NEAR(canvas.markers.at(31).x, 1138.38, 0.01);
    EXPECT_EQ(canvas.markers.at(32).colour, QColor(0, 255, 0));
    EXPECT_EQ(Plot::BandColor(13), QColor(0, 0, 128));
    EXPECT_EQ(Plot::BandColor(14), QColor(255, 0, 0));
    EXPECT_EQ(Plot::BandColor(47), QColor(0, 0, 255));
}

// With show true, ShowSelectedBlock draws the parameter display, fills under the block's curve and
// turns the curve display on; with show false it only turns the display off. The display takes
// kind, gain and Q from the arguments and frequency and x from the block.
TEST(Plot, SelectedBlockDisplay)
{
    RecordingCanvas canvas;
    Plot plot(&canvas);
    plot.SetBlock(0, -3, 250, 1.4, FilterType::LowShelf);
    plot.SetBlock(2, 6, 4000, 2, FilterType::Peak);

    plot.ShowSelectedBlock(0, 2, 6.0f, 2.0f, true);
    EXPECT_EQ(canvas.calls, (std::vector<std::string>{"DrawParam", "DrawCurveFill 0", "SetCurveDisplay 1"}));
    EXPECT_EQ(canvas.param.kind, 0);
    EXPECT_EQ(canvas.param.gain, 6.0);
    EXPECT_NEAR(canvas.param.x, FrequencyToGridX(4000), 1e-9);
    EXPECT_EQ(canvas.param.freq, 4000.0f);
    EXPECT_EQ(canvas.param.q, 2.0);
    EXPECT_EQ(canvas.param.colour, QColor(255, 255, 0));
    const auto& r = plot.Block(2).Response();
    EXPECT_EQ(canvas.fill, std::vector<double>(r.begin(), r.end()));

    canvas.calls.clear();
    plot.ShowSelectedBlock(1, -5, -3.0f, 1.4f, true); // a negative index is block 0
    EXPECT_EQ(canvas.param.freq, 250.0f);

    canvas.calls.clear();
    const auto param = canvas.param;
    plot.ShowSelectedBlock(0, 2, 6.0f, 2.0f, false);
    EXPECT_EQ(canvas.calls, std::vector<std::string>{"SetCurveDisplay 0"});
    EXPECT_EQ(canvas.param.freq, param.freq);
}

// Grid point 2625 lies next to 1000 Hz (FrequencyToGridX gives 2624.94), so the 6 dB peak's drawn
// curve is near its full gain there.
TEST(Plot, ShowAndHideBlockCurves)
{
    RecordingCanvas canvas;
    Plot plot(&canvas);
    plot.SetBlock(39, 6, 1000, 1, FilterType::Peak);
    plot.ShowBlockCurve(39, QColor(1, 2, 3));
    ASSERT_EQ(canvas.curves.count(39), 1u);
    EXPECT_EQ(canvas.curves[39].colour, QColor(1, 2, 3));
    EXPECT_NEAR(canvas.curves[39].y[2625], 6.0, 1e-3);
    plot.HideBlockCurve(39);
    plot.HideBlockCurve(40); // nothing there: harmless
    EXPECT_EQ(canvas.curves.count(39), 0u);
}

// Out-of-range indexes (-1, 48, 99, -3) must produce no canvas call at all. The later
// DrawComposite calls with colour indexes far outside the table must still draw, the last ending
// with CurveColor(0).
TEST(Plot, IndexesOutsideTheBlocksAreIgnored)
{
    RecordingCanvas canvas;
    Plot plot(&canvas);
    plot.SetBlock(-1, 6, 1000, 1, FilterType::Peak);
    plot.SetBlock(48, 6, 1000, 1, FilterType::Peak);
    plot.SetShapedBlock(99, 6, 1000, 1, FilterType::LowPassSection1, 1, 0);
    plot.DrawBlockMarker(48, 0, 1);
    plot.ShowBlockCurve(-3, Qt::red);
    EXPECT_TRUE(canvas.calls.empty());
    plot.DrawComposite(-4); // colour index clamped, not read out of the table
    plot.DrawComposite(400);
    EXPECT_EQ(canvas.curves.at(Plot::TotalBlock).colour, Plot::CurveColor(0));
}

} // namespace
} // namespace marlo
