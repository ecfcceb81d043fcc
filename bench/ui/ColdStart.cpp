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

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>
#include <memory>

using namespace marlo;

namespace {

// Notes the main window's first paint event.
class FirstPaint : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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
    FirstPaint firstPaint;
    window.installEventFilter(&firstPaint);
    window.show();
    // The window paints itself and every visible child in one pass, flushed
    // before the loop turn that delivered its paint event returns: then the
    // user sees the whole window. No paint is forced, so none is counted twice.
    const QDeadlineTimer patience(30000);
    while (!firstPaint.seen) {
        if (patience.hasExpired())
            return 1;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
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
