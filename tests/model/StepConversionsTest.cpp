/*
 * Tests the conversions between user values and device steps: frequency, gain, Q and delay each
 * map to an integer step or sample count with their own rounding, and clamp at the int range on
 * infinite, huge or NaN input. Round-trip loops check that every valid step survives the
 * conversion to a value and back. A parameterized fixture reruns the mix gain text checks under
 * several C and Qt locales, restoring both afterwards. The last tests cover the numeric-text
 * filter and the level, threshold and time step scales.
 */
#include "model/Constants.h"
#include "model/StepConversions.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <climits>
#include <clocale>
#include <cmath>
#include <limits>

namespace marlo {
namespace {

TEST(StepConversionsTest, FrequencyStepsRoundHalfDownAndAreNotClamped)
{
    // Step 170 is 1000 Hz and each step multiplies by FreqStepRatio; results outside 0 to 300 are
    // returned as they are, e.g. 20393 Hz gives 301.
    const struct {
        double hz;
        int step;
    } cases[] = {
        {1000, 170}, {20, 1}, {19.7, 0}, {19.23, -1}, {20000, 300}, {20160, 300}, {20393, 301},
        // Half-step boundaries on both sides.
        {19.914, 0}, {19.916, 1}, {988.51, 169}, {988.52, 170}, {1011.61, 170}, {1011.63, 171},
        {19927.19, 299}, {19927.20, 300}, {20392.96, 300}, {20392.98, 301}, {19.2367, 0}, {19.2365, -1},
        // A negative value is only truncated.
        {0.5, -158},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hz);
        EXPECT_EQ(FrequencyToStep(c.hz), c.step);
    }
    // Every valid step must map back to itself, so the step grid and the rounding agree.
    for (int s = 0; s <= 300; ++s)
        EXPECT_EQ(FrequencyToStep(StepToFrequency(s)), s) << s;
    EXPECT_NEAR(StepToFrequency(0), 19.686266405, 19.686266405 * 1e-9);
    EXPECT_NEAR(StepToFrequency(300), 20158.736798, 20158.736798 * 1e-9);
    EXPECT_DOUBLE_EQ(StepToFrequency(170), 1000.0);
}

// The step is dB times 10 truncated toward zero, plus 120: 0.3 dB gives 123, and -0.35 dB gives
// -3.5, truncated to -3, so 117.
TEST(StepConversionsTest, GainStepsTruncateAfterRoundingToDouble)
{
    const struct {
        double db;
        int step;
    } cases[] = {
        // Each of these lands one step lower without the rounding to double.
        {0.3, 123}, {2.3, 143}, {4.1, 161}, {8.2, 202}, {-8.2, 38}, {0.7, 127}, {9.7, 217}, {-2.3, 97},
        {1.1, 131}, {-0.35, 117}, {-0.05, 120}, {12.35, 243}, {0, 120}, {-12, 0}, {12, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.db);
        EXPECT_EQ(GainToStep(c.db), c.step);
    }
    for (int s = 0; s <= 240; ++s)
        EXPECT_EQ(GainToStep(StepToGain(s)), s) << s;
    EXPECT_DOUBLE_EQ(StepToGain(123), 0.3);
}

TEST(StepConversionsTest, QStepsRoundHalfUpOnTheQGrid)
{
    // Every QTable entry must map back to its own index; the cases then probe just above and below
    // known entries and values between them.
    for (int s = 0; s < QStepCount; ++s)
        EXPECT_EQ(QToStep(QTable[s]), s) << s;
    const struct {
        double q;
        int step;
    } cases[] = {
        {128, 100}, {1.0, 16}, {0.4, 0}, {0.39, 0}, {0.3, -5}, {2.9, 35}, {3.05, 35}, {3.1, 36}, {7.8, 52},
        {124, 99}, {125, 100},
        {0.960982 * 1.001, 16}, {0.960982 * 0.999, 15}, {2.886771 * 1.001, 35}, {2.886771 * 0.999, 34},
        {49.245642 * 1.001, 84}, {49.245642 * 0.999, 83},
        // Above 128: one is added to the negative exponent before truncation.
        {135, 100},
        // Just below 128 the exponent is tiny; it still rounds to 100.
        {127.99995, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.q);
        EXPECT_EQ(QToStep(c.q), c.step);
    }
}

TEST(StepConversionsTest, DelayToSamplesTruncatesInExtendedPrecision)
{
    // One millisecond is 96 samples, truncated: 10.5 ms gives 1008 and 0.1 ms gives 9.6, so 9; one
    // metre is 96000 / 343.5 = 279.47, so 279.
    const struct {
        double value;
        int unit;
        int samples;
    } cases[] = {
        {680, DelayUnitMs, 65280}, {10.5, DelayUnitMs, 1008}, {1, DelayUnitMetre, 279}, {1, DelayUnitFeet, 85},
        {0.1, DelayUnitMs, 9}, {2, DelayUnitMetre, 558}, {10, DelayUnitFeet, 851}, {234, DelayUnitMetre, 65397},
        // Exactly 448 in decimals; the extended-precision product truncates to 447.
        {1.603, DelayUnitMetre, 447},
        // An unknown unit counts as milliseconds.
        {10.5, 7, 1008}, {10.5, -1, 1008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " unit " << c.unit);
        EXPECT_EQ(DelayToSamples(c.value, c.unit), c.samples);
    }
    EXPECT_DOUBLE_EQ(SamplesToDelay(96, DelayUnitMs), 1.0);
    EXPECT_NEAR(SamplesToDelay(96000, DelayUnitMetre), 343.5, 1e-9);
    EXPECT_NEAR(SamplesToDelay(96000, DelayUnitFeet), 343.5 * 3.2808, 1e-9);
}

// Results clamp to INT_MIN or INT_MAX instead of overflowing, and NaN maps to 0; the gain offset
// is added after clamping, so -1e300 dB gives INT_MIN + 120 and NaN gives 120.
TEST(StepConversionsTest, OutOfRangeInputsSaturateInsteadOfOverflowing)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FrequencyToStep(0), INT_MIN);
    EXPECT_EQ(FrequencyToStep(-5), INT_MIN);
    EXPECT_EQ(FrequencyToStep(nan), 0);
    EXPECT_EQ(FrequencyToStep(inf), INT_MAX);
    // The expected value repeats the formula in long double: 1e308 Hz over 1000 Hz is 1e305,
    // divided into log-ratio steps, plus 170 and 0.5 before truncation.
    EXPECT_EQ(FrequencyToStep(1e308), SaturateToInt(std::log(1e305L) / std::log(static_cast<long double>(FreqStepRatio)) + 170 + 0.5L));
    EXPECT_LE(QToStep(0), 0);
    EXPECT_LE(QToStep(-1), 0);
    EXPECT_EQ(QToStep(nan), 0);
    EXPECT_GE(QToStep(inf), 100);
    EXPECT_EQ(GainToStep(1e300), INT_MAX);
    EXPECT_EQ(GainToStep(-1e300), INT_MIN + 120);
    EXPECT_EQ(GainToStep(nan), 120);
    EXPECT_EQ(DelayToSamples(1e300, DelayUnitMs), INT_MAX);
    EXPECT_EQ(DelayToSamples(-inf, DelayUnitFeet), INT_MIN);
    EXPECT_EQ(DelayToSamples(nan, DelayUnitMetre), 0);
}

