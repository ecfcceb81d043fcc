/*
 * Drives the two operation-lock dialogs against a recording host. The unlock dialog submits a
 * password, polls for the device's verdict on a check timer, and closes the link when no verdict
 * comes. The setup dialog sends a new password once and closes when the host stops reporting a
 * pending send. Timer slots are called directly, so the tests count ticks instead of waiting, and
 * the ScriptedRunner captures each message box.
 */
#include "RecordingLockHost.h"
#include "ScriptedRunner.h"
#include "TfmLockPassWord.h"
#include "TfmLockSetup.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace marlo;
using marlo::test::RecordingLockHost;

namespace {

// The runner is declared before the dialog, so it is installed as modal runner before the dialog
// exists and outlives it. SetUp leaves one OK press recorded, so each test starts with
// "submit:****".
struct UnlockFixture : ::testing::Test
{
    RecordingLockHost host;
    test::ScriptedRunner runner;
    TfmLockPassWord dialog{host};

    void SetUp() override
    {
        dialog.show();
        dialog.RzBmpButton1Click();
    }
    // Each call stands for one expiry of the check timer; nothing else advances it.
    void tick(int count)
    {
        for (int i = 0; i < count; ++i)
            dialog.tmCheckTimer();
    }
};

TEST_F(UnlockFixture, ShowsMaskedPlaceholderAndSubmitsWhatIsTyped)
{
    EXPECT_EQ(dialog.edName()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.windowTitle(), "UnLock Setting");
    // OK without typing submits the placeholder itself.
    EXPECT_EQ(host.calls, QStringList{"submit:****"});
    dialog.edName()->setText("ab");
    QTest::keyClick(dialog.edName(), Qt::Key_Return);
    EXPECT_EQ(host.calls, (QStringList{"submit:****", "submit:ab"}));
}

TEST_F(UnlockFixture, VerdictIsActedOnAtTheNextTick)
{
    struct Case
    {
        const char *name;
        int ticksWithoutAnswer;
        int verdict; // -1 none
        QStringList calls;
        QStringList shown;
        bool visible;
    };
    // Each row waits some ticks, then may deliver a verdict (0 rejects, 1 accepts) and tick once
    // more. Thirty silent ticks keep waiting, and the thirty-first closes the link. The check
    // timer must run only while the dialog is open and no verdict has come.
    const Case cases[] = {
        {"thirty silent ticks wait on", 30, -1, {"submit:****"}, {}, true},
        {"the 31st tick times out", 31, -1, {"submit:****", "close"}, {"box:Check Time Out!"}, false},
        {"rejected", 3, 0, {"submit:****"}, {"box:Password Error!!"}, true},
        {"accepted", 3, 1, {"submit:****", "readflags"}, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The one dialog is reused: records are cleared and OK is pressed again, which restarts
        // the wait.
        host.calls.clear();
        runner.shown.clear();
        dialog.show();
        dialog.RzBmpButton1Click();
        tick(c.ticksWithoutAnswer);
        if (c.verdict >= 0) {
            dialog.SetReplyState(quint8(c.verdict));
            tick(1);
            // When the verdict has started the command timer, its slot is run at once so its
            // effect is seen before the checks.
            if (dialog.tmCmd().isActive())
                dialog.tmCmdTimer();
        }
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(runner.shown, c.shown);
        EXPECT_EQ(dialog.isVisible(), c.visible);
        EXPECT_EQ(dialog.tmCheck().isActive(), c.visible && c.verdict < 0);
    }
}

TEST_F(UnlockFixture, SecondSubmissionRestartsTheTimeOut)
{
    // After 20 ticks, a rejection and one tick, pressing OK again must restart the count.
    // Otherwise 30 more ticks (20 + 1 + 30 = 51) would pass the 31-tick limit and close the
    // dialog.
    tick(20);
    dialog.SetReplyState(0);
    tick(1);
    ASSERT_EQ(runner.shown, QStringList{"box:Password Error!!"});
    EXPECT_EQ(dialog.edName()->text(), "****");
    dialog.RzBmpButton1Click();
    tick(30);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(host.calls.count("close"), 0);
    tick(1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(host.calls.last(), "close");
}

TEST_F(UnlockFixture, CancelAndEscapeCloseTheLink)
{
    // Escape acts as Cancel: the dialog hides, the link is closed once and polling stops.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(host.calls, (QStringList{"submit:****", "close"}));
    EXPECT_FALSE(dialog.tmCheck().isActive());
}

TEST(LockSetup, MaskedDefaultSendOnceThenCloseWhenTheLinkHasSentIt)
{
    RecordingLockHost host;
    test::ScriptedRunner runner;
    TfmLockSetup dialog(host);
    dialog.show();
    EXPECT_EQ(dialog.edName()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.edName()->text(), TfmLockSetup::DefaultPassword);
    EXPECT_EQ(dialog.windowTitle(), "Lock Setting");

    dialog.edName()->setText("9876");
    // IsSendPending answers true three times before the count runs out, so three close-timer ticks
    // keep the dialog open and the fourth closes the link.
    host.pendingTicks = 3;
    QTest::keyClick(dialog.edName(), Qt::Key_Return);
    dialog.RzBmpButton1Click(); // a second OK while waiting sends nothing more
    EXPECT_EQ(host.calls, QStringList{"setlock:9876"});
    for (int i = 0; i < 3; ++i) {
        dialog.tmCloseTimer();
        EXPECT_TRUE(dialog.isVisible());
    }
    dialog.tmCloseTimer();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(host.calls, (QStringList{"setlock:9876", "close"}));
}

TEST(LockSetup, ABusyLinkIsClosedAfterAFewSeconds)
{
    RecordingLockHost host;
    TfmLockSetup dialog(host);
    dialog.show();
    // A thousand pending answers never run out here. The loop bound only stops a dialog that never
    // gives up, and the dialog must close after exactly CloseTicksLimit ticks.
    host.pendingTicks = 1000;
    dialog.RzBmpButton1Click();
    int ticks = 0;
    while (dialog.isVisible() && ticks < 1000) {
        dialog.tmCloseTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, TfmLockSetup::CloseTicksLimit);
    EXPECT_EQ(host.calls.last(), "close");
}

TEST(LockSetup, OfflineSendsNothingAndSaysSo)
{
    RecordingLockHost host;
    // With no connection, OK only shows the connect-first message and closes without starting the
    // close timer.
    host.connected = false;
    TfmLockSetup dialog(host);
    dialog.show();
    dialog.RzBmpButton1Click();
    EXPECT_EQ(host.calls, QStringList{"info:SID_INFO_CON_FIRST"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.tmClose().isActive());
}

} // namespace
