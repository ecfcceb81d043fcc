/*
 * Keeps one colour per segment in FSegments and paints them as stacked rectangles over black. Each
 * segment belongs to one of three groups by its index from the top, with FNum giving the group
 * sizes. Each group has an unlit and a lit colour. SetPosition lights the bottom segments by
 * swapping unlit for lit colours, and the count and colour setters rewrite FSegments to match.
 */
#include "curves/controls/LProgressBar.h"

#include "curves/controls/TColorRef.h"

#include <QPainter>
#include <algorithm>

namespace marlo {

namespace {

// The groups' default colours, top group first, as colour values with red in
// the low byte.
constexpr std::uint32_t Maroon = 0x000080, Olive = 0x008080, Green = 0x008000;
// Lit colours of the same three groups, in the same order.
constexpr std::uint32_t Red = 0x0000FF, Yellow = 0x00FFFF, Lime = 0x00FF00;

} // namespace

LProgressBar::LProgressBar(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(false);
    resize(14, 132);
    FUnlit[0] = colorFromTColor(Maroon);
    FUnlit[1] = colorFromTColor(Olive);
    FUnlit[2] = colorFromTColor(Green);
    FLit[0] = colorFromTColor(Red);
    FLit[1] = colorFromTColor(Yellow);
    FLit[2] = colorFromTColor(Lime);
    // The five default segments (1, 1 and 3) all start unlit.
    for (int i = 0; i < FNum[0] + FNum[1] + FNum[2]; ++i)
        FSegments.push_back(FUnlit[groupOf(i)]);
}

// With counts 1, 1, 3: index 0 is group 0, index 1 group 1, indices 2 to 4 group 2.
int LProgressBar::groupOf(int i) const
{
    if (i < FNum[0])
        return 0;
    if (i < FNum[0] + FNum[1])
        return 1;
    return 2;
}

QRect LProgressBar::SegmentRect(int i) const
{
    const int n = SegmentCount();
    const int h = height();
    // Neighbours overlap by a pixel or two and the first starts above the
    // panel, so the outlines merge into single separators.
    const int top = int((double(h) / n) * i) - 1;
    return QRect(0, top, width(), h / n + 2);
}

void LProgressBar::SetPosition(int value)
{
    if (value == FPosition)
        return;
    // The stored position is clamped to [FMin, FMax].
    FPosition = value > FMax ? FMax : (value < FMin ? FMin : value);
    const int count = SegmentCount();
    // Example: FMax 100 and 5 segments give a step of 20; position 50 gives q = 2.5 and lights 2
    // segments. A value at or above FMax adds one more if rounding left one short.
    const float step = count > 0 ? float(double(FMax) / count) : 0.0f;
    int lit = 0;
    if (step > 0.0f) {
        // A negative position lights nothing.
        const double q = double(FPosition) / double(step);
        lit = q <= 0.0 ? 0 : int(std::min(q, double(count)));
        if (value >= FMax && lit < count)
            ++lit;
    } else {
        // Without a range there is nothing to divide: full or nothing.
        lit = value >= FMax ? count : 0;
    }
    lit = std::clamp(lit, 0, count);
    for (int k = 0; k < count; ++k) {
        QColor &c = FSegments[std::size_t(k)];
        // The lit ones are the last lit indices, which are the bottom segments since index 0 is at
        // the top.
        const bool on = k >= count - lit;
        // The colour is compared with every group's opposite colour and swapped to that group's
        // counterpart; a colour matching none stays.
        for (int g = 0; g < 3; ++g) {
            const QColor &from = on ? FUnlit[g] : FLit[g];
            if (c == from) {
                c = on ? FLit[g] : FUnlit[g];
                break;
            }
        }
    }
    update();
}

void LProgressBar::setGroupCount(int group, int n)
{
    if (n < 0)
        n = 0;
    if (n == FNum[group])
        return;
    FNum[group] = n;
    // All segments are rebuilt for the new total, each in its group's unlit colour.
    FSegments.assign(std::size_t(FNum[0] + FNum[1] + FNum[2]), QColor());
    // A count change shows every segment unlit; the stored position stays.
    for (int i = 0; i < SegmentCount(); ++i)
        FSegments[std::size_t(i)] = FUnlit[groupOf(i)];
    update();
}

void LProgressBar::setUnlitColor(int group, const QColor &c)
{
    if (c == FUnlit[group])
        return;
    // Every segment of the group takes the new colour, lit ones included.
    FUnlit[group] = c;
    for (int i = 0; i < SegmentCount(); ++i)
        if (groupOf(i) == group)
            FSegments[std::size_t(i)] = c;
    update();
}

void LProgressBar::setLitColor(int group, const QColor &c)
{
    if (c == FLit[group])
        return;
    // Runs before FLit changes so the group's lit segments can still be recognised by their old
    // colour.
    for (int i = 0; i < SegmentCount(); ++i)
        if (groupOf(i) == group && FSegments[std::size_t(i)] == FLit[group])
            FSegments[std::size_t(i)] = c;
    FLit[group] = c;
    update();
}

void LProgressBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < SegmentCount(); ++i) {
        const QRect r = SegmentRect(i);
        p.setBrush(FSegments[std::size_t(i)]);
        // Shrunk by one pixel so the 1-pixel outline stays inside the segment's rectangle.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

} // namespace marlo
