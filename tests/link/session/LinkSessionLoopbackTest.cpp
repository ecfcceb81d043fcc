#include "LoopbackRig.h"

#include "model/CommandCodes.h"
#include "support/FakeHidEndpoint.h"
#include "support/FakePtyEndpoint.h"

#include <gtest/gtest.h>

#include <numeric>

namespace marlo::test {
namespace {

QList<std::uint8_t> FullReadCodes()
{
    QList<std::uint8_t> codes = {CmdConnect, CmdIdentify, CmdLockStatus, CmdReadPresetFlags, CmdGetCurrentPreset};
    for (int i = 0; i < 20; ++i)
        codes << CmdReadPresetName;
    for (int i = 0; i < 15; ++i)
        codes << CmdReadSceneBlock;
    codes << CmdKeepAlive;
    return codes;
}

QList<std::uint8_t> Codes(const QList<ReceivedFrame>& frames)
{
    QList<std::uint8_t> codes;
    for (const ReceivedFrame& f : frames)
        codes << f.code;
    return codes;
}

// The requests of the handshake and the full read as the fake received them.
// The session ends the read when it hands the closing keep-alive over; the
// fake gets it a moment later, so the wait is for the fake to have it.
QList<ReceivedFrame> ReceivedFullRead(const FakeProcessor& fake)
{
    const qsizetype count = FullReadCodes().size();
    WaitUntil([&] { return fake.receivedWithoutResends().size() >= count; }, 5000);
    return fake.receivedWithoutResends().mid(0, count);
}

TEST(LinkSessionLoopbackTest, ScanConnectsOverTcpReadsTheProcessorAndPolls)
{
    LoopbackRig rig;
    rig.fake.setSceneImage(ImagePattern(1));
    rig.fake.setCurrentPreset(2);
    ASSERT_TRUE(rig.ConnectByScan());
    EXPECT_EQ(rig.env.requested.value(0), "192.168.1.101:9761");
    EXPECT_TRUE(rig.ui.calls.contains("SetInterfaceLabel NET"));
    const auto received = ReceivedFullRead(rig.fake);
    EXPECT_EQ(Codes(received), FullReadCodes());
    for (const ReceivedFrame& f : received)
        EXPECT_EQ(f.destination, 1);
    const auto& image = rig.model.GetImage();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.Bytes.data()) + 2, 722), ImagePattern(1).mid(2));
    EXPECT_EQ(rig.session.GetCurrentPreset(), 2);

    // Level requests follow about every 300 ms.
    rig.fake.clearReceived();
    ASSERT_TRUE(rig.fake.waitForFrames(3, 3000));
    const auto polls = rig.fake.received();
    for (const ReceivedFrame& f : polls)
        EXPECT_EQ(f.code, CmdReadLevels);
    const qint64 gap = polls[2].atMs - polls[1].atMs;
    EXPECT_GE(gap, 150);
    EXPECT_LE(gap, 1000);  // a loaded machine may be late, never early
}

TEST(LinkSessionLoopbackTest, ADroppedReplyMidReadIsResentAndTheReadCompletes)
{
    LoopbackRig rig;
    rig.fake.inject(FakeFault::drop().onCode(CmdReadSceneBlock).nth(6));
    ASSERT_TRUE(rig.ConnectByScan(8000));
    EXPECT_FALSE(rig.ui.progressVisible);
    int blocks = 0;
    for (const ReceivedFrame& f : rig.fake.received())
        blocks += f.code == CmdReadSceneBlock;
    EXPECT_EQ(blocks, 16);  // one of them twice
    EXPECT_TRUE(rig.session.IsLevelPolling());
}

TEST(LinkSessionLoopbackTest, TheProcessorGoingAwayClosesTheLinkAndOffersTheScan)
{
    LoopbackRig rig;
    ASSERT_TRUE(rig.ConnectByScan());
    rig.fake.setSilent(CmdReadLevels, true);  // a processor that went away answers nothing
    rig.server.dropClient();
    ASSERT_TRUE(WaitUntil([&] { return rig.ui.scanVisible; }, 8000));
    EXPECT_FALSE(rig.session.IsOnline());
    EXPECT_FALSE(rig.session.HasLink());
    EXPECT_TRUE(WaitUntil([&] { return rig.ui.scanText == "SID_LINK_BROKEN"; }, 1000));
    EXPECT_TRUE(rig.ui.calls.contains("SetLinkButtonCaption SID_OFFLINE"));
}

// The scene blocks `blocks` are answered `delayMs` late, resent requests too.
void AnswerBlocksLate(FakeProcessor& fake, const QList<int>& blocks, int delayMs)
{
    for (int block : blocks)
        fake.inject(FakeFault::delay(delayMs)
                        .onCode(CmdReadSceneBlock)
                        .withPayloadPrefix(QByteArray(1, char(block)))
                        .always());
}

// How often each scene block was written to the processor, resends included.
QList<int> SceneBlockRequests(const FakeProcessor& fake)
{
    QList<int> counts(15, 0);
    for (const ReceivedFrame& f : fake.received())
        if (f.code == CmdReadSceneBlock && !f.payload.isEmpty() && quint8(f.payload[0]) < counts.size())
            ++counts[quint8(f.payload[0])];
    return counts;
}

