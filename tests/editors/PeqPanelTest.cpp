// The band display of the equaliser panels: the three band faders and their
// boxes, the panels without a selected band, and the focus for the keys.

#include "EditorWindow.h"

#include "curves/controls/TMyPEQType8.h"
#include "widgets/BmpButton.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

#include <QApplication>
#include <QTest>

using namespace marlo;
using namespace marlo::test;

namespace {

using PeqPanel = EditorWindow;

// ShowPeqBandValues with channel index 2 writes into the controls suffixed Out1, as the
// expectations show, and each case is checked after the call returns.
TEST_F(PeqPanel, ABandsValuesLandOnTheirStepsAndTexts)
{
    // One row of input values with the fader steps and box texts they must produce.
    struct Case
    {
        double frequency, gain, q;
        int freqStep, gainStep, qStep;
        const char *freqText, *gainText, *qText;
    };
    // The gain fader moves in 0.1 dB steps from -12 dB at step 0, so +0.3 dB gives (0.3 + 12) × 10
    // = 123 and +12 dB gives 240. Frequencies below 1 kHz show a leading blank and one decimal,
    // and from 1 kHz up they show KHz with two decimals. The last two rows sit at both ends of
    // every fader's range.
    const Case cases[] = {
        {1000, 0.3, 3.0, 170, 123, 35, "1.00KHz", "+0.3dB", "3.00"},
        {977.2, -0.1, 0.71, 169, 119, 10, " 977.2Hz", "-0.1dB", "0.71"},
        {19.7, -12.0, 0.4, 0, 0, 0, " 19.7Hz", "-12.0dB", "0.40"},
        {20160, 12.0, 128, 300, 240, 100, "20.16KHz", "+12.0dB", "128.00"},
    };
    for (const Case &c : cases) {
        // The frequency text names the failing case in the output.
        SCOPED_TRACE(c.freqText);
        window.ShowPeqBandValues(2, true, c.frequency, c.gain, c.q);
        EXPECT_EQ(control<Fader>("isEqFreqOut1")->Position(), c.freqStep);
        EXPECT_EQ(control<Fader>("isEqGainOut1")->Position(), c.gainStep);
        EXPECT_EQ(control<Fader>("isEqBwOut1")->Position(), c.qStep);
        EXPECT_EQ(control<ValueBox>("cvdEqFreqOut1")->Text(), c.freqText);
        EXPECT_EQ(control<ValueBox>("cvdEqGainOut1")->Text(), c.gainText);
        EXPECT_EQ(control<ValueBox>("cvdEqBwOut1")->Text(), c.qText);
        // The call must release the guard it takes, or every later update would be skipped.
        EXPECT_FALSE(window.IsUpdating());
    }
    // Showing values sends no frame to the link.
    EXPECT_TRUE(frames.isEmpty());

    // Under somebody else's guard nothing is written and the guard stays.
    window.SetUpdating(true);
    // These values would move the freq box to about 100 Hz if they were written.
    window.ShowPeqBandValues(2, false, 100, 5, 1);
    EXPECT_TRUE(window.IsUpdating());
    window.SetUpdating(false);
    // The box still holds the text from the last case above.
    EXPECT_EQ(control<ValueBox>("cvdEqFreqOut1")->Text(), "20.16KHz");
    EXPECT_TRUE(control<Fader>("isEqFreqOut1")->isEnabled());
}

// ResetPeqDisplays must clear the band selection of every channel, even one left on band 4 with
// curve index 3, and show resting values.
TEST_F(PeqPanel, WithoutASelectedBandThePanelShowsRestingValuesUntilBandOneIsShownAgain)
{
    control<BmpButton>("rzbEq4InB")->SetDown(true);
    control<TMyPEQType8>("peqPeqInB")->SetNowIndex(3);
    window.ResetPeqDisplays();
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const QString s = ChannelSuffix(channel);
        SCOPED_TRACE(s.toStdString());
        // Index 15 is what the curve shows when no band is selected.
        EXPECT_EQ(control<TMyPEQType8>("peqPeq" + s)->GetNowIndex(), 15);
        for (int band = 1; band <= 4; ++band)
            EXPECT_FALSE(control<BmpButton>(QStringLiteral("rzbEq%1").arg(band) + s)->Down());
        for (const char *fader : {"isEqFreq", "isEqGain", "isEqBw"})
            EXPECT_FALSE(control<Fader>(QLatin1String(fader) + s)->isEnabled());
        // The resting values are the lowest frequency, 0 dB and the lowest Q text.
        EXPECT_EQ(control<ValueBox>("cvdEqFreq" + s)->Text(), " 19.7Hz");
        EXPECT_EQ(control<ValueBox>("cvdEqGain" + s)->Text(), "+0.0dB");
        EXPECT_EQ(control<ValueBox>("cvdEqBw" + s)->Text(), "0.40");
    }

    // From "no band" the panels come back to band 1.
    window.ShowPeqBand();
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const QString s = ChannelSuffix(channel);
        EXPECT_EQ(control<TMyPEQType8>("peqPeq" + s)->GetNowIndex(), 0) << s.toStdString();
        EXPECT_TRUE(control<BmpButton>("rzbEq1" + s)->Down());
        EXPECT_TRUE(control<Fader>("isEqGain" + s)->isEnabled());
    }
    EXPECT_TRUE(frames.isEmpty());
}

// Focus only lands in an active window, so the test shows the window and waits until it is active
// before moving focus.
TEST_F(PeqPanel, TheFrequencyBoxTakesTheFocusForTheBandKeys)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The page has to be shown before its box can take the focus. Index 3 then leads to the Out2
    // box.
    window.SwitchPage(window.PageButton(3));
    window.FocusPeqFreqEdit(3);
    EXPECT_EQ(QApplication::focusWidget(), control<ValueBox>("cvdEqFreqOut2"));
}

} // namespace
