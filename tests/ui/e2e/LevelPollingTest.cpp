// Levels polled from the processor on the Gain page's meters and lamps, in a
// private network namespace.

#include "TfmProcess.h"
#include "curves/controls/LProgressBar.h"
#include "e2e/EditorRig.h"
#include "model/CommandCodes.h"
#include "model/ParameterImage.h"
#include "widgets/BmpButton.h"

#include <QTest>

using namespace marlo;
using namespace marlo::test;

namespace {

struct Shown
{
    const char *meter;
    int position;
};

// Every Gain page meter that shows `position`; the names of those that do not.
QStringList Differing(const EditorRig &rig, std::initializer_list<Shown> shown, bool cleared = false)
{
    QStringList wrong;
    for (const Shown &s : shown) {
        auto *meter = rig.window->findChild<LProgressBar *>(QString::fromLatin1(s.meter));
        const int expected = cleared ? 0 : s.position;
        if (!meter || meter->GetPosition() != expected)
            wrong << QStringLiteral("%1=%2").arg(s.meter).arg(meter ? meter->GetPosition() : -1);
    }
    return wrong;
}

TEST(EditorLevelMeters, PolledLevelsReachTheGainPageAndClearWhenTheLinkCloses)
{
    EditorRig rig;
    // Out2 and Out4 compress at a ratio above 1.0; Out1 stays at 1.0, so its
    // lamp keeps dark although the processor reports it compressing.
    ParameterImage scene = DefaultImage;
    scene.WriteComp(CompOffset(3), CompParams{5, 49, 499, 0, 220});
    scene.WriteComp(CompOffset(5), CompParams{3, 49, 499, 0, 220});
    rig.fake.setSceneImage(QByteArray(reinterpret_cast<const char *>(scene.Bytes.data()), int(scene.Bytes.size())));
    ASSERT_NO_FATAL_FAILURE(rig.startAndWaitForRead());

    // InA 0 dB, InB -20 dB; values 2 and 3 are never shown; Out1 0 dB,
    // Out2 -40 dB, Out3 silent, Out4 +20 dB. Compressor bits of Out1 and
    // Out2, every limiter bit.
    rig.fake.setLevels({1.0f, 0.1f, 10.0f, 10.0f, 1.0f, 0.01f, 0.0f, 10.0f, 10.0f, 10.0f}, 0x0003 | 0x0F00);
    const std::initializer_list<Shown> expected = {
        {"pbLevelBackupInA", 8},  {"pbLevelBackupInB", 4},  {"pbLevelBackupOut1", 7}, {"pbLevelBackupOut2", 2},
        {"pbLevelBackupOut3", 0}, {"pbLevelBackupOut4", 8}, {"pbLimitBackupOut1", 0}, {"pbLimitBackupOut2", 1},
        {"pbLimitBackupOut3", 0}, {"pbLimitBackupOut4", 0},
    };
    EXPECT_TRUE(WaitUntil([&] { return Differing(rig, expected).isEmpty(); }, 1000))
        << Differing(rig, expected).join(QLatin1Char(' ')).toStdString();

    // The link button while online takes the editor off line.
    QTest::mouseClick(rig.window->findChild<BmpButton *>(QStringLiteral("rzbMenuLink")), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return !rig.online(); }, 2000));
    EXPECT_EQ(Differing(rig, expected, true), QStringList());
    // No later reply lights them again.
    Settle(700);
    EXPECT_EQ(Differing(rig, expected, true), QStringList());
}

} // namespace
