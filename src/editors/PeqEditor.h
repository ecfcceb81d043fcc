#pragma once
// The parametric equaliser of a channel page: the band table, the band
// buttons, the three band faders with their value boxes and the keys of the
// frequency box. Every edit from the table, the faders and the keys reaches
// the model through the table's change handling, which applies the Q rules
// of the band's type, redraws the band and sends it once. Edits dragged on
// the plot send for themselves (see CurveDragEditor).
#include <Qt>

class QComboBox;
class QPoint;

namespace marlo {

class BmpButton;
class DeferredRedrawTimer;
class EditorHost;
class Fader;
class PushButton;
class TMyPEQType8;
class ToggleButton;
class ValueBox;

class PeqEditor
{
public:
    explicit PeqEditor(EditorHost &host) : m_host(host) {}

    // Band selection: a band button (keyboard focus to the frequency box)
    // or a press into a cell of the table (focus stays). Nothing is sent.
    void rzbEq1InAClick(BmpButton *sender);
    void peqPeqInAEditMouseDown(TMyPEQType8 *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                int y);
    void peqPeqInAChange(TMyPEQType8 *sender);
    // The wheel never changes a band's type.
    void peqPeqInAPeqTypeMouseWheel(TMyPEQType8 *sender, QComboBox *list, bool *handled);

    void isEqFreqInAChange(Fader *sender);
    void isEqBwInAChange(Fader *sender);
    void isEqGainInAChange(Fader *sender);
    void tmEqCurveTimer(DeferredRedrawTimer *sender);

    // Left/Right step the frequency, the plus and minus keys the Q, Up/Down
    // the gain of the selected band, each by one step of its fader.
    void cvdEqFreqInAKeyDown(ValueBox *sender, int keyCode);
    void cvdEqFreqInAExit(ValueBox *sender);

    void vrbEqShowAllInAClick(ToggleButton *sender);
    void vrbEqResetInAClick(PushButton *sender);

    // Every band of the channel back to the default image: the table, the
    // curve and the model (for the link group, band bypasses cleared), one
    // default record per band to the processor, last band first; then band
    // 1 is selected.
    void ResetChannelPeq(int channel);

private:
    // Shows a band as selected: table row, band faders, marker, filled
    // curve; false when a control is missing.
    bool showSelectedBand(int channel, int band);
    void faderEdited(Fader *sender, const char *boxPrefix, int which);

    EditorHost &m_host;
};

} // namespace marlo
