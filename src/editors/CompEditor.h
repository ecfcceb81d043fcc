#pragma once
// The Comp page: each output's compressor from its threshold, attack and
// release faders, its ratio and knee up-downs and their typed values, and
// the transfer plot, which shows one output at a time. Fader and up-down
// changes send at once; the plot follows one loop turn later (tmCompDisp),
// so a drag redraws it once per turn, with the output changed last.
#include <QString>

class QObject;

namespace marlo {

class DeferredRedrawTimer;
class EditorHost;
class Fader;
class UpDown;
class ValueBox;

class CompEditor
{
public:
    // The record's fields as the handlers number them.
    enum Field { Threshold = 0, Attack = 1, Release = 2, Ratio = 3, Knee = 4 };

    explicit CompEditor(EditorHost &host) : m_host(host) {}

    void isCompThresholdOut1Change(Fader *sender);
    void isCompAttackOut1Change(Fader *sender);
    void isCompReleaseOut1Change(Fader *sender);
    // `newValue` is the position the up-down is about to take; the change is
    // never refused.
    void udCompRatioOut1ChangingEx(UpDown *sender, int newValue);
    void udCompKneeOut1ChangingEx(UpDown *sender, int newValue);

    void cvdCompThresholdOut1KeyDown(ValueBox *sender, int keyCode);
    void cvdCompThresholdOut1Exit(ValueBox *sender);
    void cvdCompKneeOut1KeyDown(ValueBox *sender, int keyCode);
    void cvdCompKneeOut1Exit(ValueBox *sender);
    void cvdCompAttackOut1KeyDown(ValueBox *sender, int keyCode);
    void cvdCompAttackOut1Exit(ValueBox *sender);
    void cvdCompReleaseOut1KeyDown(ValueBox *sender, int keyCode);
    void cvdCompReleaseOut1Exit(ValueBox *sender);
    void cvdCompRatioOut1KeyDown(ValueBox *sender, int keyCode);
    void cvdCompRatioOut1Exit(ValueBox *sender);

    // A press on a fader, a value box or a strip's name shows its output at
    // once, whatever the button.
    void isCompThresholdOut1MouseDown(QObject *sender);
    void cvdCompThresholdOut1MouseDown(QObject *sender);
    void lbCompOut1MouseDown(QObject *sender);

    void tmCompDispTimer(DeferredRedrawTimer *sender);

    // Stores one field into the output's record and sends the whole record
    // (unless the update guard is set); the threshold also goes back onto
    // its fader, quietly.
    void SetCompParam(int channel, int field, int value);
    // Shows an output on the plot, with the page's title and meter heading.
    void DrawCompCurve(int channel);

private:
    void faderChange(Fader *sender, Field field);
    void upDownChange(UpDown *sender, int newValue, Field field);
    void typedEntry(ValueBox *sender, Field field);
    void showOutput(QObject *sender);
    void followOutput(int channel);

    EditorHost &m_host;
};

} // namespace marlo
