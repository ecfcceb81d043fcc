// A band dragged on Out1's plot in the running window, at the plot's design
// size (1070 x 255), with the three other outputs' curves overlaid and the
// selected band's fill shown:
// - BM_DragStepInWindow: one whole step: the pointer's move event, the
//   drag handler, the model's store and the frame queued for the link, the
//   deferred redraw (band block, marker, fill, total) and the plot's
//   repaint;
// - BM_BandDragStep: the plot's half alone: one band block, its marker, the
//   selected band's fill, the total and the page update.
//
// Offscreen, without the start-up connect (the window sends nothing):
//   build/bench/editors/marlo_editors_eq_bench
#include "LanguageTable.h"
#include "TfmMain.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/response/Plot.h"
#include "link/transport/LinkQueue.h"
#include "link/transport/TransportEnvironment.h"
#include "model/LCmd.h"
#include "pages/Page.h"
#include "widgets/ControlIndex.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/VrButtons.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include <memory>

using namespace marlo;

namespace {

constexpr int Out1 = 2;
constexpr int DraggedBand = 3;
// Pointer rows the drag walks through, so every step lands on a new gain.
constexpr int Rows = 60;

struct DragWindow
{
    std::unique_ptr<TransportEnvironment> environment = MakeSystemTransportEnvironment();
    std::unique_ptr<TfmMain> window;
    LMyFFTDrawHpLp6dB *plot = nullptr;
    DeferredRedrawTimer *timer = nullptr;
    LinkQueue queue;
    QPoint marker;

    DragWindow()
    {
        window = std::make_unique<TfmMain>(LanguageTable::builtIn(), *environment, TfmMain::StartOptions{false});
        window->CreateDialogs();
        window->show();
        window->SwitchPage(window->PageButton(PageOut1));
        QCoreApplication::processEvents();
        for (const char *overlay : {"vrbShow2Out1", "vrbShow3Out1", "vrbShow4Out1"})
            window->Controls().Find<ToggleButton>(QLatin1String(overlay))->click();
        window->SetSendObserver([this](const LCmd &cmd, bool noCoalesce) {
            benchmark::DoNotOptimize(queue.Submit(EncodeFrame(cmd), noCoalesce));
        });
        plot = window->Controls().Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawOut1"));
        timer = window->Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmMouseEqCurve"));
        QCoreApplication::processEvents();
        marker = QPoint(plot->GetPlotLeft(), plot->GetPlotTop()) + plot->GetBlockPos(DraggedBand);
        QMouseEvent press(QEvent::MouseButtonPress, marker, plot->mapToGlobal(marker), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(plot, &press);
    }

    QPoint row(int step) const { return marker + QPoint(step % 7, (step % Rows) - Rows / 2); }
};

void BM_DragStepInWindow(benchmark::State &state)
{
    DragWindow drag;
    if (drag.window->State().FDragBand != DraggedBand) {
        state.SkipWithError("the band's marker was not taken");
        return;
    }
    state.counters["plot_w"] = drag.plot->width();
    state.counters["plot_h"] = drag.plot->height();
    int step = 0;
    for (auto _ : state) {
        const QPoint at = drag.row(++step);
        QMouseEvent move(QEvent::MouseMove, at, drag.plot->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(drag.plot, &move);
        // The deferred redraw as its timer runs it on the next loop turn.
        drag.window->tmMouseEqCurveTimer(drag.timer);
        drag.plot->repaint();
        if (drag.queue.Count() > 64) {
            state.PauseTiming();
            drag.queue.Reset();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DragStepInWindow)->Unit(benchmark::kMillisecond);

void BM_BandDragStep(benchmark::State &state)
{
    DragWindow drag;
    Plot &curves = drag.window->Plots(Out1);
    int step = 0;
    for (auto _ : state) {
        const double gain = ((++step) % 240 - 120) * 0.1;
        curves.SetBlock(DraggedBand, gain, 370.3, 3.0, 1);
        curves.DrawBlockMarker(DraggedBand, float(gain), 1);
        curves.ShowSelectedBlock(0, DraggedBand, float(gain), 3.0f, true);
        curves.DrawComposite(Out1);
        drag.plot->UpdateCurvePage();
    }
}
BENCHMARK(BM_BandDragStep)->Unit(benchmark::kMillisecond);

} // namespace
