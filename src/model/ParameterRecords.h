/*
 * Fixes the channel numbering shared by the model and file code and the plain records the image is
 * read into: six channels, inputs first, with helpers that classify a channel and give its bit,
 * its kind's size and its PEQ band count. The records are value types compared member by member;
 * their layout in memory plays no part in the image, which ParameterImage reads field by field.
 */
#pragma once

#include <cstdint>

namespace marlo {

// ChannelIndex: 0 InA, 1 InB, 2..5 Out1..Out4.
inline constexpr int InputCount = 2;
inline constexpr int OutputCount = 4;
inline constexpr int ChannelCount = InputCount + OutputCount;
inline constexpr int InputPeqBands = 8;
inline constexpr int OutputPeqBands = 9;
inline constexpr int GeqBands = 31;

// Both kind tests reject numbers outside 0..5, so neither is simply the negation of the other.
constexpr bool IsValidChannel(int channel) { return channel >= 0 && channel < ChannelCount; }
constexpr bool IsInputChannel(int channel) { return channel >= 0 && channel < InputCount; }
constexpr bool IsOutputChannel(int channel) { return channel >= InputCount && channel < ChannelCount; }
// The channel's bit within its own kind's masks (link, mute, whole-EQ bypass).
constexpr int KindBit(int channel) { return IsOutputChannel(channel) ? channel - InputCount : channel; }
// Like KindBit and PeqBandCount it checks nothing: any number outside 2..5 gets the input answer.
// KindBit(4), Out3, is 2.
constexpr int KindCount(int channel) { return IsOutputChannel(channel) ? OutputCount : InputCount; }
constexpr int PeqBandCount(int channel) { return IsOutputChannel(channel) ? OutputPeqBands : InputPeqBands; }

// One parametric-equaliser band as held in the image (6 bytes there).
struct PeqBand {
    // Two words then two bytes in the image, read and written at fixed offsets.
    std::uint16_t BandGain = 0; // GainStep
    std::uint16_t BandFreq = 0; // FreqStep
    std::uint8_t BandQ = 0;     // QStep
    std::uint8_t BandType = 0;  // PeqType
    friend bool operator==(const PeqBand&, const PeqBand&) = default;
};

struct Crossover {
    std::uint16_t HighPassFreq = 0;
    std::uint16_t LowPassFreq = 0;
    // Both slopes share the same step scale.
    std::uint8_t HighPassSlope = 0; // CrossoverSlope, 0 = bypassed
    std::uint8_t LowPassSlope = 0;
    friend bool operator==(const Crossover&, const Crossover&) = default;
};

struct GateParams {
    std::uint16_t Attack = 0;  // TimeStep
    std::uint16_t Release = 0; // TimeStep
    std::uint16_t Hold = 0;    // TimeStep
    std::uint16_t Threshold = 0; // ThresholdStep
    friend bool operator==(const GateParams&, const GateParams&) = default;
};

struct CompParams {
    std::uint16_t Ratio = 0;   // RatioIndex
    std::uint16_t Attack = 0;
    std::uint16_t Release = 0;
    std::uint16_t Knee = 0;    // dB
    std::uint16_t Threshold = 0;
    friend bool operator==(const CompParams&, const CompParams&) = default;
};

struct LimitParams {
    std::uint16_t Attack = 0;
    std::uint16_t Release = 0;
    std::uint16_t Knee = 0;
    std::uint16_t Threshold = 0;
    friend bool operator==(const LimitParams&, const LimitParams&) = default;
};

} // namespace marlo
