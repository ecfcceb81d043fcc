#include "editors/MatrixRouting.h"

namespace marlo {

namespace {

// How far below its row's top edge a line meets the row. These are the
// heights the lines have always met the rows at in the design-size window
// (InA 38, InB 142 and Out1..Out4 2, 59, 116, 173 down the paint box), kept
// as offsets into the rows so that they hold wherever the rows stand.
constexpr int SourceInRow[2] = {20, 14};
constexpr int OutputInRow = 14;

} // namespace

std::vector<RoutingLine> RoutingLines(const std::array<int, 4> &matrix, int width, const RoutingRows &rows)
{
    std::vector<RoutingLine> lines;
    for (int source = 0; source < 2; ++source) {
        const int startY = rows.inputTop[std::size_t(source)] + SourceInRow[source];
        for (int k = 0; k < 4; ++k) {
            if (!(matrix[std::size_t(k)] & (1 << source)))
                continue;
            const int endY = rows.outputTop[std::size_t(k)] + OutputInRow;
            lines.push_back({source, QLine(0, startY, width, endY)});
        }
    }
    return lines;
}

} // namespace marlo
