#include "FFTDrawControl.h"

#include "FloatText.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace marlo {

namespace {

// The frequency labels, in drawing order, as their decimal logarithms.
constexpr double LabelLogs[10] = {1.301029996, 2.0, 3.0, 4.0, 4.301029996,
                                  1.698970004, 2.301029996, 2.698970004, 3.301029996, 3.698970004};

// Truncation toward zero of a value that is known to lie well inside int.
inline int trunc(double v) { return int(v); }

// Truncation for values that may be huge or not finite: they are clamped
// first, so that no out-of-range conversion can happen.
inline int clampTrunc(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double lim = 1.0e8;
    return int(std::clamp(v, -lim, lim));
}

QFont defaultFont()
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    return f;
}

void setFontSize(QFont &f, int points)
{
    if (points > 0)
        f.setPointSize(points);
}

// Text written with its cell's top-left corner at (x, y), as a canvas does.
void textOut(QPainter &p, int x, int y, const QString &s)
{
    p.drawText(x, y + p.fontMetrics().ascent(), s);
}

// A rectangle given by its corners with the right and bottom edges excluded.
QRect gdiRect(int l, int t, int r, int b) { return QRect(l, t, r - l - 1, b - t - 1); }

} // namespace

FFTDrawControl::FFTDrawControl(QWidget *parent) : QWidget(parent), FPlotList(std::make_unique<TPlotList>())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(500, 250);
    setProperties();
}

FFTDrawControl::~FFTDrawControl() = default;

void FFTDrawControl::setProperties()
{
    FAutoRedraw = true;
    FAxisColor = QColor(0, 140, 0);
    FAxisStyle = TMyAxisStyle::CenteredBox;
    FXAxisFormat = FYAxisFormat = TMyAxisFormat::Linear;
    FShowXLabel = FShowYLabel = true;
    FYAutoScale = FXAutoScale = true;
    FYMax = 18.0;
    FYMin = -18.0;
    FXMax = 4130.0;
    FXMin = 1030.0;
    FShowCoordinates = true;
    FYLabelPrecision = 5;
    FXLabelPrecision = FXLabelDigits = FYLabelDigits = 4;
    FPointSize = 2;
    FMouseControl = true;
    FShowVertGrid = FShowHorzGrid = FShowVertTicks = FShowHorzTicks = true;
    FVertTickLength = FHorzTickLength = 0;
    FNumVertGrid = 10;
    FNumHorzGrid = 11;
    FGridColor = QColor(0, 72, 0);
    FShowXTitle = FShowYTitle = FShowPlotTitle = false;
    FXTitle = QStringLiteral("Frequency ");
    FYTitle = QStringLiteral("dB");
    FPlotTitle = QStringLiteral("Frequency Response");
    FPlotTitleFont = {defaultFont(), QColor(0, 255, 0)};
    FAxisTitleFont = {defaultFont(), QColor(0, 255, 0)};
    FAxisLabelFont = {defaultFont(), QColor(255, 255, 0)};
    FMouseCoordFont = {defaultFont(), QColor(0, 255, 0)};
    FFFTNuimber = TFFTNumber::n4096;
    FSampleRate = TSampleRate::n48000;
    FPanning = FZooming = FRectZooming = false;
    FLastWidth = FLastHeight = 0;
    FMouseX = FMouseY = 0;
    FLineVisible = false;
    FCurveDisplay = false;
    FText.clear();
    FCurveY.assign(CurvePoints, 0.0);
}

