// The editor finds the processor by itself after start-up and goes through the
// connect handshake; each case runs in its own private network namespace.

#include "TfmLockPassWord.h"
#include "TfmProcess.h"
#include "e2e/EditorRig.h"
#include "link/dialogs/TfmNetwork.h"
#include "link/session/LinkSession.h"
#include "model/CommandCodes.h"
#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "support/FakeHidEndpoint.h"
#include "support/FakePtyEndpoint.h"
#include "widgets/BmpButton.h"

#include <QAction>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>

using namespace marlo;
using namespace marlo::test;

namespace {

// Starts the editor through EditorRig against a fake processor and checks how the automatic
// start-up connect proceeds. The cases cover TCP, serial and USB, a wrong unit type or version, a
// lock password, a foreign device id, a dropped connection, a stalled handshake, and an id or
// address set while offline. The last case checks captions in two languages. ExpectHandshakeTo is
// the shared check: the first three requests, resends left out, must be these codes in this order,
// each from source 0 to the given id. Tests wait with WaitUntil, and use Settle only to show that
// nothing more arrives.
constexpr int kHandshake[] = {CmdConnect, CmdIdentify, CmdLockStatus};

// The first requests the fake received, each addressed to `id`.
void ExpectHandshakeTo(const FakeProcessor &fake, int id)
{
    // The last request may still be on its way to the fake.
    ASSERT_TRUE(WaitUntil([&] { return fake.receivedWithoutResends().size() >= 3; }, 3000));
    // Read again after the wait, since frames can keep arriving; the ASSERT_GE keeps frames[i] in
    // range.
    const QList<ReceivedFrame> frames = fake.receivedWithoutResends();
    ASSERT_GE(frames.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames[i].code, kHandshake[i]);
        EXPECT_EQ(frames[i].destination, id);
        EXPECT_EQ(frames[i].source, 0);
    }
}

TEST(EditorConnects, OverTcpWithinItsStepAndShowsOnline)
{
    EditorRig rig;
    rig.start();
    QElapsedTimer clock;
    clock.start();
    // The extra 1000 ms lets a slow connect still come online, so it fails on the clearer elapsed
    // check below rather than here.
    ASSERT_TRUE(WaitUntil([&] { return rig.online(); }, 2400 + 1000));
    // The start-up connect fires after 300 ms, the step opens its link 100 ms
    // later and lasts 2000 ms: one connect request, answered within it.
    EXPECT_LT(clock.elapsed(), 2400);
    // Exactly one connect request, so the first step was answered and no second one began.
    EXPECT_EQ(rig.codes().count(CmdConnect), 1);
    EXPECT_EQ(rig.label("lbConInterface"), "NET");
    // Every address the socket was asked to reach is recorded, and only this one may appear.
    EXPECT_EQ(rig.env.requested, QStringList{"192.168.1.101:9761"});
    ExpectHandshakeTo(rig.fake, 1);
    EXPECT_TRUE(WaitUntil([&] { return !rig.window->fmNetwork()->isVisible(); }, 1000));
    EXPECT_TRUE(rig.runner.messages.isEmpty());
    // An unlocked processor is read at once.
    ASSERT_TRUE(rig.fake.waitForFrames(4));
    EXPECT_EQ(rig.codes()[3], CmdReadPresetFlags);
}

