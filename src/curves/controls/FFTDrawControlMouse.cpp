// Mouse: the widget's events only become signals. The built-in pan, zoom and
// rectangle zoom run when a host passes the events back through MouseDown1,
// MouseMove1 and MouseUp1.
#include "curves/controls/FFTDrawControl.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace marlo {

void FFTDrawControl::mousePressEvent(QMouseEvent *e)
{
    // QPointF::toPoint rounds each coordinate to the nearest integer, so the signal carries whole
    // widget pixels.
    const QPoint pos = e->position().toPoint();
    emit mouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
}

void FFTDrawControl::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    // A move reports the set of buttons held (buttons()), because during a move button() is
    // Qt::NoButton; press and release report the single button that changed.
    emit mouseMove(e->buttons(), e->modifiers(), pos.x(), pos.y());
}

void FFTDrawControl::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    emit mouseUp(e->button(), e->modifiers(), pos.x(), pos.y());
}

void FFTDrawControl::mouseDoubleClickEvent(QMouseEvent *) { emit doubleClicked(); }

void FFTDrawControl::drawRubberBand()
{
    if (!FZoomRect || FScreen.isNull())
        return;
    // Inverted, so that drawing it again at the same place takes it away.
    QPainter p(&FScreen);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel because a 1-pixel pen outlines a QRect one pixel wider and taller than
    // its size; a 2x2 rect at (10,10) becomes (10,10,1,1) and outlines pixels 10..11.
    p.drawRect(FZoomRect->adjusted(0, 0, -1, -1));
    update();
}

void FFTDrawControl::MouseDown1(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    emit mouseDown(button, shift, x, y);
    if (button == Qt::LeftButton) {
        // Only these three modifiers count, and they are matched exactly: Alt alone zooms, Ctrl
        // alone rectangle-zooms, and anything else, such as Shift or Alt+Ctrl, pans.
        const Qt::KeyboardModifiers mods = shift & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
        if (mods == Qt::AltModifier)
            FZooming = true;
        else if (mods == Qt::ControlModifier)
            FRectZooming = true;
        else
            FPanning = true;
        // Without mouse control no rectangle is made; FRectZooming is then only cleared again by
        // MouseUp1.
        if (FRectZooming && FMouseControl) {
            FZoomRect.emplace(x, y, 2, 2);
            FZoomAnchorX = x;
            FZoomAnchorY = y;
            // This first inversion is undone by MouseMove1, which draws the same rectangle again
            // before drawing the new one.
            drawRubberBand();
        }
    }
    // Recorded for every button, so the first move's delta is measured from the press point.
    FLastMouseX = x;
    FLastMouseY = y;
}

void FFTDrawControl::MouseMove1(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)
{
    emit mouseMove(buttons, shift, x, y);
    const int dx = x - FLastMouseX;
    const int dy = y - FLastMouseY;
    FLastMouseX = x;
    FLastMouseY = y;
    if (FMouseControl) {
        // At least 1 pixel, so a plot with no area cannot divide by zero.
        const double w = std::max(1, GetPlotWidth());
        const double h = std::max(1, GetPlotHeight());
        const bool logX = FXAxisFormat == TMyAxisFormat::Log;
        const bool logY = FYAxisFormat == TMyAxisFormat::Log;
        // The drag in axis units: range per pixel times pixels, or decades per pixel on a log
        // axis. With x 0..100 over 200 px, a 10 px drag gives rx = 5.
        const double rx = dx * (logX ? FLogXMax - FLogXMin : FXMax - FXMin) / w;
        const double ry = dy * (logY ? FLogYMax - FLogYMin : FYMax - FYMin) / h;
        if (FPanning || FZooming) {
            double x0, x1, y0, y1;
            if (FPanning) {
                // Panning shifts both bounds by the same amount; x is subtracted and y added
                // (screen y grows downward), so the content follows the pointer. With rx = 5, x
                // 0..100 becomes -5..95.
                y0 = logY ? FYMin * std::pow(10.0, ry) : FYMin + ry;
                y1 = logY ? FYMax * std::pow(10.0, ry) : FYMax + ry;
                x0 = logX ? FXMin / std::pow(10.0, rx) : FXMin - rx;
                x1 = logX ? FXMax / std::pow(10.0, rx) : FXMax - rx;
            } else {
                // Zooming moves the bounds apart or together: dragging right narrows x (zoom in),
                // dragging down widens y. With y -10..10, height 100 and dy = 5, ry = 1 and y
                // becomes -11..11.
                y0 = logY ? FYMin / std::pow(10.0, ry) : FYMin - ry;
                y1 = logY ? FYMax * std::pow(10.0, ry) : FYMax + ry;
                x0 = logX ? FXMin * std::pow(10.0, rx) : FXMin + rx;
                x1 = logX ? FXMax / std::pow(10.0, rx) : FXMax - rx;
            }
            SetXYMinMax(x0, x1, y0, y1);
            if (!FAutoRedraw)
                DrawPlotsAndLabelsNoUpdate();
        } else if (FRectZooming && FZoomRect) {
            // Redrawing the old rectangle inverts it back, removing it; the new one is normalised
            // from the anchor so any drag direction gives a positive size.
            drawRubberBand();
            *FZoomRect = QRect(std::min(FZoomAnchorX, x), std::min(FZoomAnchorY, y), std::abs(x - FZoomAnchorX),
                               std::abs(y - FZoomAnchorY));
            drawRubberBand();
        }
    }
    FMouseX = PlotX(x);
    FMouseY = PlotY(y);
    // Coordinates are shown only while the view is not being dragged.
    if (!FPanning && !FZooming)
        DrawMouseCoord();
}

void FFTDrawControl::MouseUp1(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    emit mouseUp(button, shift, x, y);
    FPanning = false;
    FZooming = false;
    if (FRectZooming && FMouseControl && FZoomRect) {
        drawRubberBand();
        const QRect r = *FZoomRect;
        FZoomRect.reset();
        // The bottom edge gives the y minimum, because PlotY falls as screen y grows. A rect with
        // left 50 and width 100 zooms x to PlotX(50)..PlotX(150).
        SetXYMinMax(PlotX(r.left()), PlotX(r.left() + r.width()), PlotY(r.top() + r.height()), PlotY(r.top()));
    }
    // Cleared for every button, so a rectangle left from an unfinished drag cannot persist.
    FZoomRect.reset();
    FRectZooming = false;
}

void FFTDrawControl::DblClick1()
{
    emit doubleClicked();
    if (FMouseControl) {
        // Each axis is refitted only if its auto scale is on; the redraw below runs even when auto
        // redraw is off.
        FindYMaxMin();
        FindXMaxMin();
        DrawPlotsAndLabels();
    }
}

} // namespace marlo
