#pragma once
// Typed values of the gate, compressor and limiter boxes, each on the control
// that holds it. The gate, compressor and limiter share these rules; a taken
// value moves the control, whose change handler stores, sends and mirrors,
// and the box then shows the typed-entry text of where the control ended.
namespace marlo {

class ControlIndex;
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

enum class DynamicsValue { Threshold, Time, Knee, Ratio };
// The typed entry of a box whose Tag is its channel, on the control named
// `controlPrefix` + that channel's suffix (a fader for thresholds and times,
// an up-down for knee and ratio). A box of a channel the block does not
// have (`hasChannel` false), or a missing control, ends quietly.
void EnterTypedDynamicsValue(const ControlIndex &controls, ValueBox *box, bool (*hasChannel)(int channel),
                             DynamicsValue value, const char *controlPrefix);

} // namespace marlo
