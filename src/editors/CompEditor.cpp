/*
 * Handles the compressor controls of the output channels: faders for threshold, attack and
 * release, up-downs for ratio and knee, the boxes where values are typed, and the page's choice of
 * which output to show. Every control edit goes through SetCompParam, which reads the output's
 * CompParams record, sets the field, and writes the record back unless the host is updating.
 * LinkMirrors then copies the value to the linked outputs. Edits also record the output for
 * display and enable the tmCompDisp timer, and when it fires DrawCompCurve rebuilds the transfer
 * curve from the current controls. RecordFields, FieldControls and the Field enum must keep the
 * same order.
 */
#include "editors/CompEditor.h"

#include "editors/DynamicsEntry.h"
#include "editors/DynamicsPages.h"
#include "editors/EditorHost.h"
#include "editors/EditorState.h"
#include "editors/EditorTexts.h"
#include "editors/HostLanguage.h"
#include "editors/LinkMirrors.h"
#include "editors/TransferCurves.h"
#include "editors/TypedEntry.h"
#include "editors/UpdateGuard.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "pages/CompPage.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/TransferPlot.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <QLabel>

namespace marlo {

namespace {

// Numbered as the Field enum.
constexpr std::uint16_t CompParams::*const RecordFields[] = {
    &CompParams::Threshold, &CompParams::Attack, &CompParams::Release, &CompParams::Ratio, &CompParams::Knee,
};

// Each field's control and the kind of value its box takes, numbered as
// the Field enum.
struct FieldControl
{
    // Name prefix of the control; ControlName joins it with a channel.
    const char *control;
    // Tells EnterTypedDynamicsValue how to read the text typed into the field's box.
    DynamicsValue value;
};
constexpr FieldControl FieldControls[] = {
    {"isCompThreshold", DynamicsValue::Threshold}, {"isCompAttack", DynamicsValue::Time},
    {"isCompRelease", DynamicsValue::Time},        {"udCompRatio", DynamicsValue::Ratio},
    {"udCompKnee", DynamicsValue::Knee},
};

// Control names handed to ShowDynamicsChannel together with the Comp page.
constexpr DynamicsPageControls PageControls{"ipComp", "lbCompName", "lbHeadCompOut"};

} // namespace

// The output comes from the sender's Tag, not from the handler's name, so each handler serves
// every output.
void CompEditor::isCompThresholdOut1Change(Fader *sender) { faderChange(sender, Threshold); }
void CompEditor::isCompAttackOut1Change(Fader *sender) { faderChange(sender, Attack); }
void CompEditor::isCompReleaseOut1Change(Fader *sender) { faderChange(sender, Release); }
void CompEditor::udCompRatioOut1ChangingEx(UpDown *sender, int newValue) { upDownChange(sender, newValue, Ratio); }
void CompEditor::udCompKneeOut1ChangingEx(UpDown *sender, int newValue) { upDownChange(sender, newValue, Knee); }

void CompEditor::faderChange(Fader *sender, Field field)
{
    // Edits made while the host is updating are ignored, so programmatic writes to the controls do
    // not loop back into the model.
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    if (!IsOutputChannel(channel))
        return;
    followOutput(channel);
    SetCompParam(channel, field, sender->Position());
    // The mirror writes the edited output's text too.
    LinkMirrors(m_host).MirrorCompToLinked(channel, field, sender->Position());
}

void CompEditor::upDownChange(UpDown *sender, int newValue, Field field)
{
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    // A click past either end changes nothing.
    if (!IsOutputChannel(channel) || newValue < sender->Min() || newValue > sender->Max())
        return;
    // Only Ratio and Knee reach this line. If their value box is missing, nothing is stored or
    // mirrored.
    auto *box = m_host.Controls().Find<ValueBox>(ControlName(field == Ratio ? "cvdCompRatio" : "cvdCompKnee", channel));
    if (!box)
        return;
    // The box shows the new value formatted, before the record changes.
    box->SetText(field == Ratio ? RatioText(newValue) : KneeText(newValue));
    followOutput(channel);
    SetCompParam(channel, field, newValue);
    // The edited up-down moves by itself once this handler returns.
    LinkMirrors(m_host).MirrorCompToLinked(channel, field, newValue);
}

void CompEditor::followOutput(int channel)
{
    // If the timer is missing, the output is still recorded but nothing schedules the redraw.
    if (auto *timer = m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmCompDisp")))
        timer->SetEnabled(true);
    EditorState &state = m_host.State();
    // tmCompDispTimer reads this value to know which output to draw.
    state.FCompDispChannel = channel;
    // The level meter on the page's left follows at once; the plot, its
    // title and the meter heading when the timer fires.
    SetDynamicsPageChannel<CompPage>(m_host, PageComp, state.FCompPageChannel, channel);
}

void CompEditor::SetCompParam(int channel, int field, int value)
{
    if (!IsOutputChannel(channel))
        return;
    // Tested first: the fader write below holds the guard only for itself.
    const bool updating = m_host.IsUpdating();
    CompParams record = m_host.Model().GetComp(channel);
    if (field == Threshold) {
        // Only Threshold has its fader moved here. If that fader is missing, the record is not
        // stored either.
        auto *fader = m_host.Controls().Find<Fader>(ControlName(FieldControls[Threshold].control, channel));
        if (!fader)
            return;
        if (updating) {
            fader->SetPosition(value);
        } else {
            UpdateGuard guard(m_host);
            fader->SetPosition(value);
        }
    }
    // The field is written through its member pointer in RecordFields, selected by the Field
    // number.
    StoreDynamicsField(record, RecordFields, field, value);
    // While updating, only the control moves; the record that was read is dropped and the model is
    // left unchanged.
    if (!updating)
        m_host.Model().SetComp(channel, record);
}

void CompEditor::DrawCompCurve(int channel)
{
    if (!IsOutputChannel(channel))
        return;
    // The curve is built from the control positions, not from the model's record.
    auto *threshold = m_host.Controls().Find<Fader>(ControlName("isCompThreshold", channel));
    auto *knee = m_host.Controls().Find<UpDown>(ControlName("udCompKnee", channel));
    auto *ratio = m_host.Controls().Find<UpDown>(ControlName("udCompRatio", channel));
    if (!threshold || !knee || !ratio)
        return;
    // The last argument tells CompTransferCurve whether the ratio up-down sits at its maximum. The
    // title number is the channel minus one.
    ShowDynamicsChannel<CompPage>(m_host, PageControls, PageComp, m_host.State().FCompPageChannel, channel,
                                  CompTransferCurve(threshold->Position(), knee->Position(), ratio->Position(),
                                                    ratio->Position() == ratio->Max()),
                                  QStringLiteral("Out ") + QString::number(channel - 1));
}

void CompEditor::tmCompDispTimer(DeferredRedrawTimer *sender)
{
    // Disabling the timer makes each redraw happen once. The next edit enables it again, and the
    // redraw uses the last output edited.
    if (sender)
        sender->SetEnabled(false);
    DrawCompCurve(m_host.State().FCompDispChannel);
}

// ---- typed values ----------------------------------------------------------------

void CompEditor::cvdCompThresholdOut1KeyDown(ValueBox *sender, int keyCode)
{
    // Pressing Enter and leaving the box both commit the typed value through the same path.
    if (IsEnterKey(keyCode))
        typedEntry(sender, Threshold);
}
void CompEditor::cvdCompThresholdOut1Exit(ValueBox *sender) { typedEntry(sender, Threshold); }

void CompEditor::cvdCompKneeOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        typedEntry(sender, Knee);
}
void CompEditor::cvdCompKneeOut1Exit(ValueBox *sender) { typedEntry(sender, Knee); }

void CompEditor::cvdCompAttackOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        typedEntry(sender, Attack);
}
void CompEditor::cvdCompAttackOut1Exit(ValueBox *sender) { typedEntry(sender, Attack); }