// Online over TCP the link waits 1000 ms for a reply and resends once. A
// processor answering later than that answers the resend as well. However
// late it answers, the read ends: complete, with each block asked for no more
// than the link's two writes, while the answers come before the resend runs
// out; else with "Link Broken" and its progress closed, and no more requests.
TEST(LinkSessionLoopbackTest, AReadAnsweredLateEndsAndNeverMultipliesItsRequests)
{
    struct Late {
        QList<int> blocks;
        int delayMs;
    };
    struct Case {
        const char* name;
        QList<Late> late;
        bool completes;
    };
    const QList<int> allBlocks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const QList<Case> cases = {
        {"just past the time-out", {{{2, 3, 4, 5}, 1200}}, true},
        {"too slow for the resend", {{allBlocks, 3000}}, false},
        // The duplicate of block 3 comes while block 4 is awaited: it is no
        // step forward, so the answer to block 4, later than the link allows,
        // ends the read as it would without the duplicate.
        {"too slow after a dropped duplicate", {{{3}, 1200}, {{4}, 3000}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackRig rig;
        rig.fake.setSceneImage(ImagePattern(1));
        for (const Late& late : c.late)
            AnswerBlocksLate(rig.fake, late.blocks, late.delayMs);
        rig.ui.scanVisible = true;
        rig.session.Scan().btnOKClick();
        const auto read = [&] { return rig.session.IsLevelPolling() && !rig.session.IsTransferRunning(); };
        const auto broken = [&] { return rig.ui.scanText == QLatin1String("SID_LINK_BROKEN"); };
        ASSERT_TRUE(WaitUntil([&] { return read() || broken(); }, 30000));
        EXPECT_TRUE(rig.ui.calls.contains("ShowProgressModal"));
        EXPECT_FALSE(rig.ui.progressVisible);
        if (c.completes) {
            EXPECT_TRUE(read());
            EXPECT_TRUE(rig.session.IsOnline());
            const auto& image = rig.model.GetImage();
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.Bytes.data()) + 2, 722), ImagePattern(1).mid(2));
            const QList<int> asked = SceneBlockRequests(rig.fake);
            for (int count : asked) {
                EXPECT_GE(count, 1);
                EXPECT_LE(count, 2);
            }
            // Late blocks were resent, so answers did come twice. (Not every
            // one: the link takes a duplicate for the answer to what follows.)
            EXPECT_GT(std::accumulate(asked.begin(), asked.end(), 0), 15);
        } else {
            EXPECT_TRUE(broken());
            EXPECT_FALSE(rig.session.IsOnline());
            EXPECT_FALSE(rig.session.HasLink());
            // The late answers still arrive; none of them may ask for more.
            const QList<int> asked = SceneBlockRequests(rig.fake);
            WaitUntil([] { return false; }, 3500);
            EXPECT_EQ(SceneBlockRequests(rig.fake), asked);
            for (int count : asked)
                EXPECT_LE(count, 2);
        }
    }
}

TEST(LinkSessionLoopbackTest, ALockedProcessorAcceptsTheRightPasswordThenReads)
{
    LoopbackRig rig;
    rig.fake.setLocked(true, "2468");
    rig.ui.onShowUnlock = [&] { rig.session.SubmitPassword("1111"); };
    rig.ui.scanVisible = true;
    rig.session.Scan().btnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return rig.ui.calls.contains("SetPassReplyState 0"); }, 5000));
    rig.session.SubmitPassword("2468");
    ASSERT_TRUE(WaitUntil([&] { return rig.ui.calls.contains("SetPassReplyState 1"); }, 5000));
    rig.session.ReadAfterUnlock();
    ASSERT_TRUE(WaitUntil([&] { return rig.session.IsLevelPolling(); }, 5000));
    EXPECT_FALSE(rig.fake.isLocked());
}

// While the user is at the unlock dialog the link idles and its keep-alive
// raises the reply time-out; the read after the unlock waits as long as the
// link's resend takes, so one lost reply costs a resend, not the connection.
TEST(LinkSessionLoopbackTest, AReadAfterAnUnlockRecoversADroppedReplyByTheResend)
{
    LoopbackRig rig;
    rig.fake.setLocked(true, "2468");
    rig.ui.scanVisible = true;
    rig.session.Scan().btnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return rig.ui.calls.contains("ShowUnlockDialog"); }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return rig.fake.receivedCodes().contains(CmdKeepAlive); }, 5000));
    rig.session.SubmitPassword("2468");
    ASSERT_TRUE(WaitUntil([&] { return rig.ui.calls.contains("SetPassReplyState 1"); }, 5000));
    rig.fake.clearReceived();
    rig.fake.inject(FakeFault::drop().onCode(CmdReadSceneBlock).nth(6));
    rig.session.ReadAfterUnlock();
    ASSERT_TRUE(WaitUntil([&] { return rig.session.IsLevelPolling() || !rig.session.IsOnline(); }, 15000));
    EXPECT_TRUE(rig.session.IsOnline());
    EXPECT_FALSE(rig.ui.calls.contains("ShowMessage SID_LINK_BROKEN"));
    EXPECT_EQ(rig.fake.receivedCodes().count(CmdReadSceneBlock), 16);  // one of them twice
}

