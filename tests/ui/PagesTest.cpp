// Page switching and the curve overlays of the channel and Gain pages.

#include "TfmMain.h"
#include "WindowFixture.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/response/Plot.h"
#include "model/LUnitControl.h"
#include "widgets/BmpButton.h"
#include "widgets/Theme.h"
#include "widgets/VrButtons.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace marlo;

namespace {

// Helpers over the fixture's main window that find children by object name and read plot curves by
// block id.
struct PageSwitchFixture : test::WindowFixture
{
    void click(int page) { QTest::mouseClick(window.PageButton(page), Qt::LeftButton); }

    template <class T>
    T *control(const QString &name) const
    {
        // A missing child is reported as a failure carrying its name, and nullptr is returned.
        auto *found = window.findChild<T *>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    LMyFFTDrawHpLp6dB &plot(const char *name) const
    {
        return *control<LMyFFTDrawHpLp6dB>(QString::fromLatin1(name));
    }

    // GetPlotNumPoints reports whether the plot holds a curve under that id; the point count is
    // not used.
    static bool hasCurve(const LMyFFTDrawHpLp6dB &plot, int id)
    {
        int points = 0;
        return plot.GetPlotNumPoints(points, id);
    }

    static QColor curveColour(const LMyFFTDrawHpLp6dB &plot, int id)
    {
        QColor colour;
        plot.GetPlotColor(colour, id);
        return colour;
    }

    // Links without sending: the guard keeps the model's setter quiet.
    void link(int channel, int mask)
    {
        window.SetUpdating(true);
        window.UnitControl().SetLink(channel, mask);
        window.SetUpdating(false);
    }
};

TEST_F(PageSwitchFixture, EachPageButtonShowsItsPageAndMarksItselfLime)
{
    struct Case
    {
        const char *button;
        int page;
        const char *upperGroup;
    };
    // Thirteen buttons for pages 0 to 12, each also showing the upper group of its page.
    const Case cases[] = {
        {"rzbMenuInA", 0, "rzgFftInA"},     {"rzbMenuInB", 1, "rzgFftInB"},       {"rzbMenuOut1", 2, "rzgFftOut1"},
        {"rzbMenuOut2", 3, "rzgFftOut2"},   {"rzbMenuOut3", 4, "rzgFftOut3"},     {"rzbMenuOut4", 5, "rzgFftOut4"},
        {"rzbMenuComp", 6, "rzgFftComp"},   {"rzbMenuDelay", 7, "rzgFftDelay"},   {"rzbMenuGain", 8, "rzgFftGain"},
        {"rzbMenuMatrix", 9, "rzgFftMatrix"}, {"rzbMenuGate", 10, "rzgFftGate"}, {"rzbMenuLimit", 11, "rzgFftLimit"},
        {"rzbMenuGeq", 12, "rzgFftGeq"},
    };
    window.show();
    EXPECT_EQ(window.CurrentPage(), PageGain);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        auto *button = control<BmpButton>(QString::fromLatin1(c.button));
        ASSERT_TRUE(button);
        EXPECT_EQ(window.PageButton(c.page), button);
        click(c.page);
        EXPECT_EQ(window.CurrentPage(), c.page);
        EXPECT_EQ(window.ShownPage()->Index(), c.page);
        EXPECT_TRUE(control<QWidget>(QString::fromLatin1(c.upperGroup))->isVisible());
        // Only the clicked button stays down with the current caption colour; every other one
        // shows the plain caption colour.
        for (int other = 0; other < PageCount; ++other) {
            EXPECT_EQ(window.PageButton(other)->Down(), other == c.page) << other;
            EXPECT_EQ(window.PageButton(other)->CaptionColor(),
                      other == c.page ? theme::CaptionCurrent : theme::Caption)
                << other;
        }
    }
}

TEST_F(PageSwitchFixture, ALinkedMemberShowsItsLeadersPageUnderItsOwnName)
{
    // Out1 leads Out2.
    link(2, 0b0011);
    // Channel 3's own mask is cleared, so Out2 is only a member and not a leader.
    link(3, 0);
    click(PageOut2);
    EXPECT_EQ(window.CurrentPage(), PageOut2);
    // The current page stays Out2, while the widget shown is Out1's page. It is relabelled "Out2"
    // and draws its total curve in Out2's colour, CurveColor(3).
    EXPECT_EQ(window.ShownPage()->Index(), PageOut1);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lbFftChannelOut1"))->text(), "Out2");
    EXPECT_EQ(control<QLabel>(QStringLiteral("lbGainNameOut1"))->text(), "Out2");
    EXPECT_EQ(curveColour(plot("fftDrawOut1"), Plot::TotalBlock), Plot::CurveColor(3));

    click(PageOut1);
    EXPECT_EQ(window.ShownPage()->Index(), PageOut1);
    EXPECT_EQ(control<QLabel>(QStringLiteral("lbFftChannelOut1"))->text(), "Out1");
    EXPECT_EQ(curveColour(plot("fftDrawOut1"), Plot::TotalBlock), Plot::CurveColor(2));

    // A member whose leader no longer holds its bit shows its own page.
    link(2, 0b0001);
    click(PageOut2);
    EXPECT_EQ(window.ShownPage()->Index(), PageOut2);
}

TEST_F(PageSwitchFixture, AnOverlayIsCopiedWhenItsViewIsShownAndDrawnWhileItsToggleIsOn)
{
    auto &out1 = plot("fftDrawOut1");
    const int out2Overlay = Plot::FirstOverlayBlock + 1; // Out2's slot on an output page
    auto *toggle = control<ToggleButton>(QStringLiteral("vrbShow2Out1"));
    ASSERT_TRUE(toggle);
    ASSERT_FALSE(toggle->Active());

    // Out2's curve changes: nothing is copied until Out1's page is shown.
    window.Plots(3).SetBlock(0, 6.0, 1000.0, 2.0, 1);
    window.Plots(3).DrawComposite(3);
    // CurveDirty holds one channel bitmask per view: index 2 is Out1's page, and bit 3 is channel
    // 3, Out2.
    window.MarkCurveDirty(3);
    // Showing another page leaves the bit set. Only showing Out1's page copies Out2's total
    // response into the overlay slot and clears the bit.
    click(PageComp);
    EXPECT_TRUE(window.CurveDirty()[2] & (1 << 3));
    click(PageOut1);
    EXPECT_FALSE(window.CurveDirty()[2] & (1 << 3));
    EXPECT_EQ(window.Plots(2).Block(out2Overlay).Response(), window.Plots(3).Block(Plot::TotalBlock).Response());
    // The overlay is copied but not drawn, because the toggle is still off.
    EXPECT_FALSE(hasCurve(out1, out2Overlay));

    // The toggle draws what the slot holds, and takes it away again.
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->Active());
    EXPECT_TRUE(hasCurve(out1, out2Overlay));
    EXPECT_EQ(curveColour(out1, out2Overlay), Plot::CurveColor(3));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(hasCurve(out1, out2Overlay));
}

