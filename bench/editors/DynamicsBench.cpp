// The Comp and Matrix pages in the real main window: one compressor
// threshold step from its handler through the record waiting in the link's
// queue, the mirror, the deferred redraw and the painted plot; one mix step
// with the routing drawing painted; and what the transfer curves add to a
// full refresh.
//
// Offscreen, without the start-up connect (the window sends nothing):
//   build/bench/editors/marlo_editors_dynamics_bench
#include "LanguageTable.h"
#include "TfmMain.h"
#include "link/transport/LinkQueue.h"
#include "link/transport/TransportEnvironment.h"
#include "model/LCmd.h"
#include "model/LUnitControl.h"
#include "pages/Page.h"
#include "widgets/ControlIndex.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/TransferPlot.h"
#include "widgets/UpDown.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace marlo;

namespace {

struct ShownPage
{
    std::unique_ptr<TransportEnvironment> environment = MakeSystemTransportEnvironment();
    std::unique_ptr<TfmMain> window;
    LinkQueue queue;

    explicit ShownPage(int page)
    {
        window = std::make_unique<TfmMain>(LanguageTable::builtIn(), *environment, TfmMain::StartOptions{false});
        window->CreateDialogs();
        window->show();
        window->rzbMenuInAClick(window->PageButton(page));
        QCoreApplication::processEvents();
        window->SetSendObserver([this](const LCmd &cmd, bool noCoalesce) {
            benchmark::DoNotOptimize(queue.Submit(EncodeFrame(cmd), noCoalesce));
        });
    }

    void emptyQueueNowAndThen(benchmark::State &state)
    {
        if (queue.Count() > 64) {
            state.PauseTiming();
            queue.Reset();
            state.ResumeTiming();
        }
    }
};

void BM_CompThresholdStep(benchmark::State &state)
{
    ShownPage shown(PageComp);
    TfmMain &window = *shown.window;
    // Out1 leads Out2: the step is mirrored into the group.
    window.SetUpdating(true);
    window.Model().SetLink(2, 3);
    window.Model().SetLink(3, 0);
    window.SetUpdating(false);
    auto *fader = window.Controls().Find<Fader>(QStringLiteral("isCompThresholdOut1"));
    auto *timer = window.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmCompDisp"));
    auto *plot = window.Controls().Find<TransferPlot>(QStringLiteral("ipComp"));
    int step = 0;
    for (auto _ : state) {
        fader->SetPosition(-100 + step);
        // What the timer does when it fires a loop turn later.
        window.tmCompDispTimer(timer);
        plot->repaint();
        step = (step + 1) % 100;
        shown.emptyQueueNowAndThen(state);
    }
}
BENCHMARK(BM_CompThresholdStep)->Unit(benchmark::kMicrosecond);

void BM_MixStep(benchmark::State &state)
{
    ShownPage shown(PageMatrix);
    TfmMain &window = *shown.window;
    auto *upDown = window.Controls().Find<UpDown>(QStringLiteral("udMixGainAOut1"));
    auto *routing = window.Controls().Find<PaintBox>(QStringLiteral("pbMatrix"));
    int direction = -1;
    for (auto _ : state) {
        if (upDown->Position() <= upDown->Min() + 1 || upDown->Position() >= upDown->Max())
            direction = -direction;
        upDown->stepBy(direction);
        routing->repaint();
        shown.emptyQueueNowAndThen(state);
    }
}
BENCHMARK(BM_MixStep)->Unit(benchmark::kMicrosecond);

// The refresh's share for the transfer plots: InA's gate, Out1's compressor
// and limiter curves with their captions (painted later, with the page).
void BM_RefreshTransferCurves(benchmark::State &state)
{
    ShownPage shown(PageGain);
    TfmMain &window = *shown.window;
    for (auto _ : state) {
        window.DrawGateCurve(0);
        window.DrawCompCurve(2);
        window.DrawLimitCurve(2);
    }
}
BENCHMARK(BM_RefreshTransferCurves)->Unit(benchmark::kMicrosecond);

} // namespace
