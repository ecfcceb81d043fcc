#include "curves/response/Plot.h"

#include "curves/response/FilterResponse.h"
#include "curves/response/PlotCanvas.h"
#include "curves/response/VectorState.h"
#include "model/Constants.h"

#include <algorithm>

namespace marlo {


QColor Plot::BandColor(int i)
{
    return QColor::fromRgba(TableAt(BandColors, i));
}

QColor Plot::CurveColor(int k)
{
    return QColor::fromRgba(TableAt(CurveColors, k));
}

Plot::Plot(PlotCanvas* draw) : draw_(draw)
{
    // Every block starts as the same 0 dB shelf at 1 kHz. The window builds
    // ten plots of 48 blocks at start-up: the curve is computed once per
    // process and each block starts as a copy.
    static const FilterBlock start = [] {
        FilterBlock block;
        block.PhaseMode = 0;
        block.Gain = 0.0;
        block.Freq = 1000.0;
        block.Q = 0.4;
        block.Type = ToInt(FilterType::HighShelf);
        ComputeResponse(block);
        return block;
    }();
    for (auto& b : blocks_)
        b = std::make_unique<FilterBlock>(start);
}

Plot::~Plot() = default;

void Plot::SetBlock(int i, double gainDb, double freqHz, double q, int type)
{
    if (!Valid(i))
        return;
    FilterBlock& b = *blocks_[i];
    b.Gain = gainDb;
    b.Freq = freqHz;
    b.Q = q;
    b.Type = type;
    ComputeResponse(b);
}

void Plot::SetShapedBlock(int i, double gainDb, double freqHz, double q, int type, float shapeA, float shapeB)
{
    if (!Valid(i))
        return;
    FilterBlock& b = *blocks_[i];
    b.ShapeA = shapeA;
    b.ShapeB = shapeB;
    SetBlock(i, gainDb, freqHz, q, type);
}

void Plot::DrawBlockMarker(int i, float gainDb, int kind)
{
    if (!Valid(i) || !draw_)
        return;
    const FilterBlock& b = *blocks_[i];
    draw_->DrawBlock(gainDb, FrequencyToGridX(b.Freq), BandColor(i), i, false, kind);
    draw_->SetBlockParameter(i, b.Freq, b.Gain, b.Q, b.Type);
}

namespace {

// Sums the given curves point by point in the order given. Works in chunks so
// that the partial sums stay in the first-level cache while every curve is
// read once; the additions per point happen in the same order as in a plain
// loop over the curves, so the result is the same to the last bit.
MARLO_AVX2_CLONES
void SumCurves(const double* const* curves, int count, double* total)
{
    ClearUpperVectorState();
    constexpr int chunk = 512;
    static_assert(GridPoints % chunk == 0);
    for (int start = 0; start < GridPoints; start += chunk) {
        double acc[chunk];
        for (int i = 0; i < chunk; ++i)
            acc[i] = 0.0;
        for (int j = 0; j < count; ++j) {
            const double* r = curves[j] + start;
            for (int i = 0; i < chunk; ++i)
                acc[i] += r[i];
        }
        for (int i = 0; i < chunk; ++i)
            total[start + i] = acc[i];
    }
}

} // namespace

void Plot::ComputeComposite()
{
    const FilterBlock& totalBlock = *blocks_[TotalBlock];
    const bool sameBase = sum_.valid && sum_.mode == phaseMode_ && sum_.totalRevision == totalBlock.Revision();
    int changed = -1;
    int changedCount = 0;
    for (int j = 0; j <= LowPassBlock; ++j)
        if (blocks_[j]->Revision() != sum_.revisions[j]) {
            changed = j;
            ++changedCount;
        }
    if (sameBase && changedCount == 0)
        return; // the total already holds this sum

    // Flat blocks add exactly nothing to a sum that starts at +0: skip them.
    std::array<const double*, LowPassBlock + 2> curves;
    auto collect = [&](int except) {
        int count = 0;
        for (int j = 0; j <= LowPassBlock; ++j)
            if (j != except && !blocks_[j]->IsZero())
                curves[count++] = blocks_[j]->Response().data();
        return count;
    };

    double* total = blocks_[TotalBlock]->WritableResponse();
    if (sameBase && changedCount == 1) {
        // A drag step: one block moves while the others stand. Keep their sum
        // and add the moving block to it, reading two curves instead of all.
        if (sum_.partialFor != changed) {
            sum_.partial.resize(GridPoints);
            SumCurves(curves.data(), collect(changed), sum_.partial.data());
            sum_.partialFor = changed;
        }
        int count = 0;
        curves[count++] = sum_.partial.data();
        if (!blocks_[changed]->IsZero())
            curves[count++] = blocks_[changed]->Response().data();
        SumCurves(curves.data(), count, total);
    } else {
        SumCurves(curves.data(), collect(-1), total);
        sum_.partialFor = -1;
    }
    if (phaseMode_ == 1) {
        for (int i = 0; i < GridPoints; ++i)
            total[i] = FoldPhase(total[i]);
    }
    for (int j = 0; j <= LowPassBlock; ++j)
        sum_.revisions[j] = blocks_[j]->Revision();
    sum_.totalRevision = totalBlock.Revision();
    sum_.mode = phaseMode_;
    sum_.valid = true;
}

void Plot::DrawComposite(int colourIndex)
{
    ComputeComposite();
    if (draw_)
        draw_->FFTDraw(blocks_[TotalBlock]->Response().data(), GridPoints, TotalBlock, CurveColor(colourIndex));
}

void Plot::ShowBlockCurve(int i, QColor colour)
{
    if (!Valid(i) || !draw_)
        return;
    draw_->FFTDraw(blocks_[i]->Response().data(), GridPoints, i, colour);
}

void Plot::HideBlockCurve(int id)
{
    if (draw_)
        draw_->RemovePlot(id);
}

void Plot::ShowSelectedBlock(int kind, int i, float gainDb, float q, bool show)
{
    if (!draw_)
        return;
    if (!show) {
        draw_->SetCurveDisplay(false);
        return;
    }
    const FilterBlock& b = *blocks_[Index(i)];
    draw_->DrawParam(kind, gainDb, FrequencyToGridX(b.Freq), static_cast<float>(b.Freq), q,
                     QColor::fromRgba(Rgb::Yellow));
    draw_->DrawCurveFill(kind, b.Response().data(), GridPoints);
    draw_->SetCurveDisplay(true);
}

bool Plot::CascadeIsCurrent(int result, const CascadeKey& key) const
{
    if (!Valid(result))
        return false;
    const CascadeMemo& m = cascades_[result];
    const FilterBlock& b = *blocks_[result];
    return m.valid && m.key == key && m.mode == b.PhaseMode && m.revision == b.Revision();
}

void Plot::RememberCascade(int result, const CascadeKey& key)
{
    if (!Valid(result))
        return;
    const FilterBlock& b = *blocks_[result];
    cascades_[result] = {true, key, b.PhaseMode, b.Revision()};
}

void Plot::SetPhaseMode(std::uint8_t mode)
{
    phaseMode_ = mode;
    for (auto& b : blocks_)
        b->PhaseMode = mode;
}

} // namespace marlo
