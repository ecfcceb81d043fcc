/*
 * Sizes a page's image to a rectangle on the control, where inverted corners give an empty page,
 * and fills the image with one colour.
 */
#include "curves/controls/TPaintPage.h"

#include <QPainter>

namespace marlo {

TPaintPage::TPaintPage() : Bitmap(0, 0, QImage::Format_RGB32) {}

TPaintPage &TPaintPage::SetPageRect(int left, int top, int right, int bottom)
{
    const int w = std::max(0, right - left);
    const int h = std::max(0, bottom - top);
    // A same-size call keeps the old image and its pixels.
    if (Bitmap.width() != w || Bitmap.height() != h)
        Bitmap = QImage(w, h, QImage::Format_RGB32);
    PageRect = QRect(0, 0, w, h);
    ScreenRect = QRect(left, top, w, h);
    return *this;
}

void TPaintPage::ClearPage(const QColor &colour)
{
    if (!Bitmap.isNull())
        Bitmap.fill(colour);
}

} // namespace marlo
