#pragma once
// The Gate page: each input's noise gate from its threshold, attack, release
// and hold faders and their typed values, and the transfer plot, which shows
// one input at a time. Unlike the Comp and Limit pages the plot follows a
// fader at once, and the page's title, meter heading and meter always name
// the input the plot shows.
class QObject;

namespace marlo {

class EditorHost;
class Fader;
class ValueBox;

class GateEditor
{
public:
    enum Field { Threshold = 0, Attack = 1, Release = 2, Hold = 3 };

    explicit GateEditor(EditorHost &host) : m_host(host) {}

    void isGateThresholdInAChange(Fader *sender);
    void isGateAttackInAChange(Fader *sender);
    void isGateReleaseInAChange(Fader *sender);
    void isGateHoldInAChange(Fader *sender);

    void cvdGateThresholdInAKeyDown(ValueBox *sender, int keyCode);
    void cvdGateThresholdInAExit(ValueBox *sender);
    void cvdGateAttackInAKeyDown(ValueBox *sender, int keyCode);
    void cvdGateAttackInAExit(ValueBox *sender);
    void cvdGateReleaseInAKeyDown(ValueBox *sender, int keyCode);
    void cvdGateReleaseInAExit(ValueBox *sender);
    void cvdGateHoldInAKeyDown(ValueBox *sender, int keyCode);
    void cvdGateHoldInAExit(ValueBox *sender);

    // Presses that show their input at once. Only some of the strips'
    // controls take them: both threshold boxes, InA's attack and release
    // boxes, both hold faders and both strip names.
    void cvdGateThresholdInAMouseDown(QObject *sender);
    void isGateThresholdInAMouseDown(QObject *sender);
    void lbGateInAMouseDown(QObject *sender);

    // Stores one field into the input's record and sends the whole record,
    // unless the update guard is set.
    void SetGateParam(int channel, int field, int value);
    // Shows an input on the plot, with the page's title and meter heading.
    void DrawGateCurve(int channel);

private:
    void faderChange(Fader *sender, Field field);
    void typedEntry(ValueBox *sender, Field field);
    // Curve of `thresholdPosition`, title and heading of `channel`, and the
    // page's input.
    void showInput(int channel, int thresholdPosition);

    EditorHost &m_host;
};

} // namespace marlo
