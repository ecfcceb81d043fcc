/*
 * Builds a crossover's high-pass or low-pass curve on a plot as a cascade of up to five filter
 * sections. CascadeSections turns a slope into section types and coefficients from the Butterworth
 * and Bessel tables. ComputeCrossoverCurve writes those sections into the scratch blocks after the
 * two result blocks, then stores the point-by-point sum of their curves in the result block. It
 * records a key for that build, so an unchanged request only redraws the marker. The high-pass and
 * low-pass builds share the same scratch blocks, so each build overwrites the sections left by the
 * other.
 */
#include "curves/response/CrossoverCascade.h"

#include "curves/response/Plot.h"
#include "curves/response/VectorState.h"
#include "model/Constants.h"

namespace marlo {

namespace {

constexpr double kSectionQ = 0.05; // stored only: no effect on these types

// These helpers fix a section's type by direction; the first- and second-order kinds carry only a,
// with b left at 0.
CascadeSection First(bool hp, float a) { return {hp ? FilterType::HighPassSection1 : FilterType::LowPassSection1, a, 0}; }
CascadeSection Second(bool hp, float a) { return {hp ? FilterType::HighPassSection2 : FilterType::LowPassSection2, a, 0}; }
CascadeSection General(bool hp, float a, float b)
{
    return {hp ? FilterType::HighPassSectionAB : FilterType::LowPassSectionAB, a, b};
}

int RowOfSlope(int slope) { return TableAt(SlopeCurveRow, slope); }

} // namespace

std::array<CascadeSection, 5> CascadeSections(bool hp, int slope)
{
    std::array<CascadeSection, 5> s{};
    const int row = RowOfSlope(slope);
    // A table entry of 0 marks a section the order does not use, so its slot stays at the default
    // Flat.
    if (row >= 2 && row <= 8) { // Butterworth of order row
        const float* bw = ButterworthSections[row - 1];
        if (bw[0] != 0.0f)
            s[0] = First(hp, bw[0]);
        for (int k = 1; k <= 4; ++k)
            if (bw[k] != 0.0f)
                s[k] = Second(hp, bw[k]);
    } else if (row >= 9 && row <= 16) { // Bessel of order row - 8
        // Each Bessel row holds the first-order coefficient at 0, then (a, b) pairs at 2-3, 4-5,
        // 6-7 and 8-9, which go to sections 1 to 4.
        const float* bl = BesselSections[row - 9];
        if (bl[0] != 0.0f)
            s[0] = First(hp, bl[0]);
        for (int k = 0; k < 4; ++k)
            if (bl[2 + 2 * k] != 0.0f)
                s[1 + k] = General(hp, bl[2 + 2 * k], bl[3 + 2 * k]);
    } else if (row == 17) { // Linkwitz-Riley: the Butterworth of half the order, twice
        // Doubling a Butterworth design squares its response. Row 19 doubles order 3, giving two
        // first-order and two second-order sections with slot 4 flat. Row 20 doubles both sections
        // of order 4.
        s[0] = s[1] = First(hp, ButterworthSections[0][0]);
    } else if (row == 18) {
        s[0] = s[1] = Second(hp, ButterworthSections[1][1]);
    } else if (row == 19) {
        s[0] = s[1] = First(hp, ButterworthSections[2][0]);
        s[2] = s[3] = Second(hp, ButterworthSections[2][1]);
    } else if (row == 20) {
        s[0] = s[1] = Second(hp, ButterworthSections[3][2]);
        s[2] = s[3] = Second(hp, ButterworthSections[3][1]);
    }
    return s;
}

void ComputeCrossoverCurve(Plot& plot, bool hp, int slope, double fc, int firstBlock)
{
    // The scratch blocks run from firstBlock + 3 past the end of the block set, so a base that
    // would run past BlockCount is refused before anything is written.
    if (firstBlock < 0 || firstBlock + 3 + Plot::SectionBlockCount > Plot::BlockCount)
        return;
    const int result = hp ? firstBlock : firstBlock + 1;
    const int kind = hp ? 3 : 2;
    const int row = RowOfSlope(slope);

    // Rows 0 and 1 write only the result block, as a flat block or as a single first-order section
    // with a = 1, and skip the memo.
    if (row == 0) {
        plot.SetShapedBlock(result, 0.0, fc, kSectionQ, FilterType::Flat, 0, 0);
    } else if (row == 1) {
        plot.SetShapedBlock(result, 0.0, fc, kSectionQ, First(hp, 1.0f).type, 1.0f, 0);
    } else if (const Plot::CascadeKey key{hp, firstBlock, row, fc}; !plot.CascadeIsCurrent(result, key)) {
        const std::array<CascadeSection, 5> sections = CascadeSections(hp, slope);
        const CascadeSection* last = nullptr;
        for (int k = 0; k < Plot::SectionBlockCount; ++k) {
            const CascadeSection& s = sections[k];
            const int block = firstBlock + 3 + k;
            if (s.type == FilterType::Flat) {
                // An unused section is written as a flat block at a fixed 1 kHz, so its settings
                // stay identical from build to build.
                plot.SetShapedBlock(block, 0.0, 1000.0, kSectionQ, FilterType::Flat, 0, 0);
            } else {
                plot.SetShapedBlock(block, 0.0, fc, kSectionQ, s.type, s.a, s.b);
                last = &s;
            }
        }
        // The result block carries the settings of the cascade's last section
        // for its marker, but its curve is the sum of all five.
        FilterBlock& out = plot.Block(result);
        out.Gain = 0.0;
        out.Freq = fc;
        out.Q = kSectionQ;
        // If every section is flat, last stays null and the result block is marked Flat.
        out.Type = ToInt(last ? last->type : FilterType::Flat);
        out.ShapeA = last ? last->a : 0.0f;
        out.ShapeB = last ? last->b : 0.0f;
        double* sum = out.WritableResponse();
        // A plain sum gives the cascade because each section's curve is in dB.
        ClearUpperVectorState();
        for (int i = 0; i < GridPoints; ++i) {
            double v = 0.0;
            for (int k = 0; k < Plot::SectionBlockCount; ++k)
                v += plot.Block(firstBlock + 3 + k).Response()[i];
            sum[i] = v;
        }
        // WritableResponse above changed the result block's revision, so the key is recorded after
        // the write. Recording it earlier would store the old revision, and CascadeIsCurrent would
        // then fail on the next call.
        plot.RememberCascade(result, key);
    }
    plot.DrawBlockMarker(result, 0.0f, kind);
}

} // namespace marlo
