#pragma once

#include "curves/response/FilterBlock.h"

#include <cmath>

namespace marlo {

// Biquad at 96 kHz: b0 + b1 z^-1 + b2 z^-2 over a0 + a1 z^-1 + a2 z^-2, a0 = 1.
struct BiquadCoefficients {
    double b0 = 1, b1 = 0, b2 = 0;
    double a0 = 1, a1 = 0, a2 = 0;
};

struct Complex {
    double re = 0, im = 0;
};

// Inline: they run in the per-point loop, which must not leave its own clone.
inline Complex ComplexAdd(Complex x, Complex y) { return {x.re + y.re, x.im + y.im}; }
inline double ComplexMagnitude(Complex z) { return std::sqrt(z.re * z.re + z.im * z.im); }

// Bilinear design of the block's section. A type outside 1..17 designs a flat
// section, so no stale coefficients can leak into a curve.
BiquadCoefficients ComputeCoefficients(const FilterBlock& block);

// The block's value at one frequency: dB in magnitude mode, phase units (18 =
// 180 degrees) otherwise, with the per-type half-turn correction. Always finite:
// settings that would divide by zero or reach log(0) saturate at +-ResponseLimit.
// At a grid frequency it gives exactly the value ComputeResponse stores there.
double EvaluateBlock(const FilterBlock& block, double hz);
constexpr double ResponseLimit = 1000.0;

// Fills block.Response() on the grid from the shared grid table. Does nothing
// when the settings and mode are those of the last computation and the curve
// was not written since.
void ComputeResponse(FilterBlock& block);

// The same curve computed point by point from the formulas, without the grid
// table or the memo; the reference that ComputeResponse must equal.
void ComputeResponseLiteral(FilterBlock& block);

// Folds a phase sum into -18..18 units by whole turns (36 units).
double FoldPhase(double units);

} // namespace marlo
