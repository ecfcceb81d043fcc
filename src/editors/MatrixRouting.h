#pragma once
// The routing lines of the block diagram: a line from an input's row to every
// output row that takes that input, in the paint box between the rows. The
// layout spreads the rows apart as the window grows; each line end is placed
// from where its row stands, so the lines meet the rows at every size.
#include <QLine>

#include <array>
#include <vector>

namespace marlo {

struct RoutingLine
{
    int source; // 0 InA, 1 InB
    QLine line;
};

// The top edges of the rows in the paint box's own coordinates (an output
// row may start above the paint box: its top is then negative).
struct RoutingRows
{
    std::array<int, 2> inputTop;  // InA, InB
    std::array<int, 4> outputTop; // Out1..Out4
};

// `matrix` holds the Matrix words of Out1..Out4 (bit 0 InA, bit 1 InB),
// `width` is the paint box's width. All of InA's lines come first, then
// InB's, each in output order.
std::vector<RoutingLine> RoutingLines(const std::array<int, 4> &matrix, int width, const RoutingRows &rows);

} // namespace marlo
