/*
 * Edits each input's noise gate: fader changes and typed values become one field of the input's
 * GateParams record, stored through the model and mirrored to the link group. A fader change sets
 * the page's input and redraws the transfer plot from that input's threshold fader. Presses on a
 * strip's controls redraw it without changing a value. RecordFields and Fields are both indexed by
 * the Field enum, so one field number picks its record member, its fader and its box.
 */
#include "editors/GateEditor.h"

#include "editors/DynamicsEntry.h"
#include "editors/DynamicsPages.h"
#include "editors/EditorHost.h"
#include "editors/EditorState.h"
#include "editors/EditorTexts.h"
#include "editors/HostLanguage.h"
#include "editors/LinkMirrors.h"
#include "editors/TransferCurves.h"
#include "editors/TypedEntry.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "pages/GatePage.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/TransferPlot.h"
#include "widgets/ValueBox.h"

#include <QLabel>

namespace marlo {

namespace {

// Numbered as the Field enum.
constexpr std::uint16_t GateParams::*const RecordFields[] = {
    &GateParams::Threshold, &GateParams::Attack, &GateParams::Release, &GateParams::Hold,
};

// The three page controls the shared dynamics helpers update for the input shown.
constexpr DynamicsPageControls PageControls{"ipGate", "lbGateName", "lbHeadGateIn"};

struct FieldNames
{
    const char *fader;
    const char *box;
};
// Base names that ControlName joins with a channel's suffix, in Field order.
constexpr FieldNames Fields[] = {
    {"isGateThreshold", "cvdGateThreshold"},
    {"isGateAttack", "cvdGateAttack"},
    {"isGateRelease", "cvdGateRelease"},
    {"isGateHold", "cvdGateHold"},
};

} // namespace

void GateEditor::isGateThresholdInAChange(Fader *sender) { faderChange(sender, Threshold); }
void GateEditor::isGateAttackInAChange(Fader *sender) { faderChange(sender, Attack); }
void GateEditor::isGateReleaseInAChange(Fader *sender) { faderChange(sender, Release); }
void GateEditor::isGateHoldInAChange(Fader *sender) { faderChange(sender, Hold); }

void GateEditor::faderChange(Fader *sender, Field field)
{
    // Changes written under the update guard stop here, so a mirrored member neither stores nor
    // mirrors again.
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    if (!IsInputChannel(channel))
        return;
    // The page's input first: it stays even when a control below is missing.
    SetDynamicsPageChannel<GatePage>(m_host, PageGate, m_host.State().FGatePageChannel, channel);
    auto *box = m_host.Controls().Find<ValueBox>(ControlName(Fields[field].box, channel));
    if (!box)
        return;
    const int position = sender->Position();
    // Threshold shows as threshold text, the three times through TimeText.
    box->SetText(field == Threshold ? ThresholdText(position) : TimeText(position));
    // The curve depends only on the threshold, so a time change looks up the same channel's
    // threshold fader; without it the value is not stored.
    const Fader *threshold =
        field == Threshold ? sender : m_host.Controls().Find<Fader>(ControlName(Fields[Threshold].fader, channel));
    if (!threshold)
        return;
    showInput(channel, threshold->Position());
    // The field is stored and sent before the group is mirrored; the mirror only writes controls.
    SetGateParam(channel, field, position);
    LinkMirrors(m_host).MirrorGateToLinked(channel, field, position);
}

void GateEditor::SetGateParam(int channel, int field, int value)
{
    if (!IsInputChannel(channel))
        return;
    // The whole record is read and one member changed, so the other three fields go back as the
    // model held them.
    GateParams record = m_host.Model().GetGate(channel);
    StoreDynamicsField(record, RecordFields, field, value);
    // Under the guard nothing is written back and the edited copy is dropped.
    if (!m_host.IsUpdating())
        m_host.Model().SetGate(channel, record);
}

void GateEditor::DrawGateCurve(int channel)
{
    if (!IsInputChannel(channel))
        return;
    // Without the threshold fader nothing is shown.
    if (auto *threshold = m_host.Controls().Find<Fader>(ControlName(Fields[Threshold].fader, channel)))
        showInput(channel, threshold->Position());
}

void GateEditor::showInput(int channel, int thresholdPosition)
{
    // Title, heading and the meter the link session drives all follow the
    // curve.
    ShowDynamicsChannel<GatePage>(m_host, PageControls, PageGate, m_host.State().FGatePageChannel, channel,
                                  GateTransferCurve(thresholdPosition), QStringLiteral("In ") + QChar(u'A' + channel));
}

// ---- typed values ----------------------------------------------------------------

void GateEditor::cvdGateThresholdInAKeyDown(ValueBox *sender, int keyCode)
{
    // Only Enter commits from the keyboard; leaving the box commits through Exit.
    if (IsEnterKey(keyCode))
        typedEntry(sender, Threshold);
}
void GateEditor::cvdGateThresholdInAExit(ValueBox *sender) { typedEntry(sender, Threshold); }

void GateEditor::cvdGateAttackInAKeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        typedEntry(sender, Attack);
}
void GateEditor::cvdGateAttackInAExit(ValueBox *sender) { typedEntry(sender, Attack); }

void GateEditor::cvdGateReleaseInAKeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        typedEntry(sender, Release);
}
void GateEditor::cvdGateReleaseInAExit(ValueBox *sender) { typedEntry(sender, Release); }

void GateEditor::cvdGateHoldInAKeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        typedEntry(sender, Hold);
}
void GateEditor::cvdGateHoldInAExit(ValueBox *sender) { typedEntry(sender, Hold); }

void GateEditor::typedEntry(ValueBox *sender, Field field)
{
    // The shared entry gets the input channel test, the kind of value and the fader's base name;
    // only the threshold is entered as a threshold.
    EnterTypedDynamicsValue(m_host.Controls(), sender, IsInputChannel,
                            field == Threshold ? DynamicsValue::Threshold : DynamicsValue::Time, Fields[field].fader);
}

// ---- the input the page shows ------------------------------------------------------

void GateEditor::cvdGateThresholdInAMouseDown(QObject *sender)
{
    // The cast keeps the handler to the control type it is bound to; DrawGateCurve then checks the
    // tag as a channel.
    if (qobject_cast<ValueBox *>(sender))
        DrawGateCurve(Tag(sender));
}

void GateEditor::isGateThresholdInAMouseDown(QObject *sender)
{
    if (qobject_cast<Fader *>(sender))
        DrawGateCurve(Tag(sender));
}

void GateEditor::lbGateInAMouseDown(QObject *sender)
{
    if (qobject_cast<QLabel *>(sender))
        DrawGateCurve(Tag(sender));
}

} // namespace marlo
