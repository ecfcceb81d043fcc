#pragma once
// The settings every response plot of the main window shares, so the channel,
// Gain and graphic-equaliser plots show the same part of the frequency grid
// at the same scale.

namespace marlo {

class LMyFFTDrawHpLp6dB;

namespace responseplot {
// Points of the 4096-point log-frequency grid at the plot's edges: about
// 12.7 Hz and 24.47 kHz on the processor's 96 kHz grid.
inline constexpr double XMin = 966.0;
inline constexpr double XMax = 3840.0;
// The magnitude range in dB.
inline constexpr double YMin = -18.0;
inline constexpr double YMax = 18.0;
} // namespace responseplot

// Fixed scales at the values above, the 96 kHz grid and the window's font.
// The Tag (the plot's channel or FPlots index) is the caller's.
void ApplyResponsePlotSettings(LMyFFTDrawHpLp6dB &plot);

} // namespace marlo
