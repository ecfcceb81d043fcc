// Checks the filter sections against references that do not share their
// arithmetic: the analog prototypes behind the bilinear transform, the audio
// cookbook peaking filter, and closed-form values at the corner frequency.
#include "curves/response/FilterResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace marlo {
namespace {

using cd = std::complex<double>;
// kUnitsPerRadian puts pi radians at 18 units. A whole turn is therefore 36 units and one unit is
// 10 degrees, so the 36, 18 and 9 used below are a turn, a half turn and a quarter turn.
constexpr double kPi = std::numbers::pi;
constexpr double kUnitsPerRadian = 18.0 / kPi;

// Builds a block with every setting the response reads. The defaults give a 0 dB section with Q
// 0.71, zero shape coefficients and PhaseMode 0 (magnitude); these tests use 1 for phase.
FilterBlock MakeBlock(FilterType type, double freq, double gain = 0, double q = 0.71, float a = 0,
                      float b = 0, int mode = 0)
{
    FilterBlock blk;
    blk.Type = ToInt(type);
    blk.Freq = freq;
    blk.Gain = gain;
    blk.Q = q;
    blk.ShapeA = a;
    blk.ShapeB = b;
    blk.PhaseMode = static_cast<std::uint8_t>(mode);
    return blk;
}

// Analog prototype of each type at s, s normalised to the block frequency.
cd Prototype(const FilterBlock& blk, cd s)
{
    // Gain enters only through its magnitude: V is the linear amplitude of |Gain| and S its square
    // root, e.g. 12 dB gives V ≈ 3.981 and S ≈ 1.995. AnalogAt applies the sign.
    const double Q = blk.Q, a = blk.ShapeA, b = blk.ShapeB;
    const double V = std::pow(10.0, std::fabs(blk.Gain) / 20), S = std::sqrt(V);
    // den is the shared second-order denominator with damping 1/Q, used by Peak, both shelves,
    // HighPass12, LowPass12, BandPass and AllPass2.
    const cd den = s * s + s / Q + 1.0;
    cd boost;
    switch (static_cast<FilterType>(blk.Type)) {
    // The three boost types break out of the switch and return boost at the end; every other
    // listed type returns its own rational function directly.
    case FilterType::Peak: boost = (s * s + (V / Q) * s + 1.0) / den; break;
    case FilterType::LowShelf: boost = (s * s + (S / Q) * s + V) / den; break;
    case FilterType::HighShelf: boost = (V * s * s + (S / Q) * s + 1.0) / den; break;
    case FilterType::HighPass12: return s * s / den;
    case FilterType::LowPass12: return 1.0 / den;
    case FilterType::BandPass: return (2.0 / Q) * s / den;
    case FilterType::AllPass1: return (s - 1.0) / (s + 1.0);
    case FilterType::LowPass6: return 1.0 / (s + 1.0);
    // The minus sign makes the corner phase -135 degrees (-13.5 units) rather than +45, which is
    // why the phase check skips this type.
    case FilterType::HighPass6: return -s / (s + 1.0);
    case FilterType::Flat: return 1.0;
    case FilterType::LowPassSection1: return 1.0 / (1.0 + a * s);
    case FilterType::LowPassSection2: return 1.0 / (1.0 + a * s + s * s);
    case FilterType::LowPassSectionAB: return 1.0 / (1.0 + a * s + b * s * s);
    case FilterType::HighPassSection1: return s / (s + a);
    case FilterType::HighPassSection2: return s * s / (s * s + a * s + 1.0);
    case FilterType::HighPassSectionAB: return s * s / (s * s + a * s + b);
    case FilterType::AllPass2: return (s * s - s / Q + 1.0) / den;
    }
    return boost;
}

cd AnalogAt(const FilterBlock& blk, double hz)
{
    // Bilinear frequency warping at a 96000 Hz sample rate: tan(pi f/fs) is the analog frequency
    // that digital f maps to. Dividing by the block's own warped frequency makes omega exactly 1
    // at hz == Freq, e.g. hz 1000 with Freq 1000 gives s = j.
    const double omega = std::tan(kPi * hz / 96000) / std::tan(kPi * blk.Freq / 96000);
    cd h = Prototype(blk, cd(0, omega));
    // For type values up to 3 with negative gain, the prototype built from |Gain| is inverted, so
    // a cut is the exact reciprocal of the boost of the same size.
    if (blk.Type <= 3 && blk.Gain < 0)
        h = 1.0 / h;
    return h;
}

double Db(cd h) { return 20 * std::log10(std::abs(h)); }

// Distance of two phases in units, modulo a whole turn.
double PhaseDistance(double a, double b)
{
    // With divisor 36, std::remainder returns a value in [-18, 18], so the result is the shortest
    // angular distance, at most half a turn; e.g. 17 and -17 are 2 apart, not 34.
    return std::fabs(std::remainder(a - b, 36.0));
}

// Maps every type's analog prototype through the bilinear transform across frequencies, gains and
// Q values. Magnitude (mode 0) must match to 1e-5 dB and phase (mode 1) to 1e-6 units.
TEST(FilterResponse, EveryTypeIsTheBilinearTransformOfItsPrototype)
{
    struct Case {
        FilterType type;
        float a, b;
    };
    // Shape coefficients are read only by the section types; every other type gets zeros.
    const Case cases[] = {
        {FilterType::Peak, 0, 0},          {FilterType::LowShelf, 0, 0},
        {FilterType::HighShelf, 0, 0},     {FilterType::HighPass12, 0, 0},
        {FilterType::LowPass12, 0, 0},     {FilterType::BandPass, 0, 0},
        {FilterType::AllPass1, 0, 0},      {FilterType::LowPass6, 0, 0},
        {FilterType::HighPass6, 0, 0},     {FilterType::Flat, 0, 0},
        {FilterType::LowPassSection1, 0.756f, 0},   {FilterType::LowPassSection2, 0.7654f, 0},
        {FilterType::LowPassSectionAB, 1.1112f, 0.3126f}, {FilterType::HighPassSection1, 0.5937f, 0},
        {FilterType::HighPassSection2, 1.8478f, 0}, {FilterType::HighPassSectionAB, 0.3728f, 0.2087f},
        {FilterType::AllPass2, 0, 0},
    };
    // The outer frequencies are the ends of the 1000·2^((step-170)/30) range used by the random
    // test below: step 0 gives 19.686 Hz and step 300 gives 20158.7 Hz.
    const double freqs[] = {19.686, 87.3, 1000.0, 6231.0, 20158.7};
    const double gains[] = {12, 6, 3, 0.1, -0.1, -6, -12};
    const double qs[] = {0.4, 0.71, 3.0, 8.65, 128};
    // A fixed seed keeps the probed frequencies identical on every run.
    std::mt19937 rng(7);
    // Exponents from 0 to log10(47800) spread the probes evenly on a log axis between 1 Hz and
    // 47800 Hz.
    std::uniform_real_distribution<double> logf(0.0, std::log10(47800.0));

    for (const Case& c : cases) {
        double worstDb = 0, worstPhase = 0;
        for (double F : freqs)
            for (double G : gains)
                for (double Q : qs) {
                    FilterBlock mag = MakeBlock(c.type, F, G, Q, c.a, c.b, 0);
                    // ph differs from mag only in PhaseMode 1, so EvaluateBlock returns the phase
                    // curve of the same section.
                    FilterBlock ph = MakeBlock(c.type, F, G, Q, c.a, c.b, 1);
                    for (int k = 0; k < 20; ++k) {
                        const double f = std::pow(10.0, logf(rng));
                        const cd h = AnalogAt(mag, f);
                        if (std::abs(h) < 1e-6) // below -120 dB only rounding is left
                            continue;
                        // Magnitude is checked for every type, including HighPass6, whose
                        // inversion leaves |h| unchanged.
                        worstDb = std::max(worstDb, std::fabs(EvaluateBlock(mag, f) - Db(h)));
                        if (c.type == FilterType::HighPass6)
                            continue; // shown without its inversion, checked below
                        // AnalogAt already applies the inversion for cut settings, so truth
                        // carries the negated angle for them.
                        const double truth = std::arg(h) * kUnitsPerRadian;
                        if (std::fabs(std::remainder(truth, 9.0)) < 1e-3)
                            continue; // quarter turns: the tangent is singular there
                        // The comparison is modulo a whole turn, so a reported 17.9 against a true
                        // -17.9 counts as 0.2, not 35.8.
                        worstPhase = std::max(worstPhase, PhaseDistance(EvaluateBlock(ph, f), truth));
                    }
                }
        EXPECT_LT(worstDb, 1e-5) << "type " << ToInt(c.type);
        EXPECT_LT(worstPhase, 1e-6) << "type " << ToInt(c.type);
    }
}

// Compares against the cookbook peaking biquad with A = 10^(G/40) and q2 = Q/10^(|G|/40). For a
// boost, A/q2 = V/Q and 1/(A·q2) = 1/Q, which matches the prototype. For a cut, A < 1 and the same
// formulas give the inverted prototype, e.g. G = -6 gives A ≈ 0.708 and q2 ≈ 0.708·Q.
TEST(FilterResponse, PeakEqualsCookbookPeakWithScaledQ)
{
    for (double G : {-12.0, -6.0, 3.0, 12.0})
        for (double Q : {0.4, 1.0, 8.65, 128.0})
            for (double F : {19.686, 1000.0, 20158.7}) {
                const FilterBlock blk = MakeBlock(FilterType::Peak, F, G, Q);
                // At its own frequency the peak reaches its full gain to 1e-9 dB, for boosts and
                // cuts alike.
                EXPECT_NEAR(EvaluateBlock(blk, F), G, 1e-9);
                const double A = std::pow(10.0, G / 40);
                const double q2 = Q / std::pow(10.0, std::fabs(G) / 40);
                // w0 is the centre frequency in radians per sample at 96000 Hz; alpha uses the
                // cookbook's Q form with the scaled q2.
                const double w0 = 2 * kPi * F / 96000, alpha = std::sin(w0) / (2 * q2);
                const double b[3] = {1 + alpha * A, -2 * std::cos(w0), 1 - alpha * A};
                const double a[3] = {1 + alpha / A, -2 * std::cos(w0), 1 - alpha / A};
                double worst = 0;
                // Checks every 7th grid point. w = pi f/48000 equals 2 pi f/96000, and z1 and z2
                // are z^-1 and z^-2 on the unit circle.
                for (int i = 0; i < GridPoints; i += 7) {
                    const double w = kPi * GridFrequency(i) / 48000;
                    const cd z1 = std::polar(1.0, -w), z2 = std::polar(1.0, -2 * w);
                    const cd h = (b[0] + b[1] * z1 + b[2] * z2) / (a[0] + a[1] * z1 + a[2] * z2);
                    FilterBlock g = blk;
                    worst = std::max(worst, std::fabs(EvaluateBlock(g, GridFrequency(i)) - Db(h)));
                }
                EXPECT_LT(worst, 1e-6) << G << " " << Q << " " << F;
            }
}

// A boost and a cut of the same size must sum to 0 dB at every grid point. Zero gain must give
// exact zeros in both modes, and Flat must stay at zero whatever its other settings.
TEST(FilterResponse, BoostAndCutCancelAndZeroGainIsExactlyFlat)
{
    for (FilterType t : {FilterType::Peak, FilterType::LowShelf, FilterType::HighShelf}) {
        for (double G : {0.1, 6.0, 12.0}) {
            FilterBlock up = MakeBlock(t, 1000, G, 0.71), down = MakeBlock(t, 1000, -G, 0.71);
            ComputeResponse(up);
            ComputeResponse(down);
            for (int i = 0; i < GridPoints; ++i)
                ASSERT_NEAR(up.Response()[i] + down.Response()[i], 0.0, 1e-9) << ToInt(t) << " " << i;
        }
        for (int mode : {0, 1}) {
            FilterBlock zero = MakeBlock(t, 333.3, 0.0, 5.0, 0, 0, mode);
            ComputeResponse(zero);
            for (double v : zero.Response())
                ASSERT_EQ(v, 0.0) << ToInt(t);
        }
    }
    for (int mode : {0, 1}) {
        // An extreme Q of 0.0001 and nonzero shape values show that Flat reads none of its other
        // settings.
        FilterBlock flat = MakeBlock(FilterType::Flat, 12345, 9, 0.0001, 3, 4, mode);
        ComputeResponse(flat);
        for (double v : flat.Response())
            ASSERT_EQ(v, 0.0);
    }
}

// Prewarping puts s = j at hz == Freq, so these closed forms hold at every F. LowPass12 and
// HighPass12 reach |Q| there (0.4 gives -7.9588 dB, 3 gives 9.5424 dB). The first-order types
// reach 1/sqrt(2), which is -3.0103 dB.
TEST(FilterResponse, ValuesAtTheBlockFrequency)
{
    // Low-shelf magnitude at s = j: the numerator (V-1) + jS/Q over j/Q gives Q·sqrt((V-1)^2 +
    // V/Q^2). For 12 dB and Q 0.71 this is about 2.909, i.e. 9.2742 dB.
    const auto shelfAtF = [](double G, double Q) {
        const double V = std::pow(10.0, G / 20);
        return 20 * std::log10(Q * std::sqrt((V - 1) * (V - 1) + V / (Q * Q)));
    };
    struct Case {
        FilterType type;
        double gain, q, expected, tol;
    };
    const Case cases[] = {
        {FilterType::LowShelf, 12, 0.71, 9.2742, 1e-4},
        {FilterType::LowShelf, 6, 0.71, 3.9700, 1e-4},
        {FilterType::HighShelf, 12, 0.71, 9.2742, 1e-4},
        {FilterType::LowShelf, 9, 2.0, shelfAtF(9, 2.0), 1e-9},
        {FilterType::LowPass12, 0, 0.4, -7.9588, 1e-4},
        {FilterType::LowPass12, 0, 0.71, -2.9748, 1e-4},
        {FilterType::HighPass12, 0, 1.0, 0.0, 1e-9},
        {FilterType::HighPass12, 0, 3.0, 9.5424, 1e-4},
        {FilterType::LowPass6, 0, 0.71, -3.0103, 1e-4},
        {FilterType::HighPass6, 0, 0.71, -3.0103, 1e-4},
        {FilterType::BandPass, 0, 2.0, 6.0206, 1e-4}, // numerator 2K: +6 dB at F
    };
    for (const Case& c : cases)
        for (double F : {19.686, 1000.0, 20158.7})
            EXPECT_NEAR(EvaluateBlock(MakeBlock(c.type, F, c.gain, c.q), F), c.expected, c.tol)
                << ToInt(c.type) << " at " << F;

    // Shelves reach their full gain far from F and nothing on the other side.
    FilterBlock low = MakeBlock(FilterType::LowShelf, 1000, 12, 0.71);
    FilterBlock high = MakeBlock(FilterType::HighShelf, 1000, 12, 0.71);
    ComputeResponse(low);
    ComputeResponse(high);
    // Grid point 0 is 1 Hz, three decades below the 1000 Hz corner, so the low shelf has its full
    // 12 dB there and the high shelf 0 dB; the last grid point sees the opposite.
    EXPECT_NEAR(low.Response()[0], 12.0, 1e-4);
    EXPECT_NEAR(low.Response()[GridPoints - 1], 0.0, 1e-4);
    EXPECT_NEAR(high.Response()[0], 0.0, 1e-4);
    EXPECT_NEAR(high.Response()[GridPoints - 1], 12.0, 1e-4);
}

// Expected phases are in units of 10 degrees. LowPass6 is at -45 degrees at its corner. LowPass12
// gives 1/(j/Q) = -jQ, i.e. -90 degrees, and HighPass12 gives +90. AllPass2 is -1 at F, so its
// half-turn jump puts just below F at -18 and just above at +18.
TEST(FilterResponse, PhaseAroundTheBlockFrequency)
{
    const double F = 1000;
    struct Case {
        FilterType type;
        double hz, expected;
    };
    const Case cases[] = {
        {FilterType::LowPass6, F, -4.5},
        {FilterType::AllPass1, F, 9.0 - 1e-5}, // just below the quarter turn
        {FilterType::AllPass2, F * 0.99999, -18.0},
        {FilterType::AllPass2, F * 1.00001, 18.0},
        {FilterType::LowPass12, F * 0.99999, -9.0},
        {FilterType::HighPass12, F * 0.99999, 9.0},
        // The inverted first-order high-pass is shown like a normal one: +45
        // degrees at its corner, not -135.
        {FilterType::HighPass6, F, 4.5},
    };
    // Probes one part in 100000 off F keep clear of the turn boundaries where the tangent is
    // singular.
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateBlock(MakeBlock(c.type, F, 0, 0.71, 0, 0, 1), c.hz), c.expected, 2e-3)
            << ToInt(c.type) << " at " << c.hz;
}

