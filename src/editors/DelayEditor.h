#pragma once
// The Delay page: each channel's delay from its fader, its typed value or a
// drag of its handle along the delay line, and the unit every delay is
// shown and typed in (milliseconds, metres, feet).
#include <Qt>

class QLabel;

namespace marlo {

class BmpButton;
class EditorHost;
class Fader;
class ValueBox;

class DelayEditor
{
public:
    explicit DelayEditor(EditorHost &host) : m_host(host) {}

    void isDelayInAChange(Fader *sender);
    void rzbUnit0Click(BmpButton *sender);
    void cvdDelayInBKeyDown(ValueBox *sender, int keyCode);
    void cvdDelayInAExit(ValueBox *sender);
    void lbDelayLineInAMouseDown(QLabel *sender, int x, int y);
    // Any button starts a drag and keeps it: a move with none held (its
    // release went elsewhere) ends the drag as the release does.
    void lbDelayLineInAMouseMove(QLabel *sender, Qt::MouseButtons buttons, int x, int y);
    void lbDelayLineInAMouseUp(QLabel *sender);

    // Writes every channel's value box and time label in `unit` from the
    // delay faders; false when a control is missing (later channels keep
    // their texts).
    bool ShowDelayTexts(int unit);

private:
    void typedEntry(ValueBox *sender);

    EditorHost &m_host;
};

} // namespace marlo
