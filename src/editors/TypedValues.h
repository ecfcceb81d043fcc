#pragma once
// What the dynamics and mix value boxes make of a typed text. Each is a pure
// function of the text: the control position the text stands for, or no
// value when the text is refused. A text that passes the character checks
// but still is no number ("1.-", "+", an integer too large) is refused like
// any other bad text: the box then shows the current value again.
#include <QString>

#include <optional>

namespace marlo {

// A typed level as a fader or up-down position: the level times the
// control's steps per dB, truncated toward zero. `exact` tells whether the
// level fell on a step; only then can it equal the current position, which
// makes the entry "unchanged".
struct TypedPosition
{
    int position = 0;
    bool exact = true;
};

// Threshold of the gate, compressor and limiter, in half-decibel steps:
// "dB" in any letter case may follow; one point, one minus and any number of
// plus signs are allowed; the first decimal moves the value toward zero onto
// the whole dB (0 to 4) or keeps it (5 to 9); the level is clamped to
// -90..+20 dB before it becomes a position (-180..40).
std::optional<TypedPosition> TypedThresholdPosition(const QString &text);

// Compressor knee in whole decibels, the same rule clamped to 0..12 dB.
std::optional<TypedPosition> TypedKneePosition(const QString &text);

// Attack, release or hold time on a fader whose position p stands for
// p + 1 ms: "ms" in any letter case may follow; digits only (no sign, no
// point); clamped to the fader's range.
std::optional<int> TypedTimePosition(const QString &text, int faderMin, int faderMax);

// Compressor ratio as an index into the ratio table: "1:x" or a plain x,
// rounded up to the next table ratio; above the last finite ratio the index
// of "Limit". `boxText` is the box's text as typed: after "1:" the number is
// read from it, so a unit typed after the number makes the text no number.
std::optional<int> TypedRatioIndex(const QString &boxText);

// Mix level as a mix up-down position (-280..0): tenths of a dB down to
// -20 dB, half decibels below (moved toward zero onto that grid), clamped to
// -60..0 dB. Every text the mix boxes show comes back as its own position.
std::optional<int> MixTextToPosition(const QString &text);

} // namespace marlo
