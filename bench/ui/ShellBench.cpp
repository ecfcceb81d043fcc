// The main window's start-up to its first finished paint, the memory it holds
// then with every page built, and one page switch with its paint.
//
// Run it in a private network namespace, offscreen or on a real display:
//   tests/support/netns-run build/bench/ui/marlo_ui_bench
//   xvfb-run -a env QT_QPA_PLATFORM=xcb tests/support/netns-run build/bench/ui/marlo_ui_bench
// The window is built without its start-up connect, so it sends nothing.
#include "LanguageTable.h"
#include "link/dialogs/ModalRunner.h"
#include "TfmMain.h"
#include "link/transport/TransportEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

using namespace marlo;

namespace {

// Resident memory of this process in MB.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

std::unique_ptr<TfmMain> startWindow(TransportEnvironment &environment)
{
    auto window = std::make_unique<TfmMain>(LanguageTable::builtIn(), environment, TfmMain::StartOptions{false});
    window->CreateDialogs();
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    // The first finished paint: everything shown is painted now.
    window->repaint();
    return window;
}

void BM_StartupToFirstPaint(benchmark::State &state)
{
    const std::unique_ptr<TransportEnvironment> environment = MakeSystemTransportEnvironment();
    double resident = 0;
    for (auto _ : state) {
        std::unique_ptr<TfmMain> window = startWindow(*environment);
        state.PauseTiming();
        resident = residentMegabytes();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = resident;
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PageSwitchWithPaint(benchmark::State &state)
{
    const std::unique_ptr<TransportEnvironment> environment = MakeSystemTransportEnvironment();
    std::unique_ptr<TfmMain> window = startWindow(*environment);
    int page = 0;
    for (auto _ : state) {
        window->rzbMenuInAClick(window->PageButton(page));
        window->repaint();
        page = (page + 1) % PageCount;
    }
    state.counters["resident_MB"] = residentMegabytes();
}
BENCHMARK(BM_PageSwitchWithPaint)->Unit(benchmark::kMillisecond);

} // namespace
