// The Comp and Matrix pages against the fake processor: a typed threshold, a
// routing toggle and two release drags without a pause reach the processor
// as the editor stored them, and the compression lamp follows the ratio.

#include "TfmProcess.h"
#include "curves/controls/LProgressBar.h"
#include "e2e/EditorRig.h"
#include "model/CommandCodes.h"
#include "model/LCmd.h"
#include "model/LUnitControl.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

#include <QMouseEvent>
#include <QTest>

using namespace marlo;
using namespace marlo::test;

namespace {

// Drags a fader's cap down by `steps` pixels, one move event each, without
// letting the event loop run in between.
void dragDown(Fader &fader, int steps)
{
    const QPointF cap = fader.capRect().center();
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, fader.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&fader, &event);
    };
    send(QEvent::MouseButtonPress, cap, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, cap + QPointF(0, i), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, cap + QPointF(0, steps), Qt::NoButton);
}

QByteArray frameOf(const LUnitControl &model, int output)
{
    return EncodeFrame(CM_MCS_COMP(1, output, model.GetComp(output)));
}

TEST(EditorDynamics, EditsWithoutAPauseReachTheProcessorAsTheEditorStoredThem)
{
    EditorRig rig;
    ASSERT_NO_FATAL_FAILURE(rig.startAndWaitForRead());
    TfmMain &window = *rig.window;
    const ControlIndex &controls = window.Controls();
    window.rzbMenuInAClick(window.PageButton(PageComp));
    rig.fake.clearReceived();

    const auto codesOf = [&](int code) {
        QList<QByteArray> found;
        for (const ReceivedFrame &frame : rig.fake.received()) {
            if (frame.code == code)
                found << frame.bytes;
        }
        return found;
    };

    // A typed threshold, then a route: each reaches the processor once.
    auto *threshold = controls.Find<ValueBox>(QStringLiteral("cvdCompThresholdOut1"));
    threshold->setFocus();
    threshold->selectAll();
    QTest::keyClicks(threshold, QStringLiteral("-20"));
    QTest::keyClick(threshold, Qt::Key_Return);
    const QByteArray typed = QByteArray::fromHex("100200010C300200003100F30100008C00100371");
    ASSERT_TRUE(WaitUntil([&] { return codesOf(CmdComp) == QList<QByteArray>{typed}; }, 3000));
    QTest::mouseClick(controls.Find<BmpButton>(QStringLiteral("rzbBMatrixOut1")), Qt::LeftButton);
    const QByteArray route = QByteArray::fromHex("10020001033A0203100338");
    ASSERT_TRUE(WaitUntil([&] { return codesOf(CmdMatrix) == QList<QByteArray>{route}; }, 3000));

    // Two drags, one right after the other: the processor ends on the last
    // step of each output, however many steps the link merged on the way.
    auto *release1 = controls.Find<Fader>(QStringLiteral("isCompReleaseOut1"));
    auto *release2 = controls.Find<Fader>(QStringLiteral("isCompReleaseOut2"));
    dragDown(*release1, 40);
    dragDown(*release2, 40);
    EXPECT_LT(release1->Position(), 499 - 39);
    EXPECT_LT(release2->Position(), 499 - 39);
    const LUnitControl &model = window.Model();
    const auto lastCompFrame = [&](int output) {
        QByteArray last;
        for (const QByteArray &frame : codesOf(CmdComp)) {
            if (std::uint8_t(frame[6]) == output)
                last = frame;
        }
        return last;
    };
    EXPECT_TRUE(WaitUntil(
        [&] { return lastCompFrame(2) == frameOf(model, 2) && lastCompFrame(3) == frameOf(model, 3); }, 5000))
        << lastCompFrame(2).toHex(' ').toStdString() << " / " << lastCompFrame(3).toHex(' ').toStdString();
    const ParameterImage &image = model.GetImage();
    const QByteArray editor(reinterpret_cast<const char *>(image.Bytes.data()), int(image.Bytes.size()));
    EXPECT_EQ(editor.mid(2), rig.fake.sceneImage().mid(2));

    // Out1 reported compressing: its lamp stays dark at 1:1.0 and lights once
    // a ratio is typed.
    auto *lamp = controls.Find<LProgressBar>(QStringLiteral("pbLimitCompOut1"));
    auto *level = controls.Find<LProgressBar>(QStringLiteral("pbLevelCompOut1"));
    rig.fake.setLevels({1.0f, 1.0f, 10.0f, 10.0f, 1.0f, 1.0f, 1.0f, 1.0f, 10.0f, 10.0f}, 0x0001);
    ASSERT_TRUE(WaitUntil([&] { return level->GetPosition() > 0; }, 3000));
    Settle(400);
    EXPECT_EQ(lamp->GetPosition(), 0);
    auto *ratio = controls.Find<ValueBox>(QStringLiteral("cvdCompRatioOut1"));
    ratio->setFocus();
    ratio->selectAll();
    QTest::keyClicks(ratio, QStringLiteral("2"));
    QTest::keyClick(ratio, Qt::Key_Return);
    EXPECT_EQ(ratio->Text(), "1:2.0");
    EXPECT_TRUE(WaitUntil([&] { return lamp->GetPosition() == 1; }, 3000));
}

} // namespace
