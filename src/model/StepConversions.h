#pragma once

#include <QString>

namespace marlo {

// Conversions between the processor's steps and engineering values. Their
// rounding is binding: a typed value, a dragged handle and a slider must
// land on the step the processor holds. None clamps to the step's range
// (the callers do); every conversion to int saturates instead of
// overflowing, and non-finite results saturate the same way (NaN gives 0).

enum DelayUnitKind : int { DelayUnitMs = 0, DelayUnitMetre = 1, DelayUnitFeet = 2 };

// Clamps a value to the int range; NaN gives 0.
int SaturateToInt(long double value);

double StepToFrequency(int step);
// Round half down on the 1/30-octave grid; a frequency of 0 or below counts
// as the limit towards 0 Hz (the lowest int).
int FrequencyToStep(double hertz);

double StepToGain(int step);
int GainToStep(double decibels);

// Half up on the Q grid; 0 or a negative Q counts as the limit towards 0.
int QToStep(double q);

// A typed delay in the given unit to samples at 96 kHz, truncated. An
// unknown unit counts as milliseconds.
int DelayToSamples(double value, int unit);
// A DelayStep as shown in the given unit (an unknown unit shows ms).
double SamplesToDelay(int step, int unit);

// Text of a gain or mix fader position p = LevelStep - 280.
QString MixGainToText(int position);

// True when every character is a digit 0..9 or a point; the empty text is
// numeric. Callers still parse with a checked conversion.
bool IsNumericText(const QString& text);

// The highest steps the processor uses: gain (PEQ band and GEQ band,
// +12 dB) and frequency (on the 1/30-octave grid).
inline constexpr int HighestGainStep = 240;
inline constexpr int HighestFrequencyStep = 300;

// Small step rules of the parameter image.
constexpr double ThresholdStepToDb(int step) { return (step - 180) * 0.5; }
constexpr int TimeStepToMs(int step) { return step + 1; }
// LevelStep 0..400 in dB: 0.1 dB from -20 dB up, 0.5 dB below.
constexpr double LevelStepToDb(int step)
{
    const int p = step - 280;
    if (p >= -200)
        return p / 10.0;
    return -(20.0 + (-p - 200) / 2.0);
}

} // namespace marlo