TEST(LinkSessionLoopbackTest, AWrongVersionIsReleasedAndTheLinkClosed)
{
    LoopbackRig rig;
    rig.fake.setIdentifyText("Marlo V019");
    rig.ui.scanVisible = true;
    rig.session.Scan().btnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return rig.ui.calls.contains("ShowMessage SID_INFO_ERROR_VERSION"); }, 5000));
    rig.ui.DismissMessages();
    ASSERT_TRUE(WaitUntil([&] { return !rig.session.HasLink(); }, 2000));
    ASSERT_TRUE(WaitUntil([&] { return rig.fake.receivedWithoutResends().size() >= 4; }, 2000));
    const auto received = rig.fake.receivedWithoutResends();
    QStringList seen;
    for (const ReceivedFrame& f : received)
        seen << QString("%1@%2").arg(f.code, 2, 16, QLatin1Char('0')).arg(f.destination);
    EXPECT_EQ(seen, QStringList({"10@1", "13@1", "11@255", "11@1"}));
    EXPECT_FALSE(rig.session.IsOnline());
    EXPECT_FALSE(rig.ui.scanVisible);
}

TEST(LinkSessionLoopbackTest, ANewLockPasswordReachesTheProcessorBeforeTheLinkCloses)
{
    LoopbackRig rig;
    ASSERT_TRUE(rig.ConnectByScan());
    rig.fake.inject(FakeFault::delay(150).onCode(CmdReadLevels));
    rig.fake.clearReceived();
    rig.session.tmInLevelDetTimer();  // a level request in flight, answered late
    ASSERT_TRUE(rig.session.SetOperationLock("4321"));
    rig.session.CloseLink();
    EXPECT_FALSE(rig.session.HasLink());
    ASSERT_TRUE(WaitUntil([&] { return rig.fake.isLocked(); }, 3000));
    EXPECT_EQ(rig.fake.password(), "4321");
    ASSERT_TRUE(WaitUntil([&] { return rig.fake.receivedCodes().contains(CmdDisconnect); }, 3000));
    const QList<std::uint8_t> codes = rig.fake.receivedCodes();
    EXPECT_EQ(codes.mid(codes.indexOf(CmdSetLock)), QList<std::uint8_t>({CmdSetLock, CmdDisconnect}));
}

TEST(LinkSessionLoopbackTest, TheSameHandshakeOverAPseudoTerminal)
{
    LoopbackRig rig;
    FakePtyEndpoint pty(rig.fake);
    ASSERT_TRUE(pty.open());
    rig.env.serialPorts = {{"ttyFAKE1", pty.slavePath()}};
    rig.session.SetDeviceIp(0);  // no address: the serial ports are all there is
    ASSERT_TRUE(rig.ConnectByScan(5000, 3));
    EXPECT_TRUE(rig.ui.calls.contains("SetScanStepText 1/1"));
    EXPECT_TRUE(rig.ui.calls.contains("SetScanText SID_SCANttyFAKE1 ......"));
    EXPECT_TRUE(rig.ui.calls.contains("SetInterfaceLabel ttyFAKE1"));
    rig.env.opened.removeDuplicates();  // once per scan
    EXPECT_EQ(rig.env.opened, QStringList({pty.slavePath()}));
    EXPECT_TRUE(rig.env.requested.isEmpty());
    EXPECT_EQ(Codes(ReceivedFullRead(rig.fake)), FullReadCodes());
}

TEST(LinkSessionLoopbackTest, UsbComesFirstWhenTheDeviceIsPresent)
{
    LoopbackRig rig;
    FakeHidEndpoint usb(rig.fake, rig.env.hid);
    rig.links.RescanHidDevices();
    ASSERT_TRUE(rig.session.HasHidDevice());
    EXPECT_EQ(rig.ui.statusText, "Detect HID");
    ASSERT_TRUE(rig.ConnectByScan());
    EXPECT_TRUE(rig.ui.calls.contains("SetScanText SID_SCAN_USB"));
    EXPECT_TRUE(rig.ui.calls.contains("SetInterfaceLabel USB"));
    EXPECT_NE(rig.session.UsbLink(), nullptr);
    EXPECT_EQ(rig.session.NetLink(), nullptr);
    EXPECT_EQ(Codes(ReceivedFullRead(rig.fake)), FullReadCodes());

    // Pulled out while online: offline, and the scan dialog offers a new scan.
    usb.unplug();
    ASSERT_TRUE(WaitUntil([&] { return rig.session.LinkBrokenTimer().isActive() || !rig.session.IsOnline(); }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return rig.ui.scanVisible && !rig.session.IsOnline(); }, 5000));
    EXPECT_FALSE(rig.session.HasLink());
}

}  // namespace
}  // namespace marlo::test