// Degenerate settings must give finite values bounded by ResponseLimit in both modes. These
// include zero or negative-zero Q, zero, negative, infinite or NaN frequency, NaN gain and Q, huge
// gain, zero shape coefficients, a frequency equal to the 96000 Hz rate and type value 99.
TEST(FilterResponse, UnusableSettingsSaturateInsteadOfTurningIntoNaN)
{
    const FilterBlock cases[] = {
        MakeBlock(FilterType::Peak, 1000, 6, 0.0),
        MakeBlock(FilterType::LowPass12, 1000, 0, -0.0),
        MakeBlock(FilterType::LowPass12, 0.0, 0, 0.71),
        MakeBlock(FilterType::HighPass12, -50.0, 0, 0.71),
        MakeBlock(FilterType::LowShelf, 1000, 1e6, 0.71),
        MakeBlock(FilterType::HighShelf, std::numeric_limits<double>::infinity(), 12, 0.71),
        MakeBlock(FilterType::Peak, std::nan(""), 12, 0.71),
        MakeBlock(FilterType::Peak, 1000, std::nan(""), std::nan("")),
        MakeBlock(FilterType::LowPassSection1, 1000, 0, 0, 0.0f),
        MakeBlock(FilterType::LowPassSectionAB, 1000, 0, 0, 1.0f, 0.0f),
        MakeBlock(FilterType::HighPassSection1, 1000, 0, 0, 0.0f),
        MakeBlock(FilterType::HighPassSectionAB, 1000, 0, 0, 0.0f, 0.0f),
        MakeBlock(FilterType::BandPass, 0, 0, 0),
        MakeBlock(FilterType::LowPass6, 96000, 0, 0),
        MakeBlock(static_cast<FilterType>(99), 1000, 6, 1), // unknown: flat
    };
    for (const FilterBlock& c : cases)
        for (int mode : {0, 1}) {
            FilterBlock blk = c;
            // Each case runs in both modes by overwriting PhaseMode on a copy.
            blk.PhaseMode = static_cast<std::uint8_t>(mode);
            ComputeResponse(blk);
            for (double v : blk.Response()) {
                ASSERT_TRUE(std::isfinite(v)) << blk.Type << " mode " << mode;
                ASSERT_LE(std::fabs(v), ResponseLimit);
            }
        }
    // Type value 0 must give an exactly zero curve.
    FilterBlock unknown = MakeBlock(static_cast<FilterType>(0), 1000, 6, 1);
    ComputeResponse(unknown);
    for (double v : unknown.Response())
        ASSERT_EQ(v, 0.0);
}

