// One drag step of a band on a channel plot, and a repaint of every level
// meter of the main window.
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/LProgressBar.h"
#include "curves/response/FilterType.h"
#include "curves/response/Plot.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace marlo;

namespace {

void mainWindowPlot(LMyFFTDrawHpLp6dB &p)
{
    p.resize(1070, 255);
    p.SetXAutoScale(false);
    p.SetYAutoScale(false);
    p.SetXMin(966);
    p.SetXMax(3840);
    p.SetSampleRate(TSampleRate::n96000);
}

// A band dragged across the plot: its block is recomputed, the total drawn,
// the plot page repainted with three overlay curves, the markers, the
// selected band's texts and fill, and the result copied to the screen.
void BM_BandDragStep(benchmark::State &state)
{
    LMyFFTDrawHpLp6dB fft;
    mainWindowPlot(fft);
    fft.show();
    Plot plot(&fft);
    for (int b = 0; b < 9; ++b) {
        plot.SetBlock(b, (b % 3 - 1) * 4.0, 60.0 * (b + 1) * (b + 1), 1.4, FilterType::Peak);
        plot.DrawBlockMarker(b, float((b % 3 - 1) * 4.0), 1);
    }
    // Three other channels' totals as overlays.
    for (int k = 0; k < 3; ++k) {
        plot.SetBlock(Plot::FirstOverlayBlock + k, 3.0 - 3 * k, 300.0 * (k + 1), 0.8, FilterType::Peak);
        plot.ShowBlockCurve(Plot::FirstOverlayBlock + k, Plot::CurveColor(k + 1));
    }
    plot.DrawComposite(0);
    fft.Paint();
    QApplication::processEvents();

    int step = 0;
    for (auto _ : state) {
        const double freq = 200.0 + 10.0 * (step % 200);
        const double gain = -6.0 + 0.1 * (step % 120);
        plot.SetBlock(3, gain, freq, 1.4, FilterType::Peak);
        plot.DrawBlockMarker(3, float(gain), 1);
        plot.ShowSelectedBlock(0, 3, float(gain), 1.4f, true);
        plot.DrawComposite(0);
        fft.UpdateCurvePage();
        fft.repaint();
        ++step;
    }
}
BENCHMARK(BM_BandDragStep)->Unit(benchmark::kMillisecond);

// Every meter of the main window gets a new position and is repainted.
void BM_RepaintAllMeters(benchmark::State &state)
{
    QWidget window;
    window.resize(43 * 16, 140);
    std::vector<LProgressBar *> meters;
    for (int i = 0; i < 43; ++i) {
        auto *m = new LProgressBar(&window);
        const bool lamp = i >= 35;
        m->SetFirstNum(lamp ? 0 : 1);
        m->SetSecondNum(lamp ? 1 : (i < 6 ? 2 : 3));
        m->SetThirdNum(lamp ? 0 : (i < 6 ? 6 : 4));
        m->SetMax(lamp ? 1 : (i < 6 ? 9 : 8));
        m->setGeometry(i * 16, 4, 14, 132);
        meters.push_back(m);
    }
    window.show();
    QApplication::processEvents();
    int tick = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < meters.size(); ++i)
            meters[i]->SetPosition(int((tick + i) % 10));
        window.repaint();
        ++tick;
    }
}
BENCHMARK(BM_RepaintAllMeters)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
