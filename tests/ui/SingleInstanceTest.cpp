/*
 * Exercises the per-key single-instance guard, with its lock file and local server placed in a
 * temporary folder. The first copy to call tryBecomePrimary wins. A later copy under the same key
 * is refused and makes the first emit raiseRequested. The leftovers of a copy that died are taken
 * over.
 */
#include "SingleInstance.h"
#include "QtPrinters.h"

#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using marlo::SingleInstance;

namespace {

TEST(SingleInstance, ASecondCopyIsRefusedAndRaisesTheFirst)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SingleInstance first(QStringLiteral("editor-test"), folder.path());
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    SingleInstance second(QStringLiteral("editor-test"), folder.path());
    EXPECT_FALSE(second.tryBecomePrimary());
    // The request reaches the first copy through the event loop, so the spy waits up to two
    // seconds for it.
    EXPECT_TRUE(raised.wait(2000));
    EXPECT_EQ(raised.count(), 1);

    // Another key is another program: it runs alongside.
    SingleInstance other(QStringLiteral("other-program"), folder.path());
    EXPECT_TRUE(other.tryBecomePrimary());
}

TEST(SingleInstance, LockAndSocketLeftByACrashedCopyAreTakenOver)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SingleInstance probe(QStringLiteral("editor-test"), folder.path());
    // A lock file naming a process that no longer runs, and a dead socket file.
    QFile lock(probe.lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("999999\nmarlo-editor\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(probe.serverName());
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    // An empty file at the server name stands for a socket that nothing listens on.
    socket.close();

    SingleInstance restarted(QStringLiteral("editor-test"), folder.path());
    ASSERT_TRUE(restarted.tryBecomePrimary());
    QSignalSpy raised(&restarted, &SingleInstance::raiseRequested);
    SingleInstance second(QStringLiteral("editor-test"), folder.path());
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_TRUE(raised.wait(2000));
}

} // namespace
