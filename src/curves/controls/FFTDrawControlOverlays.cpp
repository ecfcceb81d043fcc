// What is composed over the plot page at every copy: markers, parameter texts, the
// selected band's fill, the free text and the marker line.
#include "FFTDrawControl.h"
#include "PlotPainting.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace marlo {

using namespace plotpainting;

// ----------------------------------------------------------------- overlays

void FFTDrawControl::DrawBlock(double y, double x, const QColor &colour, int index, bool hidden, int kind)
{
    if (index < 0 || index >= MarkerCount)
        return;
    Marker &m = FBlocks[std::size_t(index)];
    m.X = x;
    m.Y = y;
    m.Color = colour;
    SetBlockPosition(ScreenX(x), ScreenY(y), index);
    m.Kind = kind;
    m.Hidden = hidden;
    // A shown marker is painted by every page update from here on. A hidden
    // one is drawn this once onto the page and is gone with the next redraw.
    if (hidden && !FPlotPage.Bitmap.isNull()) {
        Glyph g;
        if (markerGlyph(kind, index, g)) {
            QPainter p(&FPlotPage.Bitmap);
            p.setPen(QPen(colour, 1));
            p.setBrush(QBrush(FColor, Qt::CrossPattern));
            const QRect r = gdiRect(m.Pos.x() - 3, m.Pos.y() - 3, m.Pos.x() + 3, m.Pos.y() + 3);
            g.circle ? p.drawEllipse(r) : p.drawRect(r);
            QFont f = FPlotPage.Font;
            setFontSize(f, g.fontSize);
            p.setFont(f);
            p.setPen(Qt::white);
            textOut(p, m.Pos.x() + g.dx, m.Pos.y() + g.dy, g.text);
        }
    }
}

void FFTDrawControl::SetBlockPosition(double screenX, double screenY, int index)
{
    if (index < 0 || index >= MarkerCount)
        return;
    Marker &m = FBlocks[std::size_t(index)];
    m.ScreenX = screenX;
    m.ScreenY = screenY;
    m.Pos = QPoint(clampTrunc(screenX), clampTrunc(screenY));
}

QPoint FFTDrawControl::GetBlockPos(int index) const
{
    if (index < 0 || index >= MarkerCount)
        return {};
    return FBlocks[std::size_t(index)].Pos;
}

void FFTDrawControl::SetBlockParameter(int index, double freq, double gain, double q, int filterType)
{
    if (index < 0 || index >= MarkerCount)
        return;
    Marker &m = FBlocks[std::size_t(index)];
    m.Freq = freq;
    m.Gain = gain;
    m.Q = q;
    m.Type = filterType;
}

void FFTDrawControl::DrawParam(int kind, double gain, double x, float freq, double q, const QColor &colour)
{
    // Stored only: the page update paints the texts, once, while the
    // selected band's display is on.
    FCurveKind = kind;
    FCurveGain = gain;
    FCurveX = x;
    FCurveFreq = freq;
    FCurveQ = q;
    FCurveColor = colour;
}

void FFTDrawControl::ShowParam(int kind, double gain, double x, float freq, double q, const QColor &colour)
{
    if (FPlotPage.Bitmap.isNull())
        return;
    QPainter p(&FPlotPage.Bitmap);
    showParam(p, kind, gain, x, freq, q, colour, false);
}

void FFTDrawControl::DrawCurveFill(int kind, const double *y, int n)
{
    Q_UNUSED(kind);
    n = std::clamp(n, 0, CurvePoints);
    std::copy(y, y + n, FCurveY.begin());
    std::fill(FCurveY.begin() + n, FCurveY.end(), 0.0);
}

void FFTDrawControl::DrawTextA(int x, int y, int size, const QColor &colour, const QString &fontName,
                               const QString &text)
{
    FText = text;
    FTextX = x;
    FTextY = y;
    FTextSize = size;
    FTextColor = colour;
    FTextFont = fontName;
}

void FFTDrawControl::DrawLine(double x, const QColor &colour, bool marker)
{
    FLineX = x;
    FLineColor = colour;
    FLineMarker = marker;
    FLineVisible = true;
}

void FFTDrawControl::paintOverlays(QPainter &p)
{
    blockPaint(p);
    if (FLineVisible)
        linePaint(p);
    textPaint(p);
    curveDisplayPaint(p);
}

