/*
 * Checks the crossover cascade that ComputeCrossoverCurve writes into a Plot, and the
 * CurveBuilders that turn band tables, crossover records and graphic-EQ steps into curves. A
 * high-pass result lands in block 31 and a low-pass in 32. Multi-section slopes also fill section
 * blocks 34 to 38, which both directions share. Results are compared with textbook magnitudes,
 * exact corner values, far-off slopes, phase and their own section sums. The builder tests use a
 * Window of ten plots, each drawing on its own RecordingCanvas. From those canvases they check
 * which plot indices each builder accepts, how out-of-range stored values are clamped, and which
 * canvas calls are made.
 */
#include "curves/response/CrossoverCascade.h"
#include "curves/response/CurveBuilders.h"
#include "curves/response/FilterResponse.h"
#include "curves/response/PeqBandSource.h"
#include "curves/response/Plot.h"
#include "RecordingCanvas.h"

#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "model/StepConversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace marlo {
namespace {

using test::RecordingCanvas;

// Used only to pick the expected corner value and to skip Bessel where a closed form is used.
enum class Family { Butterworth, Bessel, LinkwitzRiley };
struct Slope {
    // The slope selector value as stored, 1 to 20 in the table below.
    int byte;
    Family family;
    int order; // 6 dB per octave each
};
// The selector's list: BW -6, BL -6, BW -12, BL -12, LK -12, ... LK -48.
const Slope kSlopes[] = {
    {1, Family::Butterworth, 1},    {2, Family::Bessel, 1},         {3, Family::Butterworth, 2},
    {4, Family::Bessel, 2},         {5, Family::LinkwitzRiley, 2},  {6, Family::Butterworth, 3},
    {7, Family::Bessel, 3},         {8, Family::Butterworth, 4},    {9, Family::Bessel, 4},
    {10, Family::LinkwitzRiley, 4}, {11, Family::Butterworth, 5},   {12, Family::Bessel, 5},
    {13, Family::Butterworth, 6},   {14, Family::Bessel, 6},        {15, Family::LinkwitzRiley, 6},
    {16, Family::Butterworth, 7},   {17, Family::Bessel, 7},        {18, Family::Butterworth, 8},
    {19, Family::Bessel, 8},        {20, Family::LinkwitzRiley, 8},
};

// The cascade's value at an exact frequency, from the blocks the build left.
double CascadeAt(const Plot& plot, bool hp, int slope, double hz)
{
    // Selectors 0 and 1 use only the result block; every other slope, Bessel 6 included, is the
    // sum of the five section blocks, evaluated at the exact frequency rather than a grid point.
    if (slope <= 1)
        return EvaluateBlock(plot.Block(hp ? 31 : 32), hz);
    double sum = 0;
    for (int k = 0; k < 5; ++k)
        sum += EvaluateBlock(plot.Block(34 + k), hz);
    return sum;
}

// Butterworth and Bessel reach -3.010 dB at the corner; a Linkwitz-Riley is two Butterworths in
// series, so -3.010 twice gives -6.021.
TEST(CrossoverCascade, CornerValueForEverySlope)
{
    for (bool hp : {true, false})
        for (const Slope& s : kSlopes)
            for (double fc : {19.686, 1000.0, 20158.7}) {
                Plot plot(nullptr);
                ComputeCrossoverCurve(plot, hp, s.byte, fc);
                // The 0.0015 dB tolerance holds at a low, a middle and a high corner.
                double expected = -3.010, tol = 0.0015;
                if (s.family == Family::LinkwitzRiley)
                    expected = -6.021;
                if (s.byte == 19)
                    expected = -3.023; // Bessel 48: its table is normalised a little off
                EXPECT_NEAR(CascadeAt(plot, hp, s.byte, fc), expected, tol)
                    << "slope " << s.byte << (hp ? " HP" : " LP") << " at " << fc;
            }
}

// Uses the bilinear-transform warp w = tan(π f / 96000) / tan(π fc / 96000), so at f = fc, w = 1.
// Butterworth of order n gives -10 log10(1 + x^(2n)), which is -3.010 dB at w = 1. Linkwitz-Riley
// of order n is a squared Butterworth of order n/2, giving -20 log10(1 + x^n), which is -6.021 dB
// at w = 1.
TEST(CrossoverCascade, ButterworthAndLinkwitzRileyFollowTheTextbookMagnitude)
{
    const double fcs[] = {80.0, 1000.0, 5000.0};
    for (bool hp : {true, false})
        for (const Slope& s : kSlopes) {
            if (s.family == Family::Bessel)
                continue;
            for (double fc : fcs) {
                Plot plot(nullptr);
                ComputeCrossoverCurve(plot, hp, s.byte, fc);
                const auto& r = plot.Block(hp ? 31 : 32).Response();
                double worst = 0;
                // Only grid indices 966 through 3840 are compared.
                for (int i = 966; i <= 3840; ++i) {
                    const double w = std::tan(std::numbers::pi * GridFrequency(i) / 96000) /
                                     std::tan(std::numbers::pi * fc / 96000);
                    // A high-pass is the low-pass prototype mirrored about the corner, so it takes
                    // x = 1/w.
                    const double x = hp ? 1 / w : w;
                    const double ref = s.family == Family::LinkwitzRiley
                                           ? -20 * std::log10(1 + std::pow(x, s.order))
                                           : -10 * std::log10(1 + std::pow(x, 2 * s.order));
                    // Points more than 120 dB down are not compared.
                    if (ref < -120)
                        continue;
                    worst = std::max(worst, std::fabs(r[i] - ref));
                }
                EXPECT_LT(worst, 0.002) << "slope " << s.byte << (hp ? " HP" : " LP") << " at " << fc;
            }
        }
}

TEST(CrossoverCascade, SlopeFarFromTheCornerIsSixDbPerOrder)
{
    for (const Slope& s : kSlopes) {
        const double n = s.order;
        Plot hp(nullptr), lp(nullptr);
        ComputeCrossoverCurve(hp, true, s.byte, 1000);
        ComputeCrossoverCurve(lp, false, s.byte, 100);
        const double hpOctave = CascadeAt(hp, true, s.byte, 31.25) - CascadeAt(hp, true, s.byte, 15.625);
        const double lpOctave = CascadeAt(lp, false, s.byte, 1600) - CascadeAt(lp, false, s.byte, 3200);
        for (double octave : {hpOctave, lpOctave}) {
            EXPECT_GT(octave, 6.02 * n - 0.05) << "slope " << s.byte;
            EXPECT_LT(octave, 6.02 * n + 0.25) << "slope " << s.byte;
        }
    }
}

TEST(CrossoverCascade, PhaseJustBelowTheCorner)
{
    // Sampling at 0.99999 of the corner stays on the near side of the corner and gives n times
    // 4.5. That is one eighth of the 36 by which FoldPhase wraps, as the two checks at the end
    // show: -22.5 + 36 = 13.5.
    const double fc = 1000, f = fc * 0.99999;
    for (const Slope& s : kSlopes) {
        if (s.family == Family::Bessel)
            continue;
        // A Linkwitz-Riley of order 2m is two Butterworths of order m: 2m quarter
        // half-turns at the corner as well.
        const double quarter = 4.5 * s.order;
        for (bool hp : {true, false}) {
            Plot plot(nullptr);
            // Mode 1 makes the blocks hold phase; the other tests use the default mode.
            plot.SetPhaseMode(1);
            ComputeCrossoverCurve(plot, hp, s.byte, fc);
            EXPECT_NEAR(CascadeAt(plot, hp, s.byte, f), hp ? quarter : -quarter, 2e-3)
                << "slope " << s.byte << (hp ? " HP" : " LP");
        }
    }
    // What the total then shows after folding.
    EXPECT_NEAR(FoldPhase(-36.0 + 1e-9), 0.0, 1e-6);  // Butterworth 48 low-pass
    EXPECT_NEAR(FoldPhase(-22.5), 13.5, 1e-12);       // Butterworth 30 low-pass
}

// The result block must be the plain sum of its sections: within 1e-9 in mode 0, and exactly equal
// in mode 1.
TEST(CrossoverCascade, ResultIsTheSumOfItsSectionsAndEqualsTheLiteralComputation)
{
    for (const Slope& s : kSlopes)
        for (std::uint8_t mode : {0, 1}) {
            Plot plot(nullptr);
            plot.SetPhaseMode(mode);
            ComputeCrossoverCurve(plot, false, s.byte, 777.7f);
            const auto& result = plot.Block(32).Response();
            std::array<double, GridPoints> literal{};
            // Only selector 1 is a single block; for it, the literal recomputation uses block 32
            // itself.
            const int blocks = s.byte == 1 ? 1 : 5;
            for (int k = 0; k < blocks; ++k) {
                // Works on a copy so the literal computation leaves the plot's blocks as they
                // were.
                FilterBlock copy = plot.Block(s.byte == 1 ? 32 : 34 + k);
                ComputeResponseLiteral(copy);
                for (int i = 0; i < GridPoints; ++i)
                    literal[i] += copy.Response()[i];
            }
            for (int i = 0; i < GridPoints; ++i) {
                if (mode == 0)
                    ASSERT_NEAR(result[i], literal[i], 1e-9) << "slope " << s.byte << " point " << i;
                else
                    ASSERT_EQ(result[i], literal[i]) << "slope " << s.byte << " point " << i;
            }
        }
}

// Butterworth 48 fills every section, and Linkwitz-Riley 12 then reuses the shared blocks. The
// result must equal exactly twice one first-order low-pass at 500 Hz, so the three sections the
// long build used must be cleared from the sum.
TEST(CrossoverCascade, BuildsShareTheSectionBlocksButKeepTheirResults)
{
    // A short cascade after a long one: the long one's extra sections must not
    // remain in the sum.
    Plot plot(nullptr);
    ComputeCrossoverCurve(plot, false, 18, 500); // Butterworth 48
    ComputeCrossoverCurve(plot, false, 5, 500);  // Linkwitz-Riley 12
    FilterBlock single;
    single.Type = ToInt(FilterType::LowPassSection1);
    single.ShapeA = 1.0f;
    single.Freq = 500;
    ComputeResponse(single);
    for (int i = 0; i < GridPoints; ++i)
        ASSERT_EQ(plot.Block(32).Response()[i], 2 * single.Response()[i]) << i;

    // High-pass and low-pass of different slopes keep their own curves.
    Plot both(nullptr), hpOnly(nullptr), lpOnly(nullptr);
    // The two directions share sections 34 onward but write separate result blocks, so building
    // one must not change the other's result.
    ComputeCrossoverCurve(both, false, 9, 2000);
    ComputeCrossoverCurve(both, true, 13, 80);
    ComputeCrossoverCurve(lpOnly, false, 9, 2000);
    ComputeCrossoverCurve(hpOnly, true, 13, 80);
    EXPECT_EQ(both.Block(32).Response(), lpOnly.Block(32).Response());
    EXPECT_EQ(both.Block(31).Response(), hpOnly.Block(31).Response());
    // Rebuilding the first again (its sections were overwritten) gives the same.
    ComputeCrossoverCurve(both, false, 9, 2000);
    EXPECT_EQ(both.Block(32).Response(), lpOnly.Block(32).Response());
}

// Repeating identical inputs must leave the Revision of both the section and the result block
// unchanged.
TEST(CrossoverCascade, UnchangedCascadeIsNotRecomputed)
{
    Plot plot(nullptr);
    ComputeCrossoverCurve(plot, true, 20, 120);
    const auto sectionRevision = plot.Block(34).Revision();
    const auto resultRevision = plot.Block(31).Revision();
    ComputeCrossoverCurve(plot, true, 20, 120);
    EXPECT_EQ(plot.Block(34).Revision(), sectionRevision);
    EXPECT_EQ(plot.Block(31).Revision(), resultRevision);

    struct Change {
        int slope;
        double fc;
        std::uint8_t mode;
    };
    // Each change alone forces a rebuild: the slope (20 to 19), the cut-off (120 to 121 Hz) or the
    // phase mode.
    for (Change c : {Change{19, 120, 0}, Change{20, 121, 0}, Change{20, 120, 1}}) {
        Plot p(nullptr);
        ComputeCrossoverCurve(p, true, 20, 120);
        const auto before = p.Block(31).Response();
        p.SetPhaseMode(c.mode);
        ComputeCrossoverCurve(p, true, c.slope, c.fc);
        EXPECT_NE(p.Block(31).Response(), before) << c.slope << " " << c.fc << " " << int(c.mode);
    }
    // The same slope and cut-off in the other direction into the same block.
    Plot shifted(nullptr);
    // The fifth argument is the first block. A low-pass writes its result one block after it, and
    // a high-pass writes into it.
    ComputeCrossoverCurve(shifted, false, 20, 120, 31); // low-pass into 32
    const auto lowPass = shifted.Block(32).Response();
    ComputeCrossoverCurve(shifted, true, 20, 120, 32); // high-pass into 32
    EXPECT_NE(shifted.Block(32).Response(), lowPass);
    // The high-pass built into 32 matches the default build into 31, so the result does not depend
    // on the block it lands in.
    EXPECT_EQ(shifted.Block(32).Response(), plot.Block(31).Response());

    // A curve written by someone else is rebuilt.
    plot.Block(31).WritableResponse()[5] = 99;
    ComputeCrossoverCurve(plot, true, 20, 120);
    EXPECT_NE(plot.Block(31).Response()[5], 99);
}

TEST(CrossoverCascade, BypassFirstOrderAndSlopesBeyondTheTable)
{
    RecordingCanvas canvas;
    Plot plot(&canvas);
    // Slope 0 zeroes the result and still places the high-pass marker, kind 3, at 0 dB and 250 Hz.
    // The total curve is left for the caller to draw.
    ComputeCrossoverCurve(plot, true, 0, 250);
    for (double v : plot.Block(31).Response())
        ASSERT_EQ(v, 0.0);
    const auto& hpf = canvas.markers.at(31);
    EXPECT_EQ(hpf.kind, 3);
    EXPECT_EQ(hpf.y, 0.0);
    EXPECT_NEAR(hpf.x, FrequencyToGridX(250), 1e-9);
    EXPECT_EQ(hpf.freq, 250);
    EXPECT_EQ(canvas.curves.count(Plot::TotalBlock), 0u); // the total is the caller's

    // Selector 1 writes a single first-order section into 32, reaching -3.0103 dB at its 250 Hz
    // corner, with a low-pass marker of kind 2.
    ComputeCrossoverCurve(plot, false, 1, 250);
    EXPECT_EQ(canvas.markers.at(32).kind, 2);
    EXPECT_EQ(plot.Block(32).Type, ToInt(FilterType::LowPassSection1));
    EXPECT_NEAR(EvaluateBlock(plot.Block(32), 250), -3.0103, 1e-4);

    Plot beyond(nullptr), last(nullptr);
    // Selector 200 is past the table and gives the same curve as the last row, 20.
    ComputeCrossoverCurve(beyond, true, 200, 250);
    ComputeCrossoverCurve(last, true, 20, 250);
    EXPECT_EQ(beyond.Block(31).Response(), last.Block(31).Response());

    // First blocks that would run past the plot do nothing.
    const auto calls = canvas.calls.size();
    // With the first block at 41 or -1 the build would run past the plot's blocks, so nothing is
    // drawn and the call count stays the same.
    ComputeCrossoverCurve(plot, true, 18, 250, 41);
    ComputeCrossoverCurve(plot, true, 18, 250, -1);
    EXPECT_EQ(canvas.calls.size(), calls);
}

TEST(CrossoverCascade, SectionTableOfTheLinkwitzRileyRows)
{
    // Linkwitz-Riley 48 is two Butterworth 4th-order filters, so each of the damping values 1.8478
    // and 0.7654 appears twice, and the fifth section is flat.
    const auto lr48 = CascadeSections(false, 20);
    EXPECT_EQ(lr48[0].type, FilterType::LowPassSection2);
    EXPECT_EQ(lr48[0].a, 1.8478f);
    EXPECT_EQ(lr48[1].a, 1.8478f);
    EXPECT_EQ(lr48[2].a, 0.7654f);
    EXPECT_EQ(lr48[3].a, 0.7654f);
    EXPECT_EQ(lr48[4].type, FilterType::Flat);
    const auto bl48 = CascadeSections(true, 19);
    EXPECT_EQ(bl48[0].type, FilterType::Flat);
    EXPECT_EQ(bl48[4].type, FilterType::HighPassSectionAB);
    EXPECT_EQ(bl48[4].a, 0.3728f);
    EXPECT_EQ(bl48[4].b, 0.2087f);
}

// A band table held as plain values.
struct FakeBands : PeqBandSource {
    struct Band {
        double freq, gain, q;
        int type;
        bool bypass;
    };
    std::vector<Band> bands;
    int count = 8;
    int GetChannelNumber() const override { return count; }
    double GetFreqValue(int b) const override { return bands.at(b).freq; }
    double GetGainValue(int b) const override { return bands.at(b).gain; }
    double GetQValue(int b) const override { return bands.at(b).q; }
    int GetTypeValue(int b) const override { return bands.at(b).type; }
    bool GetBypassValue(int b) const override { return bands.at(b).bypass; }
};

// Ten plots, each with its own canvas, with six band tables, six crossover records and two rows of
// 31 graphic-EQ steps behind them.
struct Window {
    std::array<RecordingCanvas, 10> canvases;
    std::array<std::unique_ptr<Plot>, 10> owned;
    std::array<Plot*, 10> plots{};
    std::array<FakeBands, 6> tables;
    std::array<Crossover, 6> crossovers{};
    std::array<std::array<int, 31>, 2> geq{};
    bool tablesPresent = true;
    CurveBuilders builders;

