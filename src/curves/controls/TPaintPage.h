#pragma once
// One off-screen drawing surface of a plot control: an image plus where it
// lies on the control. The font is the page's own, as a canvas keeps it
// between drawing calls.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

namespace marlo {

class TPaintPage
{
public:
    TPaintPage();
    TPaintPage &SetPageRect(int left, int top, int right, int bottom);
    void ClearPage(const QColor &colour);
    void SetPageFont(const QFont &font) { Font = font; }

    QImage Bitmap;     // the page's pixels
    QRect ScreenRect;  // where the page lies on the control
    QRect PageRect;    // (0, 0, width, height) of the bitmap
    QFont Font;
};

} // namespace marlo
