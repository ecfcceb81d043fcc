#pragma once
// The Limit page: each output's limiter from its threshold, attack and
// release faders and their typed values, and the transfer plot, which shows
// one output at a time, one loop turn after a change (tmLimitDisp). The knee
// is not edited here: it comes with the parameter image, is held by the
// hidden knee up-down and goes out with every record as it came.
class QObject;

namespace marlo {

class DeferredRedrawTimer;
class EditorHost;
class Fader;
class ValueBox;

class LimitEditor
{
public:
    enum Field { Threshold = 0, Attack = 1, Release = 2, Knee = 3 };

    explicit LimitEditor(EditorHost &host) : m_host(host) {}

    void isLimitThresholdOut1Change(Fader *sender);
    void isLimitAttackOut1Change(Fader *sender);
    void isLimitReleaseOut1Change(Fader *sender);

    void cvdLimitThresholdOut1KeyDown(ValueBox *sender, int keyCode);
    void cvdLimitThresholdOut1Exit(ValueBox *sender);
    void cvdLimitAttackOut1KeyDown(ValueBox *sender, int keyCode);
    void cvdLimitAttackOut1Exit(ValueBox *sender);
    void cvdLimitReleaseOut1KeyDown(ValueBox *sender, int keyCode);
    void cvdLimitReleaseOut1Exit(ValueBox *sender);

    // A press on a fader, a visible value box or a strip's name shows its
    // output at once, whatever the button.
    void isLimitThresholdOut1MouseDown(QObject *sender);
    void cvdLimitThresholdOut1MouseDown(QObject *sender);
    void lbLimitOut1MouseDown(QObject *sender);

    void tmLimitDispTimer(DeferredRedrawTimer *sender);

    // Stores one field into the output's record and sends the whole record,
    // unless the update guard is set. It writes no control.
    void SetLimitParam(int channel, int field, int value);
    // Shows an output on the plot, with the page's title and meter heading.
    void DrawLimitCurve(int channel);

private:
    void faderChange(Fader *sender, Field field);
    void typedEntry(ValueBox *sender, Field field);

    EditorHost &m_host;
};

} // namespace marlo
