#pragma once

#include "curves/response/FilterType.h"

#include <array>

namespace marlo {

class Plot;

// One of the five scratch sections of a crossover cascade: flat, or a section
// of the given type with its a (and b).
struct CascadeSection {
    FilterType type = FilterType::Flat;
    float a = 0.0f;
    float b = 0.0f;
};

// The sections a crossover slope (0..20) builds, in the order of the five
// section blocks. A slope above 20 is taken as 20. Slopes 0 and 1 use no
// section blocks (the result block alone is flat or first order).
std::array<CascadeSection, 5> CascadeSections(bool isHighPass, int slope);

// Builds the high-pass (result block firstBlock) or low-pass (firstBlock + 1)
// cascade of one plot at fc from the section blocks firstBlock + 3 .. + 7 and
// draws its marker ("HPF" / "LPF") at 0 dB. The cascade is not recomputed when
// slope, fc and mode are those of its last build and its curve was not
// written since. Does not draw the total.
void ComputeCrossoverCurve(Plot& plot, bool isHighPass, int slope, double cutoffHz, int firstBlock = 31);

} // namespace marlo
