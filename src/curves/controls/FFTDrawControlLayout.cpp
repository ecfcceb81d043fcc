// Where the pages lie on the control.
#include "FFTDrawControl.h"
#include "PlotPainting.h"

#include "FloatText.h"

#include <algorithm>
#include <cmath>

namespace marlo {

using namespace plotpainting;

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

} // namespace marlo