    // The lambdas capture this, so each call reads the window's current tables, crossovers, steps
    // and tablesPresent, letting a test change them after construction.
    Window()
        : builders(plots, [this](int c) { return tablesPresent ? &tables[c] : nullptr; },
                   [this](int c) { return crossovers[c]; }, [this](int in, int b) { return geq[in][b]; })
    {
        for (int i = 0; i < 10; ++i) {
            owned[i] = std::make_unique<Plot>(&canvases[i]);
            plots[i] = owned[i].get();
        }
        // Step 120 is 0 dB and 240 is +12 dB, as the graphic-EQ test shows.
        for (auto& row : geq)
            row.fill(120);
    }
};

// Band types map to block types as 0→1, 1→2, 2→3, 3→8, 4→5, 5→9, 6→4 and 8→10, and -1 falls back
// to 1. The bypassed band keeps its type and its marker's gain, but its block gain and response
// are zero. Blocks past the ninth stay flat.
TEST(CurveBuilders, PeqCurveSetsEachBandAndItsMarker)
{
    Window w;
    FakeBands& t = w.tables[2];
    t.count = 9;
    t.bands = {
        {100, 6, 1.0, 0, false},    {200, -3, 0.71, 1, false},  {5000, 4, 0.71, 2, false},
        {8000, 0, 0.71, 3, false},  {9000, 0, 0.71, 4, false},  {40, 0, 0.71, 5, false},
        {50, 0, 0.71, 6, false},    {700, 9, 3.0, 8, true},     {1000, 2, 2.0, -1, false},
    };
    w.builders.UpdatePeqCurve(2);
    const Plot& plot = *w.plots[2];
    const int expectedTypes[] = {1, 2, 3, 8, 5, 9, 4, 10, 1};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(plot.Block(r).Type, expectedTypes[r]) << r;
        EXPECT_EQ(plot.Block(r).Freq, t.bands[r].freq);
        EXPECT_EQ(w.canvases[2].markers.at(r).kind, 1);
        EXPECT_EQ(w.canvases[2].markers.at(r).y, t.bands[r].gain); // bypassed: still at its gain
    }
    EXPECT_EQ(plot.Block(7).Gain, 0.0);
    for (double v : plot.Block(7).Response())
        ASSERT_EQ(v, 0.0);
    for (int r = 9; r <= 30; ++r)
        for (double v : plot.Block(r).Response())
            ASSERT_EQ(v, 0.0) << r;
    EXPECT_NEAR(EvaluateBlock(plot.Block(0), 100), 6.0, 1e-9);
    ASSERT_EQ(w.canvases[2].curves.count(Plot::TotalBlock), 1u);
    EXPECT_EQ(w.canvases[2].curves[Plot::TotalBlock].colour, QColor::fromRgba(CurveColors[2]));
    // The total is drawn in the plot's CurveColors entry, but the PEQ builder does not call
    // UpdateCurvePage.
    EXPECT_EQ(std::count(w.canvases[2].calls.begin(), w.canvases[2].calls.end(), "UpdateCurvePage"), 0);
}