bool FFTDrawControl::controlVisible() const
{
    // Visible as the control's own flag: a control on a form that is not
    // shown yet still counts, one hidden on purpose does not.
    return !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// ---------------------------------------------------------------- plot data

bool FFTDrawControl::FFTDraw(const double *x, const double *y, int n, int id, const QColor &colour,
                             TMyPlotStyle style)
{
    const bool existed = FPlotList->AddPlot(x, y, n, id, colour, style);
    FindXMaxMin();
    FindYMaxMin();
    if (FAutoRedraw)
        DrawPlotsAndLabelsNoUpdate();
    return existed;
}

bool FFTDrawControl::FFTDraw(const double *y, int n, int id, const QColor &colour, TMyPlotStyle style)
{
    std::vector<double> x(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        x[std::size_t(i)] = i;
    return FFTDraw(x.data(), y, n, id, colour, style);
}

bool FFTDrawControl::FFTDraw(const double *y, int n, double x0, double x1, int id, const QColor &colour,
                             TMyPlotStyle style)
{
    std::vector<double> x(std::size_t(std::max(n, 0)));
    const double step = n > 1 ? (x1 - x0) / (n - 1) : 0.0;
    for (int i = 0; i < n; ++i)
        x[std::size_t(i)] = x0 + i * step;
    return FFTDraw(x.data(), y, n, id, colour, style);
}

bool FFTDrawControl::RemovePlot(int id)
{
    if (!FPlotList->RemovePlotById(id))
        return false;
    FindXMaxMin();
    FindYMaxMin();
    if (FAutoRedraw)
        DrawPlotsAndLabelsNoUpdate();
    return true;
}

bool FFTDrawControl::SetPlotColor(const QColor &colour, int id)
{
    TPlotListMember *m = nullptr;
    if (!FPlotList->FindPlot(m, id))
        return false;
    m->PlotColor = colour;
    DrawOnePlot(m);
    RedrawScreen();
    return true;
}

bool FFTDrawControl::SetPlotStyle(TMyPlotStyle style, int id)
{
    TPlotListMember *m = nullptr;
    if (!FPlotList->FindPlot(m, id))
        return false;
    m->PlotStyle = style;
    if (FAutoRedraw)
        DrawAllPlots();
    return true;
}

bool FFTDrawControl::GetPlotStyle(TMyPlotStyle &out, int id) const
{
    TPlotListMember *m = nullptr;
    if (!FPlotList->FindPlot(m, id))
        return false;
    out = m->PlotStyle;
    return true;
}

bool FFTDrawControl::GetPlotColor(QColor &out, int id) const
{
    TPlotListMember *m = nullptr;
    if (!FPlotList->FindPlot(m, id))
        return false;
    out = m->PlotColor;
    return true;
}

bool FFTDrawControl::GetPlotNumPoints(int &out, int id) const
{
    TPlotListMember *m = nullptr;
    if (!FPlotList->FindPlot(m, id))
        return false;
    out = m->NumPoints;
    return true;
}

bool FFTDrawControl::GetPlotX(double *out, int id) const
{
    TPlotListMember *m = nullptr;
    if (!FPlotList->FindPlot(m, id))
        return false;
    std::copy(m->X, m->X + m->NumPoints, out);
    return true;
}

bool FFTDrawControl::GetPlotY(double *out, int id) const
{
    TPlotListMember *m = nullptr;
    if (!FPlotList->FindPlot(m, id))
        return false;
    std::copy(m->Y, m->Y + m->NumPoints, out);
    return true;
}

void FFTDrawControl::assignPlot(const FFTDrawControl &source)
{
    FPlotList = std::make_unique<TPlotList>(*source.FPlotList);
    assignPlotProperties(source);
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    fullRedrawIfAuto();
}

void FFTDrawControl::assignPlotData(const FFTDrawControl &source)
{
    FPlotList = std::make_unique<TPlotList>(*source.FPlotList);
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    fullRedrawIfAuto();
}

void FFTDrawControl::appendPlotData(const FFTDrawControl &source)
{
    FPlotList->AddPlots(*source.FPlotList);
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    fullRedrawIfAuto();
}

void FFTDrawControl::assignPlotProperties(const FFTDrawControl &s)
{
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
    copyExtraProperties(s);
    fullRedrawIfAuto();
}

// --------------------------------------------------------------- transforms

double FFTDrawControl::ScreenX(double x) const
{
    const double w = GetPlotWidth();
    if (FXAxisFormat == TMyAxisFormat::Linear)
        return w * (x - FXMin) / (FXMax - FXMin);
    const double g = x > 0 ? std::log10(x) : std::log10(FXMin * 0.1);
    return w * (g - FLogXMin) / (FLogXMax - FLogXMin);
}

double FFTDrawControl::ScreenY(double y) const
{
    const double h = GetPlotHeight();
    if (FYAxisFormat == TMyAxisFormat::Linear)
        return h - h * (y - FYMin) / (FYMax - FYMin);
    const double g = y > 0 ? std::log10(y) : std::log10(FYMin * 0.1);
    return h - h * (g - FLogYMin) / (FLogYMax - FLogYMin);
}

double FFTDrawControl::PlotX(double px) const
{
    const double w = GetPlotWidth();
    const double l = GetPlotLeft();
    if (w <= 0)
        return FXMin;
    if (FXAxisFormat == TMyAxisFormat::Linear)
        return FXMin + (px - l) * (FXMax - FXMin) / w;
    return std::pow(10.0, FLogXMin + (px - l) * (FLogXMax - FLogXMin) / w);
}

double FFTDrawControl::PlotY(double py) const
{
    const double h = GetPlotHeight();
    const double t = GetPlotTop();
    if (h <= 0)
        return FYMin;
    if (FYAxisFormat == TMyAxisFormat::Linear)
        return FYMin + (h - (py - t)) * (FYMax - FYMin) / h;
    return std::pow(10.0, FLogYMin + (h - (py - t)) * (FLogYMax - FLogYMin) / h);
}

double FFTDrawControl::FrequencyPosition(double hz) const
{
    const double points = 256.0 * std::pow(2.0, int(FFFTNuimber));
    return points * std::log10(hz) / std::log10(24000.0 * (int(FSampleRate) + 1));
}

// ------------------------------------------------------------------ scaling

void FFTDrawControl::FindYMaxMin()
{
    if (!FYAutoScale)
        return;
    const TPlotListMember *head = FPlotList->Head;
    if (head && head->NumPoints > 0) {
        FYMax = FYMin = head->Y[0];
    } else {
        FYMax = 1;
        FYMin = -1;
    }
    for (const TPlotListMember *m = head; m; m = m->Next)
        for (int i = 0; i < m->NumPoints; ++i) {
            if (m->Y[i] > FYMax)
                FYMax = m->Y[i];
            if (m->Y[i] < FYMin)
                FYMin = m->Y[i];
        }
    CompareMaxMin();
    CalculateLogMaxMin();
}

void FFTDrawControl::FindXMaxMin()
{
    if (!FXAutoScale)
        return;
    const TPlotListMember *head = FPlotList->Head;
    if (head && head->NumPoints > 0) {
        FXMax = FXMin = head->X[0];
    } else {
        FXMax = 1;
        FXMin = -1;
    }
    for (const TPlotListMember *m = head; m; m = m->Next)
        for (int i = 0; i < m->NumPoints; ++i) {
            if (m->X[i] > FXMax)
                FXMax = m->X[i];
            if (m->X[i] < FXMin)
                FXMin = m->X[i];
        }
    CompareMaxMin();
    CalculateLogMaxMin();
}

void FFTDrawControl::CalculateLogMaxMin()
{
    if (FXAxisFormat == TMyAxisFormat::Log) {
        if (FXMax <= 0)
            FXMax = 10;
        if (FXMin <= 0)
            FXMin = FXMax * 0.1;
        FLogXMax = std::log10(FXMax);
        FLogXMin = std::log10(FXMin);
        // Equal bounds would make every transform divide by zero.
        if (FLogXMax == FLogXMin)
            FLogXMax = FLogXMin + 1;
    }
    if (FYAxisFormat == TMyAxisFormat::Log) {
        if (FYMax <= 0)
            FYMax = 10;
        if (FYMin <= 0)
            FYMin = FYMax * 0.01;
        FLogYMax = std::log10(FYMax);
        FLogYMin = std::log10(FYMin);
        if (FLogYMax == FLogYMin)
            FLogYMax = FLogYMin + 1;
    }
}

void FFTDrawControl::CompareMaxMin()
{
    if (FYMax == FYMin)
        FYMax = FYAxisFormat == TMyAxisFormat::Log ? FYMin * 10 : FYMax + 1;
    if (FXMax == FXMin)
        FXMax = FXAxisFormat == TMyAxisFormat::Log ? FXMin * 10 : FXMax + 1;
}

void FFTDrawControl::SetXYMinMax(double xMin, double xMax, double yMin, double yMax)
{
    FXMin = xMin;
    FXMax = xMax;
    FYMin = yMin;
    FYMax = yMax;
    CalculateLogMaxMin();
    CompareMaxMin();
    redrawIfAuto();
}

bool FFTDrawControl::SetPlotWidth(int w)
{
    if (w < 0)
        w = 0;
    FPlotPage.Bitmap = QImage(w, FPlotPage.Bitmap.height(), QImage::Format_RGB32);
    FPlotPage.Bitmap.fill(FColor);
    return true;
}

// --------------------------------------------------------------- properties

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

void FFTDrawControl::layoutAndFullRedraw()
{
    ResizePaintPage();
    fullRedrawIfAuto();
}

void FFTDrawControl::SetAutoRedraw(bool v)
{
    FAutoRedraw = v;
    if (v)
        Redraw();
}

void FFTDrawControl::SetAxisColor(const QColor &c)
{
    FAxisColor = c;
    DrawAxis();
}

void FFTDrawControl::SetAxisStyle(TMyAxisStyle s)
{
    FAxisStyle = s;
    redrawIfAuto();
}

void FFTDrawControl::SetXAxisFormat(TMyAxisFormat f)
{
    FXAxisFormat = f;
    FindXMaxMin();
    if (f == TMyAxisFormat::Log) {
        if (FXMax <= 0) {
            FXMin = 1;
            FXMax = 10;
        } else if (FXMin <= 0) {
            FXMin = FXMax * 0.1;
        }
        FLogXMax = std::log10(FXMax);
        FLogXMin = std::log10(FXMin);
        if (FLogXMax == FLogXMin)
            FLogXMax = FLogXMin + 1;
    }
    redrawIfAuto();
}

void FFTDrawControl::SetYAxisFormat(TMyAxisFormat f)
{
    FYAxisFormat = f;
    FindYMaxMin();
    if (f == TMyAxisFormat::Log) {
        if (FYMax <= 0) {
            FYMin = 1;
            FYMax = 10;
        } else if (FYMin <= 0) {
            FYMin = FYMax * 0.1;
        }
        FLogYMax = std::log10(FYMax);
        FLogYMin = std::log10(FYMin);
        if (FLogYMax == FLogYMin)
            FLogYMax = FLogYMin + 1;
    }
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
        FMouseCoordPage.ClearPage(FColor);
        copyToScreen(FMouseCoordPage);
        DrawAllPlots();
    }
}

void FFTDrawControl::SetYAutoScale(bool v)
{
    FYAutoScale = v;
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
    FYMax = v;
    CompareMaxMin();
    CalculateLogMaxMin();
    redrawIfAuto();
}
void FFTDrawControl::SetYMin(double v)
{
    FYMin = v;
    CompareMaxMin();
    CalculateLogMaxMin();
    redrawIfAuto();
}
void FFTDrawControl::SetXMax(double v)
{
    FXMax = v;
    CompareMaxMin();
    CalculateLogMaxMin();
    redrawIfAuto();
}
void FFTDrawControl::SetXMin(double v)
{
    FXMin = v;
    CompareMaxMin();
    CalculateLogMaxMin();
    redrawIfAuto();
}

void FFTDrawControl::SetPointSize(int v)
{
    FPointSize = v <= 0 ? 1 : (v > 10 ? 10 : v);
    if (FAutoRedraw)
        DrawAllPlots();
}

void FFTDrawControl::SetShowHorzGrid(bool v)
{
    FShowHorzGrid = v;
    if (FAutoRedraw)
        DrawAllPlots();
}
void FFTDrawControl::SetShowVertGrid(bool v)
{
    FShowVertGrid = v;
    if (FAutoRedraw)
        DrawAllPlots();
}
void FFTDrawControl::SetShowHorzTicks(bool v)
{
    FShowHorzTicks = v;
    if (FAutoRedraw)
        DrawAllPlots();
}
void FFTDrawControl::SetShowVertTicks(bool v)
{
    FShowVertTicks = v;
    if (FAutoRedraw)
        DrawAllPlots();
}
void FFTDrawControl::SetGridColor(const QColor &c)
{
    FGridColor = c;
    if (FAutoRedraw)
        DrawAllPlots();
}

void FFTDrawControl::SetVertTickLength(int v)
{
    FVertTickLength = std::clamp(v, 0, std::max(0, height()));
    if (FAutoRedraw)
        DrawAllPlots();
}

void FFTDrawControl::SetHorzTickLength(int v)
{
    FHorzTickLength = std::clamp(v, 0, std::max(0, width()));
    if (FAutoRedraw)
        DrawAllPlots();
}

void FFTDrawControl::SetNumHorzGrid(int v)
{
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
    ResizePaintPage();
    redrawIfAuto();
}

void FFTDrawControl::Change() { emit changed(); }

// ------------------------------------------------------------------- layout

QString FFTDrawControl::numberText(double v, TStringFloatFormat f, int precision, int digits) const
{
    return FloatToStrF(v, f, precision, digits);
}

int FFTDrawControl::widestPiTextLength(TStringFloatFormat f, int precision, int digits) const
{
    int longest = 0;
    for (int e = -100; e <= 100; ++e)
        longest = std::max<int>(longest, int(numberText(M_PI * std::pow(10.0, e), f, precision, digits).size()));
    return longest;
}

int FFTDrawControl::nominalTextWidth(const QFont &font, int chars) const
{
    // The strips left of and above the plot are sized from the label texts'
    // length at a fixed advance per character, not from whatever face the
    // machine substitutes: the curve editors convert pointer positions with
    // a fixed left margin, so the plot area must not move with the font.
    // 17/33 of the pixel size per character makes the widest main-window
    // label (12 characters at 11 px) 68 pixels, which puts the plot area 42
    // pixels from the left edge.
    double px = font.pixelSize();
    if (px <= 0)
        px = font.pointSizeF() * 96.0 / 72.0;
    return int(std::lround(chars * px * 17.0 / 33.0));
}

bool FFTDrawControl::layoutOnce()
{
    const int cw = width();
    const int ch = height();
    int left = -30;
    int top = 0;
    int bottom = ch;
    int xTitleTop = ch;
    int yTitleWidth = 0;

    if (FShowXLabel) {
        const QFontMetrics fm(FAxisLabelFont.Font);
        bottom = trunc(bottom - 1.2 * fm.height());
    }
    if (FShowXTitle) {
        const int t = QFontMetrics(FAxisTitleFont.Font).height();
        bottom -= 2 * t;
        xTitleTop -= 2 * t;
    }
    if (FShowYLabel) {
        const int chars = widestPiTextLength(FXLabelFormat, std::max(FXLabelPrecision, FYLabelPrecision),
                                             std::max(FXLabelDigits, FYLabelDigits));
        left += nominalTextWidth(FAxisLabelFont.Font, chars) + 4;
    }
    if (FShowYTitle) {
        const int t = QFontMetrics(FAxisTitleFont.Font).height();
        left += 2 * t;
        yTitleWidth = 2 * t;
    }
    top = FShowPlotTitle ? 2 * QFontMetrics(FPlotTitleFont.Font).height() : 10;
    if (FShowCoordinates) {
        const int chars = 4 + widestPiTextLength(FYLabelFormat, FYLabelPrecision, FYLabelDigits);
        const int w = nominalTextWidth(FMouseCoordFont.Font, chars);
        const int h = 2 * QFontMetrics(FMouseCoordFont.Font).height() + 10;
        FMouseCoordPage.SetPageRect(cw - w - 5, top + 4, cw - 5, top + h + 2);
    }
    if (top < bottom && left < cw) {
        FPlotPage.SetPageRect(left, top, cw - 10, bottom);
        FXLabelPage.SetPageRect(left, bottom, cw - 10, xTitleTop);
        FXTitlePage.SetPageRect(left, xTitleTop, cw - 10, ch);
        FYLabelPage.SetPageRect(yTitleWidth, top, left, ch);
        FYTitlePage.SetPageRect(0, top, yTitleWidth, ch);
        FPlotTitlePage.SetPageRect(0, 0, cw - 10, top);
        FRightMarginPage.SetPageRect(cw - 10, 0, cw, ch);
        return true;
    }
    if (top > bottom) {
        FShowPlotTitle = FShowXLabel = FShowXTitle = false;
        return false;
    }
    if (left > cw) {
        FShowYLabel = FShowYTitle = false;
        return false;
    }
    return false;
}

void FFTDrawControl::ResizePaintPage()
{
    // The fall-backs switch strips off; each runs at most once, so a control
    // too small even for a bare plot area ends with no pages instead of
    // laying out for ever.
    bool placed = layoutOnce();
    if (!placed)
        placed = layoutOnce();
    if (!placed)
        placed = layoutOnce();
    if (!placed) {
        for (TPaintPage *p : {&FPlotPage, &FXLabelPage, &FXTitlePage, &FYLabelPage, &FYTitlePage,
                              &FPlotTitlePage, &FRightMarginPage})
            p->SetPageRect(0, 0, 0, 0);
    }
    for (int i = 0; i < MarkerCount; ++i)
        SetBlockPosition(ScreenX(FBlocks[std::size_t(i)].X), ScreenY(FBlocks[std::size_t(i)].Y), i);
}

// ------------------------------------------------------------------ drawing

void FFTDrawControl::Paint()
{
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
    DrawAllPlots();
    DrawXAxisLabels();
    DrawYAxisLabels();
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
    if (!controlVisible() || !curve || curve->NumPoints <= 0 || FPlotPage.Bitmap.isNull())
        return;
    const double w = GetPlotWidth();
    const double h = GetPlotHeight();
    QPainter p(&FPlotPage.Bitmap);
    const QColor colour = curve->PlotColor;
    p.setPen(QPen(colour, 2));
    const bool filled = curve->PlotStyle == TMyPlotStyle::FilledPoints ||
                        curve->PlotStyle == TMyPlotStyle::LineFilledPoints;
    p.setBrush(filled ? colour : FColor);
    const bool line = curve->PlotStyle == TMyPlotStyle::Line ||
                      curve->PlotStyle == TMyPlotStyle::LineFilledPoints ||
                      curve->PlotStyle == TMyPlotStyle::LineHollowPoints;
    const bool points = curve->PlotStyle != TMyPlotStyle::Line;
    const int s = FPointSize;

    // A point far outside the page is only moved to; the next visible point
    // is joined from there. Such points are clamped to a distance the line
    // drawing handles, and points that are not finite leave the pen nowhere,
    // so no huge or invalid value reaches an integer conversion.
    auto usable = [&](double px, double py) {
        return px >= -2 * w && px < 3 * w && py >= -2 * h && py < 3 * h;
    };
    auto far = [](double v) { return int(std::clamp(v, -1.0e6, 1.0e6)); };
    std::vector<QPoint> run;
    run.reserve(std::size_t(curve->NumPoints) + 1);
    auto flush = [&] {
        if (line && run.size() > 1)
            p.drawPolyline(run.data(), int(run.size()));
        run.clear();
    };
    {
        const double px = FFTScreenX(curve->X[0]);
        const double py = FFTScreenY(curve->Y[0]);
        if (std::isfinite(px) && std::isfinite(py))
            run.emplace_back(far(px), far(py));
    }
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
            p.drawRect(gdiRect(pt.x() - s, pt.y() - s, pt.x() + s, pt.y() + s));
            if (line) {
                flush();
                run.push_back(pt);
            }
        }
    }
    flush();
    FPlotPenWidth = 2;
}

