#include "pages/ResponsePlotSetup.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "widgets/Theme.h"

namespace marlo {

void ApplyResponsePlotSettings(LMyFFTDrawHpLp6dB &plot)
{
    // Every setter below would draw the whole plot again; it is drawn once,
    // when they are all set.
    const bool drawsAtOnce = plot.GetAutoRedraw();
    plot.SetAutoRedraw(false);
    // Autoscale would follow the curves; the editor keeps one fixed view.
    plot.SetXAutoScale(false);
    plot.SetYAutoScale(false);
    plot.SetXYMinMax(responseplot::XMin, responseplot::XMax, responseplot::YMin, responseplot::YMax);
    plot.SetSampleRate(TSampleRate::n96000);
    // The window's font everywhere; the plot keeps its own lime for titles
    // and coordinates, and the axis labels take the light caption colour of
    // the window's frame instead of the control's yellow.
    const QFont font = theme::UiFont();
    plot.SetAxisLabelFont({font, theme::Caption});
    plot.SetAxisTitleFont({font, plot.GetAxisTitleFont().Color});
    plot.SetPlotTitleFont({font, plot.GetPlotTitleFont().Color});
    plot.SetMouseCoordFont({font, plot.GetMouseCoordFont().Color});
    plot.SetAutoRedraw(drawsAtOnce);
}

} // namespace marlo
