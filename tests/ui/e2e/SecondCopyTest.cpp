// Runs in a private network namespace with its own runtime folder: the editor
// program started here finds no other copy but the one the test plays.

#include "EditorApplication.h"
#include "SingleInstance.h"

#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace marlo;

namespace {

TEST(SecondCopy, ExitsAtOnceAndAsksTheRunningCopyToComeForward)
{
    SingleInstance running(QString::fromLatin1(SingleInstanceKey));
    ASSERT_TRUE(running.tryBecomePrimary());
    QSignalSpy raised(&running, &SingleInstance::raiseRequested);

    QProcess second;
    second.start(QStringLiteral(MARLO_EDITOR_PATH), {});
    ASSERT_TRUE(second.waitForStarted(5000));
    // The request reaches the running copy while the second one waits for it
    // to be written, so the event loop must run to accept it.
    EXPECT_TRUE(raised.wait(5000));
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(raised.count(), 1);
}

} // namespace
