// The full read as the editor does it after a connect: 37 round trips over
// loopback TCP to the in-process fake processor, through the real TCP link and
// its worker thread. The figure is the editor's side of a read on a fast
// network (the fake answers at once).
#include "../../tests/link/session/LoopbackRig.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace marlo;
using namespace marlo::test;

void BM_FullRead(benchmark::State& state)
{
    LoopbackRig rig;
    if (!rig.ConnectByScan()) {
        state.SkipWithError("no connection to the fake processor");
        return;
    }
    rig.session.StopLevelPolling();
    for (auto _ : state) {
        rig.session.ReadAfterUnlock();
        if (!WaitUntil([&] { return !rig.session.IsTransferRunning(); }, 5000)) {
            state.SkipWithError("the read did not end");
            break;
        }
        state.PauseTiming();
        rig.session.StopLevelPolling();
        // Let the closing keep-alive's answer arrive before the next read.
        WaitUntil([&] { return !rig.session.IsSendPending(); }, 1000);
        state.ResumeTiming();
    }
    state.counters["round_trips"] = 37;
}
BENCHMARK(BM_FullRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
