/*
 * Writes an edited channel's value into the controls of every channel in its link group, so linked
 * strips show the same state. The editors call these after storing the value themselves, and
 * nothing here calls a store or send. The gain, delay and dynamics mirrors hold the update guard
 * while writing, so the controls' own change handlers return early. Every mirror stops at the
 * first member with a missing control. Dynamics fields are table-driven: one row per record field,
 * indexed by the field number the editor passes.
 */
#include "editors/LinkMirrors.h"

#include "editors/ChannelGroups.h"
#include "editors/DelayLine.h"
#include "editors/EditorHost.h"
#include "editors/EditorTexts.h"
#include "editors/UpdateGuard.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <QLabel>

namespace marlo {

namespace {

// One dynamics field: the control that holds the value, its box, the text.
struct DynamicsField
{
    const char *control; // fader "is..." or up-down "ud..."
    const char *box;
    QString (*text)(int);
    // Picks an up-down over a fader as the value's control.
    bool upDown;
    // Set for the up-down fields: the edited channel's own controls are left as they are and only
    // the other members are written.
    bool skipsEditedChannel;
};

// Gate and limit rows follow those editors' Field enums, so a field number indexes its row
// directly.
constexpr DynamicsField CompFields[] = {
    {"isCompThreshold", "cvdCompThreshold", ThresholdText, false, false},
    {"isCompAttack", "cvdCompAttack", PaddedTimeText, false, false},
    {"isCompRelease", "cvdCompRelease", PaddedTimeText, false, false},
    {"udCompRatio", "cvdCompRatio", RatioText, true, true},
    {"udCompKnee", "cvdCompKnee", KneeText, true, true},
};
constexpr DynamicsField GateFields[] = {
    {"isGateThreshold", "cvdGateThreshold", ThresholdText, false, false},
    {"isGateAttack", "cvdGateAttack", TimeText, false, false},
    {"isGateRelease", "cvdGateRelease", TimeText, false, false},
    {"isGateHold", "cvdGateHold", TimeText, false, false},
};
constexpr DynamicsField LimitFields[] = {
    {"isLimitThreshold", "cvdLimitThreshold", ThresholdText, false, false},
    {"isLimitAttack", "cvdLimitAttack", PaddedTimeText, false, false},
    {"isLimitRelease", "cvdLimitRelease", PaddedTimeText, false, false},
    {"udLimitKnee", "cvdLimitKnee", KneeText, true, true},
};

QString name(const char *prefix, int channel)
{
    return QLatin1String(prefix) + ChannelSuffix(channel);
}

// Writes one dynamics field into the group of `channel`, under the guard.
template <std::size_t N>
void mirrorDynamics(EditorHost &host, const DynamicsField (&fields)[N], bool forInputs, int channel, int field,
                    int value)
{
    // Rejects a field outside the table and a channel of the wrong kind: gate rows take inputs,
    // comp and limit rows outputs.
    if (field < 0 || field >= int(N) || IsInputChannel(channel) != forInputs || !IsValidChannel(channel))
        return;
    const DynamicsField &f = fields[field];
    const int group = host.Model().GetLinkGroupMask(channel);
    UpdateGuard guard(host);
    // The text is formatted once from the value and written to every member's box.
    const QString text = f.text(value);
    for (int member : ChannelsOfMask(channel, group)) {
        if (f.skipsEditedChannel && member == channel)
            continue;
        auto *box = host.Controls().Find<ValueBox>(name(f.box, member));
        if (f.upDown) {
            auto *upDown = host.Controls().Find<UpDown>(name(f.control, member));
            // Both the control and the box must exist; a missing one ends the mirror for the
            // remaining members too.
            if (!upDown || !box)
                return;
            upDown->SetPosition(value);
        } else {
            auto *fader = host.Controls().Find<Fader>(name(f.control, member));
            if (!fader || !box)
                return;
            fader->SetPosition(value);
        }
        box->SetText(text);
    }
}

} // namespace

int LinkMirrors::GetLinkGroupMask(int channel) const
{
    // Group mask as the model reports it; ChannelsOfMask turns it into the members the loops
    // visit.
    return m_host.Model().GetLinkGroupMask(channel);
}

void LinkMirrors::MirrorGainToLinked(int channel, int position)
{
    if (!IsValidChannel(channel))
        return;
    const int group = GetLinkGroupMask(channel);
    // The guard lasts the whole loop, so the faders' change handlers return early and nothing is
    // stored or mirrored again.
    UpdateGuard guard(m_host);
    const QString text = MixGainToText(position);
    for (int member : ChannelsOfMask(channel, group)) {
        const QString s = ChannelSuffix(member);
        auto *box = m_host.Controls().Find<ValueBox>(QStringLiteral("cvdGain") + s);
        auto *backupBox = m_host.Controls().Find<ValueBox>(QStringLiteral("cvdGainBackup") + s);
        auto *fader = m_host.Controls().Find<Fader>(QStringLiteral("isGain") + s);
        auto *backup = m_host.Controls().Find<Fader>(QStringLiteral("isGainBackup") + s);
        // All four controls of both strip copies are required before a member is written.
        if (!box || !backupBox || !fader || !backup)
            return;
        box->SetText(text);
        backupBox->SetText(text);
        fader->SetPosition(position);
        backup->SetPosition(position);
    }
}

void LinkMirrors::MirrorDelayToLinked(int channel, int step, int handleLeft)
{
    if (!IsValidChannel(channel))
        return;
    const int group = GetLinkGroupMask(channel);
    UpdateGuard guard(m_host);
    // Text and dashes depend only on the step, the delay unit and the handle position, so they are
    // built once for the group.
    const QString text = DelayText(step, m_host.Model().GetDelayUnit());
    const QString dashes = delayline::Dashes(delayline::DashCountForHandle(handleLeft));
    for (int member : ChannelsOfMask(channel, group)) {
        // An output's time label takes its height from where its handle
        // stands before the handle moves.
        if (!IsInputChannel(member))
            DrawDelayLine(m_host, member);
        const QString s = ChannelSuffix(member);
        auto *box = m_host.Controls().Find<ValueBox>(QStringLiteral("cvdDelay") + s);
        auto *fader = m_host.Controls().Find<Fader>(QStringLiteral("isDelay") + s);
        auto *handle = m_host.Controls().Find<DelayHandle>(QStringLiteral("imDelay") + s);
        auto *time = m_host.Controls().Find<QLabel>(QStringLiteral("lbFftDelayTime") + s);
        auto *line = m_host.Controls().Find<QLabel>(QStringLiteral("lbDelayLine") + s);
        if (!box || !fader || !handle || !time || !line)
            return;
        handle->move(handleLeft, handle->y());
        line->setText(dashes);
        box->SetText(text);
        time->setText(text);
        // The time label is placed against the handle after the handle has moved and its text is
        // set.
        PlaceDelayTime(*handle, *time);
        // The fader is set last, still under the guard.
        fader->SetPosition(step);
    }
}

void LinkMirrors::MirrorCompToLinked(int channel, int field, int value)
{
    mirrorDynamics(m_host, CompFields, false, channel, field, value);
}

void LinkMirrors::MirrorGateToLinked(int channel, int field, int value)
{
    mirrorDynamics(m_host, GateFields, true, channel, field, value);
}

void LinkMirrors::MirrorLimitToLinked(int channel, int field, int value)
{
    mirrorDynamics(m_host, LimitFields, false, channel, field, value);
}

void LinkMirrors::MirrorPhaseToLinked(int channel, bool inverted)
{
    if (!IsValidChannel(channel))
        return;
    // The caption is looked up once; each backup copies its phase button's caption.
    const QString caption =
        m_host.GetLanguageText(inverted ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF"));
    for (int member : ChannelsOfMask(channel, GetLinkGroupMask(channel))) {
        const QString s = ChannelSuffix(member);
        auto *phase = m_host.Controls().Find<BmpButton>(QStringLiteral("rzbPhase") + s);
        auto *backup = m_host.Controls().Find<BmpButton>(QStringLiteral("rzbPhaseBackup") + s);
        if (!phase || !backup)
            return;
        phase->SetDown(inverted);
        backup->SetDown(inverted);
        phase->SetCaption(caption);
        backup->SetCaption(phase->Caption());
    }
}

void LinkMirrors::MirrorMuteToLinked(int channel, bool muted)
{
    if (!IsValidChannel(channel))
        return;
    // Both copies of every member's mute button take the state.
    for (int member : ChannelsOfMask(channel, GetLinkGroupMask(channel))) {
        const QString s = ChannelSuffix(member);
        auto *mute = m_host.Controls().Find<BmpButton>(QStringLiteral("rzbMute") + s);
        auto *backup = m_host.Controls().Find<BmpButton>(QStringLiteral("rzbMuteBackup") + s);
        if (!mute || !backup)
            return;
        mute->SetDown(muted);
        backup->SetDown(muted);
    }
}

} // namespace marlo
