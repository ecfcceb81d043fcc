/*
 * Drives the link session through SessionRig, whose fake links and fake processor answer or drop
 * requests, and checks the connect handshake and the life of a link around it. Opening a link
 * sends the handshake requests with time-outs set per phase. A wrong identify releases the
 * processors and is reported only after the handler returns, and the reply dispatcher ignores
 * frames it cannot use. Closing lets queued frames drain before the link shuts. Link errors,
 * device IDs, the lock prompt and the link button are checked the same way, by firing the
 * session's timers by hand and reading the log of sent frames and UI calls.
 */
#include "SessionRig.h"

#include "model/CommandCodes.h"

#include <gtest/gtest.h>

namespace marlo::test {
namespace {

using Kind = SessionLink::Kind;

// The link the scan opened answers the handshake; what the link is told at
// each phase decides how long each answer may take.
TEST(LinkSessionConnectTest, HandshakeSetsEachPhaseOfEachLinkKind)
{
    struct Case {
        Kind kind;
        QString name;
        QStringList phases;  // time-out and retry settings handed to the link, in order
        QString label;
    };
    // The connect phase gets 4000 ms and no retries on Net, 100 ms with 3 retries on USB, and 100
    // ms with none on serial. Each kind then sets 100 ms with one retry, then 5000 ms, and finally
    // 1000 ms, except USB, which keeps 5000 ms.
    const QList<Case> cases = {
        {Kind::Net, "Net", {"timeout Net 4000", "retries Net 0", "timeout Net 100", "retries Net 1", "timeout Net 5000",
                            "timeout Net 1000"}, "NET"},
        {Kind::Usb, "Usb", {"timeout Usb 100", "retries Usb 3", "timeout Usb 100", "retries Usb 1", "timeout Usb 5000",
                            "timeout Usb 5000"}, "USB"},
        {Kind::Comm, "Comm", {"timeout Comm 100", "retries Comm 0", "timeout Comm 100", "retries Comm 1",
                              "timeout Comm 5000", "timeout Comm 1000"}, "ttyUSB0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        SessionRig rig;
        // The port name is set for every kind; only the serial case uses it, and it shows there as
        // the interface label.
        rig.session.SetComPortName("ttyUSB0");
        if (c.kind == Kind::Net)
            rig.session.OpenNetLink();
        else if (c.kind == Kind::Usb)
            rig.session.OpenUsbLink();
        else
            rig.session.OpenCommLink();
        EXPECT_TRUE(rig.session.IsLinkOpening());
        rig.AnswerOne();  // connect
        EXPECT_TRUE(rig.session.IsConnected());
        EXPECT_FALSE(rig.Active()->keepAliveSuspended);
        rig.AnswerOne();  // identify
        EXPECT_TRUE(rig.session.IsOnline());
        QStringList phases;
        for (const QString& e : rig.links.log.events)
            if (e.startsWith("timeout") || e.startsWith("retries"))
                phases << e;
        EXPECT_EQ(phases, c.phases);
        EXPECT_TRUE(rig.ui.calls.contains("SetInterfaceLabel " + c.label));
        EXPECT_TRUE(rig.ui.calls.contains("SetLinkButtonCaption SID_ONLINE"));
        EXPECT_TRUE(rig.ui.calls.contains("SetLinkButtonDown 1"));
        EXPECT_TRUE(rig.session.Scan().IsLinkEstablished());
        // Three handshake requests go out, each marked not to be coalesced.
        EXPECT_EQ(rig.SentCodes(), QStringList({"10", "13", "2c"}));
        for (const SentFrame& s : rig.links.log.sent)
            EXPECT_TRUE(s.noCoalesce);
    }
}

TEST(LinkSessionConnectTest, AWrongUnitIsReleasedAndNamedAfterTheHandlerReturns)
{
    struct Case {
        QByteArray identify;
        QString key;
    };
    const QList<Case> cases = {
        {"Marl", "SID_INFO_ERROR_UNIT"},
        {"Marlx V020", "SID_INFO_ERROR_UNIT"},
        {"Marlo V019", "SID_INFO_ERROR_VERSION"},
        {"Marlo", "SID_INFO_ERROR_VERSION"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identify.toStdString());
        SessionRig rig;
        // The session and the fake processor share ID 7, so the reply is taken as coming from this
        // unit.
        rig.session.SetDeviceId(7);
        rig.fake.setDeviceId(7);
        rig.fake.setIdentifyText(c.identify);
        rig.ui.scanVisible = true;
        rig.session.OpenNetLink();
        rig.AnswerOne();  // connect
        FakeLink* link = rig.Active();
        // The identify reply is fed by hand instead of through AnswerOne, and its request is then
        // dropped from pending to match.
        rig.session.OnDeviceReply(link->Serial(), ReplyFrame(7, RspIdentify, c.identify));
        link->pending.pop_front();
        // The release goes out at once, to every processor; the box waits for the next turn.
        EXPECT_EQ(rig.SentCodes().last(), "11 @255");
        EXPECT_TRUE(link->keepAliveSuspended);
        EXPECT_FALSE(rig.ui.scanVisible);
        EXPECT_FALSE(rig.session.IsConnected());
        EXPECT_FALSE(rig.session.IsOnline());
        // The message box is posted, not shown inside OnDeviceReply; processing events is what
        // brings it up.
        EXPECT_EQ(rig.ui.Count("ShowMessage"), 0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(rig.ui.calls.contains("ShowMessage " + c.key));
        // The link stays while the user reads why; it closes after the box.
        EXPECT_FALSE(rig.session.DisconnectTimer().isActive());
        EXPECT_TRUE(link->isOpen());
        // Dismissing the box arms the disconnect timer, and firing that timer sends the disconnect
        // and drops the link.
        rig.ui.DismissMessages();
        ASSERT_TRUE(rig.session.DisconnectTimer().isActive());
        link->pending.clear();
        rig.session.tmDisconnectTimer();
        // The closing disconnect is addressed to this processor's ID.
        EXPECT_EQ(rig.SentCodes().last(), "11 @7");
        EXPECT_EQ(rig.Active(), nullptr);
        EXPECT_TRUE(rig.ui.calls.contains("SetLinkButtonCaption SID_OFFLINE"));
    }
}

TEST(LinkSessionConnectTest, DispatcherDropsBadAndForeignFramesAndShortReplies)
{
    struct Case {
        const char* name;
        QByteArray frame;
        bool comScan;
        QString uiCall;  // expected call, or empty for none
    };
    // The second of the two end bytes is changed, so the frame's end no longer matches.
    QByteArray badEnd = ReplyFrame(1, RspPassResult, QByteArray("\x00\x01", 2));
    badEnd[badEnd.size() - 2] = 0x04;
    // Each case must leave no UI change except the one named, send nothing and keep the transfer
    // idle; only the frame from device 7 starts the foreign-device timer.
    const QList<Case> cases = {
        {"good password verdict", ReplyFrame(1, RspPassResult, QByteArray("\x00\x01", 2)), false, "SetPassReplyState 1"},
        {"other lock kind", ReplyFrame(1, RspPassResult, QByteArray("\x01\x01", 2)), false, ""},
        {"bad end marker", badEnd, false, ""},
        {"another device", ReplyFrame(7, RspPassResult, QByteArray("\x00\x01", 2)), true, ""},
        {"short verdict", ReplyFrame(1, RspPassResult, QByteArray("\x00", 1)), false, ""},
        {"short lock status", ReplyFrame(1, RspLockStatus, QByteArray(5, '\x01')), false, ""},
        {"unknown code", ReplyFrame(1, 0x33, QByteArray(3, '\0')), false, ""},
        {"short levels", ReplyFrame(1, RspLevels, QByteArray(31, '\0')), false, ""},
        {"scene block while no read runs", ReplyFrame(1, RspSceneBlock, QByteArray(51, '\3')), false, ""},
        {"preset name while no read runs", ReplyFrame(1, RspPresetName, QByteArray(15, '\2')), false, ""},
        {"current preset while no read runs", ReplyFrame(1, RspCurrentPreset, QByteArray(1, '\2')), false, ""},
        {"download block while none is sent", ReplyFrame(1, RspDownloadBlock, QByteArray(1, '\0')), false, ""},
        {"wrong check byte still counts", [] {
             // XORing the check byte with 0x5A makes it wrong, yet the verdict is still read, so a
             // bad check byte alone does not drop a frame.
             QByteArray f = ReplyFrame(1, RspPassResult, QByteArray("\x00\x00", 2));
             f[f.size() - 1] = char(f[f.size() - 1] ^ 0x5A);
             return f;
         }(), false, "SetPassReplyState 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        rig.Connect();
        const auto before = rig.ui.calls.size();
        const auto sentBefore = rig.links.log.sent.size();
        rig.session.OnDeviceReply(rig.Active()->Serial(), c.frame);
        EXPECT_EQ(rig.session.ComScanTimer().isActive(), c.comScan);
        const QStringList calls = rig.ui.calls.mid(before);
        if (c.uiCall.isEmpty())
            EXPECT_TRUE(calls.isEmpty()) << calls.join(", ").toStdString();
        else
            EXPECT_EQ(calls, QStringList({c.uiCall}));
        EXPECT_EQ(rig.links.log.sent.size(), sentBefore);
        EXPECT_EQ(rig.session.GetTransferState(), TransferIdle);
    }
}

TEST(LinkSessionConnectTest, SendPathPrefersSerialThenUsbThenTcpAndIsSilentOffline)
{
    SessionRig rig;
    // Before any link exists, a command is dropped without any error.
    rig.session.SendCommand(CM_MCS_GAIN(1, 0, 280), false);
    EXPECT_TRUE(rig.links.log.sent.isEmpty());

    rig.session.OpenNetLink();
    rig.session.SetComPortName("ttyS1");
    // With TCP and serial both open, the command goes to the serial link.
    rig.session.OpenCommLink();
    rig.links.log.sent.clear();
    rig.session.SendCommand(CM_MCS_GAIN(1, 0, 280), false);
    ASSERT_EQ(rig.links.log.sent.size(), 1);
    EXPECT_EQ(rig.links.Live(Kind::Comm)->pending.back().code, CmdGain);
    // The frame follows ReplyFrame's layout, with destination 1 at byte 3 and a length byte of 4,
    // so the payload is three bytes.
    EXPECT_EQ(rig.links.log.sent[0].frame.toHex(' '), "10 02 00 01 04 34 00 18 01 10 03 29");
    // Ordinary commands may be coalesced, unlike the handshake requests.
    EXPECT_FALSE(rig.links.log.sent[0].noCoalesce);
}

TEST(LinkSessionConnectTest, ALockedProcessorPromptsThenReadsAfterTheAcceptedPassword)
{
    SessionRig rig;
    rig.fake.setLocked(true, "1234");
    rig.Connect();
    // A locked processor stops the handshake at the lock prompt, and the unlock dialog opens when
    // that 1000 ms timer fires.
    EXPECT_EQ(rig.session.GetTransferState(), TransferLockPrompt);
    ASSERT_TRUE(rig.session.LockPromptTimer().isActive());
    EXPECT_EQ(rig.session.LockPromptTimer().interval(), 1000);
    rig.session.tmLockPromptTimer();
    EXPECT_TRUE(rig.ui.calls.contains("ShowUnlockDialog"));

    const auto from = rig.links.log.sent.size();
    // A wrong password is answered with a rejected verdict and the right one with an accepted
    // verdict; the read starts only from ReadAfterUnlock.
    rig.session.SubmitPassword("9999");
    rig.Pump();
    EXPECT_EQ(rig.ui.calls.last(), "SetPassReplyState 0");
    rig.session.SubmitPassword("1234");
    rig.Pump();
    EXPECT_EQ(rig.ui.calls.last(), "SetPassReplyState 1");
    rig.session.ReadAfterUnlock();
    rig.Pump();
    const QStringList sent = rig.SentCodes(from);
    // Each password request carries the typed text after a 00 byte.
    EXPECT_EQ(sent.mid(0, 3), QStringList({"2d 00 39 39 39 39", "2d 00 31 32 33 34", "22"}));
    // After the two passwords and the 22 request come 37 more requests, the last of them the
    // keep-alive, and level polling is running.
    EXPECT_EQ(sent.size(), 3 + 37);  // the full read, then its keep-alive
    EXPECT_EQ(sent.last(), "12");
    EXPECT_TRUE(rig.session.IsLevelPolling());
}

// A handshake that stops short of the full read must not leave the window on
// a greyed "OnLine" with nothing to leave it by: its watchdog, about two
// reply time-outs of the link after the last step, closes the link, says
// "Link Broken" and gives the link controls back.
TEST(LinkSessionConnectTest, AStalledHandshakeClosesTheLinkAndGivesTheControlsBack)
{
    struct Case {
        const char* name;
        int answered;        // requests of the handshake answered: connect, identify
        QByteArray instead;  // what comes for the next one (nothing: no reply)
        int bound;
        bool established;    // the identify reply had come
    };
    // The bound is twice the link's reply time-out for the phase, plus 500 ms. That gives 2 × 1000
    // + 500 = 2500 ms once identified, and 2 × 5000 + 500 = 10500 ms while the identify is
    // awaited, matching the Net phases of the first test.
    const QList<Case> cases = {
        {"short lock status", 2, ReplyFrame(1, RspLockStatus, QByteArray(5, '\0')), 2 * 1000 + 500, true},
        {"acknowledgement instead of the lock status", 2, ReplyFrame(1, RspAck), 2 * 1000 + 500, true},
        {"lock status unanswered", 2, {}, 2 * 1000 + 500, true},
        {"identify unanswered, scan left", 1, {}, 2 * 5000 + 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        rig.session.OpenNetLink();
        for (int i = 0; i < c.answered; ++i)
            rig.AnswerOne();
        FakeLink* link = rig.Active();
        // Pending is cleared so nothing is left to answer; only the case's own frame, if any,
        // arrives.
        link->pending.clear();
        if (!c.instead.isEmpty())
            rig.session.OnDeviceReply(link->Serial(), c.instead);
        EXPECT_EQ(rig.session.IsOnline(), c.established);
        EXPECT_FALSE(rig.session.IsTransferRunning());
        ASSERT_TRUE(rig.session.HandshakeWatchTimer().isActive());
        EXPECT_EQ(rig.session.HandshakeWatchTimer().interval(), c.bound);
        const auto sent = rig.links.log.sent.size();
        // Firing the watchdog ends the attempt, whichever request stalled it.
        rig.session.tmHandshakeWatchTimer();
        EXPECT_FALSE(rig.session.HasLink());
        EXPECT_FALSE(rig.session.IsConnected());
        EXPECT_FALSE(rig.session.IsOnline());
        // The last SetLinkControlsEnabled call must re-enable the controls, not just some earlier
        // call.
        EXPECT_EQ(rig.ui.Matching("SetLinkControlsEnabled").value(rig.ui.Count("SetLinkControlsEnabled") - 1),
                  "SetLinkControlsEnabled 1");
        // An established link says goodbye; a half-open one has nobody to tell.
        EXPECT_EQ(rig.links.log.sent.size() - sent, c.established ? 1 : 0);
        // The broken-link notice goes through the scan, which shows its dialog once events are
        // processed.
        EXPECT_TRUE(rig.session.Scan().LinkBrokenTimer().isActive());
        QCoreApplication::processEvents();
        EXPECT_TRUE(rig.ui.scanVisible);
    }
}

// Until the identify reply the scan's step owns the link: its own watchdog
// ends the step, and the handshake's waits for it.
TEST(LinkSessionConnectTest, TheScanStepDecidesOnALinkNotYetIdentified)
{
    SessionRig rig;
    rig.ui.scanVisible = true;
    rig.session.Scan().btnOKClick();
    // The scan runs the TCP step itself, so the scan, not the test, opens the link.
    rig.session.Scan().tmRunNetConnectTimer();
    ASSERT_TRUE(rig.session.IsLinkOpening());
    rig.Active()->pending.clear();  // the connect request goes unanswered
    // While the link is not yet identified, the handshake watchdog keeps the link and stays
    // active.
    rig.session.tmHandshakeWatchTimer();
    EXPECT_TRUE(rig.session.HasLink());
    EXPECT_TRUE(rig.session.HandshakeWatchTimer().isActive());
    EXPECT_TRUE(rig.ui.scanVisible);
    // The scan's watchdog and connect timer end the step, and that also stops the handshake
    // watchdog.
    rig.session.Scan().tmWatchDogTimer();
    rig.session.Scan().tmConnectTimer();
    EXPECT_FALSE(rig.session.HasLink());
    EXPECT_FALSE(rig.session.HandshakeWatchTimer().isActive());
    EXPECT_EQ(rig.ui.scanText, "SID_NO_DEVICE");
}

TEST(LinkSessionConnectTest, CloseDuringAScanSendsNothingAndKeepsTheWindowAsItIs)
{
    SessionRig rig;
    rig.session.OpenNetLink();
    rig.AnswerOne();  // RspConnect: connected, identify not yet answered
    ASSERT_TRUE(rig.session.IsConnected());
    const auto calls = rig.ui.calls.size();
    const auto sent = rig.links.log.sent.size();
    // The link is closed before identify: no disconnect is sent and the UI is left untouched.
    rig.session.CloseLink();
    EXPECT_EQ(rig.links.log.sent.size(), sent);
    EXPECT_EQ(rig.ui.calls.size(), calls);
    EXPECT_EQ(rig.Active(), nullptr);
    EXPECT_TRUE(rig.links.log.events.contains("close Net"));  // at once: nothing to wait for
    // Nothing of the closed connection survives: offline commands must not
    // believe a processor is there.
    EXPECT_FALSE(rig.session.IsConnected());
    // Preset recall needs a connection, so here it only shows the connect-first message.
    rig.session.RecallPreset(3);
    EXPECT_EQ(rig.ui.calls.last(), "ShowMessage SID_INFO_CON_FIRST");
    EXPECT_EQ(rig.session.GetTransferState(), TransferIdle);
    EXPECT_EQ(rig.links.log.sent.size(), sent);
}

TEST(LinkSessionConnectTest, ClosingAnEstablishedLinkLetsItsLastFramesLeaveFirst)
{
    SessionRig rig;
    rig.session.SetDeviceId(9);
    rig.fake.setDeviceId(9);
    rig.Connect();
    FakeLink* link = rig.Active();
    ASSERT_NE(link, nullptr);
    rig.session.tmInLevelDetTimer();  // a level request in flight
    ASSERT_TRUE(rig.session.SetOperationLock("4321"));
    rig.session.CloseLink();
    // The last three frames are a 40 request, the lock request carrying the code set just before,
    // and the disconnect, all addressed to ID 9.
    EXPECT_EQ(rig.SentCodes().mid(rig.SentCodes().size() - 3), QStringList({"40 @9", "2f 34 33 32 31 @9", "11 @9"}));
    // Offline at once, but the link stays open until what it holds has gone.
    EXPECT_FALSE(rig.session.IsConnected());
    EXPECT_FALSE(rig.session.HasLink());
    EXPECT_TRUE(link->isOpen());
    EXPECT_TRUE(rig.ui.calls.contains("SetLinkButtonCaption SID_OFFLINE"));
    EXPECT_FALSE(rig.session.IsLevelPolling());
    // The meters are reset to 0 on close.
    EXPECT_EQ(rig.ui.meters.value("pbLevelInA", -1), 0);
    // Emptying pending lets the link drain, after which it must close within 2 seconds.
    link->pending.clear();
    EXPECT_TRUE(WaitUntil([&] { return rig.links.Live(Kind::Net) == nullptr; }, 2000));
    EXPECT_EQ(rig.links.Live(Kind::Net), nullptr);
    EXPECT_TRUE(rig.links.log.events.contains("close Net"));
}

TEST(LinkSessionConnectTest, ALinkThatNeverEmptiesIsClosedAfterOneReplyTimeOut)
{
    SessionRig rig;
    rig.Connect();
    FakeLink* link = rig.Active();
    // A 100 ms reply time-out bounds how long a link with unanswered requests may drain.
    rig.session.SetLinkTimeout(100);
    rig.session.tmInLevelDetTimer();  // never answered
    rig.session.CloseLink();
    ASSERT_TRUE(link->isOpen());
    EXPECT_EQ(link->retryLimit, 0);  // nothing in flight is written again meanwhile
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(WaitUntil([&] { return rig.links.Live(Kind::Net) == nullptr; }, 2000));
    // The close took at least about one reply time-out; 80 ms leaves slack for timer precision.
    EXPECT_GE(clock.elapsed(), 80);
    // A new link does not wait for an old one still draining.
    SessionRig again;
    again.Connect();
    again.session.tmInLevelDetTimer();
    again.session.CloseLink();
    // Opening a new link while the old one drains closes the old one then, once, and leaves only
    // the new link alive.
    again.session.OpenNetLink();
    EXPECT_EQ(again.links.log.events.filter("close Net").size(), 1);
    EXPECT_EQ(again.links.log.live.size(), 1u);
}

TEST(LinkSessionConnectTest, LinkErrorsActOnlyForTheActiveLink)
{
    // No answer to the connect request: the step fails and the link goes.
    {
        SessionRig rig;
        rig.session.OpenNetLink();
        const quint32 serial = rig.Active()->Serial();
        // The third argument is the link serial; a report for any serial other than the active
        // link's is ignored.
        rig.session.OnLinkStatus(0, 1, serial + 1000);  // someone else's
        EXPECT_NE(rig.Active(), nullptr);
        rig.session.OnLinkStatus(1, 1, serial);  // not "no reply": left to the watchdog
        EXPECT_NE(rig.Active(), nullptr);
        // The scan's connect timer is armed, so the scan can move on to its next step.
        rig.session.OnLinkStatus(0, 1, serial);
        EXPECT_EQ(rig.Active(), nullptr);
        EXPECT_FALSE(rig.session.IsLinkOpening());
        EXPECT_TRUE(rig.session.Scan().ConnectTimer().isActive());
    }
    // Any error while connected: offline, "Link Broken", the scan dialog again.
    {
        SessionRig rig;
        rig.Connect();
        const quint32 serial = rig.Active()->Serial();
        // While connected, any status counts as a break, here 6.
        rig.session.OnLinkStatus(6, 1, serial);
        EXPECT_EQ(rig.Active(), nullptr);
        EXPECT_FALSE(rig.session.IsOnline());
        EXPECT_TRUE(rig.session.Scan().LinkBrokenTimer().isActive());
        EXPECT_EQ(rig.ui.Count("ShowScanDialog"), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.ui.Count("ShowScanDialog"), 1);
        // The same link reported again after it was dropped brings up no second dialog.
        rig.session.OnLinkStatus(0, 1, serial);  // late report of the same link
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.ui.Count("ShowScanDialog"), 1);
    }
}

TEST(LinkSessionConnectTest, AnotherDeviceDuringTheScanDropsTheLinkAndEndsTheStep)
{
    SessionRig rig;
    rig.ui.scanVisible = true;
    rig.session.OpenNetLink();
    // Device 5 answers the connect while the session expects its own ID, so the foreign-device
    // timer is armed at 1 ms. Firing it drops the link and lets the scan move on without counting
    // the step as established.
    rig.session.OnDeviceReply(rig.Active()->Serial(), ReplyFrame(5, RspConnect));
    ASSERT_TRUE(rig.session.ComScanTimer().isActive());
    EXPECT_EQ(rig.session.ComScanTimer().interval(), 1);
    rig.session.tmComScanTimer();
    EXPECT_EQ(rig.Active(), nullptr);
    EXPECT_FALSE(rig.session.IsLinkOpening());
    EXPECT_TRUE(rig.session.Scan().ConnectTimer().isActive());
    EXPECT_FALSE(rig.session.Scan().IsLinkEstablished());
}

TEST(LinkSessionConnectTest, DeviceIdAddressesEveryRequestAndTheKeepAlive)
{
    SessionRig rig;
    // IDs 0, 255 and negative values are rejected, and the ID stays at 1.
    for (int bad : {0, 255, -3})
        rig.session.SetDeviceId(bad);
    EXPECT_EQ(rig.session.GetDeviceId(), 1);
    rig.session.SetDeviceId(7);
    rig.fake.setDeviceId(7);
    EXPECT_EQ(rig.ui.calls.last(), "SetDeviceIdLabel ID : 7");
    rig.Connect();
    EXPECT_EQ(rig.Active()->keepAliveId, 7);
    for (const SentFrame& s : rig.links.log.sent)
        EXPECT_EQ(s.destination, 7) << int(s.code);
    // The 3 handshake requests and the 38 of the read all carry destination 7, and the link's
    // keep-alive uses ID 7 too.
    EXPECT_EQ(rig.links.log.sent.size(), 3 + 38);
}

TEST(LinkSessionConnectTest, EveryOpenStartsFromIdleTransferState)
{
    SessionRig rig;
    rig.Connect();
    rig.session.StartFactoryReset();
    ASSERT_EQ(rig.session.GetTransferState(), TransferFactoryReset);
    // The link is lost mid reset and a new one is opened, so the old sequence must be dropped: a
    // stray acknowledgement then sends nothing.
    rig.session.OnLinkStatus(0, 1, rig.Active()->Serial());  // the link is lost mid-sequence
    rig.session.OpenNetLink();
    EXPECT_EQ(rig.session.GetTransferState(), TransferIdle);
    const auto from = rig.links.log.sent.size();
    rig.session.OnDeviceReply(rig.Active()->Serial(), ReplyFrame(1, RspAck));
    EXPECT_EQ(rig.links.log.sent.size(), from);
}

TEST(LinkSessionConnectTest, OpeningALinkAgainForgetsTheConnectionOfTheOneItReplaces)
{
    SessionRig rig;
    rig.Connect();
    ASSERT_TRUE(rig.session.IsOnline());
    // Opening again replaces the live link: the old one is closed once, and the new one starts its
    // own connect.
    rig.session.OpenNetLink();
    EXPECT_FALSE(rig.session.IsOnline());
    EXPECT_FALSE(rig.session.IsConnected());
    EXPECT_TRUE(rig.session.IsLinkOpening());  // the new link's connect request
    EXPECT_EQ(rig.links.log.events.filter("close Net").size(), 1);
    // Commands that need a processor wait for this link's own handshake.
    rig.Active()->pending.clear();
    const auto sent = rig.links.log.sent.size();
    rig.session.RecallPreset(3);
    EXPECT_EQ(rig.ui.calls.last(), "ShowMessage SID_INFO_CON_FIRST");
    EXPECT_EQ(rig.links.log.sent.size(), sent);
}

TEST(LinkSessionConnectTest, LinkButtonConnectsWhenOfflineAndDisconnectsWhenOnline)
{
    SessionRig rig;
    rig.links.ports = {"ttyS0"};
    // Offline, the button starts a scan: the link controls go off, the menu offers disconnect, the
    // TCP socket is activated at its address and the scan dialog opens.
    rig.session.rzbMenuLinkClick();
    EXPECT_TRUE(rig.ui.calls.contains("SetLinkControlsEnabled 0"));
    EXPECT_TRUE(rig.ui.calls.contains("SetConnectMenuCaption SID_DISCONNECT"));
    EXPECT_EQ(rig.ui.calls.last(), "ShowScanDialog");
    EXPECT_EQ(rig.links.socketEvents.value(0), "activate 192.168.1.101:9761");
    EXPECT_TRUE(rig.session.Scan().RunNetConnectTimer().isActive());
    rig.session.Scan().tmRunNetConnectTimer();
    rig.Pump();
    ASSERT_TRUE(rig.session.IsOnline());
    // Online, the button disconnects through the disconnect timer, and firing that timer sends the
    // disconnect request.
    rig.session.rzbMenuLinkClick();
    EXPECT_EQ(rig.ui.calls.last(), "SetConnectMenuCaption SID_CONNECT");
    ASSERT_TRUE(rig.session.DisconnectTimer().isActive());
    rig.session.tmDisconnectTimer();
    EXPECT_FALSE(rig.session.IsOnline());
    EXPECT_EQ(rig.SentCodes().last(), "11");
}

TEST(LinkSessionConnectTest, ScanThatEndsWithoutTcpLinkLeavesTheSocketInactive)
{
    SessionRig rig;
    rig.links.hid = true;
    rig.session.Scan().btnOKClick();
    // The socket is activated when the scan starts, even though USB will be tried.
    EXPECT_EQ(rig.links.socketEvents, QStringList({"activate 192.168.1.101:9761"}));
    rig.session.Scan().tmRunUsbConnectTimer();
    rig.Pump();
    ASSERT_TRUE(rig.session.Scan().ConnectTimer().isActive());
    rig.session.Scan().tmConnectTimer();
    // The scan ended on USB, so the TCP socket is deactivated again while the session stays
    // online.
    EXPECT_EQ(rig.links.socketEvents.last(), "deactivate 192.168.1.101:9761");
    EXPECT_TRUE(rig.session.IsOnline());
}

}  // namespace
}  // namespace marlo::test