TEST(EditorConnects, TheWrongUnitIsReleasedAndNamed)
{
    struct Case
    {
        const char *identify;
        const char *message;
    };
    const Case cases[] = {
        {"Xarlo V020", "Unit's Type Error !!"},
        {"Marlo V019", "Unit's Version Error !!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.identify);
        // A new rig for each case, so one rejected unit leaves nothing behind for the next.
        EditorRig rig;
        rig.fake.setIdentifyText(c.identify);
        // The link waits for the user to close the box before it goes.
        bool linkWhileUp = false;
        // Starts opposite to what is expected, so both expectations fail if the callback never
        // runs.
        bool closingWhileUp = true;
        rig.runner.whileInformationUp = [&] {
            linkWhileUp = rig.window->Session().HasLink();
            closingWhileUp = rig.window->Session().DisconnectTimer().isActive();
        };
        rig.start();
        ASSERT_TRUE(WaitUntil([&] { return !rig.runner.messages.isEmpty(); }, 4000));
        EXPECT_EQ(rig.runner.messages, QStringList{c.message});
        EXPECT_TRUE(linkWhileUp);
        EXPECT_FALSE(closingWhileUp);
        EXPECT_TRUE(WaitUntil([&] { return !rig.window->Session().HasLink(); }, 2000));
        EXPECT_FALSE(rig.online());
        // The release goes out as a disconnect addressed to 255, not to id 1.
        EXPECT_TRUE(WaitUntil([&] {
            for (const ReceivedFrame &frame : rig.fake.received()) {
                if (frame.code == CmdDisconnect && frame.destination == 255)
                    return true;
            }
            return false;
        }, 2000));
        // Gives a late read request time to arrive before checking that there is none.
        Settle(200);
        EXPECT_FALSE(rig.fake.receivedCodes().contains(CmdReadPresetFlags));
    }
}

TEST(EditorConnects, ALockedProcessorAsksForItsPassword)
{
    EditorRig rig;
    rig.fake.setLocked(true, "4321");
    rig.start();
    TfmLockPassWord *unlock = nullptr;
    // The pointer is fetched inside the wait because it can still be null until then.
    ASSERT_TRUE(WaitUntil([&] {
        unlock = rig.window->fmLockPassWord();
        return unlock && unlock->isVisible();
    }, 5000));
    EXPECT_FALSE(rig.fake.receivedCodes().contains(CmdReadPresetFlags));

    unlock->edName()->setText("1111");
    unlock->RzBmpButton1Click();
    ASSERT_TRUE(WaitUntil([&] { return !rig.runner.messages.isEmpty(); }));
    EXPECT_EQ(rig.runner.messages, QStringList{"Password Error!!"});
    // A wrong password leaves the dialog open for another try.
    EXPECT_TRUE(unlock->isVisible());

    unlock->edName()->setText("4321");
    unlock->RzBmpButton1Click();
    ASSERT_TRUE(WaitUntil([&] { return rig.fake.receivedCodes().contains(CmdReadPresetFlags); }));
    EXPECT_FALSE(unlock->isVisible());
    QList<QByteArray> submitted;
    for (const ReceivedFrame &frame : rig.fake.received()) {
        if (frame.code == CmdPassSubmit)
            submitted << frame.payload;
    }
    // Both attempts are sent in order, each payload being a zero byte followed by the four typed
    // characters.
    EXPECT_EQ(submitted, (QList<QByteArray>{QByteArray("\x00" "1111", 5), QByteArray("\x00" "4321", 5)}));
}

TEST(EditorConnects, AReplyFromAnotherDeviceEndsTheStep)
{
    EditorRig rig;
    // Id 2 answers while the editor addresses id 1.
    rig.fake.setDeviceId(2);
    rig.start();
    ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->ScanText() == "No Device found."; }, 4000));
    EXPECT_FALSE(rig.online());
    EXPECT_TRUE(rig.window->fmNetwork()->ButtonsEnabled());
    // Nothing after the connect request: the link was dropped at the first reply.
    Settle(300);
    // After the settle, a list holding only the connect code proves the step stopped at the first
    // reply.
    EXPECT_EQ(rig.codes(), QList<int>{CmdConnect});
}

TEST(EditorConnects, ALostConnectionShowsLinkBroken)
{
    EditorRig rig;
    rig.start();
    ASSERT_TRUE(WaitUntil([&] { return rig.online(); }, 4000));
    ASSERT_TRUE(WaitUntil([&] { return !rig.window->fmNetwork()->isVisible(); }, 1000));
    rig.server.dropClient();
    ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->isVisible(); }, 20000));
    // The streamed ScanText shows what the dialog said instead when the wait times out.
    ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->ScanText() == "Link Broken"; }, 2000))
        << rig.window->fmNetwork()->ScanText().toStdString();
    EXPECT_FALSE(rig.online());
    EXPECT_EQ(rig.label("rzbMenuLink"), "OffLine");
}

// A handshake that stops short of the full read (a short lock-status reply,
// or another reply in its place) is ended by its watchdog: the window goes
// offline with "Link Broken", the link button works again, and a preset file
// opened meanwhile does not keep its progress dialog up.
TEST(EditorConnects, AStalledHandshakeEndsAndGivesTheControlsBack)
{
    struct Case
    {
        const char *name;
        FakeFault fault;
    };
    const Case cases[] = {
        {"short lock status", FakeFault::payloadSize(5).onCode(CmdLockStatus)},
        {"another reply for the lock status", FakeFault::replyCode(RspAck).onCode(CmdLockStatus)},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scene.prs"));
    // One preset file, saved from a default model, serves both cases. It is opened after the
    // window is online but before the stalled handshake ends.
    ASSERT_TRUE(SavePresetFile(path, LUnitControl()).Ok());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        rig.fake.inject(c.fault);
        rig.start();
        ASSERT_TRUE(WaitUntil([&] { return rig.online(); }, 4000));
        // The scripted file dialog selects the saved file and accepts, so Open goes on to its
        // progress dialog.
        rig.runner.script("odOpenPreset", [&](QDialog &dialog) {
            static_cast<QFileDialog &>(dialog).selectFile(path);
            return int(QDialog::Accepted);
        });
        rig.window->menuItem("Open")->trigger();
        EXPECT_TRUE(rig.runner.shown.contains("fmProcess"));
        // The 8000 ms limit leaves room for the handshake's watchdog to fire.
        ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->ScanText() == "Link Broken"; }, 8000));
        EXPECT_FALSE(rig.online());
        // The link button works again (its twin, the Connect menu, is hidden here).
        EXPECT_TRUE(rig.window->findChild<BmpButton *>("rzbMenuLink")->isEnabled());
        // The progress dialog must close as well, and no read may have started.
        EXPECT_TRUE(WaitUntil([&] { return !rig.window->fmProcess()->isVisible(); }, 2000));
        EXPECT_FALSE(rig.fake.receivedCodes().contains(CmdReadPresetFlags));
    }
}

