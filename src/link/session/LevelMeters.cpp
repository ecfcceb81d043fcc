/*
 * Turns one level reply from the processor into the writes that drive the window's meters and
 * lamps. DecodeLevels unpacks ten three-byte floats and a little-endian 16-bit activity mask.
 * LevelSegments converts one value into lit segments against a dB threshold table.
 * LevelMeterWrites walks the six shown channels and emits name and position pairs, adding writes
 * for the unsuffixed meters of the gate, compressor and limiter pages showing that channel.
 * LevelMeterResetNames lists the meters to clear.
 */
#include "link/session/LevelMeters.h"

#include "model/Constants.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace marlo {

namespace {

// Channels 0..1 are the inputs A and B, 2..5 the outputs 1..4.
constexpr int InputCount = 2;
constexpr int ChannelCount = 6;
const char* const InputSuffix[InputCount] = {"A", "B"};
// Which of the ten values each channel shows: InA, InB, Out1..Out4.
constexpr int ValueOfChannel[ChannelCount] = {0, 1, 4, 5, 6, 7};
// The activity mask's bit of output n's (1..4) compressor and limiter.
constexpr int CompBitOfOutput(int n) { return n - 1; }   // bits 0..3
// Output 1's limiter is bit 8 and output 4's is bit 11.
constexpr int LimitBitOfOutput(int n) { return n + 7; }  // bits 8..11
// A segment lights this far below its threshold.
constexpr double SegmentLeadDb = 15.0;
// Silence reads as this value, -140 dB, rather than as minus infinity.
constexpr double SilenceValue = 1e-7;

QString Name(const char* prefix, const QString& suffix)
{
    return QString::fromLatin1(prefix) + suffix;
}

}  // namespace

float DecodeLevelValue(quint8 byte0, quint8 byte1, quint8 byte2)
{
    // The float's low eight bits are always zero. Bytes 0x80, 0x3F and 0x00 give 0x3F800000, which
    // is 1.0f.
    const std::uint32_t bits = (std::uint32_t(byte1) << 24) | (std::uint32_t(byte0) << 16) | (std::uint32_t(byte2) << 8);
    return std::bit_cast<float>(bits);
}

std::optional<LevelReading> DecodeLevels(const QByteArray& payload)
{
    if (payload.size() < LevelReplySize)
        return std::nullopt;
    const auto b = [&](int i) { return static_cast<quint8>(payload[i]); };
    LevelReading reading;
    constexpr int levelBytes = 3;
    for (int i = 0; i < int(reading.Values.size()); ++i)
        reading.Values[i] = DecodeLevelValue(b(levelBytes * i), b(levelBytes * i + 1), b(levelBytes * i + 2));
    constexpr int maskAt = levelBytes * int(reading.Values.size());
    static_assert(maskAt + 2 == LevelReplySize);
    // The mask follows the levels at bytes 30 and 31, low byte first.
    reading.Mask = static_cast<quint16>(b(maskAt) | (b(maskAt + 1) << 8));
    return reading;
}

int LevelSegments(float value, std::span<const float> thresholds)
{
    if (std::isnan(value))
        return 0;
    // A negative value counts by its magnitude; 0 becomes 1e-7, so log10 yields -140 dB rather
    // than minus infinity.
    double v = std::fabs(static_cast<double>(value));
    if (v == 0.0)
        v = SilenceValue;
    const double level = 20.0 * std::log10(v);
    // Returns the index of the first threshold that, less 15 dB, is at or above the level. Against
    // {-20, -10, 0}, 0.01 (-40 dB) lights 0, 0.03 (about -30.5 dB) lights 1, and 0.1 (-20 dB)
    // lights all 3.
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] - SegmentLeadDb >= level)
            return static_cast<int>(i);
    return static_cast<int>(thresholds.size());
}

QList<QPair<QString, int>> LevelMeterWrites(const LevelReading& reading, const MeterPages& pages)
{
    QList<QPair<QString, int>> writes;
    const auto add = [&](const QString& name, int position) { writes.append({name, position}); };
    for (int c = 0; c < ChannelCount; ++c) {
        const float value = reading.Values[ValueOfChannel[c]];
        if (c < InputCount) {
            const int segments = LevelSegments(value, InputMeterThresholds);
            const QString s = QString::fromLatin1(InputSuffix[c]);
            add(Name("pbLevelBackupIn", s), segments);
            add(Name("pbLevelIn", s), segments);
            add(Name("pbLevelGateIn", s), segments);
            // The gate page's unsuffixed meter is written only for the input that page shows.
            if (pages.GateChannel == c)
                add(QStringLiteral("pbLevelGateIn"), segments);
            continue;
        }
        const int n = c - InputCount + 1;  // output number 1..4
        const int segments = LevelSegments(value, OutputMeterThresholds);
        const QString s = QString::number(n);
        add(Name("pbLevelCompOut", s), segments);
        add(Name("pbLevelBackupOut", s), segments);
        add(Name("pbLevelOut", s), segments);
        // Without a ratio callback every ratio reads 0, so no compressor lamp lights.
        const int ratio = pages.CompRatioPosition ? pages.CompRatioPosition(c) : 0;
        // A compressor at ratio 1.0 passes the level unchanged: its lamp stays dark.
        const int compLamp = ((reading.Mask >> CompBitOfOutput(n)) & 1) && ratio != 0 ? 1 : 0;
        add(Name("pbLimitCompOut", s), compLamp);
        add(Name("pbLimitBackupOut", s), compLamp);
        // The output shown on the compressor page also drives that page's unsuffixed lamp and
        // meter.
        if (pages.CompChannel == c) {
            add(QStringLiteral("pbLimitCompOut"), compLamp);
            add(QStringLiteral("pbLevelCompOut"), segments);
        }
        add(Name("pbLevelLimitOut", s), segments);
        // Unlike the compressor lamp, the limiter lamp follows its mask bit alone.
        const int limitLamp = (reading.Mask >> LimitBitOfOutput(n)) & 1;
        add(Name("pbLimitLimitOut", s), limitLamp);
        if (pages.LimitChannel == c) {
            add(QStringLiteral("pbLimitLimitOut"), limitLamp);
            add(QStringLiteral("pbLevelLimitOut"), segments);
        }
    }
    return writes;
}

QStringList LevelMeterResetNames()
{
    QStringList names;
    for (int c = 0; c < ChannelCount; ++c) {
        if (c < InputCount) {
            const QString s = QString::fromLatin1(InputSuffix[c]);
            names << Name("pbLevelIn", s) << Name("pbLevelBackupIn", s) << Name("pbLevelGateIn", s);
        } else {
            const QString s = QString::number(c - InputCount + 1);
            names << Name("pbLevelOut", s) << Name("pbLevelBackupOut", s) << Name("pbLevelCompOut", s)
                  << Name("pbLevelLimitOut", s) << Name("pbLimitOut", s) << Name("pbLimitBackupOut", s)
                  << Name("pbLimitCompOut", s) << Name("pbLimitLimitOut", s);
        }
    }
    // The five unsuffixed page meters come last, after 3 names for each input and 8 for each
    // output.
    names << QStringLiteral("pbLevelCompOut") << QStringLiteral("pbLimitCompOut") << QStringLiteral("pbLevelGateIn")
          << QStringLiteral("pbLevelLimitOut") << QStringLiteral("pbLimitLimitOut");
    return names;
}

}  // namespace marlo
