#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace marlo {

// One level reply: ten levels and the compressor/limiter activity mask.
struct LevelReading {
    std::array<float, 10> Values{};
    quint16 Mask = 0;
};

// A level travels as the upper three bytes of a float: wire byte 3i+1 holds
// bits 24..31, byte 3i bits 16..23 and byte 3i+2 bits 8..15.
float DecodeLevelValue(quint8 byte0, quint8 byte1, quint8 byte2);

// The bytes of a level reply: ten levels of three bytes and the activity mask.
inline constexpr int LevelReplySize = 32;

// Nothing when the payload is shorter than the LevelReplySize bytes a reply carries.
std::optional<LevelReading> DecodeLevels(const QByteArray& payload);

// Segments lit by `value` against meter thresholds in dB: a segment lights
// when the level exceeds its threshold less 15 dB. Silence (0) reads -140 dB;
// a value with no level (NaN) lights nothing; a negative one counts by its
// magnitude.
int LevelSegments(float value, std::span<const float> thresholds);

// Which page each meter page is showing, and the compressor ratio positions.
struct MeterPages {
    int GateChannel = 0;   // 0..1
    int CompChannel = 2;   // 2..5
    int LimitChannel = 2;  // 2..5
    std::function<int(int channel)> CompRatioPosition;  // 0 is the ratio 1.0
};

// The meter and lamp writes of one reply, in the order the window takes them.
QList<QPair<QString, int>> LevelMeterWrites(const LevelReading& reading, const MeterPages& pages);

// Every meter and lamp that is cleared when polling stops, in order.
QStringList LevelMeterResetNames();

}  // namespace marlo
