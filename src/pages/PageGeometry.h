#pragma once
// Where the pages' two groups sit inside the main area at the design size
// (1118 x 720); the layout pass moves them from there as the window grows.
#include <QRect>

namespace marlo::pagegeometry {

// The main area `rzgMain` inside the window's canvas, and the preset bar
// raised over its bottom strip.
inline constexpr QRect MainArea{2, 42, 1112, 629};
inline constexpr QRect FunctionBar{2, 2, 1115, 38};
inline constexpr QRect PresetBar{10, 626, 1098, 40};

// Relative to the main area (each page covers the whole main area).
inline constexpr QRect UpperGroup{0, 0, 1112, 284};
inline constexpr QRect LowerGroup{20, 292, 1072, 288};

} // namespace marlo::pagegeometry
