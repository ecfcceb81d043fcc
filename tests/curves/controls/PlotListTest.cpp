/*
 * Exercises three control helpers: the linked plot list, the paint page's rectangle bookkeeping
 * and general-format float text. The two helpers read a list back as its chain of ids from Head
 * along Next, and add a plot whose x runs 0, 1, 2 and whose y is constant. The list tests show
 * that a new id goes to the front and that re-adding an existing id replaces its points but keeps
 * its colour, style and place. They also show that a copy reverses the order, and that a failed
 * lookup clears the caller's pointer.
 */
#include "curves/controls/FloatText.h"
#include "curves/controls/TPaintPage.h"
#include "curves/controls/TPlotList.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace marlo;

namespace {

// Follows Next from Head, so the result is the list's stored order, front first.
std::vector<int> ids(const TPlotList &l)
{
    std::vector<int> out;
    for (const TPlotListMember *m = l.Head; m; m = m->Next)
        out.push_back(m->PlotId);
    return out;
}

// The default n of 3 gives x = {0, 1, 2} and y = {v, v, v}; the colour and style matter only where
// a test checks them.
void add(TPlotList &l, int id, int n = 3, double v = 0.0, QColor c = Qt::red)
{
    std::vector<double> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n), v);
    for (int i = 0; i < n; ++i)
        x[std::size_t(i)] = i;
    l.AddPlot(x.data(), y.data(), n, id, c, TMyPlotStyle::Line);
}

} // namespace

TEST(PlotList, ReplacingAnIdKeepsItsColourStyleAndPlace)
{
    TPlotList l;
    std::vector<double> x{0, 1, 2}, y{5, 6, 7};
    // AddPlot returns false for an id not yet in the list; the second add of id 7 below returns
    // true because it replaces.
    EXPECT_FALSE(l.AddPlot(x.data(), y.data(), 3, 7, Qt::red, TMyPlotStyle::FilledPoints));
    add(l, 8);
    std::vector<double> x10(10, 1.0), y10(10, 2.0);
    EXPECT_TRUE(l.AddPlot(x10.data(), y10.data(), 10, 7, Qt::blue, TMyPlotStyle::Line));
    TPlotListMember *m = nullptr;
    ASSERT_TRUE(l.FindPlot(m, 7));
    EXPECT_EQ(m->NumPoints, 10);
    EXPECT_EQ(m->PlotColor, QColor(Qt::red));
    EXPECT_EQ(m->PlotStyle, TMyPlotStyle::FilledPoints);
    EXPECT_EQ(m->Y[9], 2.0);
    // 8 was added after 7 yet comes first, so new ids go in front, and the replacement left 7 in
    // its old place.
    EXPECT_EQ(ids(l), (std::vector<int>{8, 7}));
    // The caller keeps its arrays: the list holds copies.
    x10[0] = 99;
    EXPECT_EQ(m->X[0], 1.0);
}

TEST(PlotList, OrderCopiesAndRemoval)
{
    TPlotList l;
    for (int id : {1, 2, 3})
        add(l, id);
    EXPECT_EQ(ids(l), (std::vector<int>{3, 2, 1}));
    // Copying walks the source front to back while adding at the front, so 3, 2, 1 becomes 1, 2,
    // 3.
    TPlotList copy(l);
    EXPECT_EQ(ids(copy), (std::vector<int>{1, 2, 3}));

    struct Case { int remove; bool found; std::vector<int> left; };
    // The cases run in order on one list, each starting from what the one before left; removing
    // the absent 5 returns false and changes nothing.
    const Case cases[] = {{3, true, {2, 1}}, {5, false, {2, 1}}, {1, true, {2}}, {2, true, {}}};
    for (const Case &c : cases) {
        EXPECT_EQ(l.RemovePlotById(c.remove), c.found) << c.remove;
        EXPECT_EQ(ids(l), c.left) << c.remove;
    }
    // A non-null sentinel shows that FindPlot writes nullptr on a miss rather than leaving the
    // pointer as it was; it is never dereferenced.
    TPlotListMember *m = reinterpret_cast<TPlotListMember *>(1);
    EXPECT_FALSE(l.FindPlot(m, 1));
    EXPECT_EQ(m, nullptr);
}

TEST(PaintPage, PageRectSizesTheBitmap)
{
    TPaintPage p;
    EXPECT_EQ(p.Bitmap.width(), 0);
    // Corners (10, 20) and (110, 70) give 100 by 50; the bitmap and PageRect start at the origin,
    // while ScreenRect keeps the (10, 20) offset.
    p.SetPageRect(10, 20, 110, 70);
    EXPECT_EQ(p.Bitmap.size(), QSize(100, 50));
    EXPECT_EQ(p.PageRect, QRect(0, 0, 100, 50));
    EXPECT_EQ(p.ScreenRect, QRect(10, 20, 100, 50));
}

TEST(FloatText, GeneralFormat)
{
    struct Case { double v; int precision; int digits; const char *text; };
    // With precision 5, π·1e4 = 31415.9 rounds to five digits as 31416, but π·1e5 needs six, so it
    // switches to exponent form; likewise 0.0001 stays fixed while 0.00001 does not.
    const Case cases[] = {
        {18, 5, 4, "18"},
        {-6, 5, 4, "-6"},
        {0, 5, 4, "0"},
        {20.0000000155, 4, 4, "20"},
        {4.999999996, 5, 4, "5"},
        {M_PI * 1e-100, 5, 4, "3.1416E-0100"},
        {M_PI * 1e100, 5, 4, "3.1416E0100"},
        {M_PI * 1e4, 5, 4, "31416"},
        {M_PI * 1e5, 5, 4, "3.1416E0005"},
        {0.0001, 5, 4, "0.0001"},
        {0.00001, 5, 4, "1E-0005"},
        {1.5e-5, 4, 9, "1.5E-5"},
        {0.30000000000000004, 15, 0, "0.3"},
        {-3.2, 15, 0, "-3.2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FloatToStrF(c.v, TStringFloatFormat::sffGeneral, c.precision, c.digits), QString(c.text)) << c.v;
}
