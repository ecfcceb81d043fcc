#pragma once

#include <QColor>

namespace marlo {

// What a curve model (Plot) and the curve builders draw on. The response plot
// control implements it; the model never sees a widget. Data x of a curve point
// is its grid index (0..4095), data y is dB or phase units. Every call that
// draws also stores what it drew, so that the next page update paints it again.
class PlotCanvas {
public:
    virtual ~PlotCanvas() = default;

    // Adds curve `id` (n points, x = index, line style) or replaces its points; an
    // existing id keeps its first colour. True when the id already existed.
    virtual bool FFTDraw(const double* y, int n, int id, QColor colour) = 0;
    // Removes curve `id`; false when there was none.
    virtual bool RemovePlot(int id) = 0;
    // Stores and draws band marker `index` (0..49) at data (x, y); kind 0 square,
    // 1 circle with number, 2 "LPF", 3 "HPF"; hidden markers are not repainted.
    virtual void DrawBlock(double y, double x, QColor colour, int index, bool hidden, int kind) = 0;
    // Stores the band parameters shown beside marker `index` in show-all mode.
    virtual void SetBlockParameter(int index, double freq, double gain, double q, int filterType) = 0;
    // Stores and draws the selected band's parameter texts (kind = PeqType 0..8).
    virtual void DrawParam(int kind, double gain, double x, float freq, double q, QColor colour) = 0;
    // Stores and draws the selected band's translucent fill through y[0..n-1].
    virtual void DrawCurveFill(int kind, const double* y, int n) = 0;
    // Turns the selected band's texts and fill on or off for later page updates.
    virtual void SetCurveDisplay(bool show) = 0;
    // Repaints the overlays on the plot page and copies the page to the screen.
    virtual void UpdateCurvePage() = 0;
};

} // namespace marlo
