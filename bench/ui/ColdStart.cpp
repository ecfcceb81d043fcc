// One start of the main window in a process of its own, as a user meets it:
// nothing of the window was built before in this process (fonts, pictures,
// style sheets, the language table), so the figure is the cold one.
//
// Prints, one per line:
//   construct_ms <milliseconds from building the window to its first paint>
//   painted_at_ns <CLOCK_MONOTONIC at that paint, for the launcher's launch-to-paint figure>
//   resident_MB <resident memory once every page has been shown>
//
// The window is built without its start-up connect, so it sends nothing; run
// it through marlo_ui_bench, in a private network namespace.
#include "EditorApplication.h"
#include "LanguageTable.h"
#include "TfmMain.h"
#include "link/transport/TransportEnvironment.h"
#include "support/ProcessFigures.h"

#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace marlo;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    EditorApplication app(argc, argv);
    const std::unique_ptr<TransportEnvironment> environment = MakeSystemTransportEnvironment();

    QElapsedTimer construction;
    construction.start();
    TfmMain window(LanguageTable::builtIn(), *environment, TfmMain::StartOptions{false});
    window.CreateDialogs();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // The first finished paint: everything shown is painted now.
    window.repaint();
    const double constructMs = double(construction.nsecsElapsed()) / 1e6;
    const long long paintedAt = bench::MonotonicNanoseconds();

    for (int page = 0; page < PageCount; ++page) {
        window.rzbMenuInAClick(window.PageButton(page));
        window.repaint();
    }
    std::printf("construct_ms %.3f\npainted_at_ns %lld\nresident_MB %.2f\n", constructMs, paintedAt,
                bench::ResidentMegabytes());
    return 0;
}
