/*
 * Tests for LProgressBar, a segmented level meter. Each test sets the three group sizes, the
 * range, positions and colours. It then reads the stored position and each segment's colour from
 * the top, which pattern turns into a short code string. For the first test, the painted image
 * must show the same colours. The last test checks segment placement for two widget heights.
 */
#include "curves/controls/LProgressBar.h"
#include "curves/controls/TColorRef.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace marlo;

namespace {

const QColor Maroon = colorFromTColor(128), Olive = colorFromTColor(32896), Green = colorFromTColor(32768);
const QColor Red = colorFromTColor(255), Yellow = colorFromTColor(65535), Lime = colorFromTColor(65280);

// The segments from the top: u/l unlit/lit of groups 1..3 as "1u", "3l"...
std::string pattern(const LProgressBar &m)
{
    std::string s;
    for (int i = 0; i < m.SegmentCount(); ++i) {
        const QColor c = m.SegmentColor(i);
        const char *code = c == Maroon ? "1u" : c == Red ? "1l" : c == Olive ? "2u" : c == Yellow ? "2l"
                         : c == Green ? "3u" : c == Lime ? "3l" : "??";
        s += code;
        s += ' ';
    }
    return s;
}

// Paints the meter off screen, so that pixel colours can be compared with SegmentColor.
QImage render(LProgressBar &m)
{
    QImage img(m.size(), QImage::Format_RGB32);
    m.render(&img);
    return img;
}

} // namespace

TEST(LevelMeter, LitSegmentsForPositions)
{
    // Group sizes, max, positions set in order, expected stored position and pattern. With groups
    // 1, 1 and 3, position 50 of 100 lights the bottom two segments. Position 150 is stored as
    // 100, and -5 as 0.
    struct Case { int first, second, third, max; std::vector<int> positions; int stored; const char *shows; };
    const Case cases[] = {
        {1, 1, 3, 100, {50}, 50, "1u 2u 3u 3l 3l "},
        {1, 1, 3, 100, {99}, 99, "1u 2l 3l 3l 3l "},
        {1, 1, 3, 100, {100}, 100, "1l 2l 3l 3l 3l "},
        {1, 1, 3, 100, {150}, 100, "1l 2l 3l 3l 3l "},
        {1, 1, 3, 100, {60, -5}, 0, "1u 2u 3u 3u 3u "},
        {0, 0, 3, 1, {1}, 1, "3l 3l 3l "},  // one third rounds up in single precision
        {1, 2, 6, 9, {8}, 8, "1u 2l 2l 3l 3l 3l 3l 3l 3l "},
        {1, 3, 4, 8, {8}, 8, "1l 2l 2l 2l 3l 3l 3l 3l "},
        // No range at all and a range below zero light nothing they cannot.
        {1, 1, 3, 0, {0}, 0, "1u 2u 3u 3u 3u "},
        {1, 1, 3, 0, {5}, 0, "1l 2l 3l 3l 3l "},
        {0, 0, 0, 9, {5, 9}, 9, ""},
    };
    for (const Case &c : cases) {
        LProgressBar m;
        m.SetFirstNum(c.first);
        m.SetSecondNum(c.second);
        m.SetThirdNum(c.third);
        m.SetMax(c.max);
        for (int p : c.positions)
            m.SetPosition(p);
        EXPECT_EQ(m.GetPosition(), c.stored) << c.shows;
        EXPECT_EQ(pattern(m), c.shows);
        // The painted column shows the same colours.
        const QImage img = render(m);
        for (int i = 0; i < m.SegmentCount(); ++i) {
            const QRect r = m.SegmentRect(i);
            // Samples column 7 at each segment's vertical centre.
            EXPECT_EQ(img.pixelColor(7, r.center().y()), m.SegmentColor(i)) << c.shows << " segment " << i;
        }
    }
}

// A position below zero is kept as set, but still lights no segment.
TEST(LevelMeter, NegativeRangeLightsNothingBelowZero)
{
    LProgressBar m;
    m.SetMin(-50);
    m.SetPosition(-20);
    EXPECT_EQ(m.GetPosition(), -20);
    EXPECT_EQ(pattern(m), "1u 2u 3u 3u 3u ");
}

TEST(LevelMeter, Lamp)
{
    // A one-segment lamp: only the second group has a segment, and Position 1 of Max 1 lights it.
    LProgressBar lamp;
    lamp.SetFirstNum(0);
    lamp.SetSecondNum(1);
    lamp.SetThirdNum(0);
    lamp.SetMax(1);
    lamp.SetSecondColor(colorFromTColor(20123));
    lamp.SetLSecondColor(colorFromTColor(4629503));
    EXPECT_EQ(lamp.SegmentColor(0), QColor(155, 78, 0));
    lamp.SetPosition(1);
    EXPECT_EQ(lamp.SegmentColor(0), QColor(255, 163, 70));
    lamp.SetPosition(0);
    EXPECT_EQ(lamp.SegmentColor(0), QColor(155, 78, 0));
}

TEST(LevelMeter, RepeatedPositionAndColourChanges)
{
    // Defaults are groups of 1, 1 and 3, so segment 1 is group 2 and segment 4 is group 3.
    LProgressBar m;
    m.SetPosition(100);
    m.SetSecondColor(QColor(1, 2, 3));  // repaints the group, lit or not
    EXPECT_EQ(m.SegmentColor(1), QColor(1, 2, 3));
    m.SetPosition(100);  // the same value changes nothing
    EXPECT_EQ(m.SegmentColor(1), QColor(1, 2, 3));
    m.SetLThirdColor(QColor(9, 9, 9));  // lit segments follow their new lit colour
    EXPECT_EQ(m.SegmentColor(4), QColor(9, 9, 9));
    m.SetMax(200);  // stored only
    EXPECT_EQ(m.SegmentColor(4), QColor(9, 9, 9));
}

TEST(LevelMeter, GroupSizesAndLayout)
{
    LProgressBar m;
    m.SetSecondNum(3);
    EXPECT_EQ(pattern(m), "1u 2u 2u 2u 3u 3u 3u ");
    // Shrinking the first group back leaves no extra segments behind.
    m.SetFirstNum(3);
    m.SetFirstNum(1);
    EXPECT_EQ(pattern(m), "1u 2u 2u 2u 3u 3u 3u ");

    struct Case { int height; int count; std::vector<int> tops; int segmentHeight; };
    // At height 132 the tops step about 26 while each segment is 28 tall. The first segment ends
    // at row 26 and the second starts at 25, so neighbours share two rows, and the first starts
    // one row above the widget.
    const Case cases[] = {{132, 5, {-1, 25, 51, 78, 104}, 28},
                          {199, 9, {-1, 21, 43, 65, 87, 109, 131, 153, 175}, 24}};
    for (const Case &c : cases) {
        LProgressBar s;
        // With the default groups of 1 and 1, the count is the third group plus 2.
        s.SetThirdNum(c.count - 2);
        s.resize(14, c.height);
        ASSERT_EQ(s.SegmentCount(), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(s.SegmentRect(i).top(), c.tops[std::size_t(i)]) << c.height << " " << i;
            EXPECT_EQ(s.SegmentRect(i).height(), c.segmentHeight);
        }
    }
}