// A count of 0 draws no markers but still draws the total; a count of 40 stops at the 31 band
// blocks and leaves the high-pass block alone.
TEST(CurveBuilders, PeqBandCountsOutsideTheBandBlocks)
{
    Window w;
    w.tables[0].bands.assign(40, {1000, 6, 1, 0, false});
    w.tables[0].count = 0;
    w.builders.UpdatePeqCurve(0);
    EXPECT_TRUE(w.canvases[0].markers.empty());
    EXPECT_EQ(w.canvases[0].curves.count(Plot::TotalBlock), 1u);

    w.tables[0].count = 40;
    w.builders.UpdatePeqCurve(0);
    EXPECT_EQ(w.canvases[0].markers.size(), 31u);
    EXPECT_EQ(w.plots[0]->Block(Plot::HighPassBlock).Type, ToInt(FilterType::HighShelf)); // untouched

    // With no band table, or with plot indices 6, 8, -1 and 10, the PEQ builder draws nothing at
    // all.
    Window missing;
    missing.tablesPresent = false;
    missing.builders.UpdatePeqCurve(1);
    for (int k : {6, 8, -1, 10})
        missing.builders.UpdatePeqCurve(k);
    for (const auto& c : missing.canvases)
        EXPECT_TRUE(c.calls.empty());
}

