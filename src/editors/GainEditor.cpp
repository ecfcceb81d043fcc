/*
 * Keeps each channel's two level strips in step: the channel-page copy and its "Backup" twin. Each
 * change and click handler passes a backup flag to one shared routine. That routine writes the
 * other copy, stores the value in the model and hands it to LinkMirrors for the channel's link
 * group. Gain edits write the twin under the update guard, so the twin's own change handler
 * returns early.
 */
#include "editors/GainEditor.h"

#include "editors/EditorHost.h"
#include "editors/LinkMirrors.h"
#include "editors/UpdateGuard.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

namespace marlo {

namespace {

// Control name of one strip copy: strip("isGain", true, channel) gives "isGainBackup" and the
// channel's suffix, and with false just "isGain" and the suffix.
QString strip(const char *prefix, bool backup, int channel)
{
    return QLatin1String(prefix) + (backup ? QStringLiteral("Backup") : QString()) + ChannelSuffix(channel);
}

} // namespace

void GainEditor::isGainInAChange(Fader *sender)
{
    gainChange(sender, false);
}

void GainEditor::isGainBackupInAChange(Fader *sender)
{
    gainChange(sender, true);
}

void GainEditor::gainChange(Fader *sender, bool backup)
{
    // A change written under the guard is already stored; a null sender has no tag to read.
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    // The flag picks the sender's copy, so !backup names the other one; all three controls must
    // exist before anything is written.
    auto *ownBox = m_host.Controls().Find<ValueBox>(strip("cvdGain", backup, channel));
    auto *twinBox = m_host.Controls().Find<ValueBox>(strip("cvdGain", !backup, channel));
    auto *twin = m_host.Controls().Find<Fader>(strip("isGain", !backup, channel));
    if (!ownBox || !twinBox || !twin)
        return;
    const int position = sender->Position();
    {
        // The twin only shows the step: its own chain would store, send and
        // mirror the same value a second time.
        UpdateGuard guard(m_host);
        twin->SetPosition(position);
    }
    const QString text = MixGainToText(position);
    ownBox->SetText(text);
    twinBox->SetText(text);
    // The model takes the step counted from the fader's minimum, so a fader at its minimum stores
    // 0, while the mirror gets the raw position.
    m_host.Model().SetGain(channel, position - sender->Min());
    LinkMirrors(m_host).MirrorGainToLinked(channel, position);
}

void GainEditor::rzbMuteInAClick(BmpButton *sender)
{
    muteClick(sender, false);
}

void GainEditor::rzbMuteBackupInAClick(BmpButton *sender)
{
    muteClick(sender, true);
}

void GainEditor::muteClick(BmpButton *sender, bool backup)
{
    if (!sender)
        return;
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    auto *twin = m_host.Controls().Find<BmpButton>(strip("rzbMute", !backup, channel));
    if (!twin)
        return;
    // The sender's state after the click drives both copies, and the model takes it as 1 or 0.
    const bool down = sender->Down();
    twin->SetDown(down);
    m_host.Model().SetMute(channel, down ? 1 : 0);
    LinkMirrors(m_host).MirrorMuteToLinked(channel, down);
}

void GainEditor::rzbPhaseInAClick(BmpButton *sender)
{
    phaseClick(sender, false);
}

void GainEditor::rzbPhaseBackupInAClick(BmpButton *sender)
{
    phaseClick(sender, true);
}

void GainEditor::phaseClick(BmpButton *sender, bool backup)
{
    if (!sender)
        return;
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    auto *twin = m_host.Controls().Find<BmpButton>(strip("rzbPhase", !backup, channel));
    if (!twin)
        return;
    const bool down = sender->Down();
    twin->SetDown(down);
    // The caption comes from the language table; the twin copies the sender's caption so both read
    // the same text.
    sender->SetCaption(m_host.GetLanguageText(down ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF")));
    twin->SetCaption(sender->Caption());
    m_host.Model().SetPolarity(channel, down ? 1 : 0);
    LinkMirrors(m_host).MirrorPhaseToLinked(channel, down);
}

int GainEditor::GetLinkMask(int channel) const
{
    // The model's link word for the channel as stored, which is a different call from the group
    // mask LinkMirrors walks.
    return m_host.Model().GetLink(channel);
}

} // namespace marlo