// The grid path takes the magnitude with one logarithm of the squared ratio;
// the literal path with log10 of the ratio of two square roots. Phase curves
// share every operation and must agree bit for bit.
void ExpectSameCurve(const FilterBlock& fast, const FilterBlock& literal)
{
    for (int i = 0; i < GridPoints; ++i) {
        if (fast.PhaseMode == 0)
            ASSERT_NEAR(fast.Response()[i], literal.Response()[i], 1e-9)
                << "type " << fast.Type << " point " << i;
        else
            ASSERT_EQ(fast.Response()[i], literal.Response()[i]) << "type " << fast.Type << " point " << i;
    }
}

// For 300 random blocks (seed 2024), compares the cached grid path with the literal path. It also
// checks that the point evaluator returns the grid value exactly at every 61st point.
TEST(FilterResponse, CachedCurveEqualsTheLiteralFormulaOverRandomBlocks)
{
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> type(0, 18), step(0, 300), gain(-120, 120), qstep(0, 100), mode(0, 1);
    std::uniform_real_distribution<float> shape(0.05f, 2.0f);
    for (int n = 0; n < 300; ++n) {
        FilterBlock blk;
        blk.Type = type(rng);
        // Step 0 gives 1000·2^(-170/30) ≈ 19.686 Hz, step 170 gives 1000 Hz and step 300 gives ≈
        // 20158.7 Hz, in thirtieth-of-an-octave steps.
        blk.Freq = 1000 * std::pow(2.0, (step(rng) - 170) / 30.0);
        // Gains run from -12 to +12 dB in 0.1 dB steps.
        blk.Gain = gain(rng) * 0.1;
        // Q runs from 0.4 (qstep 0) to 0.4·2^(100/12) ≈ 129, in ratios of 2^(1/12).
        blk.Q = 0.4 * std::pow(2.0, qstep(rng) / 12.0);
        blk.ShapeA = shape(rng);
        blk.ShapeB = shape(rng);
        blk.PhaseMode = static_cast<std::uint8_t>(mode(rng));
        FilterBlock literal = blk;
        ComputeResponse(blk);
        ComputeResponseLiteral(literal);
        ExpectSameCurve(blk, literal);
        // The point evaluator is the grid computation at any frequency.
        for (int i = 0; i < GridPoints; i += 61)
            ASSERT_EQ(EvaluateBlock(blk, GridFrequency(i)), blk.Response()[i]) << blk.Type << " point " << i;
    }
}

