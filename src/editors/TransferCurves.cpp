/*
 * Builds the point lists of the gate, compressor and limiter transfer curves from control
 * positions, and writes one of them into a plot. The three builders share the half-dB threshold
 * conversion and the marker offset, and ShowTransferCurve takes the result of any of them.
 */
#include "editors/TransferCurves.h"

#include "model/Constants.h"
#include "widgets/TransferPlot.h"

namespace marlo {

namespace {

constexpr float Top = 20.0f;     // the input level where the curve ends
constexpr float Bottom = -100.0f; // the lowest level of both axes

float thresholdDb(int position)
{
    // A position of -40 gives -20 dB, and 41 gives 20.5 dB.
    return float(position) * 0.5f;
}

QPointF point(float x, float y)
{
    return {double(x), double(y)};
}

QPointF markerAt(float threshold)
{
    // The marker sits 0.2 dB right of and 0.4 dB below the threshold point, for example at (-19.8,
    // -20.4) for a -20 dB threshold.
    return point(threshold + 0.2f, threshold - 0.4f);
}

} // namespace

TransferCurve GateTransferCurve(int thresholdPosition)
{
    const float t = thresholdDb(thresholdPosition);
    // The points run from the top input downward: a -20 dB threshold gives (20, 20), (-20, -20),
    // (-20, -100).
    return {{point(Top, Top), point(t, t), point(t, Bottom)}, markerAt(t)};
}

TransferCurve CompTransferCurve(int thresholdPosition, int kneeDb, int ratioIndex, bool limiting)
{
    const float t = thresholdDb(thresholdPosition);
    const float k = float(kneeDb);
    float above = 0; // output rise from the threshold to the top input
    float atKnee = 0; // output rise at the knee's upper end
    if (!limiting) {
        const float ratio = float(TableAt(RatioValues, ratioIndex));
        // Example: threshold -20 dB, ratio 4, knee 3 gives above = 40 / 4 = 10 and atKnee = 0.75,
        // so the curve passes (20, -10), (-17, -19.25), (-23, -23). When limiting, both rises stay
        // 0 and the curve runs flat at the threshold above the knee.
        above = (Top - t) / ratio;
        atKnee = k / ratio;
    }
    return {{point(Top, t + above), point(t + k, t + atKnee), point(t - k, t - k), point(Bottom, Bottom)},
            markerAt(t)};
}

TransferCurve LimitTransferCurve(int thresholdPosition, int kneeDb)
{
    const float t = thresholdDb(thresholdPosition);
    const float k = float(kneeDb);
    return {{point(Top, t), point(t + k, t), point(t - k, t - k), point(Bottom, Bottom)}, markerAt(t)};
}

void ShowTransferCurve(TransferPlot &plot, const TransferCurve &curve)
{
    // Channel 0 holds the curve and channel 1 the single marker; each is emptied before it is
    // refilled, so no earlier points remain.
    plot.DeletePoints(0, plot.Count(0));
    for (const QPointF &p : curve.curve)
        plot.AddXY(0, p.x(), p.y());
    plot.DeletePoints(1, plot.Count(1));
    plot.AddXY(1, curve.marker.x(), curve.marker.y());
}

} // namespace marlo
