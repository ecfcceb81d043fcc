#pragma once

namespace marlo {

// Kind of the second-order section a filter block holds. The numbers are stored
// in the blocks and compared with the PEQ type map, so they must not change.
enum class FilterType : int {
    Peak = 1,
    LowShelf = 2,
    HighShelf = 3,
    HighPass12 = 4,
    LowPass12 = 5,
    BandPass = 6,
    AllPass1 = 7,
    LowPass6 = 8,
    HighPass6 = 9, // inverted polarity
    Flat = 10,
    LowPassSection1 = 11,  // 1 / (1 + a s)
    LowPassSection2 = 12,  // 1 / (1 + a s + s^2)
    LowPassSectionAB = 13, // 1 / (1 + a s + b s^2)
    HighPassSection1 = 14, // s -> 1/s mirror of 11
    HighPassSection2 = 15,
    HighPassSectionAB = 16,
    AllPass2 = 17,
};

constexpr int ToInt(FilterType t) { return static_cast<int>(t); }

} // namespace marlo
