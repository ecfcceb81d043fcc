#pragma once

#include "model/ParameterRecords.h"

#include <functional>
#include <span>

namespace marlo {

class Plot;
class PeqBandSource;
class LUnitControl;

// The main window's curve builders: fill the plot of one page from a channel's
// settings and draw the result. A plot is named by its index in the window's
// ten plots: 0..5 the channel pages (also the ChannelIndex), 8 and 9 the
// graphic-EQ plots of InA and InB. A call for any other plot, or for a page
// whose band table is missing, does nothing.
class CurveBuilders {
public:
    // The channel's band table, or null when there is none.
    using BandTableLookup = std::function<const PeqBandSource*(int channel)>;
    // The channel's crossover record as stored in the parameter image.
    using CrossoverLookup = std::function<Crossover(int channel)>;
    // GainStep of graphic-EQ band `band` (0..30) of input `input` (0..1).
    using GeqLookup = std::function<int(int input, int band)>;

    static constexpr int PlotCount = 10;
    static constexpr int FirstGeqPlot = 8;

    // `plots` (the window's ten plots, null entries allowed) must outlive the builders.
    CurveBuilders(std::span<Plot* const> plots, BandTableLookup bands, CrossoverLookup crossovers,
                  GeqLookup geq);
    // Crossovers and graphic EQ read from the parameter model, which must
    // outlive the builders.
    CurveBuilders(std::span<Plot* const> plots, BandTableLookup bands, const LUnitControl& model);

    // PEQ bands of the channel into blocks 0..n-1 with their markers, then the
    // total. No page update.
    void UpdatePeqCurve(int plotIndex);
    // The 31 graphic-EQ bands of the input, the total, then a page update.
    void UpdateGeqCurve(int plotIndex);
    // The channel's high-pass or low-pass cascade, then the total. No page update.
    void UpdateHighPassCurve(int plotIndex);
    void UpdateLowPassCurve(int plotIndex);
    // One cascade of plot `plotIndex` with its marker; not the total.
    void ComputeCrossoverCurve(bool isHighPass, int slope, double cutoffHz, int firstBlock, int plotIndex);

private:
    Plot* PlotAt(int index) const;
    void UpdateCrossover(int plotIndex, bool isHighPass);

    std::span<Plot* const> plots_;
    BandTableLookup bands_;
    CrossoverLookup crossovers_;
    GeqLookup geq_;
};

} // namespace marlo
