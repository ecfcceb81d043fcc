// The preset, link, copy, name, test-signal and factory-reset dialogs of the
// real window against the fake processor, each case in its own private
// network namespace. Frames are compared from LEN on, after "10 02 00 01",
// without the level polls.

#include "PresetListDialog.h"
#include "TfmChNameList.h"
#include "TfmCopy.h"
#include "TfmFactory.h"
#include "TfmProcess.h"
#include "TfmStoreName.h"
#include "TfmTest.h"
#include "e2e/EditorRig.h"
#include "editors/TfmLinkSel.h"
#include "link/session/LinkSession.h"
#include "model/CommandCodes.h"
#include "model/LUnitControl.h"
#include "model/ParameterImage.h"
#include "pages/Page.h"
#include "widgets/BmpButton.h"
#include "widgets/RadioButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace marlo;
using namespace marlo::test;

namespace {

// Drives each dialog through ScriptedRunner, whose scripts run in place of the modal loop. It then
// compares what the fake processor received with expected wire text and a full read-back. Requests
// drops level polls and resends, and Wire renders frames. ExpectThenRead splits the received list
// into the dialog's own requests, followed by the fixed sequence from FullReadCodes.
// kFullReadCount is that sequence without its keep-alive: 2 + 20 + 15 = 37. StartOnline clears the
// frames after the start-up read, so each case counts from zero, and WaitForTheRead waits until
// the transfer has ended and polling is back.
constexpr int kFullReadCount = 37;

QByteArray ImageBytes(const ParameterImage &image)
{
    // Copies the image bytes into a QByteArray for the fake or for a hex comparison.
    return QByteArray(reinterpret_cast<const char *>(image.Bytes.data()), int(image.Bytes.size()));
}

// "测试" in GBK, blank padded to a preset name.
const QByteArray kTestName = QByteArray::fromHex("B2E2CAD4").leftJustified(14, ' ');

void StartOnline(EditorRig &rig)
{
    ASSERT_NO_FATAL_FAILURE(rig.startAndWaitForRead());
    // Cleared so the start-up read does not count toward a case's requests.
    rig.fake.clearReceived();
}

// Until a transfer the window started has ended and the meters are polled again.
void WaitForTheRead(EditorRig &rig)
{
    ASSERT_TRUE(WaitUntil(
        [&] { return !rig.window->Session().IsTransferRunning() && rig.window->Session().IsLevelPolling(); }, 8000));
}

QList<ReceivedFrame> Requests(const EditorRig &rig)
{
    QList<ReceivedFrame> frames;
    for (const ReceivedFrame &frame : rig.fake.receivedWithoutResends()) {
        // Level polls come at any time, so they are dropped to keep counts stable.
        if (frame.code != CmdReadLevels)
            frames << frame;
    }
    return frames;
}

QString FromLen(const QByteArray &frame)
{
    // mid(4) drops the four bytes before LEN. For example, a frame starting 10 02 00 01 0F 26
    // gives "0F 26 …" in upper case.
    return QString::fromLatin1(frame.mid(4).toHex(' ')).toUpper();
}

// The requests from LEN on; those that are no request of the device (wrong
// start) are shown whole.
QStringList Wire(const QList<ReceivedFrame> &frames)
{
    QStringList wire;
    for (const ReceivedFrame &frame : frames) {
        // A frame without that prefix is shown whole and in lower case, so it stands out in a
        // failure message.
        wire << (frame.bytes.startsWith(QByteArray::fromHex("10020001")) ? FromLen(frame.bytes)
                                                                         : QString::fromLatin1(frame.bytes.toHex(' ')));
    }
    return wire;
}

QList<int> Codes(const QList<ReceivedFrame> &frames)
{
    QList<int> codes;
    for (const ReceivedFrame &frame : frames)
        codes << frame.code;
    return codes;
}

// What a full read asks, in order, and the keep-alive that ends it.
QList<int> FullReadCodes()
{
    QList<int> codes{CmdReadPresetFlags, CmdGetCurrentPreset};
    for (int i = 0; i < 20; ++i)
        codes << CmdReadPresetName;
    for (int i = 0; i < 15; ++i)
        codes << CmdReadSceneBlock;
    codes << CmdKeepAlive;
    return codes;
}

// `first` frames, then a full read.
void ExpectThenRead(const EditorRig &rig, const QStringList &first)
{
    // The read's closing keep-alive may still be on its way.
    WaitUntil([&] { return Requests(rig).size() >= first.size() + kFullReadCount + 1; }, 2000);
    // Settle lets any extra frame arrive, so too many frames are caught as well as too few.
    Settle(100);
    const QList<ReceivedFrame> frames = Requests(rig);
    ASSERT_EQ(frames.size(), first.size() + kFullReadCount + 1) << Wire(frames).join(", ").toStdString();
    EXPECT_EQ(Wire(frames.mid(0, first.size())), first);
    EXPECT_EQ(Codes(frames.mid(first.size())), FullReadCodes());
}

int LinkMaskOf(const QByteArray &image, int channel)
{
    const int at = LinkMaskOffset(channel);
    // The mask is a little-endian 16-bit word: bytes 03 00 give 3.
    return quint8(image[at]) | (quint8(image[at + 1]) << 8);
}

TEST(EditorDialogs, PresetsAreStoredAndRecalledByNameThroughTheLists)
{
    EditorRig rig;
    QByteArray preset3 = ImageBytes(DefaultImage);
    // Preset 3 carries the test name and a changed input 0 gain, so a recall must bring both back.
    preset3.replace(ImageOffset::PresetName, 14, kTestName);
    preset3[GainOffset(0)] = 100;
    rig.fake.setPreset(3, preset3);
    rig.fake.setPresetName(3, kTestName);
    StartOnline(rig);
    PresetListDialog &recall = *rig.window->fmRecallPreset();
    PresetListDialog &store = *rig.window->fmStorePreset();
    EXPECT_EQ(recall.PresetName(3).trimmed(), "测试");
    // The store list runs one row lower than the recall list: recall row 3 and store row 2 both
    // show preset 3.
    EXPECT_EQ(store.PresetName(2).trimmed(), "测试");
    EXPECT_EQ(store.PresetName(3).trimmed(), "Default Preset");

    rig.runner.script("fmStorePreset", [&](QDialog &list) {
        // Row 4, column 1 selects preset U05 and opens the name box. Return in its edit confirms
        // the new name.
        emit store.vledPresetName()->cellClicked(4, 1);
        TfmStoreName &names = *rig.window->fmStoreName();
        EXPECT_EQ(names.lTitle()->text(), "U05 : ");
        names.edName()->setText("现场演出");
        QTest::keyClick(names.edName(), Qt::Key_Return);
        return list.result();
    });
    rig.window->findChild<BmpButton *>("bStore")->click();
    ASSERT_TRUE(WaitUntil([&] { return !rig.window->Session().IsTransferRunning(); }, 5000));
    // The name, the store, and the keep-alive that ends every transfer,
    // which may still be on its way.
    WaitUntil([&] { return Requests(rig).size() >= 3; }, 2000);
    EXPECT_EQ(Wire(Requests(rig)), (QStringList{"0F 26 CF D6 B3 A1 D1 DD B3 F6 20 20 20 20 20 20 10 03 6B",
                                                "02 21 05 10 03 26", "01 12 10 03 13"}));
    // The fake keeps the stored name blank-padded to 14 bytes.
    EXPECT_EQ(rig.fake.presetName(5), QByteArray::fromHex("CFD6B3A1D1DDB3F6").leftJustified(14, ' '));
    EXPECT_EQ(store.PresetName(4).trimmed(), "现场演出");
    EXPECT_EQ(recall.PresetName(5).trimmed(), "现场演出");

    rig.fake.clearReceived();
    rig.runner.script("fmRecallPreset", [&](QDialog &list) {
        emit recall.vledPresetName()->cellClicked(3, 1);
        rig.window->fmStoreName()->btnOKClick();
        return list.result();
    });
    rig.window->findChild<BmpButton *>("bRecall")->click();
    WaitForTheRead(rig);
    // One recall request, fifteen scene blocks and the closing keep-alive.
    WaitUntil([&] { return Requests(rig).size() >= 1 + 15 + 1; }, 2000);
    const QList<ReceivedFrame> frames = Requests(rig);
    ASSERT_EQ(frames.size(), 1 + 15 + 1) << Wire(frames).join(", ").toStdString();
    EXPECT_EQ(Wire(frames.mid(0, 1)), QStringList{"02 20 03 10 03 21"});
    EXPECT_EQ(Codes(frames.mid(1, 15)), QList<int>(15, CmdReadSceneBlock));
    // Bytes 2 to 723 of the editor's image must equal the recalled preset, so the gain and name
    // came back.
    EXPECT_EQ(ImageBytes(rig.window->UnitControl().GetImage()).mid(2, 722).toHex(), preset3.mid(2, 722).toHex());
    EXPECT_EQ(rig.label("lbPstName").trimmed(), "测试");
    EXPECT_TRUE(rig.runner.messages.isEmpty());
}

// One Link-dialog case. The four outputMasks are written as the output link words of the scene
// before start, and clicks are pressed before Set.
struct LinkCase
{
    const char *name;
    std::array<int, 4> outputMasks; // of the image before
    std::vector<const char *> clicks;
    QStringList first;               // the requests before the read
    std::array<int, 4> after;        // output masks after, both sides
    const char *member;              // a member's button and its caption
    const char *caption;
};

TEST(EditorDialogs, SetSendsTheCopyAndTheMasksThenReadsTheProcessorBack)
{
    // In the first case, {1,2,4,8} becomes {3,0,4,8}: Out1's word takes Out2's bit (1|2 = 3) and
    // Out2's word is cleared.
    const LinkCase cases[] = {
        {"Out2 follows Out1",
         {1, 2, 4, 8},
         {"rzb2LinkOut1"},
         {"03 2A 02 03 10 03 28", "03 3B 02 03 10 03 39", "03 3B 03 00 10 03 3B", "01 12 10 03 13"},
         {3, 0, 4, 8},
         "rzbMenuOut2",
         "2=1"},
        {"Out2 follows nobody again",
         {3, 0, 4, 8},
         {"rzb2LinkOut2"},
         {"03 3B 02 01 10 03 3B", "03 3B 03 02 10 03 39", "01 12 10 03 13"},
         {1, 2, 4, 8},
         "rzbMenuOut2",
         "Out2"},
        {"Out3, leading Out4, follows Out1",
         {1, 2, 12, 0},
         {"rzb3LinkOut1"},
         {"03 2A 02 04 10 03 2F", "03 3B 02 05 10 03 3F", "03 3B 04 00 10 03 3C", "03 3B 05 08 10 03 35",
          "01 12 10 03 13"},
         {5, 2, 0, 8},
         "rzbMenuOut3",
         "3=1"},
    };
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        ParameterImage scene = DefaultImage;
        for (int k = 0; k < 4; ++k)
            scene.SetWord(LinkMaskOffset(InputCount + k), std::uint16_t(c.outputMasks[std::size_t(k)]));
        rig.fake.setSceneImage(ImageBytes(scene));
        StartOnline(rig);
        rig.runner.script("fmLinkSel", [&](QDialog &dialog) {
            for (const char *name : c.clicks)
                dialog.findChild<BmpButton *>(name)->click();
            dialog.findChild<QPushButton *>("bnSet")->click();
            return dialog.result();
        });
        rig.window->menuItem("Link")->trigger();
        WaitForTheRead(rig);
        ExpectThenRead(rig, c.first);
        for (int k = 0; k < 4; ++k) {
            // The editor's model and the fake's stored scene must end with the same masks.
            EXPECT_EQ(rig.window->UnitControl().GetLink(InputCount + k), c.after[std::size_t(k)]) << k;
            EXPECT_EQ(LinkMaskOf(rig.fake.sceneImage(), InputCount + k), c.after[std::size_t(k)]) << k;
        }
        EXPECT_EQ(rig.label(c.member), c.caption);
    }
}

