/*
 * Tests the decoding of level replies and how levels map onto meter widgets. A reply carries ten
 * channel levels, each sent as the upper three bytes of a float, followed by a two-byte flag mask.
 * DecodeLevels turns the reply into values and a mask. LevelSegments counts the lit segments of
 * one meter against a threshold table, and LevelMeterWrites turns a reading plus the pages shown
 * into name and value writes. LevelMeterResetNames lists every meter to clear.
 */
#include "link/session/LevelMeters.h"
#include "model/Constants.h"

#include <QMap>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace marlo::test {
namespace {

// The wire bytes of a float: its upper three bytes in the order 16..23, 24..31, 8..15.
QByteArray LevelBytes(float v)
{
    // The low byte of the float is dropped. Example: 1.0f is 0x3F800000, which gives 0x80, 0x3F,
    // 0x00, and DecodeLevelValue below turns that back into 1.0.
    const auto bits = std::bit_cast<std::uint32_t>(v);
    QByteArray b(3, '\0');
    b[0] = char((bits >> 16) & 0xFF);
    b[1] = char((bits >> 24) & 0xFF);
    b[2] = char((bits >> 8) & 0xFF);
    return b;
}

QByteArray LevelPayload(const std::array<float, 10>& values, quint16 mask)
{
    QByteArray p;
    for (float v : values)
        p += LevelBytes(v);
    // Ten values of three bytes each, then the mask low byte first, make 32 bytes; the test below
    // refuses 31.
    p.append(char(mask & 0xFF)).append(char(mask >> 8));
    return p;
}

TEST(LevelMetersTest, DecodesTheUpperThreeBytesOfAFloat)
{
    EXPECT_EQ(DecodeLevelValue(0x80, 0x3F, 0x00), 1.0f);
    EXPECT_EQ(DecodeLevelValue(0x00, 0x00, 0x00), 0.0f);
    EXPECT_EQ(DecodeLevelValue(0x20, 0x41, 0x00), 10.0f);
    EXPECT_EQ(DecodeLevelValue(0x80, 0xBF, 0x00), -1.0f);
    EXPECT_FALSE(DecodeLevels(QByteArray(31, '\0')).has_value());
    const auto r = DecodeLevels(LevelPayload({1, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0}, 0x0102));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Values[0], 1.0f);
    EXPECT_EQ(r->Values[4], 0.5f);
    EXPECT_EQ(r->Mask, 0x0102);
}

TEST(LevelMetersTest, CountsSegmentsAgainstTheThresholdsLess15dB)
{
    struct Case {
        float value;
        int input;
        int output;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The input table has a step between -35.01 and -34.9 dB that the output table lacks. At 0 dB
    // and above, input meters light one more segment than output meters.
    const Case cases[] = {
        {0.0f, 0, 0},                               // silence reads -140 dB
        {1.0f, 8, 7},                               // 0 dB: the last threshold stops it
        {std::pow(10.0f, -40.0f / 20), 3, 2},       // -40 dB
        {std::pow(10.0f, -35.01f / 20), 3, 2},      // just below an input step
        {std::pow(10.0f, -34.9f / 20), 4, 2},       // just above it
        {2.0f, 9, 8},                               // above 0 dB lights all
        {nan, 0, 0},                                // no level: nothing lit
        {-1.0f, 8, 7},                              // a negative value counts by its magnitude
        {-std::pow(10.0f, -40.0f / 20), 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(LevelSegments(c.value, InputMeterThresholds), c.input);
        EXPECT_EQ(LevelSegments(c.value, OutputMeterThresholds), c.output);
    }
}

// Keeps the last value written to each name, as repeated writes to one widget would.
QMap<QString, int> Apply(const QList<QPair<QString, int>>& writes)
{
    QMap<QString, int> m;
    for (const auto& [name, v] : writes)
        m[name] = v;
    return m;
}

TEST(LevelMetersTest, FeedsEachMeterFromItsChannelAndThePagesShown)
{
    // InA 0 dB, InB silent; Out1..Out4 = values 4..7; values 2, 3, 8, 9 are never shown.
    const std::array<float, 10> values = {1.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 2.0f, 0.0f, 1.0f, 1.0f};
    // compressor bits of Out1 and Out3, limiter bit of Out3
    const quint16 mask = 0x0001 | 0x0004 | (1 << 10);
    // The mask is 0x0405, and DecodeLevels hands it back as Mask just as it was sent.
    const auto reading = DecodeLevels(LevelPayload(values, mask));
    ASSERT_TRUE(reading);
    MeterPages pages;
    pages.GateChannel = 1;
    pages.CompChannel = 4;  // Out3
    pages.LimitChannel = 4;
    // Out1's compressor bit is set, yet its lamp stays off because the ratio position is 0.
    pages.CompRatioPosition = [](int channel) { return channel == 2 ? 0 : 3; };  // Out1 at ratio 1.0
    const auto m = Apply(LevelMeterWrites(*reading, pages));

    // Out1 reads silent (value 4 is 0). Out2 at 1.0 lights 7 output segments, Out3 at 2.0 lights
    // 8, and InA at 1.0 lights 8 input segments, matching the segment table above.
    const QMap<QString, int> expected = {
        {"pbLevelBackupInA", 8}, {"pbLevelInA", 8}, {"pbLevelGateInA", 8},
        {"pbLevelBackupInB", 0}, {"pbLevelInB", 0}, {"pbLevelGateInB", 0}, {"pbLevelGateIn", 0},
        {"pbLevelOut1", 0}, {"pbLimitCompOut1", 0}, {"pbLimitBackupOut1", 0},  // ratio 1.0: lamp off
        {"pbLevelOut2", 7}, {"pbLevelCompOut2", 7}, {"pbLevelLimitOut2", 7}, {"pbLimitCompOut2", 0},
        {"pbLevelOut3", 8}, {"pbLimitCompOut3", 1}, {"pbLimitLimitOut3", 1},
        {"pbLevelCompOut", 8}, {"pbLimitCompOut", 1}, {"pbLevelLimitOut", 8}, {"pbLimitLimitOut", 1},
        {"pbLevelOut4", 0}, {"pbLimitLimitOut4", 0},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(m.contains(it.key()));
        EXPECT_EQ(m[it.key()], it.value());
    }
    // The limit lamps pbLimitOut1..4 get no writes from a reading and appear only in the reset
    // list.
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(m.contains(QString("pbLimitOut%1").arg(n)));  // only ever cleared
    // The page meters follow only the channel the page shows.
    const auto writes = LevelMeterWrites(*reading, pages);
    // Counting writes shows that pbLevelCompOut is written once, for channel 4, not once per
    // channel.
    int compPageWrites = 0;
    for (const auto& w : writes)
        compPageWrites += w.first == "pbLevelCompOut";
    EXPECT_EQ(compPageWrites, 1);
}

TEST(LevelMetersTest, ResetClearsEveryMeterOnceInOrder)
{
    const QStringList names = LevelMeterResetNames();
    // Two inputs with 3 meters each, four outputs with 8 each, and 5 page meters make 43 names,
    // none of them repeated.
    EXPECT_EQ(names.size(), 2 * 3 + 4 * 8 + 5);
    EXPECT_EQ(names.first(), "pbLevelInA");
    EXPECT_TRUE(names.contains("pbLimitOut4"));
    EXPECT_EQ(names.last(), "pbLimitLimitOut");
    QStringList unique = names;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

}  // namespace
}  // namespace marlo::test
