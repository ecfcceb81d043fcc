// What the dynamics and mix boxes make of a typed text, as pure functions.

#include "editors/TypedValues.h"
#include "model/StepConversions.h"

#include <gtest/gtest.h>

#include <optional>

using namespace marlo;

namespace {

TEST(TypedRatio, RoundsUpToTheNextTableRatioAndKeepsTheOneToXNotation)
{
    struct Case
    {
        const char *typed;
        std::optional<int> index;
    };
    const Case cases[] = {
        {"2.6", 7},   {"1:4", 9},    {"4", 9},      {"4dB", 9},   {"1:4.0", 9},  {"1.2", 2},
        // Compared in double precision: 1.1 is the table's own 1.1.
        {"1.1", 1},   {"0.5", 0},    {"20", 14},    {"20.05", 15}, {"25", 15},   {"99999", 15},
        // "x:1", nothing or a bare point after the colon, signs, two points
        // or colons, words.
        {"4:1", {}},  {"2:1", {}},   {"1:", {}},    {"1:2.", {}},  {"-2", {}},   {"Limit", {}},
        {"1.2.3", {}}, {"1::2", {}}, {"", {}},      {":", {}},     {".", {}},
        // After "1:" the number is the box's own text: a unit behind it, or
        // a second "1", leaves no number.
        {"1:4dB", {}}, {"11:5", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TypedRatioIndex(QString::fromLatin1(c.typed)), c.index) << c.typed;
}

TEST(TypedLevel, ThresholdAndKneeGoTowardZeroOntoTheirStepsAndAreClamped)
{
    struct Case
    {
        bool knee;
        const char *typed;
        std::optional<int> position;
        bool exact;
    };
    const Case cases[] = {
        {false, "-10.7", -21, false},  {false, "-10.9", -21, false}, {false, "-10.5", -21, true},
        {false, "-10.55", -21, false}, {false, "-10.3dB", -20, true}, {false, "-10.3DB", -20, true},
        {false, "-0.3", 0, true},      {false, "-95", -180, true},    {false, "25", 40, true},
        {false, "+10", 20, true},      {false, "1+0", {}, true},      {false, "99999999999999999999", 40, true},
        {true, "6.5", 6, false},       {true, "15dB", 12, true},       {true, "-3", 0, true},
        {true, "6", 6, true},
        // Refused by the character rules.
        {false, "5.", {}, true},   {false, "--5", {}, true}, {false, "10 dB", {}, true}, {false, "-", {}, true},
        {false, ".", {}, true},    {false, "1.2.3", {}, true}, {false, "abc", {}, true}, {false, "", {}, true},
        // Refused as no number: nothing before the point, a sign after it,
        // a sign alone or in the wrong place.
        {false, ".3", {}, true},   {false, "-.3", {}, true}, {false, ".7", {}, true}, {false, "1.-", {}, true},
        {false, "+", {}, true},    {false, "1-", {}, true},  {false, "5+", {}, true}, {false, "+-5", {}, true},
        {true, "-.5", {}, true},
    };
    for (const Case &c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        const std::optional<TypedPosition> got = c.knee ? TypedKneePosition(typed) : TypedThresholdPosition(typed);
        ASSERT_EQ(got.has_value(), c.position.has_value()) << c.typed;
        if (got) {
            EXPECT_EQ(got->position, *c.position) << c.typed;
            EXPECT_EQ(got->exact, c.exact) << c.typed;
        }
    }
}

TEST(TypedTime, WholeMillisecondsClampedToTheFader)
{
    struct Case
    {
        const char *typed;
        int min, max; // the fader's range
        std::optional<int> position;
    };
    const Case cases[] = {
        {"0", 0, 998, 0},      {"5000ms", 0, 998, 998}, {"12MS", 0, 998, 11}, {"12mS", 0, 998, 11},
        {"50", 0, 998, 49},    {"5", 9, 2999, 9},       {"3000", 9, 2999, 2999}, {"9999", 9, 998, 998},
        {"+12", 0, 998, {}},   {"-3", 0, 998, {}},      {"12.5ms", 0, 998, {}}, {".", 0, 998, {}},
        {"", 0, 998, {}},      {"ms", 0, 998, {}},      {"12 ms", 0, 998, {}},
        // More than an int holds is no whole number.
        {"99999999999", 0, 998, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TypedTimePosition(QString::fromLatin1(c.typed), c.min, c.max), c.position) << c.typed;
}

TEST(TypedMix, TenthsDownToMinusTwentyAndHalfDecibelsBelow)
{
    struct Case
    {
        const char *typed;
        std::optional<int> position;
    };
    const Case cases[] = {
        {"-12.34dB", -123}, {"-25.3", -210}, {"-25.7", -211}, {"-25.5", -211}, {"-20.7", -201},
        {"-20.3", -200},    {"-75", -280},   {"+3", 0},       {"3", 0},        {"-5DB", -50},
        {"-0.3", -3},       {"-19.9", -199}, {"-99999999999999999999", -280},
        {"-5 dB", {}},      {"5.", {}},      {"1.2.3", {}},   {"--5", {}},     {"-", {}},
        {"", {}},           {"+", {}},       {"5-", {}},      {"+-5", {}},     {"5.-", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MixTextToPosition(QString::fromLatin1(c.typed)), c.position) << c.typed;

    // Every text a mix box shows comes back as its own position (a binary
    // fraction would turn -19.9 into -198).
    for (int p = -280; p <= 0; ++p)
        EXPECT_EQ(MixTextToPosition(MixGainToText(p)), p) << MixGainToText(p).toStdString();
}

} // namespace
