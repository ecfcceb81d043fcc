#pragma once
// The real main window for the Gate, Comp, Limit and Matrix pages: the
// default image shown, frames seen through the send observer, and the few
// gestures the tests of these pages share.

#include "EditorWindow.h"

#include "model/ParameterImage.h"
#include "support/WaitUntil.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/TransferPlot.h"
#include "widgets/ValueBox.h"

#include <QPointF>
#include <QTest>

#include <string>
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

    // A value typed into a box and what it gives: the one frame sent, or
    // none (nullptr) when the box keeps its control's value, and the text
    // the box shows afterwards.
    struct TypedCase
    {
        const char *box;
        const char *typed;
        const char *frame;
        const char *text;
    };

    // Types the case into the default image. A refused or unchanged entry
    // leaves the cursor at the end of the text; leaving the box afterwards
    // finds nothing to change.
    void expectTyped(const TypedCase &c)
    {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        defaults();
        type(c.box, QString::fromLatin1(c.typed));
        auto *box = control<ValueBox>(QString::fromLatin1(c.box));
        EXPECT_EQ(box->Text(), c.text);
        if (c.frame) {
            EXPECT_EQ(frames, QList<QByteArray>{Frame(c.frame)});
        } else {
            EXPECT_TRUE(frames.isEmpty());
            EXPECT_EQ(box->cursorPosition(), box->Text().size());
        }
        frames.clear();
        emit box->exit(box);
        EXPECT_TRUE(frames.isEmpty());
        EXPECT_EQ(box->Text(), c.text);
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
