#pragma once
// Drawing helpers shared by the plot control's source files.
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>

namespace marlo::plotpainting {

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

inline void setFontSize(QFont &f, int points)
{
    if (points > 0)
        f.setPointSize(points);
}

// Text written with its cell's top-left corner at (x, y), as a canvas does.
inline void textOut(QPainter &p, int x, int y, const QString &s)
{
    p.drawText(x, y + p.fontMetrics().ascent(), s);
}

// Lines and texts within this many pixels of a page's edge are still drawn.
constexpr double EdgeSlack = 2;
inline bool nearPage(double pos, double extent) { return pos >= -EdgeSlack && pos <= extent + EdgeSlack; }

// A rectangle given by its corners with the right and bottom edges excluded.
inline QRect gdiRect(int l, int t, int r, int b) { return QRect(l, t, r - l - 1, b - t - 1); }

// The square of side 2 * half around a point, edges as gdiRect's.
inline QRect squareAround(int x, int y, int half) { return gdiRect(x - half, y - half, x + half, y + half); }

} // namespace marlo::plotpainting
