// What is composed over the plot page at every copy: markers, parameter texts, the
// selected band's fill, the free text and the marker line.
#include "curves/controls/FFTDrawControl.h"
#include "curves/controls/FloatText.h"
#include "curves/controls/PlotPainting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace marlo {

using namespace plotpainting;

namespace {

constexpr int MarkerHalfSize = 3;
// A marker drawn once (a hidden one) has a thin outline; the stored markers
// repainted at every page update have a heavy one.
constexpr int OnceMarkerPenWidth = 1;
constexpr int StoredMarkerPenWidth = 5;

// Parameter texts start this far left of their band and use a small font.
constexpr int ParamTextLeft = -20;
constexpr int ParamFontPoints = 8;

// The marker line spans the control's height less this margin; its square
// sits on the -3 dB level.
constexpr int LineBottomMargin = 10;
constexpr double LineMarkerGain = -3.0;
constexpr int LineMarkerHalfSize = 4;

// The selected band's fill is closed at x values outside the plotted range
// on either side.
constexpr double FillOutsideLeft = 10;
constexpr double FillOutsideRight = 20000;
const QColor FillGrey(128, 128, 128, 30);

} // namespace

// ------------------------------------------------------------------ markers

FFTDrawControl::Marker *FFTDrawControl::markerAt(int index)
{
    return index >= 0 && index < MarkerCount ? &FBlocks[std::size_t(index)] : nullptr;
}

void FFTDrawControl::DrawBlock(double y, double x, const QColor &colour, int index, bool hidden, int kind)
{
    Marker *slot = markerAt(index);
    if (!slot)
        return;
    Marker &m = *slot;
    m.X = x;
    m.Y = y;
    m.Color = colour;
    SetBlockPosition(ScreenX(x), ScreenY(y), index);
    m.Kind = kind;
    m.Hidden = hidden;
    // A shown marker is painted by every page update from here on. A hidden
    // one is drawn this once onto the page and is gone with the next redraw.
    if (hidden)
        ensurePlotPage();
    if (hidden && !FPlotPage.Bitmap.isNull()) {
        Glyph g;
        if (markerGlyph(kind, index, g)) {
            QPainter p(&FPlotPage.Bitmap);
            paintMarker(p, g, m.Pos, colour, OnceMarkerPenWidth);
        }
    }
}

void FFTDrawControl::SetBlockPosition(double screenX, double screenY, int index)
{
    if (Marker *m = markerAt(index)) {
        m->Pos = QPoint(clampTrunc(screenX), clampTrunc(screenY));
    }
}

QPoint FFTDrawControl::GetBlockPos(int index) const
{
    if (index < 0 || index >= MarkerCount)
        return {};
    return FBlocks[std::size_t(index)].Pos;
}

void FFTDrawControl::SetBlockParameter(int index, double freq, double gain, double q, int filterType)
{
    if (Marker *m = markerAt(index)) {
        m->Freq = freq;
        m->Gain = gain;
        m->Q = q;
        m->Type = filterType;
    }
}

bool FFTDrawControl::bandOrFilterGlyph(int kind, int index, Glyph &out)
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
    default:
        return false;
    }
}

void FFTDrawControl::paintMarker(QPainter &p, const Glyph &g, QPoint at, const QColor &colour, int penWidth)
{
    p.setPen(QPen(colour, penWidth));
    p.setBrush(QBrush(FColor, Qt::CrossPattern));
    const QRect r = squareAround(at.x(), at.y(), MarkerHalfSize);
    g.circle ? p.drawEllipse(r) : p.drawRect(r);
    QFont font = FPlotPage.Font;
    setFontSize(font, g.fontSize);
    p.setFont(font);
    p.setPen(QPen(Qt::white, penWidth));
    textOut(p, at.x() + g.dx, at.y() + g.dy, g.text);
}

// ------------------------------------------------------ stored overlay state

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
    ensurePlotPage();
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

void FFTDrawControl::DrawLine(double x, const QColor &, bool marker)
{
    FLineX = x;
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

// ------------------------------------------------------------------ painters

void FFTDrawControl::blockPaint(QPainter &p)
{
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
        paintMarker(p, g, QPoint(clampTrunc(sx), clampTrunc(sy)), m.Color, StoredMarkerPenWidth);
        afterMarkerPaint(p, i);
    }
    p.setPen(QPen(p.pen().color(), 1));
}

std::vector<FFTDrawControl::ParamLine> FFTDrawControl::allParamLines(bool above)
{
    if (above)
        return {{ParamQ, -69}, {ParamFreq, -56}, {ParamGain, -43}};
    return {{ParamQ, 20}, {ParamFreq, 33}, {ParamGain, 46}};
}

void FFTDrawControl::showParam(QPainter &p, int kind, double gain, double x, float freq, double q,
                               const QColor &colour, bool selected)
{
    const double sx = ScreenX(x);
    const double sy = ScreenY(gain);
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return;
    const int px = clampTrunc(sx + ParamTextLeft);
    const int py = clampTrunc(sy);
    QFont font = FPlotPage.Font;
    font.setPointSize(ParamFontPoints);
    p.setFont(font);
    p.setPen(QPen(colour, 1));
    const QString texts[ParamTextCount] = {
        QString::asprintf("Q:%4.2f", q),
        FrequencyText(freq),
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
    p.setPen(QPen(Qt::red, 1, Qt::DotLine));
    p.drawLine(x, 0, x, height() - LineBottomMargin);
    if (FLineMarker) {
        const int y = clampTrunc(ScreenY(LineMarkerGain));
        p.setPen(QPen(Qt::yellow, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(squareAround(x, y, LineMarkerHalfSize));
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
    p.setPen(QPen(FillGrey, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(curve);

    // How the fill is closed says what the band does: a peak fills between
    // its curve and 0 dB, a shelf out to the plot's edge on its side, the
    // others everything under the curve.
    const double left = px(FillOutsideLeft);
    const double right = px(FillOutsideRight);
    const double shelfEdge = py(FCurveGain >= 0 ? FYMax : FYMin);
    QPolygonF fill = curve;
    const int kind = FCurveKind;
    if (kind == 0) {
        fill << QPointF(left, py(0)) << QPointF(right, py(0));
    } else if (kind == 1) {
        fill << QPointF(right, py(0)) << QPointF(left, py(0)) << QPointF(left, shelfEdge);
    } else if (kind == 2) {
        fill << QPointF(right, shelfEdge) << QPointF(right, py(0)) << QPointF(left, py(0));
    } else if (kind >= 3) {
        fill << QPointF(right, py(0)) << QPointF(right, py(FYMin)) << QPointF(left, py(FYMin));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(FillGrey);
    p.drawPolygon(fill, Qt::OddEvenFill);
}

} // namespace marlo
