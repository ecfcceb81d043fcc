// Construction, defaults, curves by id and copying between controls.
#include "curves/controls/FFTDrawControl.h"
#include "curves/controls/PlotPainting.h"

#include <algorithm>

namespace marlo {

using namespace plotpainting;

namespace {

// One face for every canvas font, sized in pixels so the text keeps the same height on the plot
// pages whatever the screen's point scaling.
QFont defaultFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    return f;
}

// The x values 0..n-1 steps apart: n = 3, x0 = 10, step = 5 gives 10, 15, 20; zero or negative n
// gives an empty vector.
std::vector<double> evenlySpaced(int n, double x0, double step)
{
    std::vector<double> x(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        x[std::size_t(i)] = x0 + i * step;
    return x;
}

} // namespace

// The plot list is made in the initialiser list, so the curve calls and copies below can always
// dereference it.
FFTDrawControl::FFTDrawControl(QWidget *parent) : QWidget(parent), FPlotList(std::make_unique<TPlotList>())
{
    // Qt does not clear the background before a paint event, since the paint event is left to
    // cover the control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(500, 250);
    // The plot title, axis titles and mouse coordinates start green and the axis labels yellow,
    // all in the same face.
    FPlotTitleFont = {defaultFont(), QColor(0, 255, 0)};
    FAxisTitleFont = {defaultFont(), QColor(0, 255, 0)};
    FAxisLabelFont = {defaultFont(), QColor(255, 255, 0)};
    FMouseCoordFont = {defaultFont(), QColor(0, 255, 0)};
}

FFTDrawControl::~FFTDrawControl() = default;

bool FFTDrawControl::controlVisible() const
{
    // Visible as the control's own flag: a control on a form that is not
    // shown yet still counts, one hidden on purpose does not.
    return !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// ---------------------------------------------------------------- plot data

TPlotListMember *FFTDrawControl::findPlot(int id) const
{
    TPlotListMember *m = nullptr;
    FPlotList->FindPlot(m, id);
    return m;
}

// Bounds are refound at once so transforms stay right, but with AutoRedraw off the page is not
// even marked stale and waits for an explicit redraw.
void FFTDrawControl::curvesChanged()
{
    FindXMaxMin();
    FindYMaxMin();
    // The page is drawn when it is next used, not once per curve.
    if (FAutoRedraw)
        FPlotPageStale = true;
}

void FFTDrawControl::ensurePlotPage()
{
    if (FPlotPageStale)
        DrawPlotsAndLabelsNoUpdate();
}

// Unlike curvesChanged, the pages are resized and everything is redrawn at once, because a whole
// copied list can change the label widths and layout.
void FFTDrawControl::curvesReplaced()
{
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    fullRedrawIfAuto();
}

// Returns AddPlot's answer unchanged; the drawing is left to ensurePlotPage.
bool FFTDrawControl::FFTDraw(const double *x, const double *y, int n, int id, const QColor &colour,
                             TMyPlotStyle style)
{
    const bool existed = FPlotList->AddPlot(x, y, n, id, colour, style);
    curvesChanged();
    return existed;
}

bool FFTDrawControl::FFTDraw(const double *y, int n, int id, const QColor &colour, TMyPlotStyle style)
{
    // The temporary x vector lives until the call returns, so passing its data() pointer is sound.
    return FFTDraw(evenlySpaced(n, 0.0, 1.0).data(), y, n, id, colour, style);
}

bool FFTDrawControl::FFTDraw(const double *y, int n, double x0, double x1, int id, const QColor &colour,
                             TMyPlotStyle style)
{
    // n = 5 from 0 to 100 gives step 25, so x = 0, 25, 50, 75, 100; a single point sits at x0 with
    // step 0, avoiding a division by zero.
    const double step = n > 1 ? (x1 - x0) / (n - 1) : 0.0;
    return FFTDraw(evenlySpaced(n, x0, step).data(), y, n, id, colour, style);
}

bool FFTDrawControl::RemovePlot(int id)
{
    // An unknown id changes nothing, not even the bounds.
    if (!FPlotList->RemovePlotById(id))
        return false;
    curvesChanged();
    return true;
}

bool FFTDrawControl::SetPlotColor(const QColor &colour, int id)
{
    TPlotListMember *m = findPlot(id);
    if (!m)
        return false;
    m->PlotColor = colour;
    // The recoloured curve is drawn over the page and copied to the screen without checking
    // AutoRedraw.
    DrawOnePlot(m);
    RedrawScreen();
    return true;
}

bool FFTDrawControl::SetPlotStyle(TMyPlotStyle style, int id)
{
    TPlotListMember *m = findPlot(id);
    if (!m)
        return false;
    m->PlotStyle = style;
    // A style change needs every curve redrawn, so it goes through the AutoRedraw check instead.
    redrawCurvesIfAuto();
    return true;
}

bool FFTDrawControl::GetPlotStyle(TMyPlotStyle &out, int id) const
{
    const TPlotListMember *m = findPlot(id);
    if (m)
        out = m->PlotStyle;
    return m != nullptr;
}

bool FFTDrawControl::GetPlotColor(QColor &out, int id) const
{
    const TPlotListMember *m = findPlot(id);
    if (m)
        out = m->PlotColor;
    return m != nullptr;
}

bool FFTDrawControl::GetPlotNumPoints(int &out, int id) const
{
    const TPlotListMember *m = findPlot(id);
    if (m)
        out = m->NumPoints;
    return m != nullptr;
}

// out must hold GetPlotNumPoints values; nothing is written when the id is unknown.
bool FFTDrawControl::GetPlotX(double *out, int id) const
{
    const TPlotListMember *m = findPlot(id);
    if (m)
        std::copy(m->X, m->X + m->NumPoints, out);
    return m != nullptr;
}

bool FFTDrawControl::GetPlotY(double *out, int id) const
{
    const TPlotListMember *m = findPlot(id);
    if (m)
        std::copy(m->Y, m->Y + m->NumPoints, out);
    return m != nullptr;
}

// ------------------------------------------------------------------ copying

void FFTDrawControl::assignPlot(const FFTDrawControl &source)
{
    // The properties are taken before curvesReplaced so the bounds it finds follow the source's
    // autoscale flags and limits.
    FPlotList = std::make_unique<TPlotList>(*source.FPlotList);
    assignPlotProperties(source);
    curvesReplaced();
}

void FFTDrawControl::assignPlotData(const FFTDrawControl &source)
{
    FPlotList = std::make_unique<TPlotList>(*source.FPlotList);
    curvesReplaced();
}

void FFTDrawControl::appendPlotData(const FFTDrawControl &source)
{
    // Curves are added to this control's list rather than replacing it, and then laid out and
    // redrawn like a replacement.
    FPlotList->AddPlots(*source.FPlotList);
    curvesReplaced();
}

void FFTDrawControl::assignPlotProperties(const FFTDrawControl &s)
{
    // Background colour, sample rate and tag stay this control's own; everything else that shapes
    // the drawing is taken from the source.
    FAutoRedraw = s.FAutoRedraw;
    FAxisColor = s.FAxisColor;
    FAxisStyle = s.FAxisStyle;
    FXAxisFormat = s.FXAxisFormat;
    FYAxisFormat = s.FYAxisFormat;
    FShowXLabel = s.FShowXLabel;
    FShowYLabel = s.FShowYLabel;
    FShowCoordinates = s.FShowCoordinates;
    FYAutoScale = s.FYAutoScale;
    FXAutoScale = s.FXAutoScale;
    FYMax = s.FYMax;
    FYMin = s.FYMin;
    FXMax = s.FXMax;
    FXMin = s.FXMin;
    FLogXMin = s.FLogXMin;
    FLogXMax = s.FLogXMax;
    FLogYMin = s.FLogYMin;
    FLogYMax = s.FLogYMax;
    FXLabelPrecision = s.FXLabelPrecision;
    FYLabelPrecision = s.FYLabelPrecision;
    FXLabelDigits = s.FXLabelDigits;
    FYLabelDigits = s.FYLabelDigits;
    FXLabelFormat = s.FXLabelFormat;
    FYLabelFormat = s.FYLabelFormat;
    FPointSize = s.FPointSize;
    FShowHorzGrid = s.FShowHorzGrid;
    FShowVertGrid = s.FShowVertGrid;
    FShowHorzTicks = s.FShowHorzTicks;
    FShowVertTicks = s.FShowVertTicks;
    FHorzTickLength = s.FHorzTickLength;
    FVertTickLength = s.FVertTickLength;
    FNumHorzGrid = s.FNumHorzGrid;
    FNumVertGrid = s.FNumVertGrid;
    FGridColor = s.FGridColor;
    FMouseControl = s.FMouseControl;
    FShowXTitle = s.FShowXTitle;
    FShowYTitle = s.FShowYTitle;
    FShowPlotTitle = s.FShowPlotTitle;
    FXTitle = s.FXTitle;
    FYTitle = s.FYTitle;
    FPlotTitle = s.FPlotTitle;
    FPlotTitleFont = s.FPlotTitleFont;
    FAxisTitleFont = s.FAxisTitleFont;
    FAxisLabelFont = s.FAxisLabelFont;
    FMouseCoordFont = s.FMouseCoordFont;
    FFFTNuimber = s.FFFTNuimber;
    // The subclass hook runs before the redraw so its copied values appear in it.
    copyExtraProperties(s);
    fullRedrawIfAuto();
}

} // namespace marlo