// Plot 8 reads steps row 0 and plot 9 reads row 1, and only the graphic-EQ builder ends with
// UpdateCurvePage. An all-120 row draws a flat zero total. A single band at 240 gives exactly +12
// dB at its centre, and the total peaks at 11.997 dB or more.
TEST(CurveBuilders, GeqCurve)
{
    Window w;
    w.builders.UpdateGeqCurve(8);
    for (double v : w.canvases[8].curves.at(Plot::TotalBlock).y)
        ASSERT_EQ(v, 0.0);
    EXPECT_EQ(w.canvases[8].calls.back(), "UpdateCurvePage");

    Window one;
    for (int band = 0; band < 31; ++band) {
        one.geq[1].fill(120);
        one.geq[1][band] = 240;
        one.builders.UpdateGeqCurve(9);
        const Plot& plot = *one.plots[9];
        EXPECT_NEAR(EvaluateBlock(plot.Block(band), GeqFrequencies[band]), 12.0, 1e-9) << band;
        const auto& total = plot.Block(Plot::TotalBlock).Response();
        EXPECT_GE(*std::max_element(total.begin(), total.end()), 11.997) << band;
        EXPECT_EQ(plot.Block(band).Q, GeqBandQ);
        EXPECT_TRUE(one.canvases[8].calls.empty());
    }
    Window none;
    // Indices 0, 5, 7 and 10 are not graphic-EQ plots, so nothing is drawn.
    for (int k : {0, 5, 7, 10})
        none.builders.UpdateGeqCurve(k);
    for (const auto& c : none.canvases)
        EXPECT_TRUE(c.calls.empty());
}

