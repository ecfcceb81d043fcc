// Leaving the editor, setting the lock password, and a processor that
// misbehaves during transfers; each case in its own private network namespace.

#include "TfmExit.h"
#include "TfmLockSetup.h"
#include "TfmProcess.h"
#include "e2e/EditorRig.h"
#include "link/dialogs/TfmNetwork.h"
#include "link/session/LinkSession.h"
#include "model/CommandCodes.h"
#include "model/LUnitControl.h"
#include "model/ParameterImage.h"
#include "model/UnitFile.h"

#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

using namespace marlo;
using namespace marlo::test;

namespace {

QByteArray ImageBytes(const ParameterImage &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.Bytes.data()), int(image.Bytes.size()));
}

// The most times any one scene block was written to the processor, resends included.
int MostWritesOfABlock(const FakeProcessor &fake)
{
    QHash<int, int> writes;
    int most = 0;
    for (const ReceivedFrame &frame : fake.received()) {
        if (frame.code == CmdReadSceneBlock && !frame.payload.isEmpty())
            most = std::max(most, ++writes[quint8(frame.payload[0])]);
    }
    return most;
}

void StartOnline(EditorRig &rig)
{
    rig.start();
    ASSERT_TRUE(WaitUntil([&] { return rig.online(); }, 4000));
    ASSERT_TRUE(WaitUntil([&] { return rig.fake.receivedCodes().contains(CmdReadLevels); }, 5000));
}

TEST(EditorLeaves, ClosingAfterConfirmationClosesTheLinkAndSendsNothing)
{
    EditorRig rig;
    StartOnline(rig);
    QSignalSpy dropped(&rig.server, &FakeTcpServer::clientDisconnected);
    QSignalSpy quit(rig.window.get(), &TfmMain::quitRequested);

    rig.window->close();
    ASSERT_TRUE(rig.window->fmExit()->isVisible());
    rig.fake.clearReceived();
    rig.window->fmExit()->btnOKClick();
    EXPECT_EQ(quit.count(), 1);
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_TRUE(dropped.count() > 0 || dropped.wait(3000));
    Settle(300);
    // A level request already on the wire may still arrive; nothing else does.
    for (const ReceivedFrame &frame : rig.fake.received())
        EXPECT_EQ(frame.code, CmdReadLevels);
    EXPECT_LE(rig.fake.receivedCount(), 1);
}

TEST(EditorLeaves, ANewLockPasswordLeavesBeforeTheLinkCloses)
{
    EditorRig rig;
    rig.runner.script("fmLockSetup", [](QDialog &dialog) {
        dialog.show();
        auto &setup = static_cast<TfmLockSetup &>(dialog);
        setup.edName()->setText("ab");
        setup.RzBmpButton1Click();
        return int(QDialog::Accepted);
    });
    StartOnline(rig);
    rig.window->menuItem("Lock")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !rig.online(); }, 8000));
    bool sent = false;
    for (const ReceivedFrame &frame : rig.fake.received())
        sent |= frame.code == CmdSetLock && frame.payload == QByteArray("ab\0\0", 4);
    EXPECT_TRUE(sent);
    EXPECT_TRUE(rig.fake.isLocked());
    EXPECT_EQ(rig.fake.password(), QByteArray("ab\0\0", 4));
    EXPECT_FALSE(rig.window->fmLockSetup()->isVisible());
}

TEST(EditorLeaves, LockSetupOfflineSaysConnectFirst)
{
    EditorRig rig;
    rig.runner.script("fmLockSetup", [](QDialog &dialog) {
        dialog.show();
        static_cast<TfmLockSetup &>(dialog).RzBmpButton1Click();
        return int(QDialog::Rejected);
    });
    rig.start(false);
    ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->ScanText() == "No Device found."; }, 4000));
    rig.window->menuItem("Lock")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !rig.runner.messages.isEmpty(); }, 1000));
    EXPECT_EQ(rig.runner.messages, QStringList{"You Must Connect First !!"});
}

TEST(EditorTransferFaults, AFactoryResetIsFollowedByAFullRead)
{
    EditorRig rig;
    StartOnline(rig);
    rig.fake.clearReceived();
    rig.window->Session().StartFactoryReset();
    ASSERT_TRUE(WaitUntil([&] { return rig.window->Session().IsLevelPolling() && !rig.window->Session().IsTransferRunning(); },
                      8000));
    const QList<std::uint8_t> codes = rig.fake.receivedCodes();
    const qsizetype reset = codes.indexOf(CmdFactoryReset);
    ASSERT_GE(reset, 0);
    EXPECT_EQ(codes.indexOf(CmdReadPresetFlags, reset), reset + 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), CmdReadSceneBlock), 15);
    EXPECT_FALSE(rig.window->fmProcess()->isVisible());
}