void FFTDrawControl::gridYPositions(std::vector<int> &out) const
{
    out.clear();
    if (FYAxisFormat == TMyAxisFormat::Linear) {
        const double step = (FYMax - FYMin) / (FNumHorzGrid + 1);
        for (int n = 1; n <= FNumHorzGrid; ++n)
            out.push_back(clampTrunc(ScreenY(FYMin + n * step)));
        return;
    }
    const int first = clampTrunc(std::floor(FLogYMin));
    for (int e = first; e < FLogYMax && e < first + 400; ++e) {
        const double a = std::pow(10.0, e);
        const double b = std::pow(10.0, e + 1);
        out.push_back(clampTrunc(ScreenY(a)));
        for (int n = 1; n <= FNumHorzGrid; ++n)
            out.push_back(clampTrunc(ScreenY(a + n * (b - a) / (FNumHorzGrid + 1))));
    }
}

void FFTDrawControl::gridXPositions(std::vector<int> &out, std::vector<bool> &decade) const
{
    out.clear();
    decade.clear();
    if (FXAxisFormat == TMyAxisFormat::Linear) {
        for (int d = 1; d <= 14; ++d)
            for (int m = 1; m <= 10; ++m) {
                out.push_back(clampTrunc(ScreenX(FrequencyPosition(m * std::pow(10.0, d)))));
                decade.push_back(m == 1);
            }
        return;
    }
    const int first = clampTrunc(std::floor(FLogXMin));
    for (int e = first; e < FLogXMax && e < first + 400; ++e) {
        const double a = std::pow(10.0, e);
        const double b = std::pow(10.0, e + 1);
        out.push_back(clampTrunc(ScreenX(a)));
        decade.push_back(false);
        for (int n = 1; n <= FNumVertGrid; ++n) {
            out.push_back(clampTrunc(ScreenX(a + n * (b - a) / (FNumVertGrid + 1))));
            decade.push_back(false);
        }
    }
}