TEST(EditorConnects, TheIdSetInTheIdDialogAddressesEveryRequest)
{
    EditorRig rig;
    rig.fake.setDeviceId(7);
    // Stands in for the setup dialog: it enters id 7, presses Set and returns whatever result Set
    // left.
    rig.runner.script("fmNetworkSetup", [](QDialog &dialog) {
        dialog.show();
        dialog.findChild<QLineEdit *>("edId")->setText("7");
        dialog.findChild<QPushButton *>("bnSet")->click();
        return dialog.result();
    });
    rig.start();
    // Device 1 is asked first and someone else answers: the scan gives up.
    ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->ScanText() == "No Device found."; }, 4000));
    // btnId opens the scripted setup dialog, and the label then shows the id it set.
    rig.window->fmNetwork()->findChild<QPushButton *>("btnId")->click();
    EXPECT_EQ(rig.label("lbShowIdNumber"), "ID : 7");
    // Cleared so the checks below see only the retry with the new id.
    rig.fake.clearReceived();
    rig.window->fmNetwork()->findChild<QPushButton *>("btnOK")->click();
    ASSERT_TRUE(WaitUntil([&] { return rig.online(); }, 4000));
    // Waits for six frames: the handshake plus the first read requests. Every frame, not just the
    // handshake, must carry id 7.
    ASSERT_TRUE(rig.fake.waitForFrames(6));
    ExpectHandshakeTo(rig.fake, 7);
    for (const ReceivedFrame &frame : rig.fake.received())
        EXPECT_EQ(frame.destination, 7) << int(frame.code);
}

TEST(EditorConnects, OverASerialPortWhenNoNetworkAnswers)
{
    EditorRig rig;
    // The pty forwards its slave side to the same fake, and the editor connects through the slave
    // path.
    FakePtyEndpoint pty(rig.fake);
    ASSERT_TRUE(pty.open());
    ASSERT_NO_FATAL_FAILURE(rig.startOverSerial(pty.slavePath()));
    // The interface label names the serial device instead of NET or USB.
    EXPECT_EQ(rig.label("lbConInterface"), "ttyFAKE0");
    ExpectHandshakeTo(rig.fake, 1);
}

TEST(EditorConnects, OverUsbFirstWhenTheDeviceIsPresent)
{
    EditorRig rig;
    // Registered with rig.env.hid before start, so the device is present when the editor first
    // looks.
    FakeHidEndpoint usb(rig.fake, rig.env.hid);
    rig.start();
    ASSERT_TRUE(WaitUntil([&] { return rig.online(); }, 8000));
    EXPECT_EQ(rig.label("lbConInterface"), "USB");
    EXPECT_EQ(rig.window->fmNetwork()->StepText(), "1/1");
    ExpectHandshakeTo(rig.fake, 1);
}

} // namespace

namespace {

TEST(EditorConnects, AnAddressSetWhileOfflineRetargetsTheSocketAndTheNextScan)
{
    EditorRig rig;
    // A real listener on localhost at the processor port gives the retargeted socket something to
    // reach.
    ASSERT_TRUE(rig.server.listen(QHostAddress::LocalHost, kProcessorPort));
    rig.runner.script("fmNetworkSetup", [](QDialog &dialog) {
        dialog.show();
        const char *octets[] = {"127", "0", "0", "1"};
        for (int i = 0; i < 4; ++i)
            dialog.findChild<QLineEdit *>(QStringLiteral("edIp%1").arg(i + 1))->setText(octets[i]);
        dialog.findChild<QPushButton *>("bnSet")->click();
        return dialog.result();
    });
    rig.start(false);
    ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->ScanText() == "No Device found."; }, 4000));
    rig.window->fmNetwork()->findChild<QPushButton *>("btnId")->click();
    EXPECT_EQ(rig.label("lbShowIp"), "IP : 127.0.0.1");
    // Checked before OK: pressing Set alone must already have changed the requested address.
    EXPECT_EQ(rig.env.requested.last(), "127.0.0.1:9761") << "Set retargets the socket at once";
    rig.window->fmNetwork()->findChild<QPushButton *>("btnOK")->click();
    ASSERT_TRUE(WaitUntil([&] { return rig.online(); }, 4000));
    EXPECT_EQ(rig.env.requested.last(), "127.0.0.1:9761");
}

TEST(EditorConnects, CaptionsFollowTheConnectionInBothLanguages)
{
    EditorRig rig;
    rig.start();
    ASSERT_TRUE(WaitUntil([&] { return rig.online(); }, 4000));
    EXPECT_EQ(rig.window->menuItem("Connected")->text(), "Disconnect");
    // Switching the language re-captions the online button and the menu item while the link stays
    // up.
    rig.window->menuItem("ChineseSimplified")->trigger();
    EXPECT_EQ(rig.label("rzbMenuLink"), "已连机");
    EXPECT_EQ(rig.window->menuItem("Connected")->text(), "断开机器");
    rig.window->menuItem("English")->trigger();
    EXPECT_EQ(rig.label("rzbMenuLink"), "OnLine");
}

} // namespace
