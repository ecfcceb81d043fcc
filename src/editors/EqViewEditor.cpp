/*
 * Handles two things on a channel's response plot: the parametric-equaliser bypass button and the
 * switch between magnitude and phase views. Bypass takes the new state from the clicked channel's
 * bit and gives it to every channel in its link group. It marks only the clicked plot and sends
 * one record. The view switch sets the curve model's phase mode and rebuilds the channel's
 * equaliser and crossover curves in that mode. It then resets the axis, shows the selected band
 * again and asks the host to refresh other plots that overlay the curve.
 */
#include "editors/EqViewEditor.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/TMyPEQType8.h"
#include "curves/response/CurveBuilders.h"
#include "editors/BypassMark.h"
#include "editors/EqControls.h"
#include "model/CommandCodes.h"
#include "model/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "pages/ChannelPage.h"
#include "pages/ResponsePlotSetup.h"
#include "widgets/RadioButton.h"
#include "widgets/VrButtons.h"

namespace marlo {

namespace {

// The vertical axis of each view. Phase is held in tens of degrees, so
// both views span the same range.
struct ViewAxis
{
    int gridLines;
    const char16_t *label;
    double labelScale;
};
constexpr ViewAxis MagnitudeAxis{11, u"dB", 1.0};
constexpr ViewAxis PhaseAxis{7, u"\u00B0", 10.0};

} // namespace

void EqViewEditor::vrbEqBypassInAClick(PushButton *sender)
{
    if (!sender)
        return;
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    auto *plot = eq::Find<FFTDrawControl>(m_host, "fftDraw", channel);
    if (!plot)
        return;
    LUnitControl &model = m_host.Model();
    int mask = model.GetPeqBypassMask(channel);
    const int group = model.GetLinkGroupMask(channel);
    // Only the clicked channel's bit decides the new state. Example: mask 0b01 with group 0b11
    // reads as bypassed and becomes 0b00, even when linked channels differed.
    const bool bypassed = mask & (1 << KindBit(channel));
    // The whole group switches; only the clicked channel's plot says so.
    ShowBypassMark(*plot, !bypassed);
    // Only bits below KindCount(channel) are visited; group bits at or above it leave the mask as
    // it is.
    for (int bit = 0; bit < KindCount(channel); ++bit) {
        if (!(group & (1 << bit)))
            continue;
        if (bypassed)
            mask &= ~(1 << bit);
        else
            mask |= 1 << bit;
    }
    model.SetPeqBypassMask(channel, mask);
    // The text is one of the overlays the page update composes.
    plot->UpdateCurvePage();
    // One record, for the channel clicked.
    m_host.SendCommand(CM_MCS_CMD(std::uint8_t(m_host.GetDeviceId()), CmdPeqBypass, std::uint8_t(channel),
                                  std::uint8_t(bypassed ? 0 : 1)),
                       false, FrameMode::Framed);
}

void EqViewEditor::showView(RadioButton *sender, bool phase)
{
    if (!sender)
        return;
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    Plot &curves = m_host.Plots(channel);
    const std::uint8_t mode = phase ? 1 : 0;
    // A click on the view already shown returns here and redraws nothing.
    if (curves.GetPhaseMode() == mode)
        return;
    curves.SetPhaseMode(mode);
    auto *plot = eq::Find<LMyFFTDrawHpLp6dB>(m_host, "fftDraw", channel);
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    auto *group = eq::Find<QWidget>(m_host, "rzgFft", channel);
    auto *other = eq::Find<RadioButton>(m_host, phase ? "rbShowGain" : "rbShowPhase", channel);
    if (!plot || !table || !group || !other)
        return;
    ChannelPage::MarkShownView(sender, other);

    // The channel's own curves in the new mode.
    std::array<Plot *, CurveBuilders::PlotCount> plots{};
    // Only this channel's slot is filled and the rest stay null. The source lambda hands this
    // channel's table back for any index it is asked about.
    plots[std::size_t(channel)] = &curves;
    CurveBuilders builders(
        plots, [table](int) -> const PeqBandSource * { return table; }, m_host.Model());
    builders.UpdatePeqCurve(channel);
    builders.UpdateHighPassCurve(channel);
    builders.UpdateLowPassCurve(channel);

    const ViewAxis &axis = phase ? PhaseAxis : MagnitudeAxis;
    plot->SetNumHorzGrid(axis.gridLines);
    plot->SetYLabel(QString::fromUtf16(axis.label));
    plot->SetYLabelScale(axis.labelScale);
    plot->SetYMax(responseplot::YMax);
    plot->SetYMin(responseplot::YMin);

    const int band = table->GetNowIndex();
    // After a reset the current band can be none (15), and then no selected block is drawn.
    if (eq::IsBand(*table, band))
        curves.ShowSelectedBlock(table->GetTypeValue(band), band, float(table->GetGainValue(band)),
                                 float(table->GetQValue(band)), true);
    plot->UpdateCurvePage();
    group->update();
    // Other channels' plots that overlay this curve copy it again.
    m_host.MarkCurveDirty(channel);
    m_host.RefreshChannelOverlays(channel);
}

} // namespace marlo
