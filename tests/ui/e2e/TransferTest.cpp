// Transfers started from the main window once it is online: the full read
// after connecting, preset recall and store, the unit file both ways and the
// preset file; each case runs in its own private network namespace.

#include "TfmProcess.h"
#include "e2e/EditorRig.h"
#include "link/dialogs/TfmNetwork.h"
#include "link/session/LinkSession.h"
#include "model/CommandCodes.h"
#include "model/LUnitControl.h"
#include "model/ParameterImage.h"
#include "model/PresetFile.h"
#include "model/UnitFile.h"
#include "support/model/RecordingUnitHost.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

using namespace marlo;
using namespace marlo::test;

namespace {

constexpr int kHandshakeCount = 3;
constexpr int kFullReadCount = 37;

QByteArray ImageBytes(const ParameterImage &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.Bytes.data()), int(image.Bytes.size()));
}

// A scene unlike the default one, in bytes the editor reads back.
QByteArray SceneWithChanges()
{
    QByteArray scene = ImageBytes(DefaultImage);
    for (int i = 20; i < 700; i += 37)
        scene[i] = char(i & 0x7F);
    return scene;
}

QByteArray Name14(const char *text)
{
    return QByteArray(text).leftJustified(14, ' ');
}

// The requests the fake received from `from` on, by code.
int CountOf(const QList<int> &codes, int code, int from = 0)
{
    return int(std::count(codes.begin() + from, codes.end(), code));
}

QList<ReceivedFrame> WithoutPolls(const QList<ReceivedFrame> &frames)
{
    QList<ReceivedFrame> left;
    for (const ReceivedFrame &frame : frames) {
        if (frame.code != CmdReadLevels && frame.code != CmdKeepAlive)
            left << frame;
    }
    return left;
}

// Starts the window and waits until the full read after the handshake has
// ended and the level polling runs.
void StartOnline(EditorRig &rig)
{
    ASSERT_NO_FATAL_FAILURE(rig.startAndWaitForRead());
}

// Answers the named file dialog with `path`.
void ChooseFile(EditorRig &rig, const char *dialog, const QString &path)
{
    rig.runner.script(dialog, [path](QDialog &d) {
        static_cast<QFileDialog &>(d).selectFile(path);
        return int(QDialog::Accepted);
    });
}

TEST(EditorTransfers, TheFullReadFillsTheModelThenPollsTheMeters)
{
    EditorRig rig;
    rig.fake.setSceneImage(SceneWithChanges());
    rig.fake.setPreset(3, SceneWithChanges());
    rig.fake.setPreset(7, ImageBytes(DefaultImage));
    rig.fake.setPresetName(3, Name14("Live"));
    rig.fake.setCurrentPreset(3);
    StartOnline(rig);
    ASSERT_TRUE(WaitUntil([&] { return CountOf(rig.codes(), CmdReadLevels) >= 3; }, 3000));

    const QList<int> codes = rig.codes();
    const int read = kHandshakeCount;
    EXPECT_EQ(codes[read], CmdReadPresetFlags);
    EXPECT_EQ(CountOf(codes.mid(read, kFullReadCount), CmdReadPresetName), 20);
    EXPECT_EQ(CountOf(codes.mid(read, kFullReadCount), CmdReadSceneBlock), 15);
    EXPECT_EQ(CountOf(codes.mid(read, kFullReadCount), CmdGetCurrentPreset), 1);
    EXPECT_EQ(codes[read + kFullReadCount], CmdKeepAlive);
    EXPECT_EQ(codes[read + kFullReadCount + 1], CmdReadLevels);

    // The meters are asked about every 300 ms. One request may wait a little
    // on a busy machine, so the pace is taken over several of them.
    ASSERT_TRUE(WaitUntil([&] { return CountOf(rig.codes(), CmdReadLevels) >= 6; }, 5000));
    QList<qint64> levelTimes;
    for (const ReceivedFrame &frame : rig.fake.received()) {
        if (frame.code == CmdReadLevels)
            levelTimes << frame.atMs;
    }
    const double pace = double(levelTimes.last() - levelTimes.first()) / double(levelTimes.size() - 1);
    EXPECT_GE(pace, 250.0);
    EXPECT_LE(pace, 400.0);

    const QByteArray image = ImageBytes(rig.window->UnitControl().GetImage());
    EXPECT_EQ(image.mid(2, 722).toHex(), rig.fake.sceneImage().mid(2, 722).toHex());
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(rig.window->UnitControl().IsPresetUsed(n - 1), rig.fake.isPresetUsed(n)) << n;
    EXPECT_EQ(rig.window->Session().GetCurrentPreset(), 3);
    EXPECT_TRUE(rig.window->Session().IsLevelPolling());
    EXPECT_TRUE(rig.runner.messages.isEmpty());
}

