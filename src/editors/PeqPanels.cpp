/*
 * Each channel page's equaliser panel is either cleared to show no selected band or set to show
 * band 1, and `ShowPeqBandValues` writes one band's values into the three band faders and their
 * boxes. Both the clear and the show-band-1 passes run over channels 0..5 and end at the first
 * channel whose controls are missing. `ShowPeqBandValues` sets the host's update guard while it
 * writes, so the faders' own change handlers stay quiet.
 */
#include "editors/PeqPanels.h"

#include "curves/controls/TMyPEQType8.h"
#include "curves/response/Plot.h"
#include "curves/response/PlotCanvas.h"
#include "editors/EditorHost.h"
#include "editors/EditorTexts.h"
#include "editors/UpdateGuard.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

namespace marlo {

namespace {

// The table's index while no band is selected (no band button has it).
constexpr int NoBand = 15;

// `Draw` may give no canvas; the plot is then left unpainted.
void paint(Plot &plot)
{
    if (PlotCanvas *canvas = plot.Draw())
        canvas->UpdateCurvePage();
}

} // namespace

void PeqPanels::ResetPeqDisplays(bool paintPlots)
{
    // A missing table or band button ends the whole loop, so channels after it keep their old
    // display.
    for (int channel = 0; channel < 6; ++channel) {
        const QString s = ChannelSuffix(channel);
        auto *table = m_host.Controls().Find<TMyPEQType8>(QStringLiteral("peqPeq") + s);
        if (!table)
            return;
        // With no band selected, the table is at index 15, which is read as band 0 so that a real
        // button (`rzbEq1`) is found.
        int band = table->GetNowIndex();
        if (band == NoBand)
            band = 0;
        // Button names count from 1: band 0 is `rzbEq1`, band 7 is `rzbEq8`.
        auto *button = m_host.Controls().Find<BmpButton>(QStringLiteral("rzbEq%1").arg(band + 1) + s);
        if (!button)
            return;
        // A band button is one of many: only a release of its group lets the
        // selected one come up.
        BmpButton::ReleaseGroup(button->parentWidget(), GroupIndex(button));
        // The faders are disabled while they hold these values.
        ShowPeqBandValues(channel, false, 19.7, 0.0, 0.4);
        table->SetNowIndex(NoBand);
        table->SetNowIndex(-1);
        Plot &plot = m_host.Plots(channel);
        plot.ShowSelectedBlock(1, 0, 0.0f, 0.4f, false);
        plot.DrawComposite(channel);
        if (paintPlots)
            paint(plot);
    }
}

void PeqPanels::ShowPeqBand()
{
    for (int channel = 0; channel < 6; ++channel) {
        const QString s = ChannelSuffix(channel);
        auto *table = m_host.Controls().Find<TMyPEQType8>(QStringLiteral("peqPeq") + s);
        auto *button = m_host.Controls().Find<BmpButton>(QStringLiteral("rzbEq1") + s);
        if (!table || !button)
            return;
        // Pressing the button releases the other buttons of its group.
        button->SetDown(true);
        const double frequency = table->GetFreqValue(0);
        const double gain = table->GetGainValue(0);
        const double q = table->GetQValue(0);
        const int type = table->GetTypeValue(0);
        table->SetNowIndex(0);
        ShowPeqBandValues(channel, true, frequency, gain, q);
        Plot &plot = m_host.Plots(channel);
        plot.DrawBlockMarker(0, float(gain), 1);
        plot.ShowSelectedBlock(type, 0, float(gain), float(q), true);
        plot.DrawComposite(channel);
        paint(plot);
    }
}

void PeqPanels::ShowPeqBandValues(int channel, bool enabled, double frequency, double gain, double q)
{
    if (m_host.IsUpdating())
        return;
    const QString s = ChannelSuffix(channel);
    auto *freqFader = m_host.Controls().Find<Fader>(QStringLiteral("isEqFreq") + s);
    auto *qFader = m_host.Controls().Find<Fader>(QStringLiteral("isEqBw") + s);
    auto *gainFader = m_host.Controls().Find<Fader>(QStringLiteral("isEqGain") + s);
    auto *freqBox = m_host.Controls().Find<ValueBox>(QStringLiteral("cvdEqFreq") + s);
    auto *qBox = m_host.Controls().Find<ValueBox>(QStringLiteral("cvdEqBw") + s);
    auto *gainBox = m_host.Controls().Find<ValueBox>(QStringLiteral("cvdEqGain") + s);
    if (!freqFader || !qFader || !gainFader || !freqBox || !qBox || !gainBox)
        return;
    // The guard lasts to the end of the method, so `isEqFreqInAChange` and the other fader
    // handlers return without posting an edit.
    UpdateGuard guard(m_host);
    freqFader->SetPosition(FrequencyToStep(frequency));
    freqFader->setEnabled(enabled);
    freqBox->SetText(PeqFrequencyText(frequency));
    gainFader->SetPosition(GainToStep(gain));
    gainFader->setEnabled(enabled);
    // The text comes from the fader's own position, so it matches where the fader landed after any
    // clamping.
    gainBox->SetText(PeqGainText(gainFader->Position()));
    qFader->SetPosition(QToStep(q));
    qFader->setEnabled(enabled);
    qBox->SetText(PeqQText(qFader->Position()));
}

void PeqPanels::FocusPeqFreqEdit(int channel)
{
    // A missing box leaves the focus where it is.
    if (auto *box = m_host.Controls().Find<ValueBox>(QStringLiteral("cvdEqFreq") + ChannelSuffix(channel)))
        box->setFocus();
}

} // namespace marlo