// The input whose fader bank is in front on the GEQ page.
QString FrontGeqBank(const EditorRig &rig)
{
    auto *a = rig.window->findChild<QWidget *>("rzgGeqInA");
    auto *b = rig.window->findChild<QWidget *>("rzgGeqInB");
    const QWidgetList siblings = a->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Qt keeps a raised widget last among its siblings, so the later of the two is the bank in
    // front.
    return siblings.indexOf(a) > siblings.indexOf(b) ? "InA" : "InB";
}

TEST(EditorDialogs, TheGeqPageShowsTheBankOfTheNewGroupAsSoonAsSetReturns)
{
    EditorRig rig;
    StartOnline(rig);
    rig.window->SwitchPage(rig.window->PageButton(PageGeq));
    rig.window->findChild<BmpButton *>("rzbGeqSelInB")->click();
    ASSERT_EQ(FrontGeqBank(rig), "InB");
    rig.runner.script("fmLinkSel", [&](QDialog &dialog) {
        dialog.findChild<BmpButton *>("rzbBLinkInA")->click();
        dialog.findChild<QPushButton *>("bnSet")->click();
        return dialog.result();
    });
    rig.window->menuItem("Link")->trigger();
    // The read-back has not come in yet: the masks stored by Set already
    // decide which bank an edit of InB lands in.
    EXPECT_EQ(FrontGeqBank(rig), "InA");
    EXPECT_EQ(rig.label("lbGeqinA"), "InB");
    WaitForTheRead(rig);
    // After the read-back, InB's own link word is 0 and InA's bank still shows InB.
    EXPECT_EQ(rig.window->UnitControl().GetLink(1), 0);
    EXPECT_EQ(FrontGeqBank(rig), "InA");
    EXPECT_EQ(rig.label("lbGeqinA"), "InB");
}

