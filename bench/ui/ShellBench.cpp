// The main window's start-up as a user meets it, the memory it holds with
// every page shown, and one page switch with its paint.
//
// The start-up is measured cold: each repetition starts marlo_ui_cold_start,
// which builds the window once in a fresh process. A second construction in
// the same process finds fonts, pictures and style sheets already made and
// says little about the wait at launch.
//
// Run it in a private network namespace, offscreen or on a real display:
//   tests/support/netns-run build/bench/ui/marlo_ui_bench
//   xvfb-run -a env QT_QPA_PLATFORM=xcb tests/support/netns-run build/bench/ui/marlo_ui_bench
// The window is built without its start-up connect, so it sends nothing.
#include "LanguageTable.h"
#include "TfmMain.h"
#include "link/dialogs/ModalRunner.h"
#include "link/transport/TransportEnvironment.h"
#include "support/ProcessFigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

using namespace marlo;

namespace {

// The figures one cold start prints, by name.
QHash<QByteArray, QByteArray> runColdStart(long long *launchedAt)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    *launchedAt = bench::MonotonicNanoseconds();
    child.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("marlo_ui_cold_start")), {});
    QHash<QByteArray, QByteArray> figures;
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            figures.insert(parts[0], parts[1]);
    }
    return figures;
}

// Building the window up to its first finished paint, in a fresh process;
// launch_to_paint_ms adds the process start, the libraries and the
// application object. resident_MB is the memory once every page was shown.
void BM_ColdStartToFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        long long launchedAt = 0;
        const QHash<QByteArray, QByteArray> figures = runColdStart(&launchedAt);
        if (!figures.contains("construct_ms")) {
            state.SkipWithError("the cold start did not finish");
            return;
        }
        state.SetIterationTime(figures.value("construct_ms").toDouble() / 1000.0);
        state.counters["launch_to_paint_ms"] = double(figures.value("painted_at_ns").toLongLong() - launchedAt) / 1e6;
        state.counters["resident_MB"] = figures.value("resident_MB").toDouble();
    }
}
BENCHMARK(BM_ColdStartToFirstPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

std::unique_ptr<TfmMain> startWindow(TransportEnvironment &environment)
{
    auto window = std::make_unique<TfmMain>(LanguageTable::builtIn(), environment, TfmMain::StartOptions{false});
    window->CreateDialogs();
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    window->repaint();
    return window;
}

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
    state.counters["resident_MB"] = bench::ResidentMegabytes();
}
BENCHMARK(BM_PageSwitchWithPaint)->Unit(benchmark::kMillisecond);

} // namespace
