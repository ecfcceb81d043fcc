/*
 * Specialises the shared response plot with a y-label scale and unit, a line-style FFTDraw and
 * parameter-text lines chosen by filter kind. After each marker is painted, afterMarkerPaint adds
 * parameter texts to kind 1 markers when show-all is on. It finds the text layout by matching the
 * marker's stored type against PeqFilterTypes.
 */
#include "curves/controls/LMyFFTDrawHpLp6dB.h"

#include "model/Constants.h"

#include <QPainter>

namespace marlo {

LMyFFTDrawHpLp6dB::LMyFFTDrawHpLp6dB(QWidget *parent) : FFTDrawControl(parent) {}

LMyFFTDrawHpLp6dB::LMyFFTDrawHpLp6dB(const LMyFFTDrawHpLp6dB &source)
    : FFTDrawControl(source.parentWidget()), PlotCanvas()
{
    AssignPlot(&source);
}

void LMyFFTDrawHpLp6dB::SetYLabelScale(double v)
{
    FYLabelScale = v;
    redrawIfAuto();
}

void LMyFFTDrawHpLp6dB::SetYLabel(const QString &t)
{
    FYLabel = t;
    // The page layout is recomputed after the label text changes, before the redraw.
    ResizePaintPage();
    redrawIfAuto();
}

bool LMyFFTDrawHpLp6dB::FFTDraw(const double *y, int n, int id, QColor colour)
{
    return FFTDrawControl::FFTDraw(y, n, id, colour, TMyPlotStyle::Line);
}

void LMyFFTDrawHpLp6dB::copyExtraProperties(const FFTDrawControl &source)
{
    // Only a source of this same class carries the scale and unit; any other source leaves them
    // unchanged.
    if (const auto *s = dynamic_cast<const LMyFFTDrawHpLp6dB *>(&source)) {
        FYLabelScale = s->FYLabelScale;
        FYLabel = s->FYLabel;
    }
}

bool LMyFFTDrawHpLp6dB::markerGlyph(int kind, int index, Glyph &out) const
{
    return bandOrFilterGlyph(kind, index, out);
}

std::vector<FFTDrawControl::ParamLine> LMyFFTDrawHpLp6dB::paramLines(int kind, double gain, bool) const
{
    const bool above = gain <= 0;
    if (kind <= 2)  // peak and shelves
        return allParamLines(above);
    if (kind == 3 || kind == 5 || kind == 7)  // first-order filters: frequency only
        return {{ParamFreq, above ? -43 : 20}};
    // Second-order filters: Q and frequency, no gain.
    if (above)
        return {{ParamQ, -69}, {ParamFreq, -56}};
    return {{ParamQ, 20}, {ParamFreq, 33}};
}

void LMyFFTDrawHpLp6dB::afterMarkerPaint(QPainter &p, int index)
{
    const Marker &m = FBlocks[std::size_t(index)];
    if (m.Kind != 1 || !FParameterDisplay)
        return;
    // A marker at the current curve position and gain is the selected band, whose texts are drawn
    // elsewhere.
    if (m.X == FCurveX && m.Y == FCurveGain)
        return;  // the selected band shows its own texts
    constexpr int FlatKind = 9;  // no band type matches: a bypassed band
    int kind = FlatKind;
    // The first index whose PeqFilterTypes value equals the marker's type becomes the kind; with
    // no match, kind 9 goes to showParam.
    for (int k = 0; k < PeqTypeCount; ++k)
        if (double(PeqFilterTypes[std::size_t(k)]) == m.Type) {
            kind = k;
            break;
        }
    // Drawn in white, never in the selected layout.
    showParam(p, kind, m.Gain, m.X, float(m.Freq), m.Q, Qt::white, false);
}

} // namespace marlo
