// Data ranges and the conversions between data and pixels.
#include "curves/controls/FFTDrawControl.h"

#include <cmath>

namespace marlo {

namespace {

// The range of one coordinate over every curve; without points it is -1..1.
void dataRange(const TPlotListMember *head, double *TPlotListMember::*values, double &min, double &max)
{
    // If the first curve has no points, the range starts at -1..1 and later curves only extend it:
    // values 5..10 in a second curve give -1..10.
    if (head && head->NumPoints > 0) {
        max = min = (head->*values)[0];
    } else {
        max = 1;
        min = -1;
    }
    for (const TPlotListMember *m = head; m; m = m->Next) {
        const double *v = m->*values;
        for (int i = 0; i < m->NumPoints; ++i) {
            if (v[i] > max)
                max = v[i];
            if (v[i] < min)
                min = v[i];
        }
    }
}

void setLogBounds(double min, double max, double &logMin, double &logMax)
{
    // Callers make both bounds positive first; log10 of zero or less is not finite.
    logMax = std::log10(max);
    logMin = std::log10(min);
    // Equal bounds would make every transform divide by zero.
    if (logMax == logMin)
        logMax = logMin + 1;
}

// Switching an axis to log must leave a positive range even when the data
// so far reach no higher than 0.
void enterLogFormat(double &min, double &max, double &logMin, double &logMax)
{
    // Data of -5..-1 become 1..10 (log 0..1); data of -5..100 keep 100 and get a minimum of 10.
    if (max <= 0) {
        min = 1;
        max = 10;
    } else if (min <= 0) {
        min = max * 0.1;
    }
    setLogBounds(min, max, logMin, logMax);
}

} // namespace

// --------------------------------------------------------------- transforms

double FFTDrawControl::ScreenX(double x) const
{
    const double w = GetPlotWidth();
    if (FXAxisFormat == TMyAxisFormat::Linear)
        return w * (x - FXMin) / (FXMax - FXMin);
    // Values of zero or less map one decade below FXMin, left of the plot's left edge.
    const double g = x > 0 ? std::log10(x) : std::log10(FXMin * 0.1);
    return w * (g - FLogXMin) / (FLogXMax - FLogXMin);
}

double FFTDrawControl::ScreenY(double y) const
{
    const double h = GetPlotHeight();
    // Flipped, so FYMax lands at 0 and FYMin at h.
    if (FYAxisFormat == TMyAxisFormat::Linear)
        return h - h * (y - FYMin) / (FYMax - FYMin);
    const double g = y > 0 ? std::log10(y) : std::log10(FYMin * 0.1);
    return h - h * (g - FLogYMin) / (FLogYMax - FLogYMin);
}

// Inverse of ScreenX, but it takes a widget pixel and removes the plot's left offset. Linear
// 0..100, width 200, left 40: px 140 gives 50.
double FFTDrawControl::PlotX(double px) const
{
    const double w = GetPlotWidth();
    const double l = GetPlotLeft();
    // A plot with no width returns FXMin rather than divide by zero.
    if (w <= 0)
        return FXMin;
    if (FXAxisFormat == TMyAxisFormat::Linear)
        return FXMin + (px - l) * (FXMax - FXMin) / w;
    return std::pow(10.0, FLogXMin + (px - l) * (FLogXMax - FLogXMin) / w);
}

double FFTDrawControl::PlotY(double py) const
{
    const double h = GetPlotHeight();
    const double t = GetPlotTop();
    if (h <= 0)
        return FYMin;
    if (FYAxisFormat == TMyAxisFormat::Linear)
        return FYMin + (h - (py - t)) * (FYMax - FYMin) / h;
    return std::pow(10.0, FLogYMin + (h - (py - t)) * (FLogYMax - FLogYMin) / h);
}

double FFTDrawControl::FrequencyPosition(double hz) const { return frequencyPositionOfLog(std::log10(hz)); }

// Position 0 is 1 Hz, and GridEndHz(FSampleRate) maps to GridPointCount(FFFTNuimber).
double FFTDrawControl::frequencyPositionOfLog(double log10Hz) const
{
    // The grid's points lie evenly on a log scale from 1 Hz to its end.
    return GridPointCount(FFFTNuimber) * log10Hz / std::log10(GridEndHz(FSampleRate));
}

// ------------------------------------------------------------------ scaling

void FFTDrawControl::FindYMaxMin()
{
    if (!FYAutoScale)
        return;
    // The member pointer makes dataRange scan the Y arrays of every curve.
    dataRange(FPlotList->Head, &TPlotListMember::Y, FYMin, FYMax);
    CompareMaxMin();
    CalculateLogMaxMin();
}

void FFTDrawControl::FindXMaxMin()
{
    if (!FXAutoScale)
        return;
    dataRange(FPlotList->Head, &TPlotListMember::X, FXMin, FXMax);
    CompareMaxMin();
    CalculateLogMaxMin();
}

void FFTDrawControl::CalculateLogMaxMin()
{
    // Bounds of zero or less are repaired: a missing x minimum becomes one decade below the
    // maximum, a y minimum two decades below, so y 0..50 becomes 0.5..50.
    if (FXAxisFormat == TMyAxisFormat::Log) {
        if (FXMax <= 0)
            FXMax = 10;
        if (FXMin <= 0)
            FXMin = FXMax * 0.1;
        setLogBounds(FXMin, FXMax, FLogXMin, FLogXMax);
    }
    if (FYAxisFormat == TMyAxisFormat::Log) {
        if (FYMax <= 0)
            FYMax = 10;
        if (FYMin <= 0)
            FYMin = FYMax * 0.01;
        setLogBounds(FYMin, FYMax, FLogYMin, FLogYMax);
    }
}

void FFTDrawControl::CompareMaxMin()
{
    // Equal bounds grow by one decade on a log axis and by 1 on a linear one.
    if (FYMax == FYMin)
        FYMax = FYAxisFormat == TMyAxisFormat::Log ? FYMin * 10 : FYMax + 1;
    if (FXMax == FXMin)
        FXMax = FXAxisFormat == TMyAxisFormat::Log ? FXMin * 10 : FXMax + 1;
}

void FFTDrawControl::SetXYMinMax(double xMin, double xMax, double yMin, double yMax)
{
    FXMin = xMin;
    FXMax = xMax;
    FYMin = yMin;
    FYMax = yMax;
    // Here the log bounds are computed before equal bounds are widened, the reverse of
    // rangeChanged.
    CalculateLogMaxMin();
    CompareMaxMin();
    redrawIfAuto();
}

void FFTDrawControl::SetXAxisFormat(TMyAxisFormat f)
{
    FXAxisFormat = f;
    // The range is rescanned only if auto scale is on; enterLogFormat then makes a stored range
    // valid for log.
    FindXMaxMin();
    if (f == TMyAxisFormat::Log)
        enterLogFormat(FXMin, FXMax, FLogXMin, FLogXMax);
    redrawIfAuto();
}

void FFTDrawControl::SetYAxisFormat(TMyAxisFormat f)
{
    FYAxisFormat = f;
    FindYMaxMin();
    if (f == TMyAxisFormat::Log)
        enterLogFormat(FYMin, FYMax, FLogYMin, FLogYMax);
    redrawIfAuto();
}

bool FFTDrawControl::SetPlotWidth(int w)
{
    if (w < 0)
        w = 0;
    // Replaced by a blank image of the new width and the same height; the earlier content is not
    // kept.
    FPlotPage.Bitmap = QImage(w, FPlotPage.Bitmap.height(), QImage::Format_RGB32);
    FPlotPage.Bitmap.fill(FColor);
    return true;
}

} // namespace marlo
