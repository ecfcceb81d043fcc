/*
 * Converts between processor step numbers and frequency, gain, Q, delay and fader-text values. The
 * arithmetic runs in long double and is rounded once, to double or int. Each conversion to a step
 * ends in SaturateToInt or the local saturating add, so a result beyond int clamps and NaN gives 0
 * instead of overflowing. RoundToSignificant15 serves only the Q conversion.
 */
#include "model/StepConversions.h"

#include "model/Constants.h"

#include <climits>
#include <cmath>

namespace marlo {

// The final cast truncates toward zero, so 2.9 gives 2 and -2.9 gives -2; infinities are caught by
// the two bounds checks first.
int SaturateToInt(long double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<long double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<long double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

namespace {
// Widens to long long before adding; with b of 1 or 120, as used here, the sum fits and is then
// clamped to int.
int SaturatingAdd(int a, long long b)
{
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : (sum < INT_MIN ? INT_MIN : static_cast<int>(sum));
}

// Rounds to 15 significant decimal digits, the precision the step grids were
// tuned with.
long double RoundToSignificant15(long double value)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 123.456 the exponent is 2 and the scale 10^12, which keeps 15 significant digits through
    // nearbyint.
    const long double scale = std::pow(10.0L, 14 - exponent);
    return std::nearbyint(value * scale) / scale;
}
} // namespace

double StepToFrequency(int step)
{
    // Extended precision throughout, rounded to double once at the end.
    const long double hz = std::pow(static_cast<long double>(FreqStepRatio), static_cast<long double>(step) - 170) * 1000;
    return static_cast<double>(hz);
}

int FrequencyToStep(double hertz)
{
    if (std::isnan(hertz))
        return 0;
    if (hertz <= 0)
        return INT_MIN;
    // At 1000 Hz the logarithm is 0 and a is 170, so step 170 maps back to 1000 Hz in
    // StepToFrequency.
    const double a = static_cast<double>(std::log(static_cast<long double>(hertz) * 0.001)
                                             / std::log(static_cast<long double>(FreqStepRatio))
                                         + 170);
    // An infinite a (an infinite frequency) saturates to INT_MAX and skips the increment below;
    // for a = -3.7, n is -3 and a - n is -0.7, so -3 is returned.
    const int n = SaturateToInt(a);
    // A fraction of exactly one half stays down; a negative value is only
    // truncated (its fraction is never above one half).
    if (std::isfinite(a) && a - n > 0.5)
        return SaturatingAdd(n, 1);
    return n;
}

double StepToGain(int step)
{
    return static_cast<double>((static_cast<long double>(step) - 120) * 0.1);
}

int GainToStep(double decibels)
{
    // The product is rounded to double before the truncation so that typed
    // tenths land on their own step (0.3 dB is 123, not 122).
    const double tenths = static_cast<double>(static_cast<long double>(decibels) * 10);
    // Truncation is toward zero: -1.25 dB gives -12.5 tenths, then -12, then step 108.
    return SaturatingAdd(SaturateToInt(tenths), 120);
}

int QToStep(double q)
{
    if (std::isnan(q))
        return 0;
    long double b;
    if (q <= 0)
        b = INFINITY;
    else
        b = static_cast<double>(std::log(128.0L / static_cast<long double>(q)) / std::log(1.0596L));
    long long n;
    if (!std::isfinite(b)) {
        n = b > 0 ? INT_MAX : INT_MIN;
    } else {
        const long double b15 = RoundToSignificant15(b);
        if (b15 >= 0) {
            n = static_cast<long long>(std::floor(b15 + 0.5L));
        } else {
            // Above Q 128: one is added when the first decimal is 5 or more,
            // then the value is truncated.
            const long double magnitude = -b15;
            const long double fraction = magnitude - std::floor(magnitude);
            // For b15 = -2.5 the fraction is 0.5, so -1.5 truncates to -1 and the step is 101;
            // -2.4 truncates to -2, giving step 102.
            const long double shifted = fraction >= 0.5L ? b15 + 1 : b15;
            n = static_cast<long long>(std::trunc(shifted));
        }
        if (n > INT_MAX)
            n = INT_MAX;
        if (n < INT_MIN)
            n = INT_MIN;
    }
    // Computed in long long because n may be INT_MIN, where 100 - n exceeds int.
    const long long step = 100 - n;
    return step > INT_MAX ? INT_MAX : (step < INT_MIN ? INT_MIN : static_cast<int>(step));
}

int DelayToSamples(double value, int unit)
{
    const long double v = value;
    long double samples;
    switch (unit) {
    case DelayUnitMetre:
        samples = v * 96 * 1000 / static_cast<long double>(DelaySpeedOfSound);
        break;
    case DelayUnitFeet:
        samples = v * 96 * 1000 / static_cast<long double>(DelaySpeedOfSound) * 0.304803706413069968L;
        break;
    default:
        samples = v * 96;
        break;
    }
    return SaturateToInt(samples);
}

double SamplesToDelay(int step, int unit)
{
    const double ms = step / 96.0;
    switch (unit) {
    case DelayUnitMetre:
        return ms * DelaySpeedOfSound / 1000.0;
    case DelayUnitFeet:
        return ms * DelaySpeedOfSound / 1000.0 * 3.2808;
    default:
        return ms;
    }
}

QString MixGainToText(int position)
{
    if (position >= 0)
        return QString::asprintf("+%3.1fdB", static_cast<double>(static_cast<long double>(position) * 0.1));
    float v = -static_cast<float>(position);
    // Beyond -20 dB, positions count half decibels: position -240 gives (240 - 200) × 0.5 + 20 =
    // 40, shown as -40.0dB, while -150 gives -15.0dB.
    if (v > 200)
        v = (v - 200) * 0.5f + 20;
    else
        v = static_cast<float>(static_cast<long double>(v) * 0.1);
    return QString::asprintf("-%3.1fdB", static_cast<double>(v));
}

bool IsNumericText(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u'.'))
            return false;
    }
    return true;
}

} // namespace marlo
