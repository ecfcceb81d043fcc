#pragma once
// The upper area of a channel page: the whole-equaliser bypass of the
// channel's link group (marked "BYPASS" on the clicked channel's plot) and
// the magnitude and phase views of the channel's curves.
namespace marlo {

class EditorHost;
class PushButton;
class RadioButton;

class EqViewEditor
{
public:
    explicit EqViewEditor(EditorHost &host) : m_host(host) {}

    void vrbEqBypassInAClick(PushButton *sender);
    // Bound to the buttons' check: a view already shown changes nothing.
    void rbShowGainInAClick(RadioButton *sender) { showView(sender, false); }
    void rbShowPhaseInAClick(RadioButton *sender) { showView(sender, true); }

private:
    void showView(RadioButton *sender, bool phase);

    EditorHost &m_host;
};

} // namespace marlo
