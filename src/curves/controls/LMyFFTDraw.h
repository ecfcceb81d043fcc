#pragma once
// The second response plot of the component set: seven marker kinds, y
// labels always in dB and unscaled, no show-all texts. No page of the editor
// holds one.
#include "curves/controls/FFTDrawControl.h"

namespace marlo {

class LMyFFTDraw : public FFTDrawControl
{
    Q_OBJECT

public:
    explicit LMyFFTDraw(QWidget *parent = nullptr);
    LMyFFTDraw(const LMyFFTDraw &source);

    void AssignPlot(const LMyFFTDraw *source) { assignPlot(*source); }
    void AssignPlotData(const LMyFFTDraw *source) { assignPlotData(*source); }
    void AppendPlotData(const LMyFFTDraw *source) { appendPlotData(*source); }
    void AssignPlotProperties(const LMyFFTDraw *source) { assignPlotProperties(*source); }

protected:
    bool markerGlyph(int kind, int index, Glyph &out) const override;
    std::vector<ParamLine> paramLines(int kind, double gain, bool selected) const override;
};

} // namespace marlo
