// The pages of a window that is online: switching sends nothing to the
// processor, the pages' meters show its levels, and the window lays itself
// out when it grows. In a private network namespace.

#include "TfmProcess.h"
#include "curves/controls/LProgressBar.h"
#include "e2e/EditorRig.h"
#include "model/CommandCodes.h"
#include "pages/Page.h"
#include "support/FakePtyEndpoint.h"
#include "widgets/BmpButton.h"


#include <QTest>

using namespace marlo;
using namespace marlo::test;

namespace {

TEST(EditorPages, SwitchingPagesSendsOnlyPollsAndTheirMetersShowTheLevels)
{
    EditorRig rig;
    ASSERT_NO_FATAL_FAILURE(rig.startAndWaitForRead());

    const qsizetype before = rig.fake.receivedCodes().size();
    for (int page : {PageInA, PageInB, PageOut1, PageOut2, PageOut3, PageOut4, PageComp, PageDelay, PageMatrix,
                     PageGate, PageLimit, PageGeq, PageGain}) {
        QTest::mouseClick(rig.window->PageButton(page), Qt::LeftButton);
        EXPECT_EQ(rig.window->CurrentPage(), page);
        EXPECT_EQ(rig.window->ShownPage()->Index(), page);
        Settle(30);
    }
    Settle(400);
    const auto codes = rig.fake.receivedCodes().mid(before);
    for (std::uint8_t code : codes)
        EXPECT_TRUE(code == CmdReadLevels || code == CmdKeepAlive) << int(code);

    // InA 0 dB, InB -20 dB, Out1 0 dB, Out2 -40 dB, Out3 silent, Out4 +20 dB;
    // every limiter reports activity.
    rig.fake.setLevels({1.0f, 0.1f, 10.0f, 10.0f, 1.0f, 0.01f, 0.0f, 10.0f, 10.0f, 10.0f}, 0x0F00);
    struct Shown
    {
        const char *meter;
        int position;
    };
    const Shown expected[] = {
        {"pbLevelInA", 8},       {"pbLevelInB", 4},       {"pbLevelOut1", 7},      {"pbLevelOut4", 8},
        {"pbLevelGateInA", 8},   {"pbLevelGateInB", 4},   {"pbLevelGateIn", 8},    {"pbLevelCompOut1", 7},
        {"pbLevelCompOut2", 2},  {"pbLevelCompOut3", 0},  {"pbLevelCompOut", 7},   {"pbLevelLimitOut4", 8},
        {"pbLevelLimitOut", 7},  {"pbLimitLimitOut2", 1}, {"pbLimitLimitOut", 1},
    };
    auto differing = [&] {
        QStringList wrong;
        for (const Shown &s : expected) {
            auto *meter = rig.window->findChild<LProgressBar *>(QString::fromLatin1(s.meter));
            if (!meter || meter->GetPosition() != s.position)
                wrong << QStringLiteral("%1=%2").arg(s.meter).arg(meter ? meter->GetPosition() : -1);
        }
        return wrong;
    };
    EXPECT_TRUE(WaitUntil([&] { return differing().isEmpty(); }, 1500)) << differing().join(' ').toStdString();

    rig.window->resize(1400, 900);
    QCoreApplication::processEvents();
    auto *main = rig.window->findChild<QWidget *>(QStringLiteral("rzgMain"));
    auto *gate = rig.window->findChild<QWidget *>(QStringLiteral("pbLevelGateIn"));
    ASSERT_TRUE(main && gate);
    EXPECT_EQ(main->size(), QSize(1394, 809));
    EXPECT_EQ(gate->geometry().top(), 52);
    EXPECT_EQ(gate->height(), 368);
    EXPECT_EQ(rig.window->ExtraHeight(), 180);
}

// A page change grants a serial link one silent resend: the repaint of a page
// can hold the message loop past a reply time-out. Online, the link resends a
// request once before it gives up; with the grant, twice.
TEST(EditorPages, APageChangeGrantsTheSerialLinkOneSilentResend)
{
    struct Case
    {
        const char *name;
        int page; // the Gain page is shown: clicking it again changes nothing
        bool survives;
    };
    for (const Case c : {Case{"page changed", PageDelay, true}, Case{"same page", PageGain, false}}) {
        SCOPED_TRACE(c.name);
        EditorRig rig;
        FakePtyEndpoint pty(rig.fake);
        ASSERT_TRUE(pty.open());
        ASSERT_NO_FATAL_FAILURE(rig.startOverSerial(pty.slavePath()));
        ASSERT_TRUE(WaitUntil([&] { return rig.fake.receivedCodes().contains(CmdReadLevels); }, 8000));

        QTest::mouseClick(rig.window->PageButton(c.page), Qt::LeftButton);
        // The next level request and its first resend go unanswered.
        rig.fake.inject(FakeFault::drop().onCode(CmdReadLevels).times(2));
        if (c.survives) {
            Settle(3500);
            EXPECT_TRUE(rig.online());
        } else {
            EXPECT_TRUE(WaitUntil([&] { return !rig.online(); }, 5000));
        }
    }
}

} // namespace