// Whatever goes wrong during a read, the editor never stays behind a
// progress dialog that nothing closes, and never takes a read that went wrong
// for the processor's scene: a read given up takes the connection with it.
TEST(EditorTransferFaults, NoFaultDuringTheReadLeavesTheProgressDialogOpen)
{
    enum class Outcome
    {
        Recovers,   // the request is sent again and the read completes
        LinkBroken, // the read or the connection is given up, the scan dialog says so
    };
    struct Case
    {
        const char *name;
        FakeFault fault;
        Outcome outcome;
    };
    const QByteArray nameIndex25 = QByteArray(1, char(25)) + QByteArray(14, 'x');
    const Case cases[] = {
        {"a dropped block reply", FakeFault::drop().onCode(CmdReadSceneBlock).nth(5), Outcome::Recovers},
        {"a short block", FakeFault::payloadSize(20).onCode(CmdReadSceneBlock).nth(3), Outcome::LinkBroken},
        {"a name index of 25", FakeFault::replacePayload(nameIndex25).onCode(CmdReadPresetName).nth(3),
         Outcome::LinkBroken},
        {"the connection closed mid-read", FakeFault::closeConnection(4).onCode(CmdReadSceneBlock).nth(6),
         Outcome::LinkBroken},
        // Later than the link's reply time-out but within its resend: the
        // processor answers the resends too.
        {"blocks answered just past the time-out", FakeFault::delay(1200).onCode(CmdReadSceneBlock).nth(3).times(10),
         Outcome::Recovers},
        {"blocks answered too late for the resend", FakeFault::delay(3000).onCode(CmdReadSceneBlock).always(),
         Outcome::LinkBroken},
    };
    // A scene unlike the window's own, so that a read that went wrong shows.
    QByteArray scene = ImageBytes(DefaultImage);
    for (int i = 20; i < 700; i += 41)
        scene[i] = char(0x5A ^ i);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        rig.fake.setSceneImage(scene);
        rig.fake.inject(c.fault);
        rig.start();
        ASSERT_TRUE(WaitUntil([&] { return rig.fake.receivedCodes().contains(CmdReadPresetName); }, 5000));
        LinkSession &session = rig.window->Session();
        if (c.outcome == Outcome::LinkBroken) {
            ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->ScanText() == "Link Broken"; }, 30000));
            EXPECT_FALSE(rig.online());
        } else {
            ASSERT_TRUE(WaitUntil([&] { return session.IsLevelPolling() && !session.IsTransferRunning(); }, 30000));
            EXPECT_TRUE(rig.online());
        }
        EXPECT_TRUE(WaitUntil([&] { return !rig.window->fmProcess()->isVisible(); }, 2000));
        EXPECT_FALSE(session.IsTransferRunning());
        const QByteArray image = ImageBytes(rig.window->UnitControl().GetImage());
        // A block is asked for once; the link writes it at most twice.
        EXPECT_LE(MostWritesOfABlock(rig.fake), 2);
        if (c.outcome == Outcome::Recovers) {
            EXPECT_EQ(image.mid(2, 722).toHex(), scene.mid(2, 722).toHex());
            Settle(100);
            EXPECT_TRUE(rig.runner.messages.isEmpty()) << rig.runner.messages.join(", ").toStdString();
        } else {
            // Half a scene is never shown as the processor's.
            EXPECT_NE(image.mid(2, 722).toHex(), scene.mid(2, 722).toHex());
        }
        if (c.outcome == Outcome::LinkBroken) {
            EXPECT_FALSE(session.HasLink());
            EXPECT_FALSE(session.IsLevelPolling());
        }
    }
}

TEST(EditorTransferFaults, AConnectionLostDuringADownloadEndsIt)
{
    EditorRig rig;
    rig.fake.setPreset(3, QByteArray(724, '\0'));
    StartOnline(rig);
    QTemporaryDir folder;
    const QString path = folder.filePath("unit.unt");
    ASSERT_TRUE(WriteUnitFile(path, rig.window->UnitControl()).Ok());

    rig.fake.inject(FakeFault::closeConnection(0).onCode(CmdDownload).nth(4));
    rig.runner.script("odOpenUnit", [path](QDialog &dialog) {
        static_cast<QFileDialog &>(dialog).selectFile(path);
        return int(QDialog::Accepted);
    });
    rig.window->menuItem("Download")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->ScanText() == "Link Broken"; }, 30000));
    EXPECT_FALSE(rig.online());
    EXPECT_FALSE(rig.window->Session().IsTransferRunning());
    EXPECT_TRUE(WaitUntil([&] { return !rig.window->fmProcess()->isVisible(); }, 2000));
}

} // namespace
