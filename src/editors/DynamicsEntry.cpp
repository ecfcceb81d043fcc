/*
 * Builds, for each dynamics value, the parse rule and control target that EnterTypedValue applies
 * to a value box's text. Threshold and knee share levelRule, which refuses an exact level equal to
 * the control's position. Time reads the fader's range when entry starts, and ratio hands
 * TypedRatioIndex over unchanged. Time passes UnchangedEntry::Refused where the others pass Taken.
 * EnterTypedDynamicsValue finds the channel from the box's Tag, looks up the named control and
 * dispatches on the value kind.
 */
#include "editors/DynamicsEntry.h"

#include "editors/EditorTexts.h"
#include "editors/TypedEntry.h"
#include "editors/TypedValues.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

namespace marlo {

namespace {

// A typed level that lands exactly on the current position changes nothing
// and is answered like a refusal: its text back, the caret at the end.
TypedValueRule levelRule(std::optional<TypedPosition> (*parse)(const QString &), std::function<int()> current)
{
    // current() runs when the text is parsed, so it reads the control's position at that moment.
    // Example: with the fader at 10, an exact 10 is refused, but an inexact parse that lands on 10
    // is still returned as 10.
    return [parse, current = std::move(current)](const QString &text) -> std::optional<int> {
        const std::optional<TypedPosition> typed = parse(text);
        if (!typed || (typed->exact && typed->position == current()))
            return std::nullopt;
        return typed->position;
    };
}

} // namespace

void EnterTypedThreshold(ValueBox &box, Fader &fader)
{
    EnterTypedValue(box, levelRule(TypedThresholdPosition, [&fader] { return fader.Position(); }),
                    FaderTarget(fader, ThresholdText), UnchangedEntry::Taken);
}

void EnterTypedTime(ValueBox &box, Fader &fader)
{
    // The range is captured by value here, so the rule uses the limits as they stood when entry
    // began.
    const int min = fader.Min();
    const int max = fader.Max();
    EnterTypedValue(
        box, [min, max](const QString &text) { return TypedTimePosition(text, min, max); },
        FaderTarget(fader, TimeText), UnchangedEntry::Refused);
}

void EnterTypedKnee(ValueBox &box, UpDown &upDown)
{
    EnterTypedValue(box, levelRule(TypedKneePosition, [&upDown] { return upDown.Position(); }),
                    UpDownTarget(upDown, KneeText), UnchangedEntry::Taken);
}

void EnterTypedRatio(ValueBox &box, UpDown &upDown)
{
    // The ratio rule has no same-position check of its own; what counts as unchanged is left to
    // UnchangedEntry::Taken.
    EnterTypedValue(box, TypedRatioIndex, UpDownTarget(upDown, RatioText), UnchangedEntry::Taken);
}

void EnterTypedDynamicsValue(const ControlIndex &controls, ValueBox *box, bool (*hasChannel)(int channel),
                             DynamicsValue value, const char *controlPrefix)
{
    if (!box)
        return;
    const int channel = Tag(box);
    // The box's Tag must name a channel the calling block has; the block's own predicate decides
    // this.
    if (!hasChannel(channel))
        return;
    const QString name = ControlName(controlPrefix, channel);
    // The control is looked up by class, so a control of the wrong kind under that name is treated
    // as missing.
    switch (value) {
    case DynamicsValue::Threshold:
        if (auto *fader = controls.Find<Fader>(name))
            EnterTypedThreshold(*box, *fader);
        break;
    case DynamicsValue::Time:
        if (auto *fader = controls.Find<Fader>(name))
            EnterTypedTime(*box, *fader);
        break;
    case DynamicsValue::Knee:
        if (auto *upDown = controls.Find<UpDown>(name))
            EnterTypedKnee(*box, *upDown);
        break;
    case DynamicsValue::Ratio:
        if (auto *upDown = controls.Find<UpDown>(name))
            EnterTypedRatio(*box, *upDown);
        break;
    }
}

} // namespace marlo
