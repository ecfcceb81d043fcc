// A scene read from the processor shows on the level strips and the Delay
// page without a record going back, and one fader step afterwards sends one
// record that the processor applies as the editor stored it.

#include "TfmProcess.h"
#include "e2e/EditorRig.h"
#include "link/session/LinkSession.h"
#include "model/CommandCodes.h"
#include "model/LUnitControl.h"
#include "support/model/RecordingUnitHost.h"
#include "support/model/StripScene.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/ValueBox.h"

#include <QLabel>
#include <QTest>

using namespace marlo;
using namespace marlo::test;

namespace {

// Builds a scene image from a model with a recording host and serves it from the fake processor.
// After the start-up read, each level strip, its Backup twin and the Delay page must show the
// scene, while no parameter record has gone out. IsParameterCode and ParameterFrames narrow the
// fake's received frames to parameter-writing command codes, so polls and handshake traffic are
// not counted. One fader step must then yield exactly one such frame, and the editor's image must
// equal the fake's from byte 2 on.
bool IsParameterCode(int code)
{
    return code == CmdDelayUnit || code == CmdCopyChannel || (code >= CmdComp && code <= CmdLimit) ||
           code == CmdMix || code == CmdGeq || code == CmdGeqBypass;
}

QList<ReceivedFrame> ParameterFrames(const QList<ReceivedFrame> &frames)
{
    QList<ReceivedFrame> found;
    for (const ReceivedFrame &frame : frames) {
        if (IsParameterCode(frame.code))
            found << frame;
    }
    return found;
}

// Out1 leads Out2; gains, mutes, a polarity, delays in metres, preset U03.
QByteArray Scene()
{
    RecordingUnitHost host;
    host.Updating = true;
    LUnitControl scene(&host);
    scene.LoadDefaults();
    SetStripScene(scene, 1);
    const ParameterImage &image = scene.GetImage();
    // Copies the image bytes into a QByteArray so the fake can serve them as a scene.
    return QByteArray(reinterpret_cast<const char *>(image.Bytes.data()), int(image.Bytes.size()));
}

TEST(EditorChannelStrips, AReadSceneShowsOnEveryStripAndOneFaderStepSendsOneRecord)
{
    EditorRig rig;
    rig.fake.setSceneImage(Scene());
    rig.fake.setCurrentPreset(3);
    ASSERT_NO_FATAL_FAILURE(rig.startAndWaitForRead());
    TfmMain &window = *rig.window;
    const ControlIndex &controls = window.Controls();
    // Checked right after the read: showing a read scene must not send any parameter record back.
    EXPECT_TRUE(ParameterFrames(rig.fake.received()).isEmpty());

    struct Strip
    {
        const char *suffix, *gain;
        bool muted, inverted;
        const char *delay;
    };
    // Out1 and Out2 carry the same gain and delay because Out1 leads Out2 in the scene.
    const Strip strips[] = {
        {"InA", "-8.0dB", false, true, "0.000 m"},     {"InB", "-60.0dB", true, false, "17.175 m"},
        {"Out1", "-1.0dB", false, false, "3.435 m"},   {"Out2", "-1.0dB", false, false, "3.435 m"},
        {"Out3", "+12.0dB", true, false, "0.000 m"},   {"Out4", "-20.0dB", false, false, "233.580 m"},
    };
    // Each row is checked on the main widget and on its Backup twin.
    for (const Strip &strip : strips) {
        const QString s = QString::fromLatin1(strip.suffix);
        SCOPED_TRACE(strip.suffix);
        EXPECT_EQ(controls.Find<ValueBox>("cvdGain" + s)->Text(), strip.gain);
        EXPECT_EQ(controls.Find<ValueBox>("cvdGainBackup" + s)->Text(), strip.gain);
        EXPECT_EQ(controls.Find<BmpButton>("rzbMute" + s)->Down(), strip.muted);
        EXPECT_EQ(controls.Find<BmpButton>("rzbMuteBackup" + s)->Down(), strip.muted);
        EXPECT_EQ(controls.Find<BmpButton>("rzbPhase" + s)->Down(), strip.inverted);
        EXPECT_EQ(controls.Find<BmpButton>("rzbPhaseBackup" + s)->Caption(), strip.inverted ? "Inverse" : "Normal");
        EXPECT_EQ(controls.Find<ValueBox>("cvdDelay" + s)->Text(), strip.delay);
        EXPECT_EQ(controls.Find<QLabel>("lbFftDelayTime" + s)->text(), strip.delay);
    }
    EXPECT_TRUE(controls.Find<BmpButton>("rzbUnit1")->Down());
    auto *line = controls.Find<QLabel>("lbDelayLineOut4");
    // Out4 has the largest delay of the six, and its handle is expected 50 pixels short of the
    // delay line's width.
    EXPECT_EQ(controls.Find<DelayHandle>("imDelayOut4")->x(), line->width() - 50);
    EXPECT_EQ(controls.Find<QLabel>("lbPstNum")->text(), "U03");

    // Cleared so only what the fader step causes is counted.
    rig.fake.clearReceived();
    auto *fader = controls.Find<Fader>("isGainBackupOut1");
    QTest::keyClick(fader, Qt::Key_Up);
    ASSERT_TRUE(WaitUntil([&] { return !ParameterFrames(rig.fake.received()).isEmpty(); }, 2000));
    // The wait returns at the first record, and the 300 ms settle lets a second one arrive, so the
    // size check can catch a duplicate.
    Settle(300);
    const QList<ReceivedFrame> sent = ParameterFrames(rig.fake.received());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().bytes, QByteArray::fromHex("100200010434020F0110033C"));
    // One step up moves Out1 from -1.0dB to -0.9dB, and Out2 follows as the strip it leads.
    EXPECT_EQ(controls.Find<ValueBox>("cvdGainOut1")->Text(), "-0.9dB");
    EXPECT_EQ(controls.Find<ValueBox>("cvdGainBackupOut2")->Text(), "-0.9dB");
    const ParameterImage &image = window.Model().GetImage();
    const QByteArray editor(reinterpret_cast<const char *>(image.Bytes.data()), int(image.Bytes.size()));
    // From byte 2 on, the two images must match, so the processor stored the record exactly as the
    // editor did.
    EXPECT_EQ(editor.mid(2), rig.fake.sceneImage().mid(2));
}

} // namespace
