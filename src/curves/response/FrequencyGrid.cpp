#include "curves/response/FrequencyGrid.h"

#include <cmath>
#include <numbers>

namespace marlo {

double GridFrequency(int i)
{
    return std::pow(10.0, i * std::log10(GridTopHz) / GridPoints);
}

double FrequencyToGridX(double hz)
{
    // Below a millihertz (or NaN) the marker would sit at -infinity; park it
    // well outside the visible range instead.
    constexpr double lowest = 1e-3;
    if (!(hz >= lowest))
        hz = lowest;
    const double x = GridPoints * std::log10(hz) / std::log10(GridTopHz);
    return std::isfinite(x) ? x : 1e9;
}

namespace {

FrequencyGrid BuildGrid()
{
    FrequencyGrid g{};
    for (int i = 0; i < GridPoints; ++i) {
        const double f = GridFrequency(i);
        const double w = std::numbers::pi * f / GridTopHz;
        g.Freq[i] = f;
        g.Omega[i] = w;
        g.Cos1[i] = std::cos(-1 * w);
        g.Sin1[i] = std::sin(-1 * w);
        g.Cos2[i] = std::cos(-2 * w);
        g.Sin2[i] = std::sin(-2 * w);
    }
    return g;
}

} // namespace

const FrequencyGrid& FrequencyGrid::Shared()
{
    static const FrequencyGrid grid = BuildGrid();
    return grid;
}

} // namespace marlo
