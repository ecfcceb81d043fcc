/*
 * Joins FFTDrawControl with the PlotCanvas interface. Each PlotCanvas override forwards to the
 * FFTDrawControl method of the same name, so code holding the canvas draws straight onto this
 * control. Its own state is the y-label scale and unit, which the base reads through yLabelScale
 * and yLabelUnit, and the show-all flag read in afterMarkerPaint. copyExtraProperties takes the
 * scale and unit from another plot of this class.
 */
#pragma once
// The response plot of the channel, Gain and graphic-EQ pages. The curve
// model draws on it through PlotCanvas.
#include "curves/controls/FFTDrawControl.h"

#include "curves/response/PlotCanvas.h"

namespace marlo {

class LMyFFTDrawHpLp6dB : public FFTDrawControl, public PlotCanvas
{
    Q_OBJECT

public:
    explicit LMyFFTDrawHpLp6dB(QWidget *parent = nullptr);
    // A new control on the source's parent holding copies of its curves and
    // properties.
    LMyFFTDrawHpLp6dB(const LMyFFTDrawHpLp6dB &source);

    // These dereference the source, so it must not be null.
    void AssignPlot(const LMyFFTDrawHpLp6dB *source) { assignPlot(*source); }
    void AssignPlotData(const LMyFFTDrawHpLp6dB *source) { assignPlotData(*source); }
    void AppendPlotData(const LMyFFTDrawHpLp6dB *source) { appendPlotData(*source); }
    void AssignPlotProperties(const LMyFFTDrawHpLp6dB *source) { assignPlotProperties(*source); }

    double GetYLabelScale() const { return FYLabelScale; }
    virtual void SetYLabelScale(double v);
    QString GetYLabel() const { return FYLabel; }
    virtual void SetYLabel(const QString &t);
    // Show-all: every PEQ band marker gets its parameter texts.
    void SetParameterDisplay(bool show) { FParameterDisplay = show; }
    // The flag is only stored; it takes effect on the next paint of the markers.
    bool GetParameterDisplay() const { return FParameterDisplay; }

    // PlotCanvas
    using FFTDrawControl::FFTDraw;
    // The using-declaration above keeps the base's five-argument FFTDraw callable next to this
    // four-argument form, which always draws with TMyPlotStyle::Line.
    bool FFTDraw(const double *y, int n, int id, QColor colour) override;
    bool RemovePlot(int id) override { return FFTDrawControl::RemovePlot(id); }
    void DrawBlock(double y, double x, QColor colour, int index, bool hidden, int kind) override
    {
        FFTDrawControl::DrawBlock(y, x, colour, index, hidden, kind);
    }
    void SetBlockParameter(int index, double freq, double gain, double q, int filterType) override
    {
        FFTDrawControl::SetBlockParameter(index, freq, gain, q, filterType);
    }
    void DrawParam(int kind, double gain, double x, float freq, double q, QColor colour) override
    {
        FFTDrawControl::DrawParam(kind, gain, x, freq, q, colour);
    }
    void DrawCurveFill(int kind, const double *y, int n) override { FFTDrawControl::DrawCurveFill(kind, y, n); }
    void SetCurveDisplay(bool show) override { FFTDrawControl::SetCurveDisplay(show); }
    void UpdateCurvePage() override { FFTDrawControl::UpdateCurvePage(); }

protected:
    bool markerGlyph(int kind, int index, Glyph &out) const override;
    std::vector<ParamLine> paramLines(int kind, double gain, bool selected) const override;
    void afterMarkerPaint(QPainter &p, int index) override;
    // The base reads the stored scale and unit through these two overrides.
    double yLabelScale() const override { return FYLabelScale; }
    QString yLabelUnit() const override { return FYLabel; }
    void copyExtraProperties(const FFTDrawControl &source) override;

private:
    // Defaults: scale 1 and the unit "dB".
    double FYLabelScale = 1.0;
    QString FYLabel = QStringLiteral("dB");
    bool FParameterDisplay = false;
};

} // namespace marlo