class MixGainTextTest : public testing::TestWithParam<const char*> {
protected:
    // setlocale with nullptr only queries the current numeric locale, which is saved before
    // GetParam decides what to switch to.
    void SetUp() override
    {
        // Texts must not follow the user's locale (no "0,5dB").
        saved_ = std::setlocale(LC_NUMERIC, nullptr);
        // Where the C locale is not installed, Qt's default locale still
        // switches to a comma decimal point.
        if (GetParam() != nullptr)
            std::setlocale(LC_NUMERIC, GetParam());
        QLocale::setDefault(GetParam() ? QLocale(QLocale::German) : QLocale::c());
    }
    void TearDown() override
    {
        // Restores the saved C numeric locale and Qt's C default, so later tests format numbers as
        // before.
        std::setlocale(LC_NUMERIC, saved_.c_str());
        QLocale::setDefault(QLocale::c());
    }
    // A copy of the name, since the pointer setlocale returns may be overwritten by the next
    // setlocale call.
    std::string saved_;
};

TEST_P(MixGainTextTest, TextsFollowTheLevelRule)
{
    // Mix gain p counts 0.1 dB down to -200, then 0.5 dB per step: -201 gives -20.5 and -280 gives
    // -60.0; zero and positive values carry a plus sign.
    const struct {
        int p;
        const char* text;
    } cases[] = {
        {0, "+0.0dB"},    {5, "+0.5dB"},     {120, "+12.0dB"},  {-1, "-0.1dB"},    {-5, "-0.5dB"},   {-199, "-19.9dB"},
        {-200, "-20.0dB"}, {-201, "-20.5dB"}, {-202, "-21.0dB"}, {-279, "-59.5dB"}, {-280, "-60.0dB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(MixGainToText(c.p).toStdString(), c.text);
    }
}

// nullptr leaves the C numeric locale alone and switches only Qt's default; the named locales use
// a comma decimal point where they are installed.
INSTANTIATE_TEST_SUITE_P(Locales, MixGainTextTest, testing::Values(nullptr, "de_DE.UTF-8", "fr_FR.UTF-8"));

TEST(StepConversionsTest, NumericTextAcceptsDigitsAndPointsOnly)
{
    // Only ASCII digits and points pass, in any number and order; signs, spaces, units, exponents
    // and non-ASCII digits are refused.
    const struct {
        const char16_t* text;
        bool numeric;
    } cases[] = {
        {u"", true},   {u"1.2.3", true}, {u"12", true},  {u"-1", false},       {u"12ms", false},
        {u"12 ", false}, {u"1e3", false}, {u"+1", false}, {u"\uFF11\uFF12", false}, {u"\u0661", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(IsNumericText(text), c.numeric);
    }
}

TEST(StepConversionsTest, LevelAndDynamicsSteps)
{
    // Level steps run from -60 dB at 0 in half-decibel steps to -20 dB at 80, then in 0.1 dB steps
    // to +12 dB at 400, so 280 is 0 dB; threshold step 0 is -90 dB and 220 is +20 dB.
    EXPECT_DOUBLE_EQ(LevelStepToDb(0), -60.0);
    EXPECT_DOUBLE_EQ(LevelStepToDb(80), -20.0);
    EXPECT_DOUBLE_EQ(LevelStepToDb(79), -20.5);
    EXPECT_DOUBLE_EQ(LevelStepToDb(280), 0.0);
    EXPECT_DOUBLE_EQ(LevelStepToDb(400), 12.0);
    EXPECT_DOUBLE_EQ(ThresholdStepToDb(0), -90.0);
    EXPECT_DOUBLE_EQ(ThresholdStepToDb(220), 20.0);
    EXPECT_EQ(TimeStepToMs(998), 999);
}

} // namespace
} // namespace marlo
