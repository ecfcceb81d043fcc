// The crossover filters of the channel pages: the slope a filter sends is 0
// while bypassed and the list's item + 1 otherwise; every step of a
// frequency fader sends its record at once while the curve is redrawn once
// per turn of the message loop.

#include "EqWindow.h"

#include "model/Constants.h"
#include "model/ParameterImage.h"
#include "model/StepConversions.h"
#include "widgets/ComboBox.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

#include <QWheelEvent>

using namespace marlo;
using namespace marlo::test;

namespace {

using Crossovers = EqWindow;

void pick(ComboBox *list, int index)
{
    // What a user's choice from the list does.
    list->SetItemIndex(index);
    emit list->activated(index);
}

TEST_F(Crossovers, SlopeBypassAndFrequencyOfTheHighPassFilter)
{
    auto *list = control<ComboBox>("rzcLowCutSlopInA");
    auto *bypass = control<BmpButton>("rzbLowCutBypassInA");
    auto *fader = control<Fader>("isLowCutFreqInA");
    ASSERT_EQ(list->count(), 20);
    for (int i = 0; i < list->count(); ++i)
        EXPECT_EQ(list->itemText(i).toStdString(), CrossoverSlopeNames[std::size_t(i)]);
    EXPECT_EQ(list->ItemIndex(), 19);
    ASSERT_TRUE(bypass->Down());

    showPage(PageInA);
    QTest::mouseClick(bypass, Qt::LeftButton); // up: the listed slope
    pick(list, 9);                              // "LK -24"
    QTest::mouseClick(bypass, Qt::LeftButton); // down again: slope 0
    fader->SetPosition(100);
    EXPECT_EQ(frames, (QList<QByteArray>{Record("05 32 00 00 00 14 10 03 23"), Record("05 32 00 00 00 0A 10 03 3D"),
                                         Record("05 32 00 00 00 00 10 03 37"),
                                         Record("05 32 00 64 00 00 10 03 53")}));
    EXPECT_EQ(control<ValueBox>("cvdLowCutFreqInA")->Text(), " 198.4Hz");
    EXPECT_EQ(list->ItemIndex(), 9); // kept while bypassed
    const Crossover stored = model().GetCrossover(0);
    EXPECT_EQ(stored.HighPassFreq, 100);
    EXPECT_EQ(stored.HighPassSlope, 0);

    // The fader's curve follows on the next turn.
    EXPECT_NE(window.Plots(0).Block(Plot::HighPassBlock).Freq, float(StepToFrequency(100)));
    runTimers();
    EXPECT_EQ(window.Plots(0).Block(Plot::HighPassBlock).Freq, float(StepToFrequency(100)));

    // The wheel over a list changes nothing.
    clearFrames();
    QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    EXPECT_EQ(list->ItemIndex(), 9);
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(Crossovers, TheLowPassFaderLeavesTheHighPassAloneAndTheGuardKeepsEverythingButTheCurve)
{
    const Crossover before = model().GetCrossover(3);
    control<Fader>("isHighCutFreqOut2")->SetPosition(200);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].mid(4, 6), QByteArray::fromHex("0531 03 C800 00"));
    const Crossover after = model().GetCrossover(3);
    EXPECT_EQ(after.LowPassFreq, 200);
    EXPECT_EQ(after.HighPassFreq, before.HighPassFreq);
    EXPECT_EQ(after.HighPassSlope, before.HighPassSlope);

    // Under the guard a slope change redraws the filter but neither stores
    // nor sends.
    clearFrames();
    auto *bypass = control<BmpButton>("rzbHighCutBypassOut2");
    bypass->SetDown(false);
    window.SetUpdating(true);
    window.rzbHighCutBypassInAClick(bypass);
    window.SetUpdating(false);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(model().GetCrossover(3).LowPassSlope, before.LowPassSlope);
    EXPECT_EQ(window.Plots(3).Block(Plot::LowPassBlock).Freq, StepToFrequency(200));

    // A slope beyond the list, from a foreign image, goes out as the last.
    showImage([](ParameterImage &image) { image.WriteCrossover(CrossoverOffset(3), Crossover{0, 300, 25, 25}); });
    control<Fader>("isLowCutFreqOut2")->SetPosition(50);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].mid(4, 6), QByteArray::fromHex("0532 03 3200 14"));
}

} // namespace
