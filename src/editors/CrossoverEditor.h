#pragma once
// The two crossover filters of every channel page: the high-pass filter
// (the controls named "LowCut") and the low-pass filter ("HighCut"), each a
// frequency fader, a slope list and a bypass button. A fader step stores and
// sends at once and redraws the filter's curve on the next turn of the
// message loop; a slope or bypass change redraws at once, then stores and
// sends. The slope sent is 0 while the bypass button is down, else the
// list's item + 1; the list keeps its item while bypassed.
namespace marlo {

class BmpButton;
class ComboBox;
class DeferredRedrawTimer;
class EditorHost;
class Fader;

class CrossoverEditor
{
public:
    explicit CrossoverEditor(EditorHost &host) : m_host(host) {}

    void isLowCutFreqInAChange(Fader *sender) { frequencyChange(sender, true); }
    void isHighCutFreqInAChange(Fader *sender) { frequencyChange(sender, false); }
    void rzcLowCutSlopInAChange(ComboBox *sender);
    void rzcHighCutSlopInAChange(ComboBox *sender);
    void rzbLowCutBypassInAClick(BmpButton *sender);
    void rzbHighCutBypassInAClick(BmpButton *sender);
    void tmHpLpCurveTimer(DeferredRedrawTimer *sender);

    // The slope the controls show: 0 while bypassed, else item + 1, always
    // within 1..20 (a list without an item counts as its first).
    static int ShownSlope(const BmpButton &bypass, const ComboBox &slope);
    // Stores the filter's frequency step and slope for the channel's group
    // and sends one record.
    void StoreFilter(int channel, bool highPass, int frequencyStep, int slope);

private:
    void frequencyChange(Fader *sender, bool highPass);
    // The slope list or the bypass button changed.
    void slopeChange(int channel, bool highPass);
    void redraw(int channel, bool highPass, int slope, double frequency);

    EditorHost &m_host;
};

} // namespace marlo