void FFTDrawControl::DrawGrid()
{
    if (FPlotPage.Bitmap.isNull())
        return;
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    QPainter p(&FPlotPage.Bitmap);
    std::vector<int> pos;
    std::vector<bool> decade;
    if (FShowHorzGrid) {
        p.setPen(QPen(FGridColor, FPlotPenWidth));
        gridYPositions(pos);
        for (int y : pos)
            if (y >= -2 && y <= h + 2)
                p.drawLine(0, y, w, y);
    }
    if (FShowVertGrid) {
        gridXPositions(pos, decade);
        for (std::size_t i = 0; i < pos.size(); ++i) {
            if (pos[i] < -2 || pos[i] > w + 2)
                continue;
            p.setPen(QPen(decade[i] ? FAxisColor : FGridColor, FPlotPenWidth));
            p.drawLine(pos[i], 0, pos[i], h);
        }
    }
}

void FFTDrawControl::DrawTicks()
{
    if (FPlotPage.Bitmap.isNull())
        return;
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    QPainter p(&FPlotPage.Bitmap);
    p.setPen(QPen(FAxisColor, FPlotPenWidth));
    std::vector<int> pos;
    std::vector<bool> decade;
    if (FShowHorzTicks) {
        gridYPositions(pos);
        for (int y : pos)
            if (y >= -2 && y <= h + 2 && FHorzTickLength > 0)
                p.drawLine(0, y, FHorzTickLength, y);
    }
    if (FShowVertTicks) {
        gridXPositions(pos, decade);
        const int len = FXAxisFormat == TMyAxisFormat::Linear ? FVertTickLength + 2 : FVertTickLength;
        for (int x : pos)
            if (x >= -2 && x <= w + 2 && len > 0)
                p.drawLine(x, h, x, h - len);
    }
}

