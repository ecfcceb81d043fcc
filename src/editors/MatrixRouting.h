#pragma once
// The routing lines of the block diagram: a line from an input's row to every
// output row that takes that input, in the paint box between the rows. The
// rows spread as the window grows taller, and the lines follow them.
#include <QLine>

#include <array>
#include <vector>

namespace marlo {

struct RoutingLine
{
    int source; // 0 InA, 1 InB
    QLine line;
};

// `matrix` holds the Matrix words of Out1..Out4 (bit 0 InA, bit 1 InB),
// `width` is the paint box's width, `extraHeight` the window's height over
// its design height. All of InA's lines come first, then InB's, each in
// output order.
std::vector<RoutingLine> RoutingLines(const std::array<int, 4> &matrix, int width, int extraHeight);

} // namespace marlo
