#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace marlo {

// Read-only tables shared by every part of the editor. Nothing writes them.

inline constexpr std::string_view AppTitle = "Marlo DSP Processor Editor";
inline constexpr std::string_view AppVersion = "V2.0";
inline constexpr std::string_view DefaultDeviceIp = "192.168.1.101";
// The same address as a number, first octet in the top byte.
inline constexpr std::uint32_t DefaultDeviceIpValue = (192u << 24) | (168u << 16) | (1u << 8) | 101u;

inline constexpr double FreqStepRatio = 1.023373891996775; // 2^(1/30)
inline constexpr double GeqBandQ = 8.65;
inline constexpr float DelaySpeedOfSound = 343.5f;          // m/s
inline constexpr double ShelfMaxQ = 3.0;
inline constexpr double ShelfQ = 0.71;
inline constexpr double PlotLeftMargin = 42.0;
inline constexpr double PhaseRange = 18.0;
inline constexpr double PhaseScale = 18.0 / 180.0 * 180.0 / 3.14159265358979323846;

// Unit texts a typed value may carry, tried in this order.
inline constexpr std::array<std::string_view, 4> DbSuffixes = {"dB", "DB", "db", "Db"};
inline constexpr std::array<std::string_view, 4> TimeSuffixes = {"ms", "Ms", "mS", "MS"};
inline constexpr std::array<std::string_view, 4> DelayMsSuffixes = {"ms", "Ms", "mS", "MS"};
inline constexpr std::array<std::string_view, 2> MetreSuffixes = {"m", "M"};
inline constexpr std::array<std::string_view, 4> FeetSuffixes = {"ft", "Ft", "fT", "FT"};

// Compressor ratio by RatioIndex.
inline constexpr int RatioCount = 16;
inline constexpr std::array<std::string_view, RatioCount> RatioNames = {
    "1.0", "1.1", "1.3", "1.5", "1.7", "2.0", "2.5", "3.0", "3.5", "4.0", "5.0", "6.0", "8.0", "10", "20", "Limit"};
inline constexpr std::array<double, RatioCount> RatioValues = {
    1.0, 1.1, 1.3, 1.5, 1.7, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 8.0, 10.0, 20.0, 20.1};

// PeqType 0..8 to the curve model's filter type.
inline constexpr int PeqTypeCount = 9;
inline constexpr std::array<int, PeqTypeCount> PeqFilterTypes = {1, 2, 3, 8, 5, 9, 4, 7, 17};

// CrossoverSlope 1..20 as the slope selectors list them (index = slope - 1).
inline constexpr int CrossoverSlopeCount = 21; // 0 = bypassed, 1..20
inline constexpr std::array<std::string_view, 20> CrossoverSlopeNames = {
    "BW -6",  "BL -6",  "BW -12", "BL -12", "LK -12", "BW -18", "BL -18", "BW -24", "BL -24", "LK -24",
    "BW -30", "BL -30", "BW -36", "BL -36", "LK -36", "BW -42", "BL -42", "BW -48", "BL -48", "LK -48"};

// CrossoverSlope to response row: 0 bypass, 1 first order, 2..8 Butterworth
// of order 2..8, 9..16 Bessel of order 1..8, 17..20 Linkwitz-Riley 12..48.
inline constexpr std::array<int, CrossoverSlopeCount> SlopeCurveRow = {
    0, 1, 9, 2, 10, 17, 3, 11, 4, 12, 18, 5, 13, 6, 14, 19, 7, 15, 8, 16, 20};

// Row n - 1 for order n: [0] 1 for odd orders (one section 1/(1+s)), then the
// a of each second-order section 1/(1 + a s + s^2).
inline constexpr float ButterworthSections[8][5] = {
    {1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 1.4142f, 0.0f, 0.0f, 0.0f},
    {1.0f, 1.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.7654f, 1.8478f, 0.0f, 0.0f},
    {1.0f, 0.618f, 1.618f, 0.0f, 0.0f},
    {0.0f, 0.5176f, 1.4142f, 1.9319f, 0.0f},
    {1.0f, 0.445f, 1.247f, 1.8019f, 0.0f},
    {0.0f, 0.3902f, 1.1111f, 1.6629f, 1.9616f},
};

// Row n - 1 for order n: [0] the a of the first-order section 1/(1 + a s)
// or 0, [1] unused, then pairs (a, b) of sections 1/(1 + a s + b s^2).
inline constexpr float BesselSections[8][10] = {
    {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 1.3617f, 0.618f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.756f, 0.0f, 0.9996f, 0.4772f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 1.3397f, 0.4889f, 0.7743f, 0.389f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.6656f, 0.0f, 1.1402f, 0.4128f, 0.6216f, 0.3245f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 1.2217f, 0.3887f, 0.9686f, 0.3505f, 0.5131f, 0.2756f, 0.0f, 0.0f},
    {0.5937f, 0.0f, 1.0944f, 0.3395f, 0.8304f, 0.3011f, 0.4332f, 0.2381f, 0.0f, 0.0f},
    {0.0f, 0.0f, 1.1112f, 0.3126f, 0.9754f, 0.2979f, 0.7202f, 0.2621f, 0.3728f, 0.2087f},
};

