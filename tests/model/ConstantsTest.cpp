/*
 * Pins the model's shared value tables: the Q steps against the formula they follow, the colour
 * words, telltale entries of the name, frequency and filter tables, the default device address in
 * text and number form, and the lookups that clamp their index.
 */
#include "model/Constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace marlo {
namespace {

TEST(ConstantsTest, QTableFollowsItsRoundingRule)
{
    // Step s is 2^((s - 16) / 12), rounded half up: to two decimals through step 20, to one
    // decimal through 61, and to whole numbers after that. Step 0 gives 0.397, stored as 0.4. Both
    // sides pass through float, so exact equality is expected.
    for (int s = 0; s < QStepCount; ++s) {
        const double exact = std::pow(2.0, (s - 16) / 12.0);
        const double scale = s <= 20 ? 100.0 : (s <= 61 ? 10.0 : 1.0);
        const float expected = static_cast<float>(std::floor(exact * scale + 0.5) / scale);
        EXPECT_EQ(QTable[s], expected) << s;
    }
    const struct {
        int step;
        float q;
    } rows[] = {{0, 0.4f}, {1, 0.42f}, {4, 0.5f}, {10, 0.71f}, {16, 1.0f}, {20, 1.26f}, {21, 1.3f}, {28, 2.0f},
                {35, 3.0f}, {36, 3.2f}, {40, 4.0f}, {51, 7.6f}, {52, 8.0f}, {56, 10.1f}, {61, 13.5f}, {62, 14},
                {64, 16}, {76, 32}, {88, 64}, {99, 121}, {100, 128}};
    // Fixed rows catch a change made to the formula and the table together, which the loop alone
    // would accept.
    for (const auto& r : rows)
        EXPECT_EQ(QTable[r.step], r.q) << r.step;
}

TEST(ConstantsTest, ColoursAreRedGreenBlue)
{
    // Red in the high byte: a table copied in the other byte order would
    // swap red and blue.
    EXPECT_EQ(CurveColors[2], 0xFFFF0000u);
    EXPECT_EQ(CurveColors[5], 0xFF0000FFu);
    EXPECT_EQ(CurveColors[8], 0xFFA6CAF0u);
    EXPECT_EQ(CurveColors[0], 0xFF800080u);
    EXPECT_EQ(CurveColors[15], 0xFF800000u);
    EXPECT_EQ(BandColors[0], Rgb::Red);
    EXPECT_EQ(BandColors[5], Rgb::Blue);
    EXPECT_EQ(BandColors[31], Rgb::Aqua);
    EXPECT_EQ(BandColors[32], Rgb::Lime);
    EXPECT_EQ(BandColors[55], Rgb::Navy);
    EXPECT_EQ(Rgb::Cream, 0xFFFFFBF0u);
}

TEST(ConstantsTest, TablesHoldTheirTelltaleEntries)
{
    EXPECT_EQ(PeqFilterTypes[3], 8);
    EXPECT_EQ(PeqFilterTypes[5], 9);
    EXPECT_EQ(RatioNames[15], "Limit");
    EXPECT_EQ(RatioValues[15], 20.1);
    EXPECT_EQ(RatioNames[13], "10");
    EXPECT_EQ(GeqFrequencies[0], 20.0f);
    EXPECT_EQ(GeqFrequencies[2], 31.5f);
    EXPECT_EQ(GeqFrequencies[17], 1000.0f);
    EXPECT_EQ(GeqFrequencies[30], 20000.0f);
    EXPECT_EQ(SlopeCurveRow[5], 17);
    EXPECT_EQ(SlopeCurveRow[20], 20);
    EXPECT_EQ(CrossoverSlopeNames[0], "BW -6");
    EXPECT_EQ(CrossoverSlopeNames[19], "LK -48");
    EXPECT_EQ(ButterworthSections[1][1], 1.4142f);
    EXPECT_EQ(BesselSections[7][9], 0.2087f);
    EXPECT_NEAR(PhaseScale, 5.729577951308232, 1e-12);
    EXPECT_EQ(std::string(AppTitle) + " " + std::string(AppVersion), "Marlo DSP Processor Editor V2.0");
    // Thirty frequency steps make exactly one doubling.
    EXPECT_NEAR(std::pow(FreqStepRatio, 30), 2.0, 1e-12);
}

TEST(ConstantsTest, DefaultAddressTextAndNumberAgree)
{
    std::uint32_t fromText = 0;
    std::string_view rest = DefaultDeviceIp;
    for (int octet = 0; octet < 4; ++octet) {
        const auto dot = rest.find('.');
        fromText = (fromText << 8) | static_cast<std::uint32_t>(std::stoi(std::string(rest.substr(0, dot))));
        rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
    }
    EXPECT_EQ(fromText, DefaultDeviceIpValue);
}

TEST(ConstantsTest, TableLookupsClampTheirIndex)
{
    // Out-of-range indexes go to the nearest end: 255 lands on the last Q step, 100, and -1 on
    // index 0.
    EXPECT_EQ(TableAt(QTable, -3), QTable[0]);
    EXPECT_EQ(TableAt(QTable, 255), QTable[100]);
    EXPECT_EQ(TableAt(PeqFilterTypes, 200), PeqFilterTypes[8]);
    EXPECT_EQ(TableAt(SlopeCurveRow, 7), SlopeCurveRow[7]);
    EXPECT_EQ(ClampIndex(99, 21), 20);
    EXPECT_EQ(ClampIndex(-1, 21), 0);
}

} // namespace
} // namespace marlo
