#include "curves/response/FilterResponse.h"

#include "curves/response/VectorState.h"
#include "model/Constants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marlo {

namespace {

// Stored settings come from files and typed text; a zero or missing divisor
// must not turn a curve into NaN. Tiny but finite keeps the limiting shape.
double SafeDivisor(double x)
{
    constexpr double tiny = 1e-9;
    return std::fabs(x) >= tiny ? x : tiny;
}

// Keeps the design below Nyquist, where tan() would turn over or blow up.
double SafeDesignFrequency(double hz)
{
    constexpr double highest = GridTopHz - 10.0;
    if (!(hz > 0.0))
        return 0.0;
    return std::min(hz, highest);
}

[[gnu::always_inline]] inline double Saturate(double v)
{
    if (std::isnan(v))
        return 0.0;
    return std::clamp(v, -ResponseLimit, ResponseLimit);
}

struct Section {
    double n0, n1, n2, m0, m1, m2;
};

Section Design(const FilterBlock& block)
{
    const double K = std::tan(std::numbers::pi * SafeDesignFrequency(block.Freq) / SampleRateHz);
    const double Q = SafeDivisor(block.Q);
    const double a = block.ShapeA;
    const double b = block.ShapeB;
    const double K2 = K * K;
    const double D = 1 + K / Q + K2;
    const double P = 1 - K / Q + K2;
    const double C = 2 * (K2 - 1);
    const double V = std::pow(10.0, std::fabs(block.Gain) / 20);
    const double S = std::sqrt(V);

    auto boostOrCut = [&](Section boost) {
        if (block.Gain < 0)
            return Section{boost.m0, boost.m1, boost.m2, boost.n0, boost.n1, boost.n2};
        return boost;
    };

    switch (static_cast<FilterType>(block.Type)) {
    case FilterType::Peak:
        return boostOrCut({1 + V * K / Q + K2, C, 1 - V * K / Q + K2, D, C, P});
    case FilterType::LowShelf:
        return boostOrCut({1 + S * K / Q + V * K2, 2 * (V * K2 - 1), 1 - S * K / Q + V * K2, D, C, P});
    case FilterType::HighShelf:
        return boostOrCut({V + S * K / Q + K2, 2 * (K2 - V), V - S * K / Q + K2, D, C, P});
    case FilterType::HighPass12:
        return {1, -2, 1, D, C, P};
    case FilterType::LowPass12:
        return {K2, 2 * K2, K2, D, C, P};
    case FilterType::BandPass:
        return {2 * K, 0, -2 * K, Q + K + Q * K2, 2 * Q * (K2 - 1), Q - K + Q * K2};
    case FilterType::AllPass1:
        return {1 - K, -(1 + K), 0, 1 + K, K - 1, 0};
    case FilterType::LowPass6:
        return {K, K, 0, 1 + K, K - 1, 0};
    case FilterType::HighPass6:
        return {-1, 1, 0, 1 + K, K - 1, 0};
    case FilterType::LowPassSection1: {
        const double k = K / SafeDivisor(a);
        return {k, k, 0, 1 + k, k - 1, 0};
    }
    case FilterType::LowPassSection2:
        return {K2, 2 * K2, K2, 1 + a * K + K2, C, 1 - a * K + K2};
    case FilterType::LowPassSectionAB: {
        const double bb = SafeDivisor(b);
        return {K2 / bb, 2 * K2 / bb, K2 / bb, 1 + (a / bb) * K + K2 / bb, 2 * (K2 / bb - 1),
                1 - (a / bb) * K + K2 / bb};
    }
    case FilterType::HighPassSection1:
        return {1, -1, 0, 1 + a * K, a * K - 1, 0};
    case FilterType::HighPassSection2:
        return {1, -2, 1, 1 + a * K + K2, C, 1 - a * K + K2};
    case FilterType::HighPassSectionAB:
        return {1, -2, 1, 1 + a * K + b * K2, 2 * (b * K2 - 1), 1 - a * K + b * K2};
    case FilterType::AllPass2:
        return {P, C, D, D, C, P};
    case FilterType::Flat:
    default:
        return {1, 0, 0, 1, 0, 0};
    }
}

// What one point needs besides its trigonometry.
struct PointContext {
    BiquadCoefficients c;
    int type;
    double gain;
    double freq;
    bool phase;
};

PointContext Prepare(const FilterBlock& block)
{
    return {ComputeCoefficients(block), block.Type, block.Gain, block.Freq, block.PhaseMode != 0};
}

// One grid point. The cached and the literal paths share it, so their phase
// curves agree bit for bit; the literal one keeps the textbook magnitude form.
template <bool Literal>
[[gnu::always_inline]] inline double PointValue(const PointContext& p, double w, double c1, double s1, double c2, double s2)
{
    const BiquadCoefficients& c = p.c;
    Complex B{c.b0, 0};
    B = ComplexAdd(B, {c.b1 * c1, c.b1 * s1});
    B = ComplexAdd(B, {c.b2 * c2, c.b2 * s2});
    Complex A{c.a0, 0};
    A = ComplexAdd(A, {c.a1 * c1, c.a1 * s1});
    A = ComplexAdd(A, {c.a2 * c2, c.a2 * s2});

    if (!p.phase) {
        if constexpr (Literal)
            return Saturate(-20 * std::log10(ComplexMagnitude(A) / ComplexMagnitude(B)));
        // The same quantity with one logarithm and no square root; libm's log
        // has a fast FMA path where log10 has none. Differs from the literal
        // form by rounding only (far below 1e-9 dB).
        constexpr double dbPerNeper = -10.0 / std::numbers::ln10;
        return Saturate(dbPerNeper * std::log((A.re * A.re + A.im * A.im) / (B.re * B.re + B.im * B.im)));
    }

    const double t = (A.im * B.re - A.re * B.im) / (A.re * B.re + A.im * B.im);
    double r = -std::atan(t) * PhaseScale;
    switch (static_cast<FilterType>(p.type)) {
    case FilterType::HighPass12:
    case FilterType::AllPass1:
    case FilterType::HighPass6: // stays in (0, 9): shown like a non-inverted high-pass
    case FilterType::HighPassSection2:
    case FilterType::HighPassSectionAB:
        if (r < 0)
            r += 18;
        break;
    case FilterType::LowPass12:
    case FilterType::LowPass6:
    case FilterType::LowPassSection2:
    case FilterType::LowPassSectionAB:
        if (r > 0)
            r -= 18;
        break;
    case FilterType::AllPass2:
        if (r > 0)
            r -= 18;
        if (w * GridTopHz / std::numbers::pi > p.freq)
            r += 18;
        break;
    case FilterType::LowShelf:
        if (p.gain > 0 && r > 0)
            r -= 18;
        else if (p.gain < 0 && r < 0)
            r += 18;
        break;
    case FilterType::HighShelf:
        if (p.gain > 0 && r < 0)
            r += 18;
        else if (p.gain < 0 && r > 0)
            r -= 18;
        break;
    default:
        break;
    }
    return Saturate(r);
}

// The per-point loop runs right after Qt has painted (see VectorState.h). The
// AVX2 clone keeps our own arithmetic VEX-encoded; the cleared state keeps the
// SSE-encoded libm calls fast in either clone.
MARLO_AVX2_CLONES
void FillFromGrid(const PointContext& p, const FrequencyGrid& g, double* out)
{
    ClearUpperVectorState();
    for (int i = 0; i < GridPoints; ++i)
        out[i] = PointValue<false>(p, g.Omega[i], g.Cos1[i], g.Sin1[i], g.Cos2[i], g.Sin2[i]);
}

} // namespace