// A gain beyond its range (a file's or a processor's) is drawn at the limit,
// never as a band of hundreds of dB.
TEST(CurveBuilders, GainsBeyondTheirRangeAreDrawnAtTheLimit)
{
    struct Case {
        const char* name;
        bool peq;
        double stored;  // PEQ: dB in the band table; GEQ: the step
        double limit;
    };
    const Case cases[] = {
        {"GEQ step 241", false, 241, 240},
        {"GEQ step 65535", false, 65535, 240},
        {"PEQ +1000 dB", true, 1000.0, 12.0},
        {"PEQ -1000 dB", true, -1000.0, -12.0},
    };
    // Each drawing gets a fresh Window so the out-of-range drawing and the drawing at the limit
    // share no state.
    const auto draw = [](bool peq, double value) {
        auto w = std::make_unique<Window>();
        if (peq) {
            w->tables[1].bands.assign(8, {1000, 0, 1.0, 0, false});
            w->tables[1].bands[0].gain = value;
            w->builders.UpdatePeqCurve(1);
        } else {
            // GEQ values go in as steps, so 65535 tests the unsigned end; PEQ values are dB and
            // are clamped to ±12.
            w->geq[0][17] = static_cast<int>(value);
            w->builders.UpdateGeqCurve(8);
        }
        return w;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto odd = draw(c.peq, c.stored);
        const auto top = draw(c.peq, c.limit);
        const int k = c.peq ? 1 : 8;
        const int band = c.peq ? 0 : 17;
        // Both the stored block gain and the drawn total must match the drawing made at the limit.
        EXPECT_EQ(odd->plots[k]->Block(band).Gain, top->plots[k]->Block(band).Gain);
        EXPECT_EQ(odd->canvases[k].curves.at(Plot::TotalBlock).y, top->canvases[k].curves.at(Plot::TotalBlock).y);
        if (c.peq) {
            EXPECT_EQ(odd->canvases[k].markers.at(0).y, c.limit);
        }
    }
}