// ComputeResponse skips the work when no setting changed, which shows as an unchanged Revision. It
// recomputes after the curve was written through WritableResponse. Any single changed setting
// bumps Revision and yields the literal curve.
TEST(FilterResponse, UnchangedSettingsAreNotRecomputedButWrittenCurvesAre)
{
    FilterBlock blk = MakeBlock(FilterType::Peak, 1000, 6, 2);
    ComputeResponse(blk);
    const auto rev = blk.Revision();
    ComputeResponse(blk);
    EXPECT_EQ(blk.Revision(), rev);

    // Writing through WritableResponse must make the curve stale even though no setting changed.
    blk.WritableResponse()[100] = 42;
    ComputeResponse(blk);
    EXPECT_NE(blk.Response()[100], 42);

    // Unary plus turns each captureless lambda into a function pointer, so the braced list deduces
    // one element type.
    for (auto change : {+[](FilterBlock& b) { b.Gain = 5.9; }, +[](FilterBlock& b) { b.Freq = 1001; },
                        +[](FilterBlock& b) { b.Q = 2.1; }, +[](FilterBlock& b) { b.PhaseMode = 1; },
                        +[](FilterBlock& b) { b.Type = ToInt(FilterType::LowShelf); },
                        +[](FilterBlock& b) { b.ShapeA = 0.5f; }}) {
        FilterBlock c = MakeBlock(FilterType::Peak, 1000, 6, 2);
        ComputeResponse(c);
        const auto before = c.Revision();
        change(c);
        ComputeResponse(c);
        EXPECT_NE(c.Revision(), before);
        FilterBlock literal = c;
        ComputeResponseLiteral(literal);
        ExpectSameCurve(c, literal);
    }
}

