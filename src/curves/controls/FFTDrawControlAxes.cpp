// Grid, ticks, axis lines, axis labels, titles and the coordinate box.
#include "curves/controls/FFTDrawControl.h"
#include "curves/controls/PlotPainting.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace marlo {

using namespace plotpainting;

namespace {

// The frequency labels as their decimal logarithms: 20 Hz, 100 Hz, 1 kHz,
// 10 kHz, 20 kHz first, so that a narrow plot showing only the first few
// still spans the band, then 50 Hz, 200 Hz, 500 Hz, 2 kHz, 5 kHz.
constexpr double LabelLogs[10] = {1.301029996, 2.0, 3.0, 4.0, 4.301029996,
                                  1.698970004, 2.301029996, 2.698970004, 3.301029996, 3.698970004};
// When the control is narrower than WidePlotWidth, only the first NarrowLabelCount entries of
// LabelLogs are written, which are 20 Hz, 100 Hz, 1 kHz and 10 kHz. From that width on, all ten
// are written.
constexpr int NarrowLabelCount = 4;
constexpr int WideLabelCount = 10;
constexpr int WidePlotWidth = 800;

// Lines at every multiple 1..10 of each decade from 10 Hz; far more decades
// than any grid reaches, and lines off the page are skipped.
constexpr int FrequencyGridDecades = 14;

// Bounds the decade loops of a log axis with an absurd range.
constexpr int MaxLogDecades = 400;

// Values of a log axis's grid: each decade's start, then `between` lines
// evenly spaced inside it.
std::vector<double> logGridValues(double logMin, double logMax, int between)
{
    std::vector<double> values;
    // Starting at the floor of logMin includes the decade holding the axis minimum, so its lower
    // lines can fall below the page. For logMin 1.3, logMax 3.5 and between 1, e runs 1, 2, 3 and
    // gives 10, 55, 100, 550, 1000, 5500.
    const int first = clampTrunc(std::floor(logMin));
    // The result is empty when logMax is at or below floor(logMin).
    for (int e = first; e < logMax && e < first + MaxLogDecades; ++e) {
        const double a = std::pow(10.0, e);
        const double b = std::pow(10.0, e + 1);
        values.push_back(a);
        for (int n = 1; n <= between; ++n)
            values.push_back(a + n * (b - a) / (between + 1));
    }
    return values;
}

void setTextStyle(QPainter &p, const PlotFont &font)
{
    p.setFont(font.Font);
    p.setPen(font.Color);
}

// Writes a title onto its page at the point `where` gives for the font.
template <class Where>
void writeTitle(QImage &page, const PlotFont &font, const QString &text, Where where)
{
    QPainter p(&page);
    setTextStyle(p, font);
    const QPoint at = where(p.fontMetrics());
    textOut(p, at.x(), at.y(), text);
}

} // namespace

void FFTDrawControl::gridYPositions(std::vector<int> &out) const
{
    out.clear();
    if (FYAxisFormat == TMyAxisFormat::Linear) {
        // The range is cut into FNumHorzGrid+1 equal steps and only the inner points are kept, so
        // FYMin and FYMax get no line. For 0..100 with 4 lines, step is 20 and lines fall at 20,
        // 40, 60 and 80.
        const double step = (FYMax - FYMin) / (FNumHorzGrid + 1);
        for (int n = 1; n <= FNumHorzGrid; ++n)
            out.push_back(clampTrunc(ScreenY(FYMin + n * step)));
        return;
    }
    // On a log axis, FNumHorzGrid counts the lines inside each decade, not the total.
    for (double y : logGridValues(FLogYMin, FLogYMax, FNumHorzGrid))
        out.push_back(clampTrunc(ScreenY(y)));
}

void FFTDrawControl::gridXPositions(std::vector<int> &out, std::vector<bool> &decade) const
{
    out.clear();
    decade.clear();
    if (FXAxisFormat == TMyAxisFormat::Linear) {
        for (int d = 1; d <= FrequencyGridDecades; ++d)
            for (int m = 1; m <= 10; ++m) {
                // The m = 10 line of one decade and the m = 1 line of the next fall on the same
                // frequency, such as 100 Hz. Each boundary after 10 Hz is therefore pushed twice,
                // first unflagged and then flagged as a decade.
                out.push_back(clampTrunc(ScreenX(FrequencyPosition(m * std::pow(10.0, d)))));
                // The flags run in step with out, one per position, and DrawGrid reads them by the
                // same index.
                decade.push_back(m == 1);
            }
        return;
    }
    for (double x : logGridValues(FLogXMin, FLogXMax, FNumVertGrid)) {
        out.push_back(clampTrunc(ScreenX(x)));
        // The log branch never flags a decade, so every vertical line gets the grid colour.
        decade.push_back(false);
    }
}

