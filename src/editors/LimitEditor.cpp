/*
 * Edits each output's limiter: fader changes and typed values become one field of the output's
 * LimitParams record, stored through the model and mirrored to the link group. A fader change sets
 * the page's output at once but only records the channel in FLimitDispChannel and enables
 * tmLimitDisp. The timer later draws that channel's curve from its threshold fader and knee
 * up-down. RecordFields is indexed by all four Field values, Fields only by the three with faders.
 */
#include "editors/LimitEditor.h"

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
#include "pages/LimitPage.h"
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
constexpr std::uint16_t LimitParams::*const RecordFields[] = {
    &LimitParams::Threshold, &LimitParams::Attack, &LimitParams::Release, &LimitParams::Knee,
};

struct FieldNames
{
    const char *fader;
    const char *box;
};
// Knee has no row here: only threshold, attack and release have a fader and box on this page.
constexpr FieldNames Fields[] = {
    {"isLimitThreshold", "cvdLimitThreshold"},
    {"isLimitAttack", "cvdLimitAttack"},
    {"isLimitRelease", "cvdLimitRelease"},
};

constexpr DynamicsPageControls PageControls{"ipLimit", "lbLimitName", "lbHeadLimitOut"};

void setPageChannel(EditorHost &host, int channel)
{
    SetDynamicsPageChannel<LimitPage>(host, PageLimit, host.State().FLimitPageChannel, channel);
}

} // namespace

void LimitEditor::isLimitThresholdOut1Change(Fader *sender) { faderChange(sender, Threshold); }
void LimitEditor::isLimitAttackOut1Change(Fader *sender) { faderChange(sender, Attack); }
void LimitEditor::isLimitReleaseOut1Change(Fader *sender) { faderChange(sender, Release); }

void LimitEditor::faderChange(Fader *sender, Field field)
{
    // Changes written under the update guard by a mirror stop here.
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    if (!IsOutputChannel(channel))
        return;
    // The page's output first (its level meter follows at once): it stays
    // even when the box below is missing.
    setPageChannel(m_host, channel);
    auto *box = m_host.Controls().Find<ValueBox>(ControlName(Fields[field].box, channel));
    if (!box)
        return;
    const int position = sender->Position();
    // Limit times use PaddedTimeText, the same text the group mirror writes.
    box->SetText(field == Threshold ? ThresholdText(position) : PaddedTimeText(position));
    if (auto *timer = m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmLimitDisp")))
        timer->SetEnabled(true);
    // Only the last changed output is kept, so several faders moved before the timer fires draw
    // just that one.
    m_host.State().FLimitDispChannel = channel;
    // The record is stored before the group's controls are mirrored.
    SetLimitParam(channel, field, position);
    LinkMirrors(m_host).MirrorLimitToLinked(channel, field, position);
}

void LimitEditor::SetLimitParam(int channel, int field, int value)
{
    if (!IsOutputChannel(channel))
        return;
    // One member changes; the other three, the knee among them, go back as the model held them.
    LimitParams record = m_host.Model().GetLimit(channel);
    StoreDynamicsField(record, RecordFields, field, value);
    // Under the guard the edited copy is dropped and nothing is written back.
    if (!m_host.IsUpdating())
        m_host.Model().SetLimit(channel, record);
}

void LimitEditor::DrawLimitCurve(int channel)
{
    if (!IsOutputChannel(channel))
        return;
    auto *threshold = m_host.Controls().Find<Fader>(ControlName("isLimitThreshold", channel));
    auto *knee = m_host.Controls().Find<UpDown>(ControlName("udLimitKnee", channel));
    // The curve needs both threshold and knee; without either nothing is shown.
    if (!threshold || !knee)
        return;
    ShowDynamicsChannel<LimitPage>(m_host, PageControls, PageLimit, m_host.State().FLimitPageChannel, channel,
                                   LimitTransferCurve(threshold->Position(), knee->Position()),
                                   QStringLiteral("Out ") + QString::number(channel - 1));
}

void LimitEditor::tmLimitDispTimer(DeferredRedrawTimer *sender)
{
    // Disabling first lets the timer fire once per run of changes.
    if (sender)
        sender->SetEnabled(false);
    // DrawLimitCurve checks the stored channel, so a value that is not an output draws nothing.
    DrawLimitCurve(m_host.State().FLimitDispChannel);
}

// ---- typed values ----------------------------------------------------------------

void LimitEditor::cvdLimitThresholdOut1KeyDown(ValueBox *sender, int keyCode)
{
    // Only Enter commits from the keyboard; Exit commits on leaving the box.
    if (IsEnterKey(keyCode))
        typedEntry(sender, Threshold);
}
void LimitEditor::cvdLimitThresholdOut1Exit(ValueBox *sender) { typedEntry(sender, Threshold); }

void LimitEditor::cvdLimitAttackOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        typedEntry(sender, Attack);
}
void LimitEditor::cvdLimitAttackOut1Exit(ValueBox *sender) { typedEntry(sender, Attack); }

void LimitEditor::cvdLimitReleaseOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        typedEntry(sender, Release);
}
void LimitEditor::cvdLimitReleaseOut1Exit(ValueBox *sender) { typedEntry(sender, Release); }

void LimitEditor::typedEntry(ValueBox *sender, Field field)
{
    // The output channel test is passed; threshold is entered as a threshold and the two times as
    // times.
    EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel,
                            field == Threshold ? DynamicsValue::Threshold : DynamicsValue::Time, Fields[field].fader);
}

// ---- the output the page shows -----------------------------------------------------

void LimitEditor::isLimitThresholdOut1MouseDown(QObject *sender)
{
    // The cast keeps each press to the control type it is bound to; the tag then names the output
    // shown.
    if (qobject_cast<Fader *>(sender))
        DrawLimitCurve(Tag(sender));
}

void LimitEditor::cvdLimitThresholdOut1MouseDown(QObject *sender)
{
    if (qobject_cast<ValueBox *>(sender))
        DrawLimitCurve(Tag(sender));
}

void LimitEditor::lbLimitOut1MouseDown(QObject *sender)
{
    if (qobject_cast<QLabel *>(sender))
        DrawLimitCurve(Tag(sender));
}

} // namespace marlo
