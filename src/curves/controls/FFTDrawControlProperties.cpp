// Property setters: each says how much of the plot a change redraws.
#include "curves/controls/FFTDrawControl.h"

#include <algorithm>

namespace marlo {

// Plots and axis labels only, then the plot page is copied to the screen; titles are not redrawn.
void FFTDrawControl::redrawIfAuto()
{
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

void FFTDrawControl::fullRedrawIfAuto()
{
    if (FAutoRedraw)
        Redraw();
}

// The pages are resized first, even with auto redraw off, so any redraw uses the new layout.
void FFTDrawControl::layoutAndFullRedraw()
{
    ResizePaintPage();
    fullRedrawIfAuto();
}

void FFTDrawControl::redrawCurvesIfAuto()
{
    // Repaints the plot page without copying it to the screen.
    if (FAutoRedraw)
        DrawAllPlots();
}

void FFTDrawControl::rangeChanged()
{
    // Equal bounds are widened before the log bounds are computed from them.
    CompareMaxMin();
    CalculateLogMaxMin();
    redrawIfAuto();
}

void FFTDrawControl::SetAutoRedraw(bool v)
{
    FAutoRedraw = v;
    // Turning auto redraw on repaints everything at once; turning it off draws nothing.
    if (v)
        Redraw();
}

void FFTDrawControl::SetAxisColor(const QColor &c)
{
    FAxisColor = c;
    // Drawn at once, whether or not auto redraw is on.
    DrawAxis();
}

void FFTDrawControl::SetAxisStyle(TMyAxisStyle s)
{
    FAxisStyle = s;
    redrawIfAuto();
}

void FFTDrawControl::SetShowXLabel(bool v)
{
    FShowXLabel = v;
    layoutAndFullRedraw();
}
void FFTDrawControl::SetShowYLabel(bool v)
{
    FShowYLabel = v;
    layoutAndFullRedraw();
}
void FFTDrawControl::SetShowXTitle(bool v)
{
    FShowXTitle = v;
    layoutAndFullRedraw();
}
void FFTDrawControl::SetShowYTitle(bool v)
{
    FShowYTitle = v;
    layoutAndFullRedraw();
}
void FFTDrawControl::SetShowPlotTitle(bool v)
{
    FShowPlotTitle = v;
    layoutAndFullRedraw();
}
void FFTDrawControl::SetXLabelFormat(TStringFloatFormat f)
{
    FXLabelFormat = f;
    // Re-applies the current visibility to redo the layout, since the label format changes the
    // label page's needs. The other five label setters below work the same way.
    SetShowXLabel(FShowXLabel);
}
void FFTDrawControl::SetXLabelPrecision(int v)
{
    FXLabelPrecision = v;
    SetShowXLabel(FShowXLabel);
}
void FFTDrawControl::SetXLabelDigits(int v)
{
    FXLabelDigits = v;
    SetShowXLabel(FShowXLabel);
}
void FFTDrawControl::SetYLabelFormat(TStringFloatFormat f)
{
    FYLabelFormat = f;
    SetShowYLabel(FShowYLabel);
}
void FFTDrawControl::SetYLabelPrecision(int v)
{
    FYLabelPrecision = v;
    SetShowYLabel(FShowYLabel);
}
void FFTDrawControl::SetYLabelDigits(int v)
{
    FYLabelDigits = v;
    SetShowYLabel(FShowYLabel);
}

void FFTDrawControl::SetShowCoordinates(bool v)
{
    FShowCoordinates = v;
    if (controlVisible() && FAutoRedraw) {
        // The coordinate page is cleared and copied even when the option is turned on; new
        // coordinates appear with the next DrawMouseCoord.
        FMouseCoordPage.ClearPage(FColor);
        copyToScreen(FMouseCoordPage);
        DrawAllPlots();
    }
}

void FFTDrawControl::SetYAutoScale(bool v)
{
    FYAutoScale = v;
    // Rescans only when the new value is true; turning auto scale off keeps the current range.
    FindYMaxMin();
    redrawIfAuto();
}

void FFTDrawControl::SetXAutoScale(bool v)
{
    FXAutoScale = v;
    FindXMaxMin();
    redrawIfAuto();
}

void FFTDrawControl::SetYMax(double v)
{
    // SetYMax(5) with FYMin 5 on a linear axis leaves FYMax at 6 after rangeChanged.
    FYMax = v;
    rangeChanged();
}
void FFTDrawControl::SetYMin(double v)
{
    FYMin = v;
    rangeChanged();
}
void FFTDrawControl::SetXMax(double v)
{
    FXMax = v;
    rangeChanged();
}
void FFTDrawControl::SetXMin(double v)
{
    FXMin = v;
    rangeChanged();
}

void FFTDrawControl::SetPointSize(int v)
{
    constexpr int LargestPointSize = 10;
    // 0 or a negative size becomes 1, and anything above 10 becomes 10.
    FPointSize = std::clamp(v, 1, LargestPointSize);
    redrawCurvesIfAuto();
}

void FFTDrawControl::SetShowHorzGrid(bool v)
{
    FShowHorzGrid = v;
    redrawCurvesIfAuto();
}
void FFTDrawControl::SetShowVertGrid(bool v)
{
    FShowVertGrid = v;
    redrawCurvesIfAuto();
}
void FFTDrawControl::SetShowHorzTicks(bool v)
{
    FShowHorzTicks = v;
    redrawCurvesIfAuto();
}
void FFTDrawControl::SetShowVertTicks(bool v)
{
    FShowVertTicks = v;
    redrawCurvesIfAuto();
}
void FFTDrawControl::SetGridColor(const QColor &c)
{
    FGridColor = c;
    redrawCurvesIfAuto();
}

void FFTDrawControl::SetVertTickLength(int v)
{
    // std::max keeps the upper bound from dropping below 0, as std::clamp needs lo <= hi.
    FVertTickLength = std::clamp(v, 0, std::max(0, height()));
    redrawCurvesIfAuto();
}

void FFTDrawControl::SetHorzTickLength(int v)
{
    FHorzTickLength = std::clamp(v, 0, std::max(0, width()));
    redrawCurvesIfAuto();
}

void FFTDrawControl::SetNumHorzGrid(int v)
{
    // A negative count becomes 0.
    FNumHorzGrid = std::max(0, v);
    redrawIfAuto();
}

void FFTDrawControl::SetNumVertGrid(int v)
{
    FNumVertGrid = std::max(0, v);
    redrawIfAuto();
}

void FFTDrawControl::SetXTitle(const QString &t)
{
    FXTitle = t;
    // Only the titles are redrawn; unlike SetYTitle, the layout is not redone.
    if (FAutoRedraw)
        DrawTitles();
}

void FFTDrawControl::SetPlotTitle(const QString &t)
{
    FPlotTitle = t;
    if (FAutoRedraw)
        DrawTitles();
}

void FFTDrawControl::SetYTitle(const QString &t)
{
    FYTitle = t;
    // The layout is redone for the y title before the titles are redrawn.
    ResizePaintPage();
    if (FAutoRedraw)
        DrawTitles();
}

void FFTDrawControl::SetPlotTitleFont(const PlotFont &f)
{
    FPlotTitleFont = f;
    layoutAndFullRedraw();
}
void FFTDrawControl::SetAxisTitleFont(const PlotFont &f)
{
    FAxisTitleFont = f;
    layoutAndFullRedraw();
}
void FFTDrawControl::SetAxisLabelFont(const PlotFont &f)
{
    FAxisLabelFont = f;
    layoutAndFullRedraw();
}
void FFTDrawControl::SetMouseCoordFont(const PlotFont &f)
{
    FMouseCoordFont = f;
    // The layout is redone, then plots and labels are redrawn, but not the titles.
    ResizePaintPage();
    redrawIfAuto();
}

void FFTDrawControl::Change() { emit changed(); }

} // namespace marlo
