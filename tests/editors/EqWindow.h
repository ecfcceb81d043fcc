#pragma once
// The main window for the equaliser editors' tests: EditorWindow with the
// no-coalescing flag of every record kept, a page shown on screen (the band
// tables lay out their rows and the plots their areas only when shown), and
// the deferred redraws run.

#include "EditorWindow.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/TMyPEQType8.h"
#include "curves/response/Plot.h"
#include "pages/Page.h"
#include "widgets/BmpButton.h"
#include "widgets/DeferredRedrawTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace marlo::test {

struct EqWindow : EditorWindow
{
    struct Sent
    {
        QByteArray frame;
        bool noCoalesce;
    };
    QList<Sent> sent;

    void SetUp() override
    {
        EditorWindow::SetUp();
        window.SetSendObserver([this](const LCmd &cmd, bool noCoalesce) {
            frames << EncodeFrame(cmd);
            sent << Sent{EncodeFrame(cmd), noCoalesce};
        });
    }

    void clearFrames()
    {
        frames.clear();
        sent.clear();
    }

    // "10 02 00 01" followed by the rest of the frame.
    static QByteArray Record(const char *rest) { return Frame((QByteArray("10 02 00 01 ") + rest).constData()); }

    // The window on screen with `page` in front, painted.
    void showPage(int page)
    {
        window.show();
        window.SwitchPage(window.PageButton(page));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    // The next turns of the message loop, until no deferred redraw waits.
    void runTimers()
    {
        QElapsedTimer clock;
        clock.start();
        auto waiting = [this] {
            for (const char *name : {"tmEqCurve", "tmHpLpCurve", "tmMouseEqCurve", "tmGeqCurve"})
                if (window.Controls().Find<DeferredRedrawTimer>(QLatin1String(name))->Enabled())
                    return true;
            return false;
        };
        do
            QTest::qWait(2);
        while (waiting() && clock.elapsed() < 2000);
    }

    TMyPEQType8 *table(const char *suffix) { return control<TMyPEQType8>(QStringLiteral("peqPeq") + suffix); }
    LMyFFTDrawHpLp6dB *plot(const char *name) { return control<LMyFFTDrawHpLp6dB>(QLatin1String(name)); }

    // Where marker `handle` stands, in the plot control's pixels.
    static QPoint MarkerAt(const LMyFFTDrawHpLp6dB *plot, int handle)
    {
        return QPoint(plot->GetPlotLeft(), plot->GetPlotTop()) + plot->GetBlockPos(handle);
    }
};

} // namespace marlo::test
