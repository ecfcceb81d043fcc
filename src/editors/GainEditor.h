#pragma once
// The level strip of every channel: gain fader, mute and polarity. The strip
// exists twice, on the channel's page and as the "Backup" twin on the Gain
// page; whichever copy the user works, both show the same state, the model
// stores the value for the link group and one record goes to the processor.
namespace marlo {

class BmpButton;
class EditorHost;
class Fader;

class GainEditor
{
public:
    explicit GainEditor(EditorHost &host) : m_host(host) {}

    void isGainInAChange(Fader *sender);
    void isGainBackupInAChange(Fader *sender);
    void rzbMuteInAClick(BmpButton *sender);
    void rzbMuteBackupInAClick(BmpButton *sender);
    void rzbPhaseInAClick(BmpButton *sender);
    void rzbPhaseBackupInAClick(BmpButton *sender);

    // The channel's own LinkMask word.
    int GetLinkMask(int channel) const;

private:
    void gainChange(Fader *sender, bool backup);
    void muteClick(BmpButton *sender, bool backup);
    void phaseClick(BmpButton *sender, bool backup);

    EditorHost &m_host;
};

} // namespace marlo
