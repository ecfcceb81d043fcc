#pragma once
// Typed values of the gate, compressor and limiter boxes, each on the control
// that holds it. The gate, compressor and limiter share these rules; a taken
// value moves the control, whose change handler stores, sends and mirrors,
// and the box then shows the typed-entry text of where the control ended.
namespace marlo {

class Fader;
class UpDown;
class ValueBox;

// Threshold in half decibels; the entry is unchanged only when the typed
// level is exactly the fader's.
void EnterTypedThreshold(ValueBox &box, Fader &fader);
// Attack, release or hold; the text ends "ms" without padding ("50ms").
void EnterTypedTime(ValueBox &box, Fader &fader);
// Compressor knee in whole decibels.
void EnterTypedKnee(ValueBox &box, UpDown &upDown);
// Compressor ratio; the ratio shown again only rewrites its text.
void EnterTypedRatio(ValueBox &box, UpDown &upDown);

} // namespace marlo
