#pragma once

#include <array>

namespace marlo {

// The logarithmic grid every response curve lives on: point i is
// f(i) = 10^(i * log10(48000) / 4096) Hz, from 1 Hz to just below 48 kHz.
constexpr int GridPoints = 4096;
constexpr double SampleRateHz = 96000.0;
constexpr double GridTopHz = 48000.0;

// Frequency of grid point i, computed with the formula (no table).
double GridFrequency(int i);

// Fractional grid index of a frequency: 4096 * log10(f) / log10(48000). A
// frequency at or below zero (or not a number) is placed far left of the grid
// instead of producing an infinite coordinate.
double FrequencyToGridX(double hz);

// Per-point trigonometry of the grid, computed once and shared by all plots.
// The values are bit-identical to evaluating the formulas per point, so a
// curve computed from the table equals one computed literally.
struct FrequencyGrid {
    std::array<double, GridPoints> Freq;  // f(i)
    std::array<double, GridPoints> Omega; // pi * f(i) / 48000
    std::array<double, GridPoints> Cos1;  // cos(-w)
    std::array<double, GridPoints> Sin1;  // sin(-w)
    std::array<double, GridPoints> Cos2;  // cos(-2w)
    std::array<double, GridPoints> Sin2;  // sin(-2w)

    static const FrequencyGrid& Shared();
};

} // namespace marlo
