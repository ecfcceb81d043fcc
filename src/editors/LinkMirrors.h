#pragma once
// Linked channels follow an edit. The model's setter stores the edited value
// into the whole link group; these write it into the controls of every
// channel of the group (the edited channel's own included, so both copies of
// a strip agree) and neither store nor send anything. All but phase and mute
// write under the update guard, because setting a fader or up-down position
// runs its change handler; the guard is clear again on every way out.
// A control that is missing ends the mirror where it is.
namespace marlo {

class EditorHost;

class LinkMirrors
{
public:
    explicit LinkMirrors(EditorHost &host) : m_host(host) {}

    // The channels of `channel`'s link group as a mask of its kind's bits.
    int GetLinkGroupMask(int channel) const;

    // Gain fader position -280..120 into both gain faders and value boxes.
    void MirrorGainToLinked(int channel, int position);
    // Delay step and the edited channel's handle Left into the delay fader,
    // box, handle, time label and dash row.
    void MirrorDelayToLinked(int channel, int step, int handleLeft);
    // Compressor field: 0 threshold, 1 attack, 2 release, 3 ratio, 4 knee;
    // the ratio and knee leave the edited channel to its own handler.
    void MirrorCompToLinked(int channel, int field, int value);
    // Gate field: 0 threshold, 1 attack, 2 release, 3 hold.
    void MirrorGateToLinked(int channel, int field, int value);
    // Limiter field: 0 threshold, 1 attack, 2 release, 3 knee (the knee
    // leaves the edited channel to its own handler).
    void MirrorLimitToLinked(int channel, int field, int value);
    void MirrorPhaseToLinked(int channel, bool inverted);
    void MirrorMuteToLinked(int channel, bool muted);

private:
    EditorHost &m_host;
};

} // namespace marlo