TEST(EditorTransfers, RecallAndStoreReachTheProcessor)
{
    EditorRig rig;
    rig.fake.setPreset(3, SceneWithChanges());
    StartOnline(rig);

    rig.fake.clearReceived();
    rig.window->Session().RecallPreset(3);
    ASSERT_TRUE(WaitUntil([&] { return rig.window->Session().IsLevelPolling() && !rig.window->Session().IsTransferRunning(); },
                      5000));
    // A level request already on its way may arrive first.
    const QList<ReceivedFrame> recall = WithoutPolls(rig.fake.received());
    ASSERT_FALSE(recall.isEmpty());
    EXPECT_EQ(recall.first().code, CmdRecallPreset);
    EXPECT_EQ(recall.first().payload, QByteArray(1, 3));
    EXPECT_EQ(CountOf(rig.codes(), CmdReadSceneBlock), 15);
    EXPECT_EQ(rig.window->Session().GetCurrentPreset(), 3);
    EXPECT_EQ(ImageBytes(rig.window->UnitControl().GetImage()).mid(2, 722).toHex(),
              rig.fake.sceneImage().mid(2, 722).toHex());
    EXPECT_FALSE(rig.window->fmProcess()->isVisible());

    rig.fake.clearReceived();
    rig.window->Session().StorePreset(4, Name14("Stored"));
    ASSERT_TRUE(WaitUntil([&] { return rig.fake.isPresetUsed(5); }, 5000));
    ASSERT_TRUE(WaitUntil([&] { return !rig.window->Session().IsTransferRunning(); }, 5000));
    const QList<ReceivedFrame> store = WithoutPolls(rig.fake.received());
    ASSERT_GE(store.size(), 2);
    EXPECT_EQ(store[0].code, CmdPresetName);
    EXPECT_EQ(store[1].code, CmdStorePreset);
    EXPECT_EQ(rig.fake.presetName(5), Name14("Stored"));
    EXPECT_EQ(rig.label("lbPstNum"), "U05");
    EXPECT_FALSE(rig.window->fmProcess()->isVisible());
}

TEST(EditorTransfers, AUnitFileGoesOutAndComesBack)
{
    EditorRig rig;
    rig.fake.setPreset(3, SceneWithChanges());
    rig.fake.setPreset(7, ImageBytes(DefaultImage));
    StartOnline(rig);
    QTemporaryDir folder;
    const QString path = folder.filePath("unit.unt");

    ChooseFile(rig, "sdSaveUnit", path);
    rig.window->menuItem("Upload")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(path); }, 8000));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray file = written.readAll();
    ASSERT_EQ(file.size(), 14514);
    EXPECT_TRUE(file.startsWith("****MarloV020***"));
    for (int slot = 1; slot <= 20; ++slot) {
        SCOPED_TRACE(slot);
        const QByteArray record = file.mid(UnitRecordsOffset + (slot - 1) * UnitRecordSize, UnitRecordSize);
        EXPECT_TRUE(record.endsWith("\r\n"));
        if (slot == 3 || slot == 7) {
            EXPECT_EQ(quint8(record[0]), slot);
            EXPECT_EQ(record.mid(1, 721).mid(2), rig.fake.presetStream(slot).left(721).mid(2));
        } else {
            EXPECT_EQ(record.left(722), QByteArray(722, 'd'));
        }
    }

    rig.fake.clearReceived();
    ChooseFile(rig, "odOpenUnit", path);
    rig.window->menuItem("Download")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return rig.fake.receivedCodes().contains(CmdMcuReset); }, 10000));
    const QList<ReceivedFrame> frames = WithoutPolls(rig.fake.received());
    QList<int> codes;
    for (const ReceivedFrame &frame : frames)
        codes << frame.code;
    ASSERT_GE(codes.size(), 1 + 1 + 2 * 15 + 1);
    EXPECT_EQ(codes.first(), CmdFactoryReset);
    const int eeprom = int(codes.indexOf(CmdWriteEeprom));
    ASSERT_GE(eeprom, 0);
    // Address 1, 17 bytes of unit information.
    EXPECT_EQ(frames[eeprom].payload.left(3).toHex(), "010011");
    EXPECT_EQ(frames[eeprom].payload.size(), 3 + 17);
    // Each used record as 15 numbered blocks for its preset (slot - 1),
    // carrying the record's image bytes; the file holds none past byte 720.
    struct Block
    {
        int preset;
        int block;
        QByteArray data;
    };
    QList<Block> blocks;
    for (const ReceivedFrame &frame : frames) {
        if (frame.code == CmdDownload && frame.payload.size() >= 2)
            blocks << Block{quint8(frame.payload.at(1)), quint8(frame.payload.at(0)), frame.payload.mid(2).toHex()};
    }
    QList<Block> expected;
    for (int slot : {3, 7}) {
        const QByteArray image = file.mid(UnitRecordsOffset + (slot - 1) * UnitRecordSize + 1, 721);
        for (int block = 0; block < 15; ++block) {
            const QByteArray data = image.mid(50 * block, 50).leftJustified(50, '\0');
            expected << Block{slot - 1, block, data.toHex()};
        }
    }
    ASSERT_EQ(blocks.size(), expected.size());
    for (int i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(blocks[i].preset, expected[i].preset);
        EXPECT_EQ(blocks[i].block, expected[i].block);
        EXPECT_EQ(blocks[i].data, expected[i].data);
    }
    EXPECT_EQ(codes.last(), CmdMcuReset);
    // The processor restarts: the link closes.
    EXPECT_TRUE(WaitUntil([&] { return !rig.online(); }, 5000));
    EXPECT_TRUE(rig.fake.isPresetUsed(3));
    EXPECT_TRUE(rig.fake.isPresetUsed(7));
}

