#pragma once
// The transfer curves of the Gate, Comp and Limit pages, as points in dB
// (input level across, output level up), and their one marker just off the
// threshold. Worked out in single precision, as the plots hold them.
#include <QPointF>

#include <vector>

namespace marlo {

class TransferPlot;

struct TransferCurve
{
    std::vector<QPointF> curve;
    QPointF marker;
};

// Unity gain down to the threshold, then a drop to -100 dB. The threshold
// is a fader position in half decibels.
TransferCurve GateTransferCurve(int thresholdPosition);

// Unity gain up to the knee, a straight knee to threshold + knee, then the
// ratio's slope; `limiting` (the ratio up-down at its top) keeps it flat.
TransferCurve CompTransferCurve(int thresholdPosition, int kneeDb, int ratioIndex, bool limiting);

// Unity gain up to the knee, then flat at the threshold.
TransferCurve LimitTransferCurve(int thresholdPosition, int kneeDb);

// Replaces whatever the plot's two channels hold by `curve`.
void ShowTransferCurve(TransferPlot &plot, const TransferCurve &curve);

} // namespace marlo
