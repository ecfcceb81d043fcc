// Data ranges and the conversions between data and pixels.
#include "FFTDrawControl.h"
#include "PlotPainting.h"

#include <cmath>

namespace marlo {

using namespace plotpainting;

// --------------------------------------------------------------- transforms

double FFTDrawControl::ScreenX(double x) const
{
    const double w = GetPlotWidth();
    if (FXAxisFormat == TMyAxisFormat::Linear)
        return w * (x - FXMin) / (FXMax - FXMin);
    const double g = x > 0 ? std::log10(x) : std::log10(FXMin * 0.1);
    return w * (g - FLogXMin) / (FLogXMax - FLogXMin);
}

double FFTDrawControl::ScreenY(double y) const
{
    const double h = GetPlotHeight();
    if (FYAxisFormat == TMyAxisFormat::Linear)
        return h - h * (y - FYMin) / (FYMax - FYMin);
    const double g = y > 0 ? std::log10(y) : std::log10(FYMin * 0.1);
    return h - h * (g - FLogYMin) / (FLogYMax - FLogYMin);
}

double FFTDrawControl::PlotX(double px) const
{
    const double w = GetPlotWidth();
    const double l = GetPlotLeft();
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

double FFTDrawControl::FrequencyPosition(double hz) const
{
    const double points = 256.0 * std::pow(2.0, int(FFFTNuimber));
    return points * std::log10(hz) / std::log10(24000.0 * (int(FSampleRate) + 1));
}

// ------------------------------------------------------------------ scaling

void FFTDrawControl::FindYMaxMin()
{
    if (!FYAutoScale)
        return;
    const TPlotListMember *head = FPlotList->Head;
    if (head && head->NumPoints > 0) {
        FYMax = FYMin = head->Y[0];
    } else {
        FYMax = 1;
        FYMin = -1;
    }
    for (const TPlotListMember *m = head; m; m = m->Next)
        for (int i = 0; i < m->NumPoints; ++i) {
            if (m->Y[i] > FYMax)
                FYMax = m->Y[i];
            if (m->Y[i] < FYMin)
                FYMin = m->Y[i];
        }
    CompareMaxMin();
    CalculateLogMaxMin();
}

void FFTDrawControl::FindXMaxMin()
{
    if (!FXAutoScale)
        return;
    const TPlotListMember *head = FPlotList->Head;
    if (head && head->NumPoints > 0) {
        FXMax = FXMin = head->X[0];
    } else {
        FXMax = 1;
        FXMin = -1;
    }
    for (const TPlotListMember *m = head; m; m = m->Next)
        for (int i = 0; i < m->NumPoints; ++i) {
            if (m->X[i] > FXMax)
                FXMax = m->X[i];
            if (m->X[i] < FXMin)
                FXMin = m->X[i];
        }
    CompareMaxMin();
    CalculateLogMaxMin();
}

void FFTDrawControl::CalculateLogMaxMin()
{
    if (FXAxisFormat == TMyAxisFormat::Log) {
        if (FXMax <= 0)
            FXMax = 10;
        if (FXMin <= 0)
            FXMin = FXMax * 0.1;
        FLogXMax = std::log10(FXMax);
        FLogXMin = std::log10(FXMin);
        // Equal bounds would make every transform divide by zero.
        if (FLogXMax == FLogXMin)
            FLogXMax = FLogXMin + 1;
    }
    if (FYAxisFormat == TMyAxisFormat::Log) {
        if (FYMax <= 0)
            FYMax = 10;
        if (FYMin <= 0)
            FYMin = FYMax * 0.01;
        FLogYMax = std::log10(FYMax);
        FLogYMin = std::log10(FYMin);
        if (FLogYMax == FLogYMin)
            FLogYMax = FLogYMin + 1;
    }
}

void FFTDrawControl::CompareMaxMin()
{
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
    CalculateLogMaxMin();
    CompareMaxMin();
    redrawIfAuto();
}

bool FFTDrawControl::SetPlotWidth(int w)
{
    if (w < 0)
        w = 0;
    FPlotPage.Bitmap = QImage(w, FPlotPage.Bitmap.height(), QImage::Format_RGB32);
    FPlotPage.Bitmap.fill(FColor);
    return true;
}

} // namespace marlo