void FFTDrawControl::DrawAxis()
{
    if (!controlVisible() || FPlotPage.Bitmap.isNull())
        return;
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    QPainter p(&FPlotPage.Bitmap);
    p.setPen(QPen(FAxisColor, FPlotPenWidth));
    auto frame = [&] {
        const QPen pen = p.pen();
        p.setPen(QPen(FAxisColor, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, w - 1, h - 1);
        p.setPen(pen);
    };
    auto centred = [&] {
        if (FYMax != FYMin) {
            const double y = ScreenY(0);
            if (std::isfinite(y) && y >= -2 && y <= h + 2)
                p.drawLine(0, trunc(y), w, trunc(y));
        }
        if (FXMax != FXMin) {
            const double x = ScreenX(0);
            if (std::isfinite(x) && x >= -2 && x <= w + 2)
                p.drawLine(trunc(x), 0, trunc(x), h);
        }
    };
    switch (FAxisStyle) {
    case TMyAxisStyle::Box:
        frame();
        break;
    case TMyAxisStyle::Centered:
        centred();
        break;
    case TMyAxisStyle::CenteredBox:
        frame();
        centred();
        break;
    case TMyAxisStyle::LB:
        p.drawLine(0, 0, 0, h - 1);
        p.drawLine(0, h - 1, w, h - 1);
        break;
    case TMyAxisStyle::None:
        break;
    }
}

void FFTDrawControl::DrawXAxisLabels()
{
    if (!FShowXLabel || FXLabelPage.Bitmap.isNull())
        return;
    FXLabelPage.ClearPage(FColor);
    FXLabelPage.SetPageFont(FAxisLabelFont.Font);
    {
        QPainter p(&FXLabelPage.Bitmap);
        p.setFont(FAxisLabelFont.Font);
        p.setPen(FAxisLabelFont.Color);
        const QFontMetrics fm = p.fontMetrics();
        const int count = width() >= 800 ? 10 : 4;
        const double points = 256.0 * std::pow(2.0, int(FFFTNuimber));
        const double logEnd = std::log10(24000.0 * (int(FSampleRate) + 1));
        for (int k = 0; k < count; ++k) {
            const double g = LabelLogs[k];
            const double f = std::pow(10.0, g);
            const double x = ScreenX(points * g / logEnd);
            const QString text = f < 1000
                ? numberText(f, FXLabelFormat, FXLabelPrecision, FXLabelDigits) + QStringLiteral("Hz")
                : numberText(f * 0.001, FXLabelFormat, FXLabelPrecision, FXLabelDigits) + QStringLiteral("KHz");
            const double left = x - fm.horizontalAdvance(text) * 0.5;
            if (std::isfinite(left))
                textOut(p, clampTrunc(left), 1, text);
        }
    }
    UpdatePaintPage(FXLabelPage);
}

void FFTDrawControl::DrawYAxisLabels()
{
    if (!FShowYLabel || FYLabelPage.Bitmap.isNull())
        return;
    FYLabelPage.ClearPage(FColor);
    FYLabelPage.SetPageFont(FAxisLabelFont.Font);
    {
        QPainter p(&FYLabelPage.Bitmap);
        p.setFont(FAxisLabelFont.Font);
        p.setPen(FAxisLabelFont.Color);
        const QFontMetrics fm = p.fontMetrics();
        const int pw = FYLabelPage.Bitmap.width();
        const double scale = yLabelScale();
        const QString unit = yLabelUnit();
        auto put = [&](double value, bool plus, double y) {
            QString text = numberText(value, FYLabelFormat, FYLabelPrecision, FYLabelDigits) + unit;
            if (plus)
                text.prepend('+');
            if (std::isfinite(y))
                textOut(p, pw - fm.horizontalAdvance(text) - 2, clampTrunc(y), text);
        };
        if (FYAxisFormat == TMyAxisFormat::Linear) {
            const double step = (FYMax - FYMin) / (FNumHorzGrid + 1);
            put(FYMax * scale, FYMax > 0, 0);
            put(FYMin * scale, false, ScreenY(FYMin) - fm.height());
            for (int n = 2; n <= FNumHorzGrid; n += 2)
                put(step * scale * n + FYMin * scale, FYMin + n * step > 0,
                    ScreenY(FYMin + n * step) - fm.height() / 2);
        } else {
            const int first = clampTrunc(std::floor(FLogYMin)) + 1;
            for (int e = first; e < FLogYMax && e < first + 400; ++e)
                put(std::pow(10.0, e * scale), false, ScreenY(std::pow(10.0, e)) - fm.height() / 2);
        }
    }
    UpdatePaintPage(FYLabelPage);
}

void FFTDrawControl::DrawTitles()
{
    if (!FPlotTitlePage.Bitmap.isNull()) {
        FPlotTitlePage.ClearPage(FColor);
        if (FShowPlotTitle) {
            QPainter p(&FPlotTitlePage.Bitmap);
            p.setFont(FPlotTitleFont.Font);
            p.setPen(FPlotTitleFont.Color);
            const QFontMetrics fm = p.fontMetrics();
            textOut(p, (GetPlotWidth() - fm.horizontalAdvance(FPlotTitle)) / 2 + GetPlotLeft(),
                    FPlotTitlePage.Bitmap.height() - (3 * fm.height()) / 2, FPlotTitle);
        }
        UpdatePaintPage(FPlotTitlePage);
    }
    if (FShowXTitle && !FXTitlePage.Bitmap.isNull()) {
        FXTitlePage.ClearPage(FColor);
        {
            QPainter p(&FXTitlePage.Bitmap);
            p.setFont(FAxisTitleFont.Font);
            p.setPen(FAxisTitleFont.Color);
            const QFontMetrics fm = p.fontMetrics();
            textOut(p, (FXTitlePage.Bitmap.width() - fm.horizontalAdvance(FXTitle)) / 2,
                    FXTitlePage.Bitmap.height() - (3 * fm.height()) / 2, FXTitle);
        }
        UpdatePaintPage(FXTitlePage);
    }
    if (FShowYTitle && !FYTitlePage.Bitmap.isNull()) {
        FYTitlePage.ClearPage(FColor);
        {
            QPainter p(&FYTitlePage.Bitmap);
            p.setFont(FAxisTitleFont.Font);
            p.setPen(FAxisTitleFont.Color);
            const QFontMetrics fm = p.fontMetrics();
            textOut(p, fm.height() / 2, (GetPlotHeight() - fm.horizontalAdvance(FYTitle)) / 2, FYTitle);
        }
        UpdatePaintPage(FYTitlePage);
    }
    FRightMarginPage.ClearPage(FColor);
    UpdatePaintPage(FRightMarginPage);
}

void FFTDrawControl::DrawMouseCoord()
{
    if (!FShowCoordinates || !controlVisible() || FMouseCoordPage.Bitmap.isNull())
        return;
    FMouseCoordPage.SetPageFont(FMouseCoordFont.Font);
    FMouseCoordPage.ClearPage(FColor);
    {
        QPainter p(&FMouseCoordPage.Bitmap);
        p.setFont(FMouseCoordFont.Font);
        p.setPen(FMouseCoordFont.Color);
        const QFontMetrics fm = p.fontMetrics();
        textOut(p, 0, 0, QStringLiteral("x = ") + numberText(FMouseX, FXLabelFormat, FXLabelPrecision, FXLabelDigits));
        textOut(p, 0, fm.height() + 3,
                QStringLiteral("y = ") + numberText(FMouseY, FYLabelFormat, FYLabelPrecision, FYLabelDigits));
    }
    UpdatePaintPage(FMouseCoordPage);
}

void FFTDrawControl::copyToScreen(const TPaintPage &page)
{
    if (FScreen.size() != size()) {
        QImage fresh(size(), QImage::Format_RGB32);
        fresh.fill(FColor);
        if (!FScreen.isNull()) {
            QPainter p(&fresh);
            p.drawImage(0, 0, FScreen);
        }
        FScreen = fresh;
    }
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

void FFTDrawControl::RedrawScreen()
{
    if (FShowXLabel)
        UpdatePaintPage(FXLabelPage);
    if (FShowXTitle)
        UpdatePaintPage(FXTitlePage);
    if (FShowYLabel)
        UpdatePaintPage(FYLabelPage);
    if (FShowYTitle)
        UpdatePaintPage(FYTitlePage);
    if (FShowPlotTitle)
        UpdatePaintPage(FPlotTitlePage);
    UpdatePaintPage(FRightMarginPage);
    UpdatePaintPage(FPlotPage);
}

void FFTDrawControl::ClearPlot()
{
    if (FShowXLabel)
        FXLabelPage.ClearPage(FColor);
    if (FShowXTitle)
        FXTitlePage.ClearPage(FColor);
    if (FShowYLabel)
        FYLabelPage.ClearPage(FColor);
    if (FShowYTitle)
        FYTitlePage.ClearPage(FColor);
    if (FShowPlotTitle)
        FPlotTitlePage.ClearPage(FColor);
    FRightMarginPage.ClearPage(FColor);
    FPlotPage.ClearPage(FColor);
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

// -------------------------------------------------------------------- mouse

void FFTDrawControl::mousePressEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    emit mouseDown(e->button(), e->modifiers(), pos.x(), pos.y());
}

void FFTDrawControl::mouseMoveEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    emit mouseMove(e->modifiers(), pos.x(), pos.y());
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
    QPainter p(&FScreen);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(FZoomRect->adjusted(0, 0, -1, -1));
    update();
}

void FFTDrawControl::MouseDown1(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    emit mouseDown(button, shift, x, y);
    if (button == Qt::LeftButton) {
        const Qt::KeyboardModifiers mods = shift & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
        if (mods == Qt::AltModifier)
            FZooming = true;
        else if (mods == Qt::ControlModifier)
            FRectZooming = true;
        else
            FPanning = true;
        if (FRectZooming && FMouseControl) {
            FZoomRect = std::make_unique<QRect>(x, y, 2, 2);
            FZoomAnchorX = x;
            FZoomAnchorY = y;
            drawRubberBand();
        }
    }
    FLastMouseX = x;
    FLastMouseY = y;
}

void FFTDrawControl::MouseMove1(Qt::KeyboardModifiers shift, int x, int y)
{
    emit mouseMove(shift, x, y);
    const int dx = x - FLastMouseX;
    const int dy = y - FLastMouseY;
    FLastMouseX = x;
    FLastMouseY = y;
    if (FMouseControl) {
        const double w = std::max(1, GetPlotWidth());
        const double h = std::max(1, GetPlotHeight());
        const bool logX = FXAxisFormat == TMyAxisFormat::Log;
        const bool logY = FYAxisFormat == TMyAxisFormat::Log;
        const double rx = dx * (logX ? FLogXMax - FLogXMin : FXMax - FXMin) / w;
        const double ry = dy * (logY ? FLogYMax - FLogYMin : FYMax - FYMin) / h;
        if (FPanning || FZooming) {
            double x0, x1, y0, y1;
            if (FPanning) {
                y0 = logY ? FYMin * std::pow(10.0, ry) : FYMin + ry;
                y1 = logY ? FYMax * std::pow(10.0, ry) : FYMax + ry;
                x0 = logX ? FXMin / std::pow(10.0, rx) : FXMin - rx;
                x1 = logX ? FXMax / std::pow(10.0, rx) : FXMax - rx;
            } else {
                y0 = logY ? FYMin / std::pow(10.0, ry) : FYMin - ry;
                y1 = logY ? FYMax * std::pow(10.0, ry) : FYMax + ry;
                x0 = logX ? FXMin * std::pow(10.0, rx) : FXMin + rx;
                x1 = logX ? FXMax / std::pow(10.0, rx) : FXMax - rx;
            }
            SetXYMinMax(x0, x1, y0, y1);
            if (!FAutoRedraw) {
                DrawAllPlots();
                DrawXAxisLabels();
                DrawYAxisLabels();
            }
        } else if (FRectZooming && FZoomRect) {
            drawRubberBand();
            *FZoomRect = QRect(std::min(FZoomAnchorX, x), std::min(FZoomAnchorY, y), std::abs(x - FZoomAnchorX),
                               std::abs(y - FZoomAnchorY));
            drawRubberBand();
        }
    }
    FMouseX = PlotX(x);
    FMouseY = PlotY(y);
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
        SetXYMinMax(PlotX(r.left()), PlotX(r.left() + r.width()), PlotY(r.top() + r.height()), PlotY(r.top()));
    }
    FZoomRect.reset();
    FRectZooming = false;
}

void FFTDrawControl::DblClick1()
{
    emit doubleClicked();
    if (FMouseControl) {
        FindYMaxMin();
        FindXMaxMin();
        DrawPlotsAndLabels();
    }
}

} // namespace marlo
