// How the transfer plot and the routing lines look, rendered offscreen; the
// pictures are left in the build's screenshots folder for a look by eye.

#include "DynamicsWindow.h"

#include "editors/MatrixRouting.h"
#include "editors/RoutingEditor.h"
#include "model/ParameterImage.h"
#include "widgets/BmpButton.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"
#include "widgets/UpDown.h"

#include <QDir>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace marlo;
using namespace marlo::test;

namespace {

// Compares only red, green and blue, each within `tolerance`, and ignores alpha; with 40,
// (200,0,0) and (230,20,10) match.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Pixels of `colour` within `radius` of `at`.
int countAround(const QImage &image, QPoint at, int radius, const QColor &colour, int tolerance = 40)
{
    // Scans the square of side 2*radius+1 around `at`, so radius 1 looks at 9 pixels. Pixels
    // outside the image count as no match, so a point near the edge reads nothing beyond it.
    int n = 0;
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x)
            n += image.rect().contains(x, y) && near(image.pixelColor(x, y), colour, tolerance);
    return n;
}

// Creates the folder on every call and ignores whether the save succeeds, so a picture that cannot
// be written does not fail a test.
void save(const QImage &image, const QString &name)
{
    const QString dir = QStringLiteral(MARLO_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name);
}

using DynamicsLook = DynamicsWindow;

// Under the updating guard the three positions are set without drawing; DrawCompCurve(2) then
// draws the Out1 curve once from them.
TEST_F(DynamicsLook, TheCompressorCurveIsWhiteTheMarkerLightRedTheLabelsYellow)
{
    window.SetUpdating(true);
    control<Fader>("isCompThresholdOut1")->SetPosition(-40);
    control<UpDown>("udCompKneeOut1")->SetPosition(6);
    control<UpDown>("udCompRatioOut1")->SetPosition(9);
    window.SetUpdating(false);
    window.DrawCompCurve(2);

    auto *plot = control<TransferPlot>("ipComp");
    // The pixel checks below rely on this size, so a change in layout shows up here first.
    ASSERT_EQ(plot->size(), QSize(720, 230));
    const QImage image = plot->grab().toImage();
    save(image, QStringLiteral("ipComp-curve.png"));
    // On the ratio's slope; and below it, off the curve, nothing white.
    EXPECT_GT(countAround(image, plot->DataToPixel({0, -15}).toPoint(), 1, theme::PlotCurve), 0);
    // At input 0 the ratio's slope is near -15. At -40 the spot lies below the curve, so the 25
    // pixels around it must hold no curve colour.
    EXPECT_EQ(countAround(image, plot->DataToPixel({0, -40}).toPoint(), 2, theme::PlotCurve), 0);
    // The marker is drawn larger than the curve, so a 13 by 13 square around its point must hold
    // more than ten pixels of its colour.
    EXPECT_GT(countAround(image, plot->DataToPixel({-19.8, -20.4}).toPoint(), 6, TransferPlot::MarkerColour()), 10);
    const QRect grid = plot->PlotRect();
    // The x coordinate is halfway between the widget's edge and the grid, so in the left margin
    // where the axis labels sit. The tolerance of 80 allows for anti-aliased text.
    EXPECT_GT(countAround(image, QPoint(grid.left() / 2, int(plot->DataToPixel({-100, -50}).y())), 6,
                          theme::PlotLabel, 80),
              3);
}

TEST_F(DynamicsLook, RoutingLinesArePurpleFromInAAndOliveFromInB)
{
    // The routing lines are painted only on the matrix page.
    window.SwitchPage(window.PageButton(PageMatrix));
    auto *box = control<PaintBox>("pbMatrix");
    // Routes a single `source` to a single `output`, so the first line returned is the one wanted.
    // For example, output 1 with source 1 gives the matrix {0, 2, 0, 0}.
    const auto midpoint = [&](int output, int source) {
        std::array<int, 4> matrix{};
        matrix[std::size_t(output)] = 1 << source;
        const QLine line = RoutingLines(matrix, box->width(), *RoutingRowsOf(window.Controls())).front().line;
        return (line.p1() + line.p2()) / 2;
    };
    QImage image = box->grab().toImage();
    // The defaults: InA to Out1 and Out3, InB to Out2 and Out4.
    EXPECT_GT(countAround(image, midpoint(0, 0), 1, theme::RoutingFromA), 0);
    EXPECT_GT(countAround(image, midpoint(1, 1), 1, theme::RoutingFromB), 0);
    // No InB line ends on Out1 by default.
    EXPECT_EQ(countAround(image, midpoint(0, 1), 1, theme::RoutingFromB), 0);

    // The expectations that follow show that the first click adds InB to Out1 and the second takes
    // InA off Out3.
    QTest::mouseClick(control<BmpButton>("rzbBMatrixOut1"), Qt::LeftButton);
    QTest::mouseClick(control<BmpButton>("rzbAMatrixOut3"), Qt::LeftButton);
    image = box->grab().toImage();
    EXPECT_GT(countAround(image, midpoint(0, 1), 1, theme::RoutingFromB), 0);
    EXPECT_EQ(countAround(image, midpoint(2, 0), 1, theme::RoutingFromA), 0);
    save(control<QWidget>("rzgFftMatrix")->grab().toImage(), QStringLiteral("rzgFftMatrix-routing.png"));
}