TEST(CurveBuilders, CrossoverCurvesFromTheStoredRecord)
{
    Window w;
    // The fields are high-pass step, low-pass step, high-pass slope and low-pass slope, in that
    // order, as the model test below shows.
    w.crossovers[3] = {170, 200, 8, 19}; // HP 1 kHz BW24, LP step 200 BL48
    w.builders.UpdateHighPassCurve(3);
    w.builders.UpdateLowPassCurve(3);
    const Plot& plot = *w.plots[3];
    // The block holds the frequency rounded to float, so the expected value goes through float
    // too.
    EXPECT_EQ(plot.Block(31).Freq, static_cast<double>(static_cast<float>(StepToFrequency(170))));
    EXPECT_EQ(plot.Block(32).Freq, static_cast<double>(static_cast<float>(StepToFrequency(200))));
    EXPECT_NEAR(CascadeAt(plot, false, 19, plot.Block(32).Freq), -3.023, 0.0015);
    EXPECT_EQ(w.canvases[3].markers.at(31).kind, 3);
    EXPECT_EQ(w.canvases[3].markers.at(32).kind, 2);
    const auto& calls = w.canvases[3].calls;
    // Each builder redraws the total, block 33, once; the sampled points check it is the sum of
    // blocks 31 and 32.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "FFTDraw 33"), 2); // one total per builder
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateCurvePage"), 0);
    const auto& total = w.canvases[3].curves.at(Plot::TotalBlock).y;
    for (int i = 0; i < GridPoints; i += 97)
        EXPECT_NEAR(total[i], plot.Block(31).Response()[i] + plot.Block(32).Response()[i], 1e-9);

    // Stored values outside their ranges: the slope and the step are clamped.
    Window odd;
    // A step of 65535 and a slope of 255 must draw exactly as the top step 300 and the last slope
    // 20, with every total point finite.
    odd.crossovers[4] = {65535, 0, 255, 0};
    odd.builders.UpdateHighPassCurve(4);
    Window top;
    top.crossovers[4] = {300, 0, 20, 0};
    top.builders.UpdateHighPassCurve(4);
    EXPECT_EQ(odd.plots[4]->Block(31).Response(), top.plots[4]->Block(31).Response());
    for (double v : odd.canvases[4].curves.at(Plot::TotalBlock).y)
        ASSERT_TRUE(std::isfinite(v));

    Window none;
    // Indices 6, 8, 9 and -2 are not crossover plots.
    for (int k : {6, 8, 9, -2})
        none.builders.UpdateHighPassCurve(k);
    for (const auto& c : none.canvases)
        EXPECT_TRUE(c.calls.empty());
}

