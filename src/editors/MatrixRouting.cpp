#include "editors/MatrixRouting.h"

namespace marlo {

namespace {

// Where the rows meet the paint box at the design height.
constexpr int SourceTop[2] = {38, 142};
constexpr int OutputTop[4] = {2, 59, 116, 173};

} // namespace

std::vector<RoutingLine> RoutingLines(const std::array<int, 4> &matrix, int width, int extraHeight)
{
    // The rows move down by these shares of the extra height, each division
    // whole before it is multiplied, as the layout places them.
    const int d = extraHeight;
    std::vector<RoutingLine> lines;
    for (int source = 0; source < 2; ++source) {
        const int startY = source == 0 ? SourceTop[0] : SourceTop[1] + d / 2;
        for (int k = 0; k < 4; ++k) {
            if (!(matrix[std::size_t(k)] & (1 << source)))
                continue;
            const int endY = (d / 5) * (k + 1) + OutputTop[k];
            lines.push_back({source, QLine(0, startY, width, endY)});
        }
    }
    return lines;
}

} // namespace marlo
