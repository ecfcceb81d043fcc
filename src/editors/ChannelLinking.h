#pragma once
// Linking and copying channels: the link masks, the channel copy, bringing
// the editor back in step after a link change, and the page-button captions
// and curve toggles that show who follows whom.
#include <QString>

namespace marlo {

class EditorHost;
class LinkEditorHost;

class ChannelLinking
{
public:
    ChannelLinking(EditorHost &editors, LinkEditorHost &link);

    // Stores the channel's link mask and sends it (never coalesced) unless
    // the update guard is set.
    void SetLinkMask(int channel, int mask);
    // Copies all processing of `source` into `target` (one kind). Online the
    // processor copies (with `refresh`, a full read follows); offline the
    // model copies into every channel of the target's group, then, with
    // `refresh`, the controls are written again.
    void CopyChannel(int source, int target, bool refresh);
    // After a link change: online the processor is read back, offline the
    // controls are written from the model.
    void ResyncAfterLink();
    // The member's page button (and, for an input, its graphic-equaliser
    // selector) reads its own name, or "3=1" when it follows a leader.
    void UpdateLinkCaption(int leader, int member);
    // Shows or hides the toggles that lay this channel's curve over the Gain
    // page and the other channel pages; hiding also switches them off and
    // takes the curve off those plots.
    void UpdateShowCurveButtons(int channel, bool visible);

private:
    void refreshGuarded();

    EditorHost &m_editors;
    LinkEditorHost &m_link;
};

// "A", "B" for the inputs, "1".."4" for the outputs.


} // namespace marlo
