#pragma once

#include <numbers>

namespace marlo {

// Phase curves are held in units of 10 degrees: 18 units are half a turn.
inline constexpr double PhaseScale = 18.0 / std::numbers::pi;
inline constexpr double PhaseRange = 18.0;

} // namespace marlo
