#pragma once
// The graphic equaliser of the two inputs on the GEQ page: 31 band faders
// per input, the select buttons that bring an input's groups to the front,
// the bypass of the whole equaliser for the input's link group, the reset
// button, and the reset itself.
namespace marlo {

class BmpButton;
class DeferredRedrawTimer;
class EditorHost;
class Fader;
class PushButton;

class GeqEditor
{
public:
    explicit GeqEditor(EditorHost &host) : m_host(host) {}

    void isGeqCh01InAChange(Fader *sender) { bandChange(sender, 0); }
    void isGeqCh01InBChange(Fader *sender) { bandChange(sender, 1); }
    void tmGeqCurveTimer(DeferredRedrawTimer *sender);
    void rzbGeqSelInAClick(BmpButton *sender);
    void vrbEqBypassGeqInAClick(PushButton *sender);
    void vrbEqResetGeqInAClick(PushButton *sender);

    // Code 6 resets InA, 7 InB: every band to the default image on the
    // faders, the curve and the model (for the link group), one default
    // record per band to the processor, in band order.
    void ResetChannelGeq(int code);
    // The selection of the input whose select button is down, run again
    // after the link masks changed: the page then shows the leader's groups
    // for a member and the input's own otherwise, so the faders in front
    // are the ones an edit stores into.
    void ReselectGeqInput();
    // The selected display of the band last edited goes away (after a full
    // read, and when the page shows another input).
    void HideGeqPendingBand();

private:
    void bandChange(Fader *sender, int input);

    EditorHost &m_host;
};

} // namespace marlo
