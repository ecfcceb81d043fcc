#include "curves/response/Plot.h"

#include "curves/response/FilterResponse.h"
#include "curves/response/PlotCanvas.h"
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
    for (auto& b : blocks_) {
        b = std::make_unique<FilterBlock>();
        b->PhaseMode = 0;
    }
    for (int i = 0; i < BlockCount; ++i)
        SetBlock(i, 0.0, 1000.0, 0.4, FilterType::HighShelf);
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

void Plot::ComputeComposite()
{
    double* total = blocks_[TotalBlock]->WritableResponse();
    std::fill(total, total + GridPoints, 0.0);
    for (int j = 0; j <= LowPassBlock; ++j) {
        const double* r = blocks_[j]->Response().data();
        for (int i = 0; i < GridPoints; ++i)
            total[i] += r[i];
    }
    if (phaseMode_ == 1) {
        for (int i = 0; i < GridPoints; ++i)
            total[i] = FoldPhase(total[i]);
    }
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

bool Plot::CascadeIsCurrent(int result, int row, double cutoffHz) const
{
    if (!Valid(result))
        return false;
    const CascadeMemo& m = cascades_[result];
    const FilterBlock& b = *blocks_[result];
    return m.valid && m.row == row && m.cutoff == cutoffHz && m.mode == b.PhaseMode && m.revision == b.Revision();
}

void Plot::RememberCascade(int result, int row, double cutoffHz)
{
    if (!Valid(result))
        return;
    const FilterBlock& b = *blocks_[result];
    cascades_[result] = {true, row, cutoffHz, b.PhaseMode, b.Revision()};
}

void Plot::SetPhaseMode(std::uint8_t mode)
{
    phaseMode_ = mode;
    for (auto& b : blocks_)
        b->PhaseMode = mode;
}

} // namespace marlo
