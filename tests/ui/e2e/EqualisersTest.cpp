// The equalisers against the processor: a band edit in the table, a band
// dragged on the plot and a graphic-equaliser reset through its
// confirmation each leave the processor's scene equal to the editor's image.

#include "TfmProcess.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/TMyPEQType8.h"
#include "e2e/EditorRig.h"
#include "model/CommandCodes.h"
#include "model/LUnitControl.h"
#include "pages/Page.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/Fader.h"
#include "widgets/VrButtons.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace marlo;
using namespace marlo::test;

namespace {

// Keeps the frames in the order they arrived and returns an empty list when none carries `code`.
QList<ReceivedFrame> FramesOf(const QList<ReceivedFrame> &frames, int code)
{
    QList<ReceivedFrame> found;
    for (const ReceivedFrame &frame : frames) {
        if (frame.code == code)
            found << frame;
    }
    return found;
}

// Copies the model's image into a QByteArray so it can be compared with the fake's scene; every
// comparison below skips the first two bytes with mid(2).
QByteArray EditorImage(TfmMain &window)
{
    const ParameterImage &image = window.Model().GetImage();
    return QByteArray(reinterpret_cast<const char *>(image.Bytes.data()), int(image.Bytes.size()));
}

TEST(EditorEqualisers, TableEditDragAndGraphicResetReachTheProcessorsScene)
{
    EditorRig rig;
    ASSERT_NO_FATAL_FAILURE(rig.startAndWaitForRead());
    TfmMain &window = *rig.window;
    const ControlIndex &controls = window.Controls();
    window.SwitchPage(window.PageButton(PageOut1));
    QCoreApplication::processEvents();

    // A gain typed into Out1's band 2.
    rig.fake.clearReceived();
    QLineEdit *gain = controls.Find<TMyPEQType8>("peqPeqOut1")->GainBox(2);
    ASSERT_NE(gain, nullptr);
    gain->setText("3");
    QTest::keyClick(gain, Qt::Key_Return);
    // Waits for the first band frame, then settles so that a second frame, if one were sent, would
    // be counted as well.
    ASSERT_TRUE(WaitUntil([&] { return !FramesOf(rig.fake.received(), CmdPeq).isEmpty(); }, 2000));
    Settle(200);
    const QList<ReceivedFrame> bands = FramesOf(rig.fake.received(), CmdPeq);
    ASSERT_EQ(bands.size(), 1);
    EXPECT_EQ(bands.first().bytes, QByteArray::fromHex("10 02 00 01 0A 33 02 02 96 00 5F 00 23 00 00 10 03 D3"));
    // The scene holds, at offset 328, the same six bytes that the band frame carries after its
    // header.
    EXPECT_EQ(rig.fake.sceneImage().mid(328, 6), QByteArray::fromHex("96005F002300"));
    EXPECT_EQ(EditorImage(window).mid(2), rig.fake.sceneImage().mid(2));

    // Band 5 dragged down and to the right, then let go.
    rig.fake.clearReceived();
    auto *plot = controls.Find<LMyFFTDrawHpLp6dB>("fftDrawOut1");
    // GetBlockPos is taken relative to the plot area, so the plot's left and top are added; index
    // 4 is band 5.
    const QPoint marker = QPoint(plot->GetPlotLeft(), plot->GetPlotTop()) + plot->GetBlockPos(4);
    QTest::mousePress(plot, Qt::LeftButton, {}, marker);
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(plot, marker + QPoint(12 * step, 9 * step));
    // Five moves of (12, 9) each end at (60, 45), so the button is let go at the last move's
    // point.
    QTest::mouseRelease(plot, Qt::LeftButton, {}, marker + QPoint(60, 45));
    ASSERT_TRUE(WaitUntil([&] { return FramesOf(rig.fake.received(), CmdPeq).size() >= 1; }, 2000));
    Settle(300);
    // -1 shows the drag ended on release, and the band's value then differs from its default.
    EXPECT_EQ(window.State().FDragBand, -1);
    EXPECT_NE(window.Model().GetPeqBand(2, 4), window.Model().GetDefaultPeqBand(2, 4));
    EXPECT_EQ(EditorImage(window).mid(2), rig.fake.sceneImage().mid(2));

    // A graphic-equaliser band moved, then the reset confirmed.
    controls.Find<Fader>("isGeqCh10InA")->SetPosition(200);
    // Lets the fader's own frame go out before clearReceived, so the count below holds only frames
    // from the reset.
    Settle(200);
    rig.fake.clearReceived();
    // Confirms the reset dialog by clicking its OK button instead of leaving it shown and
    // rejected.
    rig.runner.script("fmPeqRst", [](QDialog &dialog) {
        dialog.findChild<QPushButton *>("btnOK")->click();
        return dialog.result();
    });
    controls.Find<PushButton>("vrbEqResetGeqInA")->click();
    // One frame is expected for each of the 31 bands, and the loop checks that payload byte 1 runs
    // 0 to 30 in order.
    ASSERT_TRUE(WaitUntil([&] { return FramesOf(rig.fake.received(), CmdGeq).size() >= 31; }, 4000));
    Settle(300);
    const QList<ReceivedFrame> geq = FramesOf(rig.fake.received(), CmdGeq);
    ASSERT_EQ(geq.size(), 31);
    for (int band = 0; band < 31; ++band)
        EXPECT_EQ(int(geq[band].payload.at(1)), band);
    EXPECT_EQ(window.Model().GetGeqBand(0, 9), 120);
    EXPECT_EQ(EditorImage(window).mid(2), rig.fake.sceneImage().mid(2));
}

} // namespace
