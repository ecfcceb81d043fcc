#pragma once
// The value texts the editors write into value boxes and labels, each made
// from the control's position after it was set, so a text always follows
// the control's clamping. One function per kind of text: the refresh, the
// handlers and the mirrors all show a value the same way.
#include <QString>

namespace marlo {

// A delay step in the unit of the image ("%4.3f ms", " m", " ft"); a unit
// the editor does not know shows milliseconds.
QString DelayText(int step, int unit);

// Dynamics: threshold fader position in half decibels ("%+1.1fdB").
QString ThresholdText(int position);
// Compressor and limiter times, padded to three digits ("%3dms" of
// position + 1); the gate's times unpadded ("%dms").
QString PaddedTimeText(int position);
QString TimeText(int position);
// Compressor ratio index: "1:" and the ratio, "Limit" for the last index.
QString RatioText(int index);
// Knee in decibels ("%ddB").
QString KneeText(int position);

// Graphic-equaliser band label of a fader position (no unit).
QString GeqGainText(int position);

// Crossover frequency as the refresh writes it ("%4.1fHz" without a blank,
// "%4.2fKHz" from 1 kHz).
QString CrossoverFrequencyText(int step);

// Parametric band faders: the frequency from its value in Hz (" %4.1fHz"
// with a blank, "%4.2fKHz" from 1 kHz), the gain of a gain fader position
// and the Q of a Q fader position.
QString PeqFrequencyText(double hertz);
QString PeqGainText(int position);
QString PeqQText(int position);

} // namespace marlo
