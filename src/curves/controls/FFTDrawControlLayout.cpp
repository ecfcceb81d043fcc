// Where the pages lie on the control.
#include "curves/controls/FFTDrawControl.h"
#include "curves/controls/PlotPainting.h"

#include "curves/controls/FloatText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace marlo {

using namespace plotpainting;

namespace {

// Without a y-label strip the plot page starts this far left of the control,
// so its first columns are off screen.
constexpr int BareLeft = -30;
constexpr int LabelGap = 4;         // between the y labels and the plot
constexpr int TopWithoutTitle = 10;
constexpr int RightMargin = 10;     // a strip of its own right of the plot
constexpr double XLabelLines = 1.2; // height of the x-label strip in lines
constexpr int TitleLines = 2;       // height (or width) of a title strip in lines

// The coordinate box: "x = " before the number, and its place inside the
// plot's top-right corner.
constexpr int CoordPrefixChars = 4;
constexpr int CoordRightInset = 5;
constexpr int CoordTopInset = 4;

} // namespace

QString FFTDrawControl::numberText(double v, TStringFloatFormat f, int precision, int digits) const
{
    return FloatToStrF(v, f, precision, digits);
}

int FFTDrawControl::widestPiTextLength(TStringFloatFormat f, int precision, int digits) const
{
    // The widest text a label can take in the format: pi at every decimal
    // exponent covers every length of mantissa and exponent. Every layout of
    // every plot asks, with the same few formats, and the answer depends on
    // the format alone: each is worked out once.
    struct Measured
    {
        TStringFloatFormat format;
        int precision, digits, length;
    };
    thread_local std::vector<Measured> measured;
    for (const Measured &m : measured)
        if (m.format == f && m.precision == precision && m.digits == digits)
            return m.length;
    int longest = 0;
    for (int e = -100; e <= 100; ++e)
        longest = std::max<int>(longest, int(numberText(M_PI * std::pow(10.0, e), f, precision, digits).size()));
    measured.push_back({f, precision, digits, longest});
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
        px = font.pointSizeF() * 96.0 / 72.0;  // points at 96 dpi
    return int(std::lround(chars * px * 17.0 / 33.0));
}

bool FFTDrawControl::layoutOnce()
{
    const int cw = width();
    const int ch = height();
    int left = BareLeft;
    int top = 0;
    int bottom = ch;
    int xTitleTop = ch;
    int yTitleWidth = 0;

    if (FShowXLabel) {
        const QFontMetrics fm(FAxisLabelFont.Font);
        bottom = trunc(bottom - XLabelLines * fm.height());
    }
    if (FShowXTitle) {
        const int t = TitleLines * QFontMetrics(FAxisTitleFont.Font).height();
        bottom -= t;
        xTitleTop -= t;
    }
    if (FShowYLabel) {
        const int chars = widestPiTextLength(FXLabelFormat, std::max(FXLabelPrecision, FYLabelPrecision),
                                             std::max(FXLabelDigits, FYLabelDigits));
        left += nominalTextWidth(FAxisLabelFont.Font, chars) + LabelGap;
    }
    if (FShowYTitle) {
        yTitleWidth = TitleLines * QFontMetrics(FAxisTitleFont.Font).height();
        left += yTitleWidth;
    }
    top = FShowPlotTitle ? TitleLines * QFontMetrics(FPlotTitleFont.Font).height() : TopWithoutTitle;
    if (FShowCoordinates) {
        // Two lines ("x = ", "y = ") with room between and below them.
        const int chars = CoordPrefixChars + widestPiTextLength(FYLabelFormat, FYLabelPrecision, FYLabelDigits);
        const int w = nominalTextWidth(FMouseCoordFont.Font, chars);
        const int h = 2 * QFontMetrics(FMouseCoordFont.Font).height() + 10;
        FMouseCoordPage.SetPageRect(cw - w - CoordRightInset, top + CoordTopInset, cw - CoordRightInset, top + h + 2);
    }
    if (top < bottom && left < cw) {
        const int right = cw - RightMargin;
        FPlotPage.SetPageRect(left, top, right, bottom);
        FXLabelPage.SetPageRect(left, bottom, right, xTitleTop);
        FXTitlePage.SetPageRect(left, xTitleTop, right, ch);
        FYLabelPage.SetPageRect(yTitleWidth, top, left, ch);
        FYTitlePage.SetPageRect(0, top, yTitleWidth, ch);
        FPlotTitlePage.SetPageRect(0, 0, right, top);
        FRightMarginPage.SetPageRect(right, 0, cw, ch);
        return true;
    }
    // Too small: drop the strips that squeezed the plot away, for the next try.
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
    // A failed attempt switches strips off, so three attempts reach the
    // bare plot area; a control too small even for that ends with no pages
    // instead of laying out for ever.
    constexpr int Attempts = 3;
    bool placed = false;
    for (int attempt = 0; attempt < Attempts && !placed; ++attempt)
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