TEST(CurveBuilders, ReadTheParameterModel)
{
    LUnitControl model;
    model.LoadDefaults();
    model.SetHighPass(5, 100, 10); // Linkwitz-Riley 24 at step 100
    model.SetLowPass(5, Crossover{100, 250, 10, 19});
    model.SetGeq(0, 17, 240); // +12 dB at 1 kHz

    std::array<std::unique_ptr<Plot>, 10> owned;
    std::array<Plot*, 10> plots{};
    for (int i = 0; i < 10; ++i) {
        owned[i] = std::make_unique<Plot>(nullptr);
        plots[i] = owned[i].get();
    }
    // This overload reads crossovers and graphic-EQ steps from the model; the PEQ table source
    // returns nullptr.
    CurveBuilders builders(plots, [](int) { return nullptr; }, model);
    builders.UpdateHighPassCurve(5);
    builders.UpdateLowPassCurve(5);
    builders.UpdateGeqCurve(8);

    const Crossover x = model.GetCrossover(5);
    ASSERT_EQ(x.HighPassSlope, 10);
    ASSERT_EQ(x.LowPassSlope, 19);
    ASSERT_EQ(model.GetGeqBand(0, 17), 240);
    const double hpHz = static_cast<float>(StepToFrequency(x.HighPassFreq));
    const double lpHz = static_cast<float>(StepToFrequency(x.LowPassFreq));
    // The builder's blocks must match direct ComputeCrossoverCurve calls made with the model's
    // slopes and float-rounded frequencies.
    EXPECT_EQ(plots[5]->Block(31).Freq, hpHz);
    EXPECT_EQ(plots[5]->Block(32).Freq, lpHz);
    Plot hp(nullptr), lp(nullptr);
    ComputeCrossoverCurve(hp, true, x.HighPassSlope, hpHz);
    ComputeCrossoverCurve(lp, false, x.LowPassSlope, lpHz);
    EXPECT_EQ(plots[5]->Block(31).Response(), hp.Block(31).Response());
    EXPECT_EQ(plots[5]->Block(32).Response(), lp.Block(32).Response());
    // Model step 240 on band 17 must give +12 dB at 1 kHz on plot 8.
    EXPECT_NEAR(EvaluateBlock(plots[8]->Block(17), 1000), 12.0, 1e-9);
}

} // namespace
} // namespace marlo