// FoldPhase removes whole turns of 36 units into [-18, 18]. For example, 27 becomes -9, 91 becomes
// 91 - 108 = -17, -107.2 becomes 0.8 and 400 becomes 4, while ±18 stay as given.
TEST(FilterResponse, PhaseFoldsByWholeTurnsIntoRange)
{
    const std::pair<double, double> cases[] = {
        {27, -9}, {-63, 9}, {18, 18}, {-18, -18}, {19, -17}, {54, 18},
        // Sums beyond two turns are folded all the way, not left off the plot.
        {91, -17}, {108, 0}, {-107.2, 0.8}, {400, 4},
    };
    for (auto [in, out] : cases)
        EXPECT_NEAR(FoldPhase(in), out, 1e-9) << in;
}

// GridFrequency(0) is 1 Hz and each step multiplies by about 1.00264. FrequencyToGridX is its
// inverse, putting 1000 Hz at 2624.94, and must stay finite for zero, negative and NaN input.
TEST(FilterResponse, GridFrequencies)
{
    EXPECT_DOUBLE_EQ(GridFrequency(0), 1.0);
    EXPECT_NEAR(GridFrequency(1), 1.00264, 1e-5);
    EXPECT_NEAR(GridFrequency(4095), 47873.85, 0.01);
    EXPECT_NEAR(FrequencyToGridX(20), 1138.38, 0.01);
    EXPECT_NEAR(FrequencyToGridX(1000), 2624.94, 0.01);
    EXPECT_NEAR(FrequencyToGridX(20000), 3763.32, 0.01);
    EXPECT_NEAR(FrequencyToGridX(GridFrequency(2625)), 2625, 1e-9);
    EXPECT_TRUE(std::isfinite(FrequencyToGridX(0)));
    EXPECT_TRUE(std::isfinite(FrequencyToGridX(-1)));
    EXPECT_TRUE(std::isfinite(FrequencyToGridX(std::nan(""))));
}

} // namespace
} // namespace marlo