BiquadCoefficients ComputeCoefficients(const FilterBlock& block)
{
    const Section s = Design(block);
    BiquadCoefficients c;
    c.b0 = s.n0 / s.m0;
    c.b1 = s.n1 / s.m0;
    c.b2 = s.n2 / s.m0;
    c.a0 = s.m0 / s.m0;
    c.a1 = s.m1 / s.m0;
    c.a2 = s.m2 / s.m0;
    return c;
}

namespace {
template <bool Literal>
double PointAt(const PointContext& p, double hz)
{
    const double w = std::numbers::pi * hz / GridTopHz;
    return PointValue<Literal>(p, w, std::cos(-1 * w), std::sin(-1 * w), std::cos(-2 * w), std::sin(-2 * w));
}
} // namespace

double EvaluateBlock(const FilterBlock& block, double hz)
{
    return PointAt<false>(Prepare(block), hz);
}

void ComputeResponse(FilterBlock& block)
{
    const FilterBlock::Settings now = block.Current();
    if (block.computed_ == now)
        return;
    double* out = block.WritableResponse();
    FillFromGrid(Prepare(block), FrequencyGrid::Shared(), out);
    block.computed_ = now;
    block.zero_ = std::all_of(out, out + GridPoints, [](double v) { return v == 0.0; });
}

void ComputeResponseLiteral(FilterBlock& block)
{
    const PointContext p = Prepare(block);
    double* out = block.WritableResponse();
    for (int i = 0; i < GridPoints; ++i)
        out[i] = PointAt<true>(p, GridFrequency(i));
}

double FoldPhase(double units)
{
    constexpr double range = PhaseRange;
    constexpr double turn = 2 * PhaseRange;
    if (!std::isfinite(units))
        return 0.0;
    if (units > range)
        units -= turn * std::ceil((units - range) / turn);
    else if (units < -range)
        units += turn * std::ceil((-range - units) / turn);
    return units;
}

} // namespace marlo
