#include "widgets/DeferredRedrawTimer.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

using namespace marlo;
using marlo::test::WaitUntil;

namespace {

struct Rig
{
    QObject owner;
    DeferredRedrawTimer *timer = new DeferredRedrawTimer(&owner, QStringLiteral("tmEqCurve"));
    int fired = 0;
    bool enabledInHandler = true;

    Rig()
    {
        QObject::connect(timer, &DeferredRedrawTimer::timer, timer, [this](DeferredRedrawTimer *sender) {
            ++fired;
            enabledInHandler = sender->Enabled();
        });
    }
};

} // namespace

TEST(DeferredRedrawTimer, StartsDisabledWithAOneMillisecondInterval)
{
    Rig rig;
    EXPECT_FALSE(rig.timer->Enabled());
    EXPECT_EQ(rig.timer->Interval(), 1);
    EXPECT_EQ(rig.timer->objectName(), QStringLiteral("tmEqCurve"));
    QTest::qWait(20);
    EXPECT_EQ(rig.fired, 0);
}

// Many enables within one loop turn: one redraw, and the handler already
// sees its timer stopped (so one it enables again fires once more).
TEST(DeferredRedrawTimer, ManyEnablesFireOnceWithTheTimerAlreadyStopped)
{
    Rig rig;
    for (int i = 0; i < 5; ++i)
        rig.timer->SetEnabled(true);
    EXPECT_TRUE(WaitUntil([&] { return rig.fired > 0; }, 1000));
    QTest::qWait(20);
    EXPECT_EQ(rig.fired, 1);
    EXPECT_FALSE(rig.enabledInHandler);
    EXPECT_FALSE(rig.timer->Enabled());
}

TEST(DeferredRedrawTimer, AHandlerThatEnablesItAgainGetsOneMoreTurn)
{
    Rig rig;
    QObject::connect(rig.timer, &DeferredRedrawTimer::timer, rig.timer, [&](DeferredRedrawTimer *sender) {
        if (rig.fired == 1)
            sender->SetEnabled(true);
    });
    rig.timer->SetEnabled(true);
    // A busy machine may take a while for the two turns; then no third comes.
    EXPECT_TRUE(WaitUntil([&] { return rig.fired >= 2; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(rig.fired, 2);
}

TEST(DeferredRedrawTimer, DisabledBeforeItsTurnItDoesNotFire)
{
    Rig rig;
    rig.timer->SetEnabled(true);
    rig.timer->SetEnabled(false);
    QTest::qWait(20);
    EXPECT_EQ(rig.fired, 0);
}

// Enabling while enabled keeps the first deadline: a stream of changes that
// arrives faster than the interval still redraws, instead of pushing the
// redraw off for as long as the stream lasts.
TEST(DeferredRedrawTimer, EnablingWhileEnabledDoesNotPostponeIt)
{
    Rig rig;
    rig.timer->SetEnabled(true);
    for (int i = 0; i < 20 && rig.fired == 0; ++i) {
        QThread::usleep(500);
        rig.timer->SetEnabled(true);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(rig.fired, 1);
}
