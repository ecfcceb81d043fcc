#pragma once
// The real main window for the Gate, Comp, Limit and Matrix pages: the
// default image shown, frames seen through the send observer, and the few
// gestures the tests of these pages share.

#include "EditorWindow.h"

#include "controls/DeferredRedrawTimer.h"
#include "controls/TransferPlot.h"
#include "controls/ValueBox.h"
#include "model/ParameterImage.h"
#include "support/WaitUntil.h"

#include <QPointF>
#include <QTest>

#include <vector>

namespace marlo::test {

struct DynamicsWindow : EditorWindow
{
    // Back to the default image, shown as a read would show it.
    void defaults()
    {
        model().SetImage(DefaultImage);
        window.RefreshControlsFromImage();
        frames.clear();
    }

    // Types `text` into `box` and presses Enter.
    void type(const char *box, const QString &text)
    {
        ValueBox *target = control<ValueBox>(QString::fromLatin1(box));
        target->SetText(text);
        QTest::keyClick(target, Qt::Key_Return);
    }

    // A press of `button` on a control, at its middle.
    void press(const char *name, Qt::MouseButton button = Qt::LeftButton)
    {
        auto *widget = control<QWidget>(QString::fromLatin1(name));
        QTest::mousePress(widget, button, {}, widget->rect().center());
        QTest::mouseRelease(widget, button, {}, widget->rect().center());
    }

    // Lets a deferred redraw timer fire.
    void letTimerFire(const char *timer)
    {
        auto *t = control<DeferredRedrawTimer>(QString::fromLatin1(timer));
        EXPECT_TRUE(WaitUntil([t] { return !t->Enabled(); }, 2000)) << timer;
    }

    std::vector<QPointF> curve(const char *plot) const
    {
        return control<TransferPlot>(QString::fromLatin1(plot))->Points(0);
    }
    std::vector<QPointF> marker(const char *plot) const
    {
        return control<TransferPlot>(QString::fromLatin1(plot))->Points(1);
    }
};

// Points compared in single precision, as the curves are worked out.
inline void ExpectPoints(const std::vector<QPointF> &actual, std::initializer_list<QPointF> expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    std::size_t i = 0;
    for (const QPointF &e : expected) {
        EXPECT_FLOAT_EQ(float(actual[i].x()), float(e.x())) << "point " << i;
        EXPECT_FLOAT_EQ(float(actual[i].y()), float(e.y())) << "point " << i;
        ++i;
    }
}

} // namespace marlo::test