void FFTDrawControl::DrawGrid()
{
    // Each drawing method returns early when its page has no bitmap to paint on.
    if (FPlotPage.Bitmap.isNull())
        return;
    const int w = GetPlotWidth();
    const int h = GetPlotHeight();
    QPainter p(&FPlotPage.Bitmap);
    std::vector<int> pos;
    std::vector<bool> decade;
    if (FShowHorzGrid) {
        // One pen serves all horizontal lines. Vertical lines set theirs per line because the
        // colour follows the decade flag.
        p.setPen(QPen(FGridColor, FPlotPenWidth));
        gridYPositions(pos);
        for (int y : pos)
            if (nearPage(y, h))
                p.drawLine(0, y, w, y);
    }
    if (FShowVertGrid) {
        gridXPositions(pos, decade);
        for (std::size_t i = 0; i < pos.size(); ++i) {
            if (!nearPage(pos[i], w))
                continue;
            // Decade starts take FAxisColor and other lines take FGridColor. On the linear axis
            // the doubled boundary is drawn in grid colour and then in axis colour, so the axis
            // colour shows.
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
        // Ticks reuse the grid positions, so each tick sits where its grid line would be.
        // Horizontal ticks run in from the left edge and vertical ones run up from the bottom.
        gridYPositions(pos);
        for (int y : pos)
            if (nearPage(y, h) && FHorzTickLength > 0)
                p.drawLine(0, y, FHorzTickLength, y);
    }
    if (FShowVertTicks) {
        gridXPositions(pos, decade);
        // On the linear frequency axis, ticks are 2 pixels longer than FVertTickLength. A length
        // of zero or less draws no vertical ticks.
        const int len = FXAxisFormat == TMyAxisFormat::Linear ? FVertTickLength + 2 : FVertTickLength;
        for (int x : pos)
            if (nearPage(x, w) && len > 0)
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
    // The frame is always 1 pixel wide and unfilled. It restores the previous pen so the centred
    // lines drawn after it in CenteredBox keep FPlotPenWidth.
    auto frame = [&] {
        const QPen pen = p.pen();
        p.setPen(QPen(FAxisColor, 1));
        p.setBrush(Qt::NoBrush);
        // Using w - 1 and h - 1 keeps the right and bottom edges inside the bitmap.
        p.drawRect(0, 0, w - 1, h - 1);
        p.setPen(pen);
    };
    auto centred = [&] {
        // A line through 0 is drawn only when the axis range is not empty and 0 maps to a finite
        // position that passes nearPage. For y from -10 to 10, it crosses the middle.
        if (FYMax != FYMin) {
            const double y = ScreenY(0);
            if (std::isfinite(y) && nearPage(y, h))
                p.drawLine(0, trunc(y), w, trunc(y));
        }
        if (FXMax != FXMin) {
            const double x = ScreenX(0);
            if (std::isfinite(x) && nearPage(x, w))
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
        // LB draws only the left and bottom edges.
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
    // The strip is cleared and repainted whole on every call.
    FXLabelPage.ClearPage(FColor);
    FXLabelPage.SetPageFont(FAxisLabelFont.Font);
    {
        QPainter p(&FXLabelPage.Bitmap);
        setTextStyle(p, FAxisLabelFont);
        const QFontMetrics fm = p.fontMetrics();
        const int count = width() >= WidePlotWidth ? WideLabelCount : NarrowLabelCount;
        for (int k = 0; k < count; ++k) {
            const double g = LabelLogs[k];
            const double f = std::pow(10.0, g);
            // Each label is positioned from its logarithm, then centred on that point by
            // subtracting half its advance.
            const double x = ScreenX(frequencyPositionOfLog(g));
            // Values below 1000 are shown in Hz. Larger ones are scaled by 0.001 and shown in KHz,
            // so 20000 becomes 20 KHz in the x-label format.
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
        setTextStyle(p, FAxisLabelFont);
        const QFontMetrics fm = p.fontMetrics();
        const int pw = FYLabelPage.Bitmap.width();
        const double scale = yLabelScale();
        const QString unit = yLabelUnit();
        // put right-aligns each label 2 pixels from the strip's right edge, beside the plot, and
        // prefixes '+' when asked.
        auto put = [&](double value, bool plus, double y) {
            QString text = numberText(value, FYLabelFormat, FYLabelPrecision, FYLabelDigits) + unit;
            if (plus)
                text.prepend('+');
            if (std::isfinite(y))
                textOut(p, pw - fm.horizontalAdvance(text) - 2, clampTrunc(y), text);
        };
        if (FYAxisFormat == TMyAxisFormat::Linear) {
            const double step = (FYMax - FYMin) / (FNumHorzGrid + 1);
            // The top label sits at y = 0. The bottom label is raised one line above FYMin's
            // position.
            put(FYMax * scale, FYMax > 0, 0);
            put(FYMin * scale, false, ScreenY(FYMin) - fm.height());
            // Every second inner grid line gets a label, raised half a line. For 0..100 with 4
            // lines, labels go at 40 and 80 besides 100 and 0.
            for (int n = 2; n <= FNumHorzGrid; n += 2)
                put(step * scale * n + FYMin * scale, FYMin + n * step > 0,
                    ScreenY(FYMin + n * step) - fm.height() / 2);
        } else {
            // Labels go at whole decades from the one above floor(FLogYMin) up to but not
            // including FLogYMax. For 0.5 and 3 that is 10 and 100. The text shows 10^(e·scale) at
            // the position of 10^e.
            const int first = clampTrunc(std::floor(FLogYMin)) + 1;
            for (int e = first; e < FLogYMax && e < first + MaxLogDecades; ++e)
                put(std::pow(10.0, e * scale), false, ScreenY(std::pow(10.0, e)) - fm.height() / 2);
        }
    }
    UpdatePaintPage(FYLabelPage);
}

void FFTDrawControl::DrawTitles()
{
    // Titles are centred; the horizontal ones stand a line and a half above
    // their page's bottom edge.
    if (!FPlotTitlePage.Bitmap.isNull()) {
        FPlotTitlePage.ClearPage(FColor);
        // The plot-title page is cleared and updated even when the title is hidden. A hidden axis
        // title leaves its page untouched.
        if (FShowPlotTitle)
            writeTitle(FPlotTitlePage.Bitmap, FPlotTitleFont, FPlotTitle, [&](const QFontMetrics &fm) {
                // The plot title page starts at x = 0, so GetPlotLeft shifts the title to centre
                // it over the plot area.
                return QPoint((GetPlotWidth() - fm.horizontalAdvance(FPlotTitle)) / 2 + GetPlotLeft(),
                              FPlotTitlePage.Bitmap.height() - (3 * fm.height()) / 2);
            });
        UpdatePaintPage(FPlotTitlePage);
    }
    if (FShowXTitle && !FXTitlePage.Bitmap.isNull()) {
        FXTitlePage.ClearPage(FColor);
        writeTitle(FXTitlePage.Bitmap, FAxisTitleFont, FXTitle, [&](const QFontMetrics &fm) {
            return QPoint((FXTitlePage.Bitmap.width() - fm.horizontalAdvance(FXTitle)) / 2,
                          FXTitlePage.Bitmap.height() - (3 * fm.height()) / 2);
        });
        UpdatePaintPage(FXTitlePage);
    }
    if (FShowYTitle && !FYTitlePage.Bitmap.isNull()) {
        FYTitlePage.ClearPage(FColor);
        writeTitle(FYTitlePage.Bitmap, FAxisTitleFont, FYTitle, [&](const QFontMetrics &fm) {
            // y centres the title's advance within the plot height, half a line in from the left.
            return QPoint(fm.height() / 2, (GetPlotHeight() - fm.horizontalAdvance(FYTitle)) / 2);
        });
        UpdatePaintPage(FYTitlePage);
    }
    // The right margin has no bitmap check here and is cleared on every call.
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
        setTextStyle(p, FMouseCoordFont);
        const QFontMetrics fm = p.fontMetrics();
        textOut(p, 0, 0, QStringLiteral("x = ") + numberText(FMouseX, FXLabelFormat, FXLabelPrecision, FXLabelDigits));
        // The second line sits one font height plus 3 pixels below the first. Each value uses the
        // label format of its own axis.
        textOut(p, 0, fm.height() + 3,
                QStringLiteral("y = ") + numberText(FMouseY, FYLabelFormat, FYLabelPrecision, FYLabelDigits));
    }
    UpdatePaintPage(FMouseCoordPage);
}

} // namespace marlo
