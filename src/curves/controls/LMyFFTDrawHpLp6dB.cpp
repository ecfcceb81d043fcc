#include "LMyFFTDrawHpLp6dB.h"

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
    ResizePaintPage();
    redrawIfAuto();
}

bool LMyFFTDrawHpLp6dB::FFTDraw(const double *y, int n, int id, QColor colour)
{
    return FFTDrawControl::FFTDraw(y, n, id, colour, TMyPlotStyle::Line);
}

void LMyFFTDrawHpLp6dB::copyExtraProperties(const FFTDrawControl &source)
{
    if (const auto *s = dynamic_cast<const LMyFFTDrawHpLp6dB *>(&source)) {
        FYLabelScale = s->FYLabelScale;
        FYLabel = s->FYLabel;
    }
}

bool LMyFFTDrawHpLp6dB::markerGlyph(int kind, int index, Glyph &out) const
{
    switch (kind) {
    case 0:
    case 1:
        out.circle = kind == 1;
        out.text = QString::number(index + 1);
        return true;
    case 2:
    case 3:
        out.text = kind == 2 ? QStringLiteral("LPF") : QStringLiteral("HPF");
        out.fontSize = 8;
        out.dx = -8;
        out.dy = -20;
        return true;
    default:
        return false;
    }
}

std::vector<FFTDrawControl::ParamLine> LMyFFTDrawHpLp6dB::paramLines(int kind, double gain, bool) const
{
    const bool above = gain <= 0;
    if (kind <= 2)
        return above ? std::vector<ParamLine>{{0, -69}, {1, -56}, {2, -43}}
                     : std::vector<ParamLine>{{0, 20}, {1, 33}, {2, 46}};
    if (kind == 3 || kind == 5 || kind == 7)
        return {{1, above ? -43 : 20}};
    return above ? std::vector<ParamLine>{{0, -69}, {1, -56}} : std::vector<ParamLine>{{0, 20}, {1, 33}};
}

void LMyFFTDrawHpLp6dB::afterMarkerPaint(QPainter &p, int index)
{
    const Marker &m = FBlocks[std::size_t(index)];
    if (m.Kind != 1 || !FParameterDisplay)
        return;
    if (m.X == FCurveX && m.Y == FCurveGain)
        return;  // the selected band shows its own texts
    int kind = 9;
    for (int k = 0; k < PeqTypeCount; ++k)
        if (double(PeqFilterTypes[std::size_t(k)]) == m.Type) {
            kind = k;
            break;
        }
    showParam(p, kind, m.Gain, m.X, float(m.Freq), m.Q, Qt::white, false);
}

} // namespace marlo
