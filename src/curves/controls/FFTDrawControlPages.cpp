// The full repaint, the curves on the plot page and the copy to the screen.
#include "curves/controls/FFTDrawControl.h"
#include "curves/controls/PlotPainting.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace marlo {

using namespace plotpainting;

namespace {

// Where a point far off the page is drawn: well inside what the line drawing
// handles, far enough that the visible part of its segment keeps its slope.
constexpr double FarPixel = 1.0e6;

// The curve two pixels wide, as the stroke of a 2-pixel pen lays it on the
// pixel grid, but drawn as 1-pixel lines, which the raster engine draws
// without building an outline: the line itself, the same line one row up,
// and beside each steep segment the same segment one column to the left.
void strokeCurve(QPainter &p, const std::vector<QPoint> &run, const QColor &colour)
{
    const QPen pen = p.pen();
    p.setPen(QPen(colour, 0));
    p.drawPolyline(run.data(), int(run.size()));
    std::vector<QPoint> above(run);
    for (QPoint &point : above)
        point.ry() -= 1;
    p.drawPolyline(above.data(), int(above.size()));
    std::vector<QLine> steep;
    for (std::size_t i = 1; i < run.size(); ++i) {
        const QPoint a = run[i - 1];
        const QPoint b = run[i];
        if (std::abs(b.y() - a.y()) > std::abs(b.x() - a.x()))
            steep.emplace_back(a - QPoint(1, 0), b - QPoint(1, 0));
    }
    if (!steep.empty())
        p.drawLines(steep.data(), int(steep.size()));
    p.setPen(pen);
}

} // namespace

void FFTDrawControl::Paint()
{
    FPaintedOnce = true;
    if (width() != FLastWidth || height() != FLastHeight) {
        FLastWidth = width();
        FLastHeight = height();
        ResizePaintPage();
    }
    Redraw();
    FFullPaintPending = false;
    update();
    emit painted();
}

void FFTDrawControl::Invalidate()
{
    FFullPaintPending = true;
    update();
}

void FFTDrawControl::Redraw()
{
    DrawPlotsAndLabels();
    DrawTitles();
}

void FFTDrawControl::DrawPlotsAndLabels()
{
    DrawPlotsAndLabelsNoUpdate();
    UpdatePaintPage(FPlotPage);
}

void FFTDrawControl::DrawPlotsAndLabelsNoUpdate()
{
    DrawAllPlots();
    DrawXAxisLabels();
    DrawYAxisLabels();
}

void FFTDrawControl::DrawAllPlots()
{
    FPlotPageStale = false;
    if (!controlVisible() || FPlotPage.Bitmap.isNull())
        return;
    FPlotPage.ClearPage(FColor);
    DrawGrid();
    DrawTicks();
    DrawAxis();
    for (const TPlotListMember *m = FPlotList->Head; m; m = m->Next)
        DrawOnePlot(m);
}

