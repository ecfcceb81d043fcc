/*
 * Supplies the second response plot's marker glyphs and parameter-text layout. The shared band and
 * filter glyphs are tried first, and kinds 4 to 6 fall back to circled letters. paramLines chooses
 * which texts a marker shows and their offsets, with negative offsets used when the gain is zero
 * or below.
 */
#include "curves/controls/LMyFFTDraw.h"

namespace marlo {

LMyFFTDraw::LMyFFTDraw(QWidget *parent) : FFTDrawControl(parent) {}

LMyFFTDraw::LMyFFTDraw(const LMyFFTDraw &source) : FFTDrawControl(source.parentWidget())
{
    AssignPlot(&source);
}

bool LMyFFTDraw::markerGlyph(int kind, int index, Glyph &out) const
{
    if (bandOrFilterGlyph(kind, index, out))
        return true;
    // The low, mid and high crossover bands.
    switch (kind) {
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
    // Kind 0 takes the full set of parameter lines from the base.
    if (kind == 0)
        return allParamLines(above);
    // Kinds 1 and 2 show frequency and gain; a selected marker moves them 10 further up.
    if (kind <= 2) {
        if (!above)
            return {{ParamFreq, 20}, {ParamGain, 33}};
        if (selected)
            return {{ParamFreq, -56}, {ParamGain, -43}};
        return {{ParamFreq, -46}, {ParamGain, -33}};
    }
    // Every other kind shows only the frequency.
    return {{ParamFreq, above ? -43 : 20}};
}

} // namespace marlo