TEST(EditorDialogs, ACopyGoesOutOnlyWhenItCopiesAndIsReadBack)
{
    EditorRig rig;
    StartOnline(rig);
    rig.runner.script("fmCopy", [&](QDialog &dialog) {
        auto &copy = static_cast<TfmCopy &>(dialog);
        // InA onto itself: nothing goes out and the meters keep running.
        copy.cbInDestination()->setCurrentIndex(0);
        copy.bnInChCopy()->click();
        EXPECT_TRUE(rig.window->Session().IsLevelPolling());
        EXPECT_TRUE(Requests(rig).isEmpty());
        // Source index 2 onto destination 0 is the only copy that must go out, and a full read
        // follows it.
        copy.cbOutSource()->setCurrentIndex(2);
        copy.cbOutDestination()->setCurrentIndex(0);
        copy.bnOutChCopy()->click();
        dialog.findChild<QPushButton *>("bnExit")->click();
        return dialog.result();
    });
    rig.window->menuItem("Copy")->trigger();
    WaitForTheRead(rig);
    ExpectThenRead(rig, {"03 2A 04 02 10 03 2F"});
}

TEST(EditorDialogs, OnlyAChangedNameGoesOutCutBetweenCharacters)
{
    EditorRig rig;
    StartOnline(rig);
    // The first pass types a new name for channel 4. The second confirms without typing, which
    // must send nothing.
    for (const char *typed : std::initializer_list<const char *>{"Sub低音炮", nullptr}) {
        rig.runner.script("fmChNameList", [&](QDialog &dialog) {
            auto &names = static_cast<TfmChNameList &>(dialog);
            dialog.show();
            if (typed)
                names.NameEdit(4)->setText(QString::fromUtf8(typed));
            names.btnOKClick();
            return dialog.result();
        });
        rig.window->menuItem("ChNameList")->trigger();
    }
    Settle(400);
    // A single record from the first pass only, and the model keeps the same bytes it carried.
    EXPECT_EQ(Wire(Requests(rig)), QStringList{"0A 3D 04 53 75 62 B5 CD D2 F4 00 10 03 29"});
    EXPECT_EQ(rig.window->UnitControl().GetName(4), QByteArray::fromHex("537562B5CDD2F400"));
}