TEST_F(PageSwitchFixture, TheGainPageRedrawsAnOutputOnlyWhileItsToggleIsOnAndItsCurveChanged)
{
    // The Gain page starts with its first two toggles on, so output curve 2 is drawn and curve 3
    // is not.
    auto &outputs = plot("fftDrawGainOut");
    EXPECT_TRUE(control<ToggleButton>(QStringLiteral("vrbShowAGain"))->Active());
    EXPECT_TRUE(control<ToggleButton>(QStringLiteral("vrbShow1Gain"))->Active());
    EXPECT_FALSE(control<ToggleButton>(QStringLiteral("vrbShow2Gain"))->Active());
    EXPECT_TRUE(hasCurve(outputs, 2));
    EXPECT_FALSE(hasCurve(outputs, 3));

    window.MarkCurveDirty(3);
    click(PageDelay);
    click(PageGain);
    // Out2's toggle is off: its bit stays for later, nothing is drawn.
    EXPECT_TRUE(window.CurveDirty()[7] & (1 << 3));
    EXPECT_FALSE(hasCurve(outputs, 3));

    // Turning Out2's toggle on uses up the pending bit in view 7 and draws curve 3 in its channel
    // colour.
    QTest::mouseClick(control<ToggleButton>(QStringLiteral("vrbShow2Gain")), Qt::LeftButton);
    EXPECT_FALSE(window.CurveDirty()[7] & (1 << 3));
    EXPECT_TRUE(hasCurve(outputs, 3));
    EXPECT_EQ(curveColour(outputs, 3), Plot::CurveColor(3));
}

} // namespace
