/*
 * Tests how the session turns the processor's stored presets into a unit file and writes such a
 * file back, and how it saves and opens single preset files. UnitRig and SessionRig hold the
 * session, a fake processor and a recording UI; Pump lets the fake answer every queued request, so
 * one call can run a whole transfer. Each test checks the frames sent, the UI calls recorded and
 * the bytes on disk. Malformed unit and preset files are checked to be refused before any frame
 * goes out or any state changes.
 */
#include "UnitRig.h"

#include "model/CommandCodes.h"
#include "model/ParameterImage.h"
#include "model/UnitFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace marlo::test {
namespace {

// The unit file's layout, written out here rather than taken from the code
// under test: tag and unit information, then 20 records of 724 bytes.
constexpr int RecordsAt = 34;
constexpr int RecordSize = 724;
// 34 + 20 * 724 gives 14514 bytes for a complete unit file.
constexpr int FileSize = RecordsAt + 20 * RecordSize;

// Gives an empty array when the file cannot be opened, so a later size check fails instead of the
// test stopping.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(LinkSessionFileTest, UnitUploadReadsEveryStoredPresetIntoAUnitFile)
{
    UnitRig rig;
    const auto from = rig.links.log.sent.size();
    rig.ui.saveUnitName = rig.dir.filePath("backup");
    rig.session.UploadUnitPresets();
    EXPECT_EQ(rig.ui.progressStatus, "SID_UPLOAD_PRESET");
    // The rig's fake holds two stored presets, so the progress counts two steps.
    EXPECT_EQ(rig.ui.progressMax, 2);
    EXPECT_FALSE(rig.session.IsLevelPolling());
    rig.Pump();
    // Each stored preset is fetched as one frame carrying its slot number, then 15 block requests
    // numbered 00 to 0e.
    QStringList expected = {"19 00 00 12", "24 03"};
    for (int b = 0; b < 15; ++b)
        expected << QString("28 %1").arg(b, 2, 16, QLatin1Char('0'));
    expected << "24 07";
    for (int b = 0; b < 15; ++b)
        expected << QString("28 %1").arg(b, 2, 16, QLatin1Char('0'));
    expected << "12";
    EXPECT_EQ(rig.SentCodes(from), expected);
    EXPECT_EQ(rig.ui.progressPosition, 1);
    EXPECT_FALSE(rig.ui.progressVisible);
    // The file is not written during the read; a 300 ms timer defers it.
    ASSERT_TRUE(rig.session.UploadTimer().isActive());
    EXPECT_EQ(rig.session.UploadTimer().interval(), 300);

    // Fired directly so the test need not wait out the interval.
    rig.session.tmUploadTimer();
    const QByteArray file = ReadAll(rig.dir.filePath("backup.unt"));
    ASSERT_EQ(file.size(), FileSize);
    EXPECT_EQ(file.left(16), "****MarloV020***");
    // The 16-byte tag and the 18 unit bytes together fill the 34 bytes before the first record.
    EXPECT_EQ(file.mid(16, 18), rig.eeprom);
    for (int k = 0; k < 20; ++k) {
        SCOPED_TRACE(k);
        // Record k starts at 34 + 724 * k; record 2, for example, starts at 1482.
        const QByteArray record = file.mid(RecordsAt + RecordSize * k, RecordSize);
        EXPECT_EQ(record.right(2), "\r\n");
        if (k == 2 || k == 6) {
            QByteArray image = ImagePattern(k == 2 ? 5 : 9);
            image[0] = char(0xFF);
            // A used record starts with its one-based slot number: record 2 holds slot 3, record 6
            // holds slot 7.
            EXPECT_EQ(quint8(record[0]), k + 1);
            // The next 721 bytes are image bytes 0 to 720, with the image's first byte written as
            // 0xFF.
            EXPECT_EQ(record.mid(1, 721), image.left(721));
        } else {
            // Records of empty slots are filled with 'd' up to their closing CR LF.
            EXPECT_EQ(record.left(722), QByteArray(722, 'd'));
        }
    }
    // A second firing of the same timer writes nothing more.
    QFile::remove(rig.dir.filePath("backup.unt"));
    rig.session.tmUploadTimer();
    EXPECT_FALSE(QFile::exists(rig.dir.filePath("backup.unt")));
}

// Polling comes back a moment after the unit file is saved, but only on the
// connection that read it: a link lost meanwhile must not leave polling to
// start during the next scan.
TEST(LinkSessionFileTest, PollingResumesAfterTheSavedFileOnlyOnTheSameConnection)
{
    struct Case {
        const char* name;
        bool lostWhileSaving;
    };
    const QList<Case> cases = {{"connection kept", false}, {"connection lost", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnitRig rig;
        rig.ui.saveUnitName = rig.dir.filePath("backup");
        rig.session.UploadUnitPresets();
        rig.Pump();
        ASSERT_TRUE(rig.session.UploadTimer().isActive());
        rig.session.tmUploadTimer();
        EXPECT_FALSE(rig.session.IsLevelPolling());
        if (c.lostWhileSaving)
            rig.session.OnLinkStatus(6, 1, rig.Active()->Serial());
        // 700 ms leaves room for the delay after the save; on the lost connection polling must
        // stay off for the whole wait.
        EXPECT_EQ(WaitUntil([&] { return rig.session.IsLevelPolling(); }, 700), !c.lostWhileSaving);
    }
}

TEST(LinkSessionFileTest, UnitUploadNeedsAStoredPreset)
{
    SessionRig rig;
    rig.Connect();
    const auto from = rig.links.log.sent.size();
    rig.session.UploadUnitPresets();
    EXPECT_EQ(rig.ui.calls.last(), "ShowMessage SID_INFO_NO_SAVE_EXIST");
    // Without a stored preset the upload stops at the message and sends no frame.
    EXPECT_EQ(rig.links.log.sent.size(), from);
}

TEST(LinkSessionFileTest, UnitDownloadWritesEveryStoredRecordBackAndCloses)
{
    UnitRig rig;
    const QString path = rig.Upload("backup");
    // Clearing both presets and the unit bytes on the fake lets the download be seen restoring
    // them.
    rig.fake.setPreset(3, {});
    rig.fake.setPreset(7, {});
    rig.fake.setEeprom(0, QByteArray(18, '\0'));

    rig.ui.openUnitName = path;
    const auto from = rig.links.log.sent.size();
    rig.ui.calls.clear();
    rig.session.OpenUnitFile();
    EXPECT_TRUE(rig.ui.calls.contains("SetMainWindowEnabled 0"));
    EXPECT_TRUE(rig.ui.progressVisible);
    EXPECT_FALSE(rig.ui.progressModal);
    EXPECT_EQ(rig.ui.progressMax, 2);
    // The reply time-out is raised to 10000 ms for the whole download.
    EXPECT_EQ(rig.Active()->replyTimeout, 10000);
    rig.Pump();

    const QList<SentFrame> sent = rig.links.log.sent.mid(from);
    // A reset, the unit-byte write, 15 blocks for each of the two records, and a closing MCU
    // reset: 33 frames.
    ASSERT_EQ(sent.size(), 2 + 2 * 15 + 1);
    EXPECT_EQ(sent[0].code, CmdFactoryReset);
    EXPECT_EQ(sent[1].code, CmdWriteEeprom);
    // The third prefix byte, 0x11, equals the 17 unit bytes that follow it.
    EXPECT_EQ(sent[1].payload.left(3), QByteArray("\x01\x00\x11", 3));
    EXPECT_EQ(sent[1].payload.mid(3), rig.eeprom.mid(1, 17));
    for (int r = 0; r < 2; ++r) {
        QByteArray image = ImagePattern(r == 0 ? 5 : 9);
        image[0] = char(0xFF);
        for (int b = 0; b < 15; ++b) {
            SCOPED_TRACE(QString("record %1 block %2").arg(r).arg(b).toStdString());
            const SentFrame& s = sent[2 + 15 * r + b];
            ASSERT_EQ(s.code, CmdDownload);
            EXPECT_EQ(quint8(s.payload[0]), b);
            // The second payload byte is the zero-based record index, 2 and 6, not the slot number
            // 3 and 7 stored in the file.
            EXPECT_EQ(quint8(s.payload[1]), r == 0 ? 2 : 6);
            // Each block carries 50 image bytes; block b starts at image byte 50 * b.
            QByteArray data = image.mid(50 * b, 50);
            // The last block starts at 700, so only 21 bytes remain up to byte 720; the other 29
            // payload bytes are zero.
            if (b == 14)
                data = image.mid(700, 21) + QByteArray(29, '\0');  // nothing past image byte 720
            EXPECT_EQ(s.payload.mid(2), data);
        }
    }
    EXPECT_EQ(sent.last().code, CmdMcuReset);
    EXPECT_EQ(rig.ui.Matching("SetProgressPosition"),
              QStringList({"SetProgressPosition 0", "SetProgressPosition 1", "SetProgressPosition 2"}));
    EXPECT_FALSE(rig.ui.progressVisible);
    // The call right after the window is enabled again must give it focus.
    EXPECT_EQ(rig.ui.calls.mid(rig.ui.calls.lastIndexOf("SetMainWindowEnabled 1") + 1, 1),
              QStringList({"FocusMainWindow"}));
    EXPECT_TRUE(rig.fake.isPresetUsed(3));
    EXPECT_TRUE(rig.fake.isPresetUsed(7));
    EXPECT_EQ(rig.fake.presetStream(7).mid(1, 720), ImagePattern(9).mid(1, 720));
    ASSERT_TRUE(rig.session.DisconnectTimer().isActive());
    // Fired directly; the disconnect after the download takes the session offline.
    rig.session.tmDisconnectTimer();
    EXPECT_FALSE(rig.session.IsOnline());
}

TEST(LinkSessionFileTest, ARefusedUnitFileSendsNothing)
{
    UnitRig rig;
    const QString path = rig.Upload("good");
    QByteArray bytes = ReadAll(path);
    struct Case {
        const char* name;
        QByteArray file;
    };
    QByteArray wrongTag = bytes;
    // Byte 3 lies inside the 16-byte tag.
    wrongTag[3] = 'x';
    QByteArray wrongSlot = bytes;
    wrongSlot[RecordsAt + RecordSize * 2] = 9;  // record 3 claims to be slot 9
    const QList<Case> cases = {
        {"short", bytes.left(FileSize - 41)},  // a file may lack its last 40 bytes, not 41
        {"tag", wrongTag},
        {"slot byte", wrongSlot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString bad = rig.dir.filePath(QString("bad-%1.unt").arg(c.name));
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.file);
        f.close();
        rig.ui.openUnitName = bad;
        const auto from = rig.links.log.sent.size();
        rig.session.OpenUnitFile();
        // Every case is refused with the same message, before any frame is sent and with the
        // transfer left idle.
        EXPECT_EQ(rig.ui.calls.last(), "ShowMessage SID_INFO_ERROR_DOWNLAOD");
        EXPECT_EQ(rig.links.log.sent.size(), from);
        EXPECT_EQ(rig.session.GetTransferState(), TransferIdle);
    }
}

TEST(LinkSessionFileTest, ALostLinkDuringADownloadGivesTheWindowBack)
{
    UnitRig rig;
    rig.ui.openUnitName = rig.Upload("backup");
    rig.session.OpenUnitFile();
    // Five answers leave the download partway through its blocks.
    for (int i = 0; i < 5; ++i)
        rig.AnswerOne();
    // A status report for the active link mid-download must close the progress and give the window
    // back.
    rig.session.OnLinkStatus(0, 1, rig.Active()->Serial());
    EXPECT_EQ(rig.ui.calls.last(), "CloseProgress");
    EXPECT_TRUE(rig.ui.calls.contains("SetMainWindowEnabled 1"));
    EXPECT_FALSE(rig.session.IsTransferRunning());
    EXPECT_FALSE(rig.ui.progressVisible);
}

TEST(LinkSessionFileTest, PresetFileOpenSendsEveryParameterWhenOnline)
{
    SessionRig rig;
    QTemporaryDir dir;
    rig.ui.savePresetName = dir.filePath("live.show");  // kept whole, ".prs" appended
    rig.session.SavePresetFile();
    const QString path = dir.filePath("live.show.prs");
    // A preset file is 728 bytes.
    ASSERT_EQ(ReadAll(path).size(), 728);

    // Offline: stored and shown, nothing sent, no dialog, the end still awaited.
    rig.ui.openPresetName = path;
    rig.session.OpenPresetFile();
    EXPECT_TRUE(rig.links.log.sent.isEmpty());
    EXPECT_EQ(rig.ui.Count("ShowProgressModal"), 0);
    // The post-load state stays at 12 until the load is seen through; 0 means it has ended.
    EXPECT_EQ(rig.session.GetPostLoadState(), 12);
    EXPECT_EQ(rig.ui.calls.mid(rig.ui.calls.indexOf("ResetPeqDisplays")),
              QStringList({"ResetPeqDisplays", "SetUpdating 1", "RefreshControlsFromImage", "SetUpdating 0"}));

    rig.Connect();
    const auto from = rig.links.log.sent.size();
    rig.session.OpenPresetFile();
    const QList<SentFrame> sent = rig.links.log.sent.mid(from);
    // The file's 185 commands, then the keep-alive whose reply marks their end.
    ASSERT_EQ(sent.size(), 185 + 1);
    EXPECT_EQ(sent.first().code, CmdPresetName);
    for (int i = 185 - 36; i < 185; ++i)
        EXPECT_EQ(sent[i].code, CmdPeq);
    EXPECT_EQ(sent.last().code, CmdKeepAlive);
    for (const SentFrame& s : sent)
        EXPECT_TRUE(s.noCoalesce);
    EXPECT_EQ(rig.ui.progressStatus, "SID_LOAD_PRESET");
    EXPECT_EQ(rig.ui.progressPosition, 0);
    EXPECT_TRUE(rig.ui.progressModal);
    rig.Pump();
    EXPECT_EQ(rig.session.GetPostLoadState(), 0);
    EXPECT_FALSE(rig.ui.progressVisible);
    EXPECT_FALSE(rig.session.IsTransferRunning());
}

// The progress dialog of a loaded preset always ends: on the reply to the
// keep-alive behind the file's commands, on a level reply, or by the stall
// watchdog when nothing answers.
TEST(LinkSessionFileTest, ALoadedPresetsProgressEndsWhateverTheProcessorAnswers)
{
    enum class End { KeepAlive, LevelReply, Watchdog };
    struct Case {
        const char* name;
        std::function<void(SessionRig&)> processor;
        End end;
    };
    const QList<Case> cases = {
        {"every request answered", [](SessionRig&) {}, End::KeepAlive},
        // An acknowledgement of a command is not the keep-alive's.
        {"commands acknowledged too", [](SessionRig& rig) { rig.fake.setPlainReply(FakeProcessor::PlainReply::Ack); },
         End::KeepAlive},
        {"keep-alive unanswered", [](SessionRig& rig) { rig.fake.setSilent(CmdKeepAlive, true); }, End::LevelReply},
        {"nothing answered", [](SessionRig& rig) { rig.Active()->pending.clear(); }, End::Watchdog},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionRig rig;
        rig.ui.savePresetName = dir.filePath("scene");
        rig.session.SavePresetFile();
        rig.ui.openPresetName = dir.filePath("scene.prs");
        rig.Connect();
        rig.session.StopLevelPolling();  // as in a handshake that stopped short
        rig.session.OpenPresetFile();
        ASSERT_TRUE(rig.ui.progressModal);
        c.processor(rig);
        // Answers the 185 file commands one by one, so the keep-alive is still outstanding.
        for (int i = 0; i < 185; ++i)
            rig.AnswerOne();
        EXPECT_EQ(rig.session.GetPostLoadState(), 12);  // the commands alone do not end it
        rig.Pump();
        if (c.end == End::LevelReply) {
            EXPECT_EQ(rig.session.GetPostLoadState(), 12);
            // A level request sent by the poll timer; its reply ends the load when the
            // keep-alive's reply never comes.
            rig.session.tmInLevelDetTimer();
            rig.Pump();
            EXPECT_EQ(rig.SentCodes().mid(rig.SentCodes().size() - 2), QStringList({"40", "12"}));
        }
        if (c.end == End::Watchdog) {
            ASSERT_TRUE(rig.session.TransferWatchTimer().isActive());
            // Fired directly; the watchdog ends the load and shows the broken-link message, yet
            // the session stays online.
            rig.session.tmTransferWatchTimer();
            EXPECT_EQ(rig.ui.calls.last(), "ShowMessage SID_LINK_BROKEN");
        }
        EXPECT_EQ(rig.session.GetPostLoadState(), 0);
        EXPECT_FALSE(rig.ui.progressVisible);
        EXPECT_FALSE(rig.session.IsTransferRunning());
        EXPECT_TRUE(rig.session.IsOnline());
    }
}

// A processor's scene may hold a step that this editor's files do not allow
// (a gate hold below 9, a ratio index of 16). Saving it says which step, and
// writes nothing the editor could not open again; once the steps are in
// range the file is written and reopens.
TEST(LinkSessionFileTest, AProcessorSceneOutOfRangeIsSavedOnlyOnceInRange)
{
    SessionRig rig;
    ParameterImage scene = DefaultImage;
    // Word 4 of gate 0 is its hold, set to 5 below the allowed 9; compressor 3's ratio word is set
    // to 16.
    scene.SetWord(GateOffset(0) + 4, 5);
    scene.SetWord(CompOffset(3), 16);
    rig.fake.setSceneImage(QByteArray(reinterpret_cast<const char*>(scene.Bytes.data()), ImageSize));
    rig.Connect();
    ASSERT_EQ(rig.model.GetGate(0).Hold, 5);

    QTemporaryDir dir;
    rig.ui.savePresetName = dir.filePath("live");
    const QString path = dir.filePath("live.prs");
    const QStringList named = {"InA gate hold 5 (9..998)", "Out2 compressor ratio 16 (0..15)"};
    // Each save names only the first step out of range; once that step is fixed, the next save
    // names the next one.
    for (const QString& step : named) {
        rig.session.SavePresetFile();
        EXPECT_EQ(rig.ui.calls.last(), "ShowMessage SID_INFO_ERROR_SAVE | " + step);
        EXPECT_FALSE(QFile::exists(path));
        if (step.startsWith("InA")) {
            GateParams gate = rig.model.GetGate(0);
            gate.Hold = 9;
            // Fixing through the model changes the image the next save writes.
            rig.model.SetGate(0, gate);
        } else {
            CompParams comp = rig.model.GetComp(3);
            comp.Ratio = 15;
            rig.model.SetComp(3, comp);
        }
    }
    const auto calls = rig.ui.calls.size();
    rig.session.SavePresetFile();
    ASSERT_EQ(ReadAll(path).size(), 728);
    rig.ui.openPresetName = path;
    rig.session.OpenPresetFile();
    // The reopened file raises no message and keeps the corrected values.
    EXPECT_TRUE(rig.ui.calls.mid(calls).filter("ShowMessage").isEmpty());
    EXPECT_EQ(rig.model.GetGate(0).Hold, 9);
    EXPECT_EQ(rig.model.GetComp(3).Ratio, 15);
}

TEST(LinkSessionFileTest, ARefusedPresetFileChangesNothing)
{
    SessionRig rig;
    QTemporaryDir dir;
    rig.ui.savePresetName = dir.filePath("ok");
    rig.session.SavePresetFile();
    const QByteArray good = ReadAll(dir.filePath("ok.prs"));
    ASSERT_EQ(good.size(), 728);
    QByteArray badTag = good;
    badTag[15] = '?';
    // One byte short, one byte extra, and a changed tag byte: only exactly 728 bytes with an
    // intact tag are accepted.
    for (const QByteArray& bytes : {good.left(727), good + 'x', badTag}) {
        const QString path = dir.filePath("bad.prs");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        rig.ui.calls.clear();
        rig.ui.openPresetName = path;
        rig.session.OpenPresetFile();
        // The PEQ displays are reset before the file is checked, so that call appears even for a
        // refused file.
        EXPECT_EQ(rig.ui.calls, QStringList({"GetOpenPresetFileName", "ResetPeqDisplays", "ShowMessage SID_INFO_ERROR_FILE"}));
        // A refused file leaves no load waiting to end.
        EXPECT_EQ(rig.session.GetPostLoadState(), 0);
    }
}

}  // namespace
}  // namespace marlo::test
