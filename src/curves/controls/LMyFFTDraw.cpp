#include "LMyFFTDraw.h"

namespace marlo {

LMyFFTDraw::LMyFFTDraw(QWidget *parent) : FFTDrawControl(parent) {}

LMyFFTDraw::LMyFFTDraw(const LMyFFTDraw &source) : FFTDrawControl(source.parentWidget())
{
    AssignPlot(&source);
}

bool LMyFFTDraw::markerGlyph(int kind, int index, Glyph &out) const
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
    case 4:
    case 5:
    case 6:
        out.circle = true;
        out.text = kind == 4 ? QStringLiteral("L") : kind == 5 ? QStringLiteral("M") : QStringLiteral("H");
        return true;
    default:
        return false;
    }
}

std::vector<FFTDrawControl::ParamLine> LMyFFTDraw::paramLines(int kind, double gain, bool selected) const
{
    const bool above = gain <= 0;
    if (kind == 0)
        return above ? std::vector<ParamLine>{{0, -69}, {1, -56}, {2, -43}}
                     : std::vector<ParamLine>{{0, 20}, {1, 33}, {2, 46}};
    if (kind <= 2) {
        if (!above)
            return {{1, 20}, {2, 33}};
        return selected ? std::vector<ParamLine>{{1, -56}, {2, -43}} : std::vector<ParamLine>{{1, -46}, {2, -33}};
    }
    return {{1, above ? -43 : 20}};
}

} // namespace marlo