// A row of the block diagram in the paint box's coordinates, from the
// geometry the layout gave it in the group it shares with the paint box.
QRect rowInDrawing(const QWidget &drawing, const QWidget &row)
{
    EXPECT_EQ(row.parentWidget(), drawing.parentWidget()) << row.objectName().toStdString();
    // Both widgets share a parent, so moving by the paint box's position gives paint-box
    // coordinates. A row at (10,100) with the box at (0,60) becomes (10,40).
    return row.geometry().translated(-drawing.pos());
}

bool isRoutingColour(const QColor &colour)
{
    // Matches either source's line colour, so one check covers the lines from both inputs.
    return near(colour, theme::RoutingFromA, 40) || near(colour, theme::RoutingFromB, 40);
}

TEST_F(DynamicsLook, RoutingLinesMeetTheirRowsAtEveryWindowSize)
{
    // Every input to every output: a line ends on every row.
    showImage([](ParameterImage &image) {
        // Outputs 2 to 5 each take the mask 3, which holds the bits of both inputs.
        for (int output = 2; output < 6; ++output)
            image.SetWord(MatrixOffset(output), 3);
    });
    window.show();
    window.SwitchPage(window.PageButton(PageMatrix));
    struct Size
    {
        const char *name;
        int width, height;
    };
    const Size sizes[] = {{"design", 1118, 720}, {"larger", 1400, 900}, {"tall", 1118, 1300}, {"wide", 1900, 720}};
    for (const Size &size : sizes) {
        SCOPED_TRACE(size.name);
        window.resize(size.width, size.height);
        QCoreApplication::processEvents();
        // Checks that the resize took effect, so each size really is tested.
        ASSERT_EQ(window.size(), QSize(size.width, size.height));
        auto *box = control<PaintBox>("pbMatrix");
        std::array<QRect, 6> rows;
        // Channels 0 and 1 are the input rows and channels 2 to 5 are the output rows.
        for (int channel = 0; channel < 6; ++channel)
            rows[std::size_t(channel)] = rowInDrawing(*box, *control<QWidget>("plMatrix" + ChannelSuffix(channel)));

        const std::vector<RoutingLine> lines =
            RoutingLines({3, 3, 3, 3}, box->width(), *RoutingRowsOf(window.Controls()));
        // Four outputs, each fed by two inputs, give eight lines.
        ASSERT_EQ(lines.size(), 8u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QRect from = rows[std::size_t(lines[i].source)];
            const QRect to = rows[2 + i % 4];
            const QLine line = lines[i].line;
            // Each line spans the whole paint box, from its left edge to its right edge.
            EXPECT_EQ(line.x1(), 0);
            EXPECT_EQ(line.x2(), box->width());
            // The comparison is strict, so an end point on a row's border fails.
            EXPECT_TRUE(line.y1() > from.top() && line.y1() < from.bottom()) << i << ": " << line.y1();
            EXPECT_TRUE(line.y2() > to.top() && line.y2() < to.bottom()) << i << ": " << line.y2();
        }

        // In the picture: along each edge of the paint box the lines show on
        // every row beside that edge and nowhere between the rows.
        const QImage image = box->grab().toImage();
        // For the pixel column x, each row from firstRow to lastRow must show some line colour,
        // and no line colour may show at any y outside those rows.
        const auto edgeColumn = [&](int x, int firstRow, int lastRow) {
            for (int channel = firstRow; channel <= lastRow; ++channel) {
                const QRect &row = rows[std::size_t(channel)];
                int shown = 0;
                // The row is clamped to the picture's height, because a row can reach past the
                // paint box.
                for (int y = std::max(row.top(), 0); y <= std::min(row.bottom(), image.height() - 1); ++y)
                    shown += isRoutingColour(image.pixelColor(x, y));
                EXPECT_GT(shown, 0) << "no line at " << ChannelSuffix(channel).toStdString() << ", x " << x;
            }
            QStringList between;
            for (int y = 0; y < image.height(); ++y) {
                const bool onRow = std::any_of(rows.begin() + firstRow, rows.begin() + lastRow + 1,
                                               [&](const QRect &row) { return y >= row.top() && y <= row.bottom(); });
                if (!onRow && isRoutingColour(image.pixelColor(x, y)))
                    between << QString::number(y);
            }
            EXPECT_TRUE(between.isEmpty())
                << "line between rows at x " << x << ", y " << between.join(' ').toStdString();
        };
        // Each column is one pixel in from the edge: the inputs meet the left edge and the outputs
        // meet the right edge.
        edgeColumn(1, 0, 1);
        edgeColumn(image.width() - 2, 2, 5);
        save(control<QWidget>("rzgFftMatrix")->grab().toImage(),
             QStringLiteral("rzgFftMatrix-routing-%1x%2.png").arg(size.width).arg(size.height));

        if (size.height == 720) {
            // At the design height, however wide, the lines end where they
            // always have.
            const int fromInputs[] = {38, 142};
            const int atOutputs[] = {2, 59, 116, 173};
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_EQ(lines[i].line.y1(), fromInputs[i / 4]) << i;
                EXPECT_EQ(lines[i].line.y2(), atOutputs[i % 4]) << i;
            }
        }
    }
}

} // namespace