// Colours as 0xAARRGGBB, ready for QColor::fromRgb / QColor(QRgb).
using RgbValue = std::uint32_t;
namespace Rgb {
inline constexpr RgbValue Red = 0xFFFF0000;
inline constexpr RgbValue Yellow = 0xFFFFFF00;
inline constexpr RgbValue Fuchsia = 0xFFFF00FF;
inline constexpr RgbValue Aqua = 0xFF00FFFF;
inline constexpr RgbValue Lime = 0xFF00FF00;
inline constexpr RgbValue Blue = 0xFF0000FF;
inline constexpr RgbValue SkyBlue = 0xFFA6CAF0;
inline constexpr RgbValue Purple = 0xFF800080;
inline constexpr RgbValue Teal = 0xFF008080;
inline constexpr RgbValue Maroon = 0xFF800000;
inline constexpr RgbValue Cream = 0xFFFFFBF0;
inline constexpr RgbValue Olive = 0xFF808000;
inline constexpr RgbValue Gray = 0xFF808080;
inline constexpr RgbValue Navy = 0xFF000080;
} // namespace Rgb

// Colour of each plot's total curve by plot or channel index.
inline constexpr std::array<RgbValue, 16> CurveColors = {
    Rgb::Purple, Rgb::Olive, Rgb::Red,    Rgb::Lime,  Rgb::Yellow, Rgb::Blue, Rgb::Fuchsia, Rgb::Aqua,
    Rgb::SkyBlue, Rgb::Cream, Rgb::Purple, Rgb::Olive, Rgb::Purple, Rgb::Olive, Rgb::Teal,  Rgb::Maroon};

// Band marker colours: 14 colours repeated four times.
inline constexpr std::array<RgbValue, 14> BandColorCycle = {
    Rgb::Red,    Rgb::Yellow, Rgb::Fuchsia, Rgb::Aqua, Rgb::Lime,  Rgb::Blue, Rgb::SkyBlue,
    Rgb::Purple, Rgb::Teal,   Rgb::Maroon,  Rgb::Cream, Rgb::Olive, Rgb::Gray, Rgb::Navy};
inline constexpr std::array<RgbValue, 56> BandColors = [] {
    std::array<RgbValue, 56> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i)
        colors[i] = BandColorCycle[i % BandColorCycle.size()];
    return colors;
}();

inline constexpr std::array<float, 9> InputMeterThresholds = {-50, -40, -30, -20, -5, 0, 5, 12, 15};
inline constexpr std::array<float, 8> OutputMeterThresholds = {-50, -30, -10, -5, 0, 5, 12, 15};

inline constexpr std::array<float, 31> GeqFrequencies = {
    20,   25,   31.5f, 40,   50,   63,   80,   100,  125,   160,   200,   250,   315,   400,   500,  630,
    800,  1000, 1250,  1600, 2000, 2500, 3150, 4000, 5000,  6300,  8000,  10000, 12500, 16000, 20000};

// Q of each QStep: 2^((s - 16) / 12), to two decimals up to step 20, to one
// up to step 61, whole above.
inline constexpr int QStepCount = 101;
inline constexpr std::array<float, QStepCount> QTable = {
    0.40f, 0.42f, 0.45f, 0.47f, 0.50f, 0.53f, 0.56f, 0.59f, 0.63f, 0.67f, 0.71f, 0.75f, 0.79f, 0.84f, 0.89f,
    0.94f, 1.00f, 1.06f, 1.12f, 1.19f, 1.26f, 1.3f,  1.4f,  1.5f,  1.6f,  1.7f,  1.8f,  1.9f,  2.0f,  2.1f,
    2.2f,  2.4f,  2.5f,  2.7f,  2.8f,  3.0f,  3.2f,  3.4f,  3.6f,  3.8f,  4.0f,  4.2f,  4.5f,  4.8f,  5.0f,
    5.3f,  5.7f,  6.0f,  6.3f,  6.7f,  7.1f,  7.6f,  8.0f,  8.5f,  9.0f,  9.5f,  10.1f, 10.7f, 11.3f, 12.0f,
    12.7f, 13.5f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f, 20.0f, 21.0f, 23.0f, 24.0f, 25.0f, 27.0f, 29.0f,
    30.0f, 32.0f, 34.0f, 36.0f, 38.0f, 40.0f, 43.0f, 45.0f, 48.0f, 51.0f, 54.0f, 57.0f, 60.0f, 64.0f, 68.0f,
    72.0f, 76.0f, 81.0f, 85.0f, 91.0f, 96.0f, 102.0f, 108.0f, 114.0f, 121.0f, 128.0f};

// Every lookup by a step read from the image or a device reply goes through
// these: the processor and files can hold any value, the tables cannot.
template <typename T, std::size_t N>
constexpr const T& TableAt(const std::array<T, N>& table, int index)
{
    return table[index < 0 ? 0 : (static_cast<std::size_t>(index) >= N ? N - 1 : static_cast<std::size_t>(index))];
}
constexpr int ClampIndex(int index, int count) { return index < 0 ? 0 : (index >= count ? count - 1 : index); }

} // namespace marlo
