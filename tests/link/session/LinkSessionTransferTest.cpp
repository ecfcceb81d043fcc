/*
 * Exercises the session's transfer sequences against a fake processor held by SessionRig or
 * UnitRig: the full read on connect, recall, store, factory reset, resync, and unit upload and
 * download. Each test starts a sequence and lets the rig answer requests one at a time or pump
 * them all. It then compares the request codes sent, the model's image and preset flags, and the
 * lines RecordingUi logged. Timer slots such as tmProcessShowTimer and tmTransferWatchTimer are
 * called directly to stand for their expiry, so no test waits on the clock. Range and
 * FullReadCodes build the expected code lists.
 */
#include "UnitRig.h"

#include "model/CommandCodes.h"

#include <QFile>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace marlo::test {
namespace {

// Builds one "code nn" entry per index from first to last inclusive, with the index as two
// lowercase hex digits: Range("29", 0, 19) runs from "29 00" to "29 13".
QStringList Range(const QString& code, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << QString("%1 %2").arg(code).arg(i, 2, 16, QLatin1Char('0'));
    return out;
}

// The requests of a complete read in order: two single codes, twenty "29" requests, fifteen "27"
// requests and a final "12", 38 in all; later tests append it after whatever command starts the
// read.
QStringList FullReadCodes()
{
    return QStringList({"22", "14"}) + Range("29", 0, 19) + Range("27", 0, 14) + QStringList({"12"});
}

TEST(LinkSessionTransferTest, FullReadBringsTheProcessorIntoTheModel)
{
    SessionRig rig;
    const QByteArray scene = ImagePattern(3);
    rig.fake.setSceneImage(scene);
    rig.fake.setPreset(3, ImagePattern(5));
    rig.fake.setPreset(7, ImagePattern(9));
    rig.fake.setPresetName(3, "Live U03      ");
    rig.fake.setCurrentPreset(3);
    rig.Connect();

    // mid(3) leaves out the first three requests the rig sends on connect, which FullReadCodes
    // does not include.
    EXPECT_EQ(rig.SentCodes().mid(3), FullReadCodes());
    const auto& image = rig.model.GetImage();
    // Takes the first 724 bytes of the model's image; the comparison that follows leaves out the
    // first two bytes.
    QByteArray got(reinterpret_cast<const char*>(image.Bytes.data()), 724);
    EXPECT_EQ(got.mid(2), scene.mid(2));
    EXPECT_EQ(rig.session.GetCurrentPreset(), 3);
    // The fake's presets 3 and 7 show as model indices 2 and 6, so the model counts presets from
    // zero where the processor counts from one.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(rig.model.IsPresetUsed(k), k == 2 || k == 6) << k;
    EXPECT_TRUE(rig.host.rows.contains("recall 3 Live U03      "));
    EXPECT_TRUE(rig.session.IsLevelPolling());
    EXPECT_FALSE(rig.session.IsTransferRunning());
    // indexOf gives -1 when the call is missing; requiring more than zero also keeps refresh - 1 a
    // valid index for checking that SetUpdating 1 and 0 bracket the refresh.
    const qsizetype refresh = rig.ui.calls.indexOf("RefreshControlsFromImage");
    ASSERT_GT(refresh, 0);
    EXPECT_EQ(rig.ui.calls[refresh - 1], "SetUpdating 1");
    EXPECT_EQ(rig.ui.calls[refresh + 1], "SetUpdating 0");
    EXPECT_TRUE(rig.ui.calls.contains("HideGeqPendingBand"));
    EXPECT_EQ(rig.ui.calls.last(), "SetLinkButtonDown 1");
    // A read this fast never leaves its progress dialog behind.
    EXPECT_FALSE(rig.session.ProcessShowTimer().isActive());
    // Firing the slot by hand after the timer has stopped must still show no dialog.
    rig.session.tmProcessShowTimer();
    EXPECT_EQ(rig.ui.Count("ShowProgressModal"), 0);
}

TEST(LinkSessionTransferTest, FullReadShowsItsProgressOnlyWhileItRuns)
{
    SessionRig rig;
    rig.session.OpenNetLink();
    for (int i = 0; i < 4; ++i)  // connect, identify, lock status, preset flags
        rig.AnswerOne();
    // After the four answers the dialog is only scheduled: it shows 100 ms later unless the read
    // has ended by then, and its status and maximum are already set.
    ASSERT_TRUE(rig.session.ProcessShowTimer().isActive());
    EXPECT_EQ(rig.session.ProcessShowTimer().interval(), 100);
    EXPECT_EQ(rig.ui.progressStatus, "SID_UPLOAD_PARAMETER");
    EXPECT_EQ(rig.ui.progressMax, 15);
    rig.session.tmProcessShowTimer();
    EXPECT_TRUE(rig.ui.progressModal);
    // Pump answers the rest of the read; the dialog is hidden with its position at its maximum of
    // 15.
    rig.Pump();
    EXPECT_FALSE(rig.ui.progressVisible);
    EXPECT_EQ(rig.ui.progressPosition, 15);

    // Broken before the delay ran out: nothing shows later.
    SessionRig broken;
    broken.session.OpenNetLink();
    for (int i = 0; i < 4; ++i)
        broken.AnswerOne();
    ASSERT_TRUE(broken.session.ProcessShowTimer().isActive());
    // A link status report for the active link's serial breaks the connection while the show timer
    // is still running; the timer must stop and no modal may ever show.
    broken.session.OnLinkStatus(0, 1, broken.Active()->Serial());
    EXPECT_FALSE(broken.session.ProcessShowTimer().isActive());
    EXPECT_EQ(broken.ui.Count("ShowProgressModal"), 0);
}

TEST(LinkSessionTransferTest, RecallReadsTheRecalledSceneBack)
{
    SessionRig rig;
    rig.fake.setPreset(3, ImagePattern(11));
    rig.Connect();
    const auto from = rig.links.log.sent.size();
    // The hook runs at the moment the progress dialog shows, so it sees the recall in flight: its
    // own state, the reply timeout raised to 10000 and level polling paused.
    rig.ui.onShowProgressModal = [&] {
        EXPECT_EQ(rig.session.GetTransferState(), TransferRecall);
        EXPECT_EQ(rig.Active()->replyTimeout, 10000);
        EXPECT_FALSE(rig.session.IsLevelPolling());
    };
    rig.session.RecallPreset(3);
    EXPECT_EQ(rig.ui.progressStatus, "SID_LOAD_PRESET");
    // Answering the recall request alone drops the state to idle and the timeout back to 5000,
    // before any scene block is read.
    rig.AnswerOne();
    EXPECT_EQ(rig.session.GetTransferState(), TransferIdle);
    EXPECT_EQ(rig.Active()->replyTimeout, 5000);
    rig.Pump();
    // After its "20 03", a recall reads only the fifteen "27" blocks and the "12", none of the
    // name or flag requests of a full read.
    EXPECT_EQ(rig.SentCodes(from), QStringList({"20 03"}) + Range("27", 0, 14) + QStringList({"12"}));
    EXPECT_EQ(rig.session.GetCurrentPreset(), 3);
    const auto& image = rig.model.GetImage();
    // The 100 bytes at offset 16 of the image must match the fake's preset 3, which shows that the
    // blocks were read into the model.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.Bytes.data()) + 16, 100), ImagePattern(11).mid(16, 100));
    EXPECT_TRUE(rig.session.IsLevelPolling());
    EXPECT_FALSE(rig.ui.progressVisible);
}

TEST(LinkSessionTransferTest, StoreRenamesTheRowsOnlyOnceTheProcessorStoredIt)
{
    SessionRig rig;
    rig.Connect();
    const auto from = rig.links.log.sent.size();
    // Model index 4 is stored as processor preset 5. The current preset and the labels switch at
    // once, with the name padded to 14 characters, while PresetStored waits for the processor.
    rig.session.StorePreset(4, "Live");
    EXPECT_EQ(rig.session.GetCurrentPreset(), 5);
    EXPECT_TRUE(rig.ui.calls.contains("SetPresetLabels U05|Live          "));
    EXPECT_EQ(rig.ui.Count("PresetStored"), 0);
    EXPECT_EQ(rig.ui.progressStatus, "SID_STORE_PRESET");
    EXPECT_EQ(rig.ui.progressMax, 2);
    // The first answer moves the state to TransferStoreEnd and the progress to 1 of 2; only the
    // final answer brings PresetStored.
    rig.AnswerOne();
    EXPECT_EQ(rig.session.GetTransferState(), TransferStoreEnd);
    EXPECT_EQ(rig.ui.progressPosition, 1);
    EXPECT_EQ(rig.ui.Count("PresetStored"), 0);
    rig.Pump();
    EXPECT_EQ(rig.ui.progressPosition, 2);
    EXPECT_EQ(rig.ui.Matching("PresetStored"), QStringList({"PresetStored 4 Live          "}));
    EXPECT_EQ(rig.SentCodes(from),
              QStringList({"26 4c 69 76 65 20 20 20 20 20 20 20 20 20 20", "21 05", "12"}));
    EXPECT_TRUE(rig.fake.isPresetUsed(5));
    EXPECT_TRUE(rig.model.IsPresetUsed(4));
    EXPECT_TRUE(rig.session.IsLevelPolling());
}

TEST(LinkSessionTransferTest, OfflineSequencesChangeNothingAndSayConnectFirst)
{
    struct Case {
        const char* name;
        std::function<void(LinkSession&)> run;
    };
    const QList<Case> cases = {
        {"store", [](LinkSession& s) { s.StorePreset(4, "Live"); }},
        {"recall", [](LinkSession& s) { s.RecallPreset(2); }},
        {"upload", [](LinkSession& s) { s.UploadUnitPresets(); }},
        {"download", [](LinkSession& s) { s.OpenUnitFile(); }},
        {"factory reset", [](LinkSession& s) { s.StartFactoryReset(); }},
        {"lock", [](LinkSession& s) { s.SetOperationLock("1234"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        // Each case runs on a fresh rig that never connected.
        c.run(rig.session);
        // These two lines and no others show that nothing else reached the window; the state,
        // current preset and preset flag show that the model is untouched too.
        EXPECT_EQ(rig.ui.calls, QStringList({"SetDeviceIdLabel ID : 1", "ShowMessage SID_INFO_CON_FIRST"}));
        EXPECT_EQ(rig.session.GetTransferState(), TransferIdle);
        EXPECT_EQ(rig.session.GetCurrentPreset(), 0);
        EXPECT_FALSE(rig.model.IsPresetUsed(4));
    }
}

TEST(LinkSessionTransferTest, FactoryResetIsFollowedByACompleteRead)
{
    SessionRig rig;
    rig.fake.setPreset(2, ImagePattern(1));
    rig.Connect();
    const auto from = rig.links.log.sent.size();
    rig.session.StartFactoryReset();
    // The reset request goes out with the reply timeout raised to 10000 ms, as for a recall.
    EXPECT_EQ(rig.Active()->replyTimeout, 10000);
    rig.Pump();
    // The model's index 1, which was the fake's preset 2 before the reset, is unused after the
    // full read that follows.
    EXPECT_EQ(rig.SentCodes(from), QStringList({"23"}) + FullReadCodes());
    EXPECT_FALSE(rig.model.IsPresetUsed(1));
    EXPECT_TRUE(rig.session.IsLevelPolling());
}

TEST(LinkSessionTransferTest, ResyncAfterACopyReadsEverythingAgain)
{
    SessionRig rig;
    rig.Connect();
    const auto from = rig.links.log.sent.size();
    // A resync sends the given command itself, here "2a 04 02", then a full read; polling stops as
    // soon as the resync is requested.
    rig.session.RequestResync(CM_MCS_CMD(1, CmdCopyChannel, 4, 2));
    EXPECT_FALSE(rig.session.IsLevelPolling());
    rig.Pump();
    EXPECT_EQ(rig.SentCodes(from), QStringList({"2a 04 02"}) + FullReadCodes());
}

// The window is offline, its link closed, and the scan dialog says so.
void ExpectConnectionDropped(SessionRig& rig)
{
    EXPECT_FALSE(rig.session.IsOnline());
    EXPECT_FALSE(rig.session.HasLink());
    EXPECT_FALSE(rig.session.IsLevelPolling());
    EXPECT_TRUE(rig.ui.calls.contains("SetLinkButtonCaption SID_OFFLINE"));
    EXPECT_TRUE(rig.session.Scan().LinkBrokenTimer().isActive());
    // processEvents lets queued work run before the scan dialog's visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.ui.scanVisible);
}

// A sequence whose processor stops leading it on is ended instead of leaving
// its modal progress dialog up for ever. A read that ends so has not read the
// scene: the connection goes with it, never online on an image it never read.
TEST(LinkSessionTransferTest, AStalledTransferIsEndedAndAStalledReadEndsTheConnection)
{
    struct Case {
        const char* name;
        std::function<void(SessionRig&)> start;
        int answered;       // requests of the sequence answered normally
        QByteArray instead; // what comes for the next one (nothing: no reply)
        bool read;          // the sequence reads the scene
    };
    const auto resync = [](SessionRig& rig) { rig.session.RequestResync(CM_MCS_CMD(1, CmdKeepAlive)); };
    const auto recall = [](SessionRig& rig) { rig.session.RecallPreset(3); };
    const auto upload = [](SessionRig& rig) { rig.session.UploadUnitPresets(); };
    // In the resync cases the first three answers cover the resync command and the two single
    // codes. So "name index 25" answers the first name request with an index past the twenty
    // names. "short block" answers the first scene block, after all twenty names, with an empty
    // payload, and "no reply" leaves the third block unanswered.
    const QList<Case> cases = {
        {"name index 25", resync, 3, ReplyFrame(1, RspPresetName, QByteArray(1, char(25)) + QByteArray(14, 'x')), true},
        {"short block", resync, 3 + 20, ReplyFrame(1, RspSceneBlock, {}), true},
        {"no reply", resync, 3 + 22, {}, true},
        {"recalled scene not answered", recall, 1 + 4, {}, true},
        {"preset block not answered", upload, 2 + 6, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        rig.fake.setPreset(3, ImagePattern(5));
        rig.Connect();
        c.start(rig);
        for (int i = 0; i < c.answered; ++i)
            rig.AnswerOne();
        FakeLink* link = rig.Active();
        // Clearing the queued answers leaves the sequence waiting for a reply that never comes, so
        // only the watch timer can end it.
        link->pending.clear();
        if (!c.instead.isEmpty())
            rig.session.OnDeviceReply(link->Serial(), c.instead);
        ASSERT_TRUE(rig.session.IsTransferRunning());
        ASSERT_TRUE(rig.session.TransferWatchTimer().isActive());
        // The bound is at least two of the link's reply timeouts: 2000 ms after the handshake.
        EXPECT_GE(rig.session.TransferWatchTimer().interval(), 2 * 1000);
        // The show timer fires first so that the modal is up; the watch timer must then close it.
        rig.session.tmProcessShowTimer();
        rig.session.tmTransferWatchTimer();
        EXPECT_FALSE(rig.ui.progressVisible);
        EXPECT_EQ(rig.session.GetTransferState(), TransferIdle);
        EXPECT_FALSE(rig.session.IsTransferRunning());
        // A read stalled mid-scene ends the connection. The upload, which reads no scene, reports
        // SID_LINK_BROKEN as its last call and stays online and polling.
        if (c.read) {
            ExpectConnectionDropped(rig);
        } else {
            EXPECT_EQ(rig.ui.calls.last(), "ShowMessage SID_LINK_BROKEN");
            EXPECT_TRUE(rig.session.IsOnline());
            EXPECT_TRUE(rig.session.IsLevelPolling());
        }
    }
}

// The link's keep-alive raises its reply time-out while it idles (at the
// unlock dialog, say): a read that follows must wait as long as the link's
// resend takes, or it gives up what one resend would recover.
TEST(LinkSessionTransferTest, TheStallBoundFollowsTheLinksOwnReplyTimeOut)
{
    struct Case {
        const char* name;
        int linkTimeout;  // 0: as the session set it
        // The expected watch interval is twice the link's reply timeout plus 500, e.g. 2 * 5000 +
        // 500 = 10500.
        int bound;
    };
    const QList<Case> cases = {
        {"as set after the handshake", 0, 2 * 1000 + 500},
        {"raised by the keep-alive", 5000, 2 * 5000 + 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        rig.Connect();
        if (c.linkTimeout > 0)
            rig.Active()->replyTimeout = c.linkTimeout;
        rig.session.ReadAfterUnlock();
        // The watch timer is armed as soon as the read starts, before any answer arrives.
        ASSERT_TRUE(rig.session.TransferWatchTimer().isActive());
        EXPECT_EQ(rig.session.TransferWatchTimer().interval(), c.bound);
        rig.AnswerOne();  // the flags: the bound stays the link's
        EXPECT_EQ(rig.session.TransferWatchTimer().interval(), c.bound);
    }
}

// What a sequence leaves behind: the scene, the processor's presets and the
// unit file saved, if any.
QByteArray Outcome(UnitRig& rig)
{
    // Collects the bytes of the whole image, then the fake's presets 1 to 20, then the unit file
    // if it opens; a case that saved no file adds nothing for it.
    const auto& image = rig.model.GetImage();
    QByteArray out(reinterpret_cast<const char*>(image.Bytes.data()), int(image.Bytes.size()));
    for (int n = 1; n <= 20; ++n)
        out += rig.fake.presetStream(n);
    QFile file(rig.ui.saveUnitName + ".unt");
    if (file.open(QIODevice::ReadOnly))
        out += file.readAll();
    return out;
}

// A processor that answers later than the link's reply time-out answers the
// link's resend as well, so each reply arrives twice, the second once the
// sequence has asked for its next step. Each sequence must still take every
// step once: the same requests, progress and outcome as with single answers,
// where taking the duplicates would ask for each step twice, and each of those
// twice again.
TEST(LinkSessionTransferTest, EveryReplyArrivingTwiceStillStepsEachSequenceOnce)
{
    struct Case {
        const char* name;
        std::function<void(UnitRig&)> start;
    };
    const QList<Case> cases = {
        {"full read", [](UnitRig& rig) { rig.session.RequestResync(CM_MCS_CMD(1, CmdKeepAlive)); }},
        {"recall", [](UnitRig& rig) { rig.session.RecallPreset(7); }},
        {"store", [](UnitRig& rig) { rig.session.StorePreset(4, "Live"); }},
        {"unit upload",
         [](UnitRig& rig) {
             rig.ui.saveUnitName = rig.dir.filePath("unit");
             rig.session.UploadUnitPresets();
         }},
        {"unit download", [](UnitRig& rig) { rig.session.OpenUnitFile(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // once gets single answers and twice gets doubled ones; both run the same case from the
        // same starting point.
        UnitRig once;
        UnitRig twice;
        for (UnitRig* rig : {&once, &twice}) {
            // Each rig first uploads a unit file named "source", which the download case then
            // opens; clearing calls leaves only the sequence's own calls to compare.
            rig->ui.openUnitName = rig->Upload("source");
            rig->ui.calls.clear();
        }
        const auto onceFrom = once.links.log.sent.size();
        const auto twiceFrom = twice.links.log.sent.size();
        c.start(once);
        c.start(twice);
        once.Pump();
        // twice is driven with Pump(600, 2), the doubled-reply mode that the comment above the
        // test describes.
        twice.Pump(600, 2);
        // Fires the upload timer on both rigs by hand, so that any step still waiting on it runs.
        once.session.tmUploadTimer();
        twice.session.tmUploadTimer();

        // Identical request lists show that no step was taken a second time from a duplicate
        // reply.
        EXPECT_EQ(twice.SentCodes(twiceFrom), once.SentCodes(onceFrom));
        EXPECT_EQ(twice.ui.Matching("SetProgressPosition"), once.ui.Matching("SetProgressPosition"));
        EXPECT_EQ(twice.ui.Matching("PresetStored"), once.ui.Matching("PresetStored"));
        EXPECT_FALSE(twice.session.IsTransferRunning());
        EXPECT_FALSE(twice.ui.progressVisible);
        EXPECT_EQ(Outcome(twice), Outcome(once));
    }
}

TEST(LinkSessionTransferTest, ABlockPastTheLastEndsTheReadWithoutSuccess)
{
    SessionRig rig;
    rig.session.OpenNetLink();
    for (int i = 0; i < 3 + 2 + 20; ++i)  // handshake, flags, current preset, names
        rig.AnswerOne();
    const auto refreshes = rig.ui.Count("RefreshControlsFromImage");
    FakeLink* link = rig.Active();
    link->pending.clear();
    // A 51-byte scene block whose first byte gives index 15, one past the last block, 14.
    QByteArray block(51, '\x55');
    block[0] = 15;
    rig.session.OnDeviceReply(link->Serial(), ReplyFrame(1, RspSceneBlock, block));
    // The unchanged refresh count shows that the read ends without refreshing the controls; it
    // also drops the connection.
    EXPECT_EQ(rig.ui.Count("RefreshControlsFromImage"), refreshes);
    EXPECT_FALSE(rig.session.IsTransferRunning());
    ExpectConnectionDropped(rig);
}

TEST(LinkSessionTransferTest, CurrentPresetOutsideTheRangeKeepsTheOldValue)
{
    SessionRig rig;
    rig.fake.setCurrentPreset(4);
    rig.Connect();
    ASSERT_EQ(rig.session.GetCurrentPreset(), 4);
    rig.session.RequestResync(CM_MCS_CMD(1, CmdKeepAlive));
    // The resync then reads 200 as the current preset, which the session rejects, so it keeps 4.
    rig.fake.setCurrentPreset(200);
    rig.Pump();
    EXPECT_EQ(rig.session.GetCurrentPreset(), 4);
}

TEST(LinkSessionTransferTest, LevelRepliesFeedTheMetersAndEndAPresetFileSend)
{
    SessionRig rig;
    rig.Connect();
    QByteArray levels(32, '\0');
    levels[0] = char(0x80);  // InA 0 dB
    levels[1] = char(0x3F);
    rig.fake.setLevels(levels);
    const auto from = rig.links.log.sent.size();
    rig.session.tmInLevelDetTimer();
    // Firing the level timer sends a single "40" request, with noCoalesce left unset.
    EXPECT_FALSE(rig.links.log.sent.last().noCoalesce);
    rig.Pump();
    // The two set bytes give pbLevelInA position 8; the zero bytes give pbLevelInB 0.
    EXPECT_EQ(rig.ui.meters.value("pbLevelInA"), 8);
    EXPECT_EQ(rig.ui.meters.value("pbLevelInB"), 0);
    EXPECT_EQ(rig.SentCodes(from), QStringList({"40"}));
    // A missing meter ends that reply's update where it stands.
    rig.ui.meters.clear();
    rig.ui.missingMeters = {"pbLevelGateInA"};
    rig.session.tmInLevelDetTimer();
    rig.Pump();
    // QMap keys come sorted, so this list shows which meters were set, not their order: those
    // updated before the missing pbLevelGateInA.
    EXPECT_EQ(rig.ui.meters.keys(), QStringList({"pbLevelBackupInA", "pbLevelInA"}));
}

}  // namespace
}  // namespace marlo::test
