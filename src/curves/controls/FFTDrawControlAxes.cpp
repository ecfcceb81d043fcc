// Grid, ticks, axis lines, axis labels, titles and the coordinate box.
#include "FFTDrawControl.h"
#include "PlotPainting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace marlo {

using namespace plotpainting;

namespace {

// The frequency labels, in drawing order, as their decimal logarithms.
constexpr double LabelLogs[10] = {1.301029996, 2.0, 3.0, 4.0, 4.301029996,
                                  1.698970004, 2.301029996, 2.698970004, 3.301029996, 3.698970004};

} // namespace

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

} // namespace marlo