void FFTDrawControl::blockPaint(QPainter &p)
{
    QFont font = FPlotPage.Font;
    for (int i = 0; i < MarkerCount; ++i) {
        const Marker &m = FBlocks[std::size_t(i)];
        if (m.Hidden)
            continue;
        Glyph g;
        if (!markerGlyph(m.Kind, i, g))
            continue;
        const double sx = ScreenX(m.X);
        const double sy = ScreenY(m.Y);
        if (!std::isfinite(sx) || !std::isfinite(sy))
            continue;
        const int x = clampTrunc(sx);
        const int y = clampTrunc(sy);
        p.setPen(QPen(m.Color, 5));
        p.setBrush(QBrush(FColor, Qt::CrossPattern));
        const QRect r = gdiRect(x - 3, y - 3, x + 3, y + 3);
        g.circle ? p.drawEllipse(r) : p.drawRect(r);
        setFontSize(font, g.fontSize);
        p.setFont(font);
        p.setPen(QPen(Qt::white, 5));
        textOut(p, x + g.dx, y + g.dy, g.text);
        afterMarkerPaint(p, i);
    }
    p.setPen(QPen(p.pen().color(), 1));
}

void FFTDrawControl::showParam(QPainter &p, int kind, double gain, double x, float freq, double q,
                               const QColor &colour, bool selected)
{
    const double sx = ScreenX(x);
    const double sy = ScreenY(gain);
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return;
    const int px = clampTrunc(sx - 20);
    const int py = clampTrunc(sy);
    QFont font = FPlotPage.Font;
    font.setPointSize(8);
    p.setFont(font);
    p.setPen(QPen(colour, 1));
    const QString texts[3] = {
        QString::asprintf("Q:%4.2f", q),
        freq >= 1000 ? QString::asprintf("%4.2fKHz", double(freq) / 1000.0) : QString::asprintf("%4.1fHz", double(freq)),
        QString::asprintf("%4.1fdB", gain),
    };
    for (const ParamLine &l : paramLines(kind, gain, selected))
        textOut(p, px, py + l.dy, texts[l.which]);
}

void FFTDrawControl::linePaint(QPainter &p)
{
    const double sx = ScreenX(FLineX);
    if (!std::isfinite(sx))
        return;
    const int x = clampTrunc(sx);
    QPen pen(QColor(255, 0, 0), 1, Qt::DotLine);
    p.setPen(pen);
    p.drawLine(x, 0, x, height() - 10);
    if (FLineMarker) {
        FLineScreenX = x;
        const int y = clampTrunc(ScreenY(-3.0));
        p.setPen(QPen(QColor(255, 255, 0), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(gdiRect(x - 4, y - 4, x + 4, y + 4));
    }
}

void FFTDrawControl::textPaint(QPainter &p)
{
    if (FText.isEmpty())
        return;
    QFont font(FTextFont.isEmpty() ? FPlotPage.Font.family() : FTextFont);
    setFontSize(font, FTextSize);
    p.setFont(font);
    p.setPen(FTextColor);
    textOut(p, FTextX, FTextY, FText);
}

void FFTDrawControl::curveDisplayPaint(QPainter &p)
{
    if (!FCurveDisplay)
        return;
    showParam(p, FCurveKind, FCurveGain, FCurveX, FCurveFreq, FCurveQ, FCurveColor, true);

    const double w = GetPlotWidth();
    const double h = GetPlotHeight();
    const double xSpan = FXMax - FXMin;
    const double ySpan = FYMax - FYMin;
    auto px = [&](double x) { return double(clampTrunc(w * (x - FXMin) / xSpan)); };
    auto py = [&](double y) { return double(clampTrunc(h - h * (y - FYMin) / ySpan)); };

    // The curve runs through the grid points at about four points per pixel,
    // so joining them directly is indistinguishable from the spline through
    // them and far cheaper to fill.
    QPolygonF curve;
    curve.reserve(CurvePoints + 4);
    for (int i = 0; i < CurvePoints; ++i) {
        const double v = FCurveY[std::size_t(i)];
        if (!std::isfinite(v))
            continue;
        const QPointF pt(px(i), py(v));
        if (curve.isEmpty() || curve.constLast() != pt)
            curve.append(pt);
    }
    if (curve.isEmpty())
        return;
    const QColor grey(128, 128, 128, 30);
    p.setPen(QPen(grey, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(curve);

    QPolygonF fill = curve;
    const int kind = FCurveKind;
    if (kind == 0) {
        fill << QPointF(px(10), py(0)) << QPointF(px(20000), py(0));
    } else if (kind == 1) {
        fill << QPointF(px(20000), py(0)) << QPointF(px(10), py(0))
             << QPointF(px(10), py(FCurveGain >= 0 ? FYMax : FYMin));
    } else if (kind == 2) {
        fill << QPointF(px(20000), py(FCurveGain >= 0 ? FYMax : FYMin)) << QPointF(px(20000), py(0))
             << QPointF(px(10), py(0));
    } else if (kind >= 3) {
        fill << QPointF(px(20000), py(0)) << QPointF(px(20000), py(FYMin)) << QPointF(px(10), py(FYMin));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    p.drawPolygon(fill, Qt::OddEvenFill);
}

} // namespace marlo