void FFTDrawControl::DrawOnePlot(const TPlotListMember *curve)
{
    ensurePlotPage();
    if (!controlVisible() || !curve || curve->NumPoints <= 0 || FPlotPage.Bitmap.isNull())
        return;
    const double w = GetPlotWidth();
    const double h = GetPlotHeight();
    QPainter p(&FPlotPage.Bitmap);
    const QColor colour = curve->PlotColor;
    p.setPen(QPen(colour, CurvePenWidth));
    const bool filled = curve->PlotStyle == TMyPlotStyle::FilledPoints ||
                        curve->PlotStyle == TMyPlotStyle::LineFilledPoints;
    p.setBrush(filled ? colour : FColor);
    const bool line = curve->PlotStyle == TMyPlotStyle::Line ||
                      curve->PlotStyle == TMyPlotStyle::LineFilledPoints ||
                      curve->PlotStyle == TMyPlotStyle::LineHollowPoints;
    const bool points = curve->PlotStyle != TMyPlotStyle::Line;
    const int s = FPointSize;  // half the side of a point's square

    // A point far outside the page is only moved to; the next visible point
    // is joined from there. Such points are clamped to a distance the line
    // drawing handles, and points that are not finite leave the pen nowhere,
    // so no huge or invalid value reaches an integer conversion.
    auto usable = [&](double px, double py) {
        return px >= -2 * w && px < 3 * w && py >= -2 * h && py < 3 * h;
    };
    auto far = [](double v) { return int(std::clamp(v, -FarPixel, FarPixel)); };
    std::vector<QPoint> run;
    run.reserve(std::size_t(curve->NumPoints) + 1);
    auto flush = [&] {
        if (line && run.size() > 1)
            strokeCurve(p, run, colour);
        run.clear();
    };
    for (int i = 0; i < curve->NumPoints; ++i) {
        const double px = FFTScreenX(curve->X[i]);
        const double py = FFTScreenY(curve->Y[i]);
        if (!std::isfinite(px) || !std::isfinite(py)) {
            flush();
            continue;
        }
        if (!usable(px, py)) {
            flush();
            run.emplace_back(far(px), far(py));
            continue;
        }
        const QPoint pt(trunc(px), trunc(py));
        // Several grid points share a pixel; joining a point to itself draws
        // nothing, so repeats are left out of the polyline.
        if (line && (run.empty() || run.back() != pt))
            run.push_back(pt);
        if (points) {
            p.drawRect(squareAround(pt.x(), pt.y(), s));
            if (line) {
                flush();
                run.push_back(pt);
            }
        }
    }
    flush();
    FPlotPenWidth = CurvePenWidth;
}

void FFTDrawControl::copyToScreen(const TPaintPage &page)
{
    if (!FPaintedOnce) {
        // Nothing of the screen image is seen before the first full paint,
        // which draws and copies every page afresh; the many updates while
        // the window and its hidden pages are set up only leave the state a
        // copy leaves: the plot page drawn and the pen width back at 1.
        if (&page == &FPlotPage) {
            ensurePlotPage();
            if (!page.Bitmap.isNull() && !page.ScreenRect.isEmpty())
                FPlotPenWidth = 1;
        }
        return;
    }
    if (FScreen.size() != size()) {
        QImage fresh(size(), QImage::Format_RGB32);
        fresh.fill(FColor);
        if (!FScreen.isNull()) {
            QPainter p(&fresh);
            p.drawImage(0, 0, FScreen);
        }
        FScreen = fresh;
    }
    if (&page == &FPlotPage)
        ensurePlotPage();
    if (page.Bitmap.isNull() || page.ScreenRect.isEmpty())
        return;
    QPainter p(&FScreen);
    p.drawImage(page.ScreenRect.topLeft(), page.Bitmap);
    if (&page == &FPlotPage) {
        // The overlays are composed from their stored state onto a fresh copy
        // of the page at every update, so each appears exactly once.
        p.setClipRect(page.ScreenRect);
        p.translate(page.ScreenRect.topLeft());
        paintOverlays(p);
        FPlotPenWidth = 1;
    }
    update(page.ScreenRect);
}

void FFTDrawControl::UpdatePaintPage(TPaintPage &page) { copyToScreen(page); }

std::vector<TPaintPage *> FFTDrawControl::shownPages()
{
    std::vector<TPaintPage *> pages;
    for (auto [shown, page] : {std::pair{FShowXLabel, &FXLabelPage}, std::pair{FShowXTitle, &FXTitlePage},
                               std::pair{FShowYLabel, &FYLabelPage}, std::pair{FShowYTitle, &FYTitlePage},
                               std::pair{FShowPlotTitle, &FPlotTitlePage}})
        if (shown)
            pages.push_back(page);
    pages.push_back(&FRightMarginPage);
    pages.push_back(&FPlotPage);
    return pages;
}

void FFTDrawControl::RedrawScreen()
{
    for (TPaintPage *page : shownPages())
        UpdatePaintPage(*page);
}

void FFTDrawControl::ClearPlot()
{
    for (TPaintPage *page : shownPages())
        page->ClearPage(FColor);
}

void FFTDrawControl::paintEvent(QPaintEvent *event)
{
    if (FFullPaintPending || width() != FLastWidth || height() != FLastHeight)
        Paint();
    QPainter p(this);
    if (FScreen.isNull())
        p.fillRect(event->rect(), FColor);
    else
        p.drawImage(event->rect(), FScreen, event->rect());
}

} // namespace marlo
