/*
 * Handles the two crossover filters of each channel page: the frequency faders, slope lists and
 * bypass buttons. A fader step writes the value box, posts a CrossoverEdit to the tmHpLpCurve
 * timer and stores the filter. A slope or bypass change redraws the curve itself, then stores.
 * StoreFilter is the one path into the model for both, and redraw serves both the immediate and
 * the deferred paths.
 */
#include "editors/CrossoverEditor.h"

#include "curves/response/CrossoverCascade.h"
#include "editors/EditorState.h"
#include "editors/EditorTexts.h"
#include "editors/EqControls.h"
#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/ComboBox.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

#include <algorithm>

namespace marlo {

namespace {

// The selected display of each filter: its display kind and block.
constexpr int HighPassKind = 5;
constexpr int LowPassKind = 6;

// Picks the name of the filter's controls: the high-pass filter's controls carry the "LowCut"
// names, the low-pass filter's the "HighCut" ones.
const char *Prefix(bool highPass, const char *low, const char *high) { return highPass ? low : high; }

} // namespace

int CrossoverEditor::ShownSlope(const BmpButton &bypass, const ComboBox &slope)
{
    if (bypass.Down())
        return 0;
    // An empty list (item -1) gives 0, which is raised to 1; item 3 gives slope 4.
    return std::clamp(slope.ItemIndex() + 1, 1, int(CrossoverSlopeNames.size()));
}

void CrossoverEditor::StoreFilter(int channel, bool highPass, int frequencyStep, int slope)
{
    LUnitControl &model = m_host.Model();
    if (highPass) {
        model.SetHighPass(channel, frequencyStep, slope);
        return;
    }
    // The low-pass filter is stored by reading the channel's whole crossover record and replacing
    // only its low-pass step and slope, so the high-pass values already held go out unchanged.
    Crossover crossover = model.GetCrossover(channel);
    crossover.LowPassFreq = std::uint16_t(frequencyStep);
    crossover.LowPassSlope = std::uint8_t(slope);
    model.SetLowPass(channel, crossover);
}

void CrossoverEditor::frequencyChange(Fader *sender, bool highPass)
{
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    auto *box = eq::Find<ValueBox>(m_host, Prefix(highPass, "cvdLowCutFreq", "cvdHighCutFreq"), channel);
    auto *list = eq::Find<ComboBox>(m_host, Prefix(highPass, "rzcLowCutSlop", "rzcHighCutSlop"), channel);
    auto *bypass = eq::Find<BmpButton>(m_host, Prefix(highPass, "rzbLowCutBypass", "rzbHighCutBypass"), channel);
    if (!IsValidChannel(channel) || !box || !list || !bypass)
        return;
    const int position = sender->Position();
    const float frequency = float(StepToFrequency(position));
    // The box shows the new frequency at once; only the curve waits for the timer.
    box->SetText(PeqFrequencyText(frequency));
    const int slope = ShownSlope(*bypass, *list);
    CrossoverEdit edit;
    // 1 marks the high-pass filter; tmHpLpCurveTimer reads it back the same way.
    edit.FPendingWhich = highPass ? 1 : 0;
    edit.FPendingChannel = channel;
    edit.FPendingFreq = frequency;
    edit.FPendingSlope = slope;
    // Without the tmHpLpCurve timer nothing is posted and no redraw follows, but the filter is
    // still stored below.
    m_host.State().Eq.HpLpCurve.Post(m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmHpLpCurve")),
                                     edit);
    StoreFilter(channel, highPass, position, slope);
}

void CrossoverEditor::rzcLowCutSlopInAChange(ComboBox *sender)
{
    if (sender)
        slopeChange(Tag(sender), true);
}

void CrossoverEditor::rzcHighCutSlopInAChange(ComboBox *sender)
{
    if (sender)
        slopeChange(Tag(sender), false);
}

void CrossoverEditor::rzbLowCutBypassInAClick(BmpButton *sender)
{
    if (sender)
        slopeChange(Tag(sender), true);
}

void CrossoverEditor::rzbHighCutBypassInAClick(BmpButton *sender)
{
    if (sender)
        slopeChange(Tag(sender), false);
}

void CrossoverEditor::slopeChange(int channel, bool highPass)
{
    auto *fader = eq::Find<Fader>(m_host, Prefix(highPass, "isLowCutFreq", "isHighCutFreq"), channel);
    auto *list = eq::Find<ComboBox>(m_host, Prefix(highPass, "rzcLowCutSlop", "rzcHighCutSlop"), channel);
    auto *bypass = eq::Find<BmpButton>(m_host, Prefix(highPass, "rzbLowCutBypass", "rzbHighCutBypass"), channel);
    if (!IsValidChannel(channel) || !fader || !list || !bypass)
        return;
    const int slope = ShownSlope(*bypass, *list);
    // The curve follows at once, also under the guard; only the store and
    // the send wait for it to be clear.
    redraw(channel, highPass, slope, StepToFrequency(fader->Position()));
    if (m_host.IsUpdating())
        return;
    StoreFilter(channel, highPass, fader->Position(), slope);
}

void CrossoverEditor::redraw(int channel, bool highPass, int slope, double frequency)
{
    Plot &plot = m_host.Plots(channel);
    ComputeCrossoverCurve(plot, highPass, slope, frequency, Plot::HighPassBlock);
    plot.ShowSelectedBlock(highPass ? HighPassKind : LowPassKind, highPass ? Plot::HighPassBlock : Plot::LowPassBlock,
                           0.0f, 0.0f, true);
    plot.DrawComposite(channel);
    eq::UpdateCurvePage(plot);
}

void CrossoverEditor::tmHpLpCurveTimer(DeferredRedrawTimer *sender)
{
    // Disabled first, so each posting leads to one redraw.
    if (sender)
        sender->SetEnabled(false);
    const std::optional<CrossoverEdit> edit = m_host.State().Eq.HpLpCurve.Take();
    // A firing with nothing waiting, or with a channel out of range, draws nothing.
    if (!edit || !IsValidChannel(edit->FPendingChannel))
        return;
    redraw(edit->FPendingChannel, edit->FPendingWhich == 1, edit->FPendingSlope, edit->FPendingFreq);
}

} // namespace marlo
