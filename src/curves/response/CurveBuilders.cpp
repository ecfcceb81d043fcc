/*
 * Fills one window plot from a channel's settings and draws the total. PEQ bands come through a
 * band-table lookup, and crossovers and graphic-EQ steps come through lookup functions. Each value
 * is clamped to its range before it reaches a filter block. Each builder writes its blocks through
 * Plot, then calls DrawComposite with the plot index as the colour index. Missing plots, lookups
 * or tables end a call without drawing anything.
 */
#include "curves/response/CurveBuilders.h"

#include "curves/response/CrossoverCascade.h"
#include "curves/response/PeqBandSource.h"
#include "curves/response/Plot.h"
#include "curves/response/PlotCanvas.h"
#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "model/StepConversions.h"

#include <algorithm>

namespace marlo {

namespace {
constexpr int kMarkerBand = 1;

// A band gain beyond its range, from a file or a processor, is drawn at the
// limit: a huge gain would turn the band into a comb of +/-1000 dB spikes.
double GainInRange(double decibels)
{
    return std::clamp(decibels, StepToGain(0), StepToGain(HighestGainStep));
}
} // namespace

// Only the span is stored, so the plot array itself must stay alive for the builders' lifetime.
CurveBuilders::CurveBuilders(std::span<Plot* const> plots, BandTableLookup bands, CrossoverLookup crossovers,
                             GeqLookup geq)
    : plots_(plots), bands_(std::move(bands)), crossovers_(std::move(crossovers)), geq_(std::move(geq))
{
}

// Both lambdas capture the model by reference, which is why it has to outlive the builders.
CurveBuilders::CurveBuilders(std::span<Plot* const> plots, BandTableLookup bands, const LUnitControl& model)
    : CurveBuilders(
          plots, std::move(bands), [&model](int channel) { return model.GetCrossover(channel); },
          [&model](int input, int band) { return model.GetGeqBand(input, band); })
{
}

Plot* CurveBuilders::PlotAt(int index) const
{
    // Both limits are checked, so a span longer than ten plots still exposes only the first ten.
    // The entry returned may itself be null.
    if (index < 0 || index >= static_cast<int>(plots_.size()) || index >= PlotCount)
        return nullptr;
    return plots_[index];
}

void CurveBuilders::UpdatePeqCurve(int k)
{
    Plot* plot = IsValidChannel(k) ? PlotAt(k) : nullptr;
    const PeqBandSource* table = plot && bands_ ? bands_(k) : nullptr;
    if (!table)
        return;
    // Bands beyond the band blocks would overwrite the crossover blocks.
    const int count = std::clamp(table->GetChannelNumber(), 0, Plot::BandBlockCount);
    for (int r = 0; r < count; ++r) {
        const double freq = table->GetFreqValue(r);
        const double gain = GainInRange(table->GetGainValue(r));
        const double q = table->GetQValue(r);
        // A bypassed band keeps its frequency and Q, so its marker stays in place while its curve
        // goes flat. The marker is still drawn with the band's clamped gain.
        if (table->GetBypassValue(r))
            plot->SetBlock(r, 0.0, freq, q, FilterType::Flat);
        else
            plot->SetBlock(r, gain, freq, q, TableAt(PeqFilterTypes, table->GetTypeValue(r)));
        plot->DrawBlockMarker(r, static_cast<float>(gain), kMarkerBand);
    }
    plot->DrawComposite(k);
}

void CurveBuilders::UpdateGeqCurve(int k)
{
    // Only plots 8 and 9 carry the graphic EQ, and they map to inputs 0 and 1.
    Plot* plot = (k == FirstGeqPlot || k == FirstGeqPlot + 1) ? PlotAt(k) : nullptr;
    if (!plot || !geq_)
        return;
    const int input = k - FirstGeqPlot;
    for (int i = 0; i < GeqBands; ++i)
        plot->SetBlock(i, StepToGain(std::clamp(geq_(input, i), 0, HighestGainStep)), GeqFrequencies[i], GeqBandQ,
                       FilterType::Peak);
    plot->DrawComposite(k);
    if (plot->Draw())
        plot->Draw()->UpdateCurvePage();
}

void CurveBuilders::UpdateHighPassCurve(int k) { UpdateCrossover(k, true); }
void CurveBuilders::UpdateLowPassCurve(int k) { UpdateCrossover(k, false); }

void CurveBuilders::UpdateCrossover(int k, bool isHighPass)
{
    Plot* plot = IsValidChannel(k) ? PlotAt(k) : nullptr;
    if (!plot || !crossovers_)
        return;
    const Crossover x = crossovers_(k);
    // A stored step beyond the frequency grid would overflow to an infinite
    // cut-off; the grid's top step is the highest the processor can use.
    const int step = std::clamp<int>(isHighPass ? x.HighPassFreq : x.LowPassFreq, 0, HighestFrequencyStep);
    const float cutoff = static_cast<float>(StepToFrequency(step));
    // HighPassBlock is the cascade's base: the result goes in it or in the block after it, and the
    // sections start three blocks above it.
    ComputeCrossoverCurve(isHighPass, isHighPass ? x.HighPassSlope : x.LowPassSlope, cutoff, Plot::HighPassBlock, k);
    plot->DrawComposite(k);
}

void CurveBuilders::ComputeCrossoverCurve(bool isHighPass, int slope, double cutoffHz, int firstBlock, int k)
{
    // Qualified so the call reaches the namespace function, not this member of the same name.
    if (Plot* plot = PlotAt(k))
        marlo::ComputeCrossoverCurve(*plot, isHighPass, slope, cutoffHz, firstBlock);
}

} // namespace marlo