void CompEditor::cvdCompReleaseOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        typedEntry(sender, Release);
}
void CompEditor::cvdCompReleaseOut1Exit(ValueBox *sender) { typedEntry(sender, Release); }

void CompEditor::cvdCompRatioOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        typedEntry(sender, Ratio);
}
void CompEditor::cvdCompRatioOut1Exit(ValueBox *sender) { typedEntry(sender, Ratio); }

void CompEditor::typedEntry(ValueBox *sender, Field field)
{
    // IsOutputChannel is passed in to check the box's channel tag.
    EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, FieldControls[field].value,
                            FieldControls[field].control);
}

// ---- the output the page shows -----------------------------------------------------

void CompEditor::isCompThresholdOut1MouseDown(QObject *sender)
{
    // Each press checks the sender's type, then draws the output at once instead of waiting for
    // the timer.
    if (qobject_cast<Fader *>(sender))
        showOutput(sender);
}

void CompEditor::cvdCompThresholdOut1MouseDown(QObject *sender)
{
    if (qobject_cast<ValueBox *>(sender))
        showOutput(sender);
}

void CompEditor::lbCompOut1MouseDown(QObject *sender)
{
    if (qobject_cast<QLabel *>(sender))
        showOutput(sender);
}

void CompEditor::showOutput(QObject *sender)
{
    // DrawCompCurve ignores a tag that is not an output channel.
    DrawCompCurve(Tag(sender));
}

} // namespace marlo