TEST(EditorDialogs, TheTestSignalGoesOutAsTheUserChoosesIt)
{
    EditorRig rig;
    StartOnline(rig);
    rig.runner.script("fmTest", [&](QDialog &dialog) {
        auto &test = static_cast<TfmTest &>(dialog);
        test.ModeButton(1)->click();
        for (const char *frequency : {"1KHz", "2KHz"}) {
            const int index = test.cbSineFreq()->findText(QString::fromLatin1(frequency));
            test.cbSineFreq()->setCurrentIndex(index);
            // The index is set and activated is emitted, so a handler on either signal sees the
            // pick as a user's choice.
            emit test.cbSineFreq()->activated(index);
        }
        return int(QDialog::Accepted);
    });
    rig.window->menuItem("TestTone")->trigger();
    // Every frame as received: the two equal records of the pick are two
    // records, not a resend.
    const auto received = [&] {
        QList<ReceivedFrame> frames;
        for (const ReceivedFrame &frame : rig.fake.received()) {
            if (frame.code != CmdReadLevels)
                frames << frame;
        }
        return frames;
    };
    ASSERT_TRUE(WaitUntil([&] { return received().size() >= 4; }, 3000));
    Settle(200);
    EXPECT_EQ(Wire(received()), (QStringList{"03 39 01 00 10 03 3B", "03 39 03 11 10 03 28",
                                                "03 39 03 11 10 03 28", "03 39 03 14 10 03 2D"}));
    // The processor plays the sine; the editor's image keeps its own mode:
    // a test signal is not part of a preset.
    EXPECT_EQ(quint8(rig.fake.sceneImage()[ImageOffset::WorkMode]), 3);
    // The fake holds mode 3 while the editor's model stays at mode 0.
    EXPECT_EQ(rig.window->UnitControl().GetWorkMode(), 0);
}

TEST(EditorDialogs, AFactoryResetIsReadBackWithEveryPresetNamedAnew)
{
    EditorRig rig;
    rig.fake.setPreset(3, ImageBytes(DefaultImage));
    rig.fake.setPresetName(3, kTestName);
    StartOnline(rig);
    ASSERT_EQ(rig.window->fmRecallPreset()->PresetName(3).trimmed(), "测试");
    rig.runner.script("fmFactory", [&](QDialog &dialog) {
        // The script confirms the reset with btnOK, as the user would.
        dialog.findChild<QPushButton *>("btnOK")->click();
        return dialog.result();
    });
    rig.window->FactoryDefaultClick();
    WaitForTheRead(rig);
    ExpectThenRead(rig, {"01 23 10 03 22"});
    // Recall rows 1 to 20 and store rows 0 to 19 cover the twenty presets, the store list running
    // one row lower.
    for (int row = 1; row <= 20; ++row) {
        EXPECT_EQ(rig.window->fmRecallPreset()->PresetName(row), "Default Preset") << row;
        EXPECT_EQ(rig.window->fmStorePreset()->PresetName(row - 1), "Default Preset") << row;
    }
}

} // namespace