TEST(EditorTransfers, APresetFileIsSentOnlyWhileConnected)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("scene.prs");
    LUnitControl source;
    {
        // Values in range, or the file is refused.
        source.SetGain(0, 200);
        source.SetDelay(3, 960);
        source.SetMute(5, 1);
        ASSERT_TRUE(SavePresetFile(path, source).Ok());
    }
    const QByteArray scene = ImageBytes(source.GetImage());
    // What loading the file makes a model send, frame by frame.
    RecordingUnitHost loaded;
    {
        LUnitControl model(&loaded);
        ASSERT_TRUE(OpenPresetFile(path, model).Ok());
        ASSERT_EQ(loaded.Commands.size(), 185u);
    }

    for (bool online : {true, false}) {
        SCOPED_TRACE(online);
        EditorRig rig;
        if (online) {
            StartOnline(rig);
        } else {
            rig.start(false);
            ASSERT_TRUE(WaitUntil([&] { return rig.window->fmNetwork()->ScanText() == "No Device found."; }, 4000));
        }
        rig.fake.clearReceived();
        ChooseFile(rig, "odOpenPreset", path);
        rig.window->menuItem("Open")->trigger();
        // The file's commands, without the level polls and keep-alives around them.
        const auto fileCodes = [&] {
            QList<int> codes = rig.codes();
            codes.removeAll(CmdReadLevels);
            codes.removeAll(CmdKeepAlive);
            return codes;
        };
        if (online) {
            ASSERT_TRUE(WaitUntil([&] { return fileCodes().size() >= 185; }, 10000))
                << fileCodes().size() << " requests, " << rig.runner.messages.join(", ").toStdString();
            EXPECT_EQ(fileCodes().first(), CmdPresetName);
            EXPECT_TRUE(rig.runner.shown.contains("fmProcess"));
            // The next level reply ends the load.
            EXPECT_TRUE(WaitUntil([&] { return !rig.window->fmProcess()->isVisible(); }, 3000));
            EXPECT_EQ(fileCodes().size(), 185);
            // Every frame the load makes reaches the processor whole, once and
            // in the order made: none coalesced or reordered on the way.
            QList<QByteArray> wire;
            for (const ReceivedFrame &frame : WithoutPolls(rig.fake.received()))
                wire << frame.bytes.toHex(' ');
            QList<QByteArray> made;
            for (const RecordingUnitHost::Sent &sent : loaded.Commands)
                made << sent.Frame.toHex(' ');
            EXPECT_EQ(wire, made);
        } else {
            Settle(300);
            EXPECT_EQ(rig.fake.receivedCount(), 0);
            EXPECT_FALSE(rig.runner.shown.contains("fmProcess"));
        }
        EXPECT_EQ(ImageBytes(rig.window->UnitControl().GetImage()).mid(PresetBodyFirstImageByte, PresetBodySize),
                  scene.mid(PresetBodyFirstImageByte, PresetBodySize));
        EXPECT_TRUE(rig.runner.messages.isEmpty());
    }
}

// A processor's scene with a step that the editor's files do not allow is not
// saved: the message names the step, and no file is left that the editor
// would refuse to open.
TEST(EditorTransfers, AProcessorSceneOutOfRangeIsNotSavedAndTheMessageSaysWhy)
{
    ParameterImage scene = DefaultImage;
    scene.SetWord(GateOffset(0) + 4, 5);  // gate hold below 9
    EditorRig rig;
    rig.fake.setSceneImage(ImageBytes(scene));
    StartOnline(rig);
    ASSERT_EQ(rig.window->UnitControl().GetGate(0).Hold, 5);
    QTemporaryDir folder;
    rig.runner.script("sdSavePreset", [&](QDialog &dialog) {
        static_cast<QFileDialog &>(dialog).selectFile(folder.filePath("live"));
        dialog.accept();
        return dialog.result();
    });
    rig.window->menuItem("Save")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return !rig.runner.messages.isEmpty(); }, 2000));
    EXPECT_EQ(rig.runner.messages, QStringList{"Save file failed !!\nInA gate hold 5 (9..998)"});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
