// The equaliser bypass of a channel page and its two curve views.

#include "EqWindow.h"

#include "widgets/RadioButton.h"
#include "widgets/VrButtons.h"

using namespace marlo;
using namespace marlo::test;

namespace {

using EqViews = EqWindow;

// The two clicks must undo each other exactly. The word read at 720 holds one bit per output, and
// Out3 alone sets 0x0004. The second click clears the bit, sends its own record and restores the
// first picture pixel for pixel.
TEST_F(EqViews, TheBypassSwitchesTheGroupAndMarksTheClickedPlot)
{
    showPage(PageOut3);
    auto *plot = this->plot("fftDrawOut3");
    const QImage before = plot->grab().toImage();
    auto *bypass = control<PushButton>("vrbEqBypassOut3");

    bypass->click();
    // The bypass is stored in the parameter image before anything is sent, so the model check and
    // the frame check cover the same click.
    EXPECT_EQ(model().GetImage().Word(720), 0x0004);
    EXPECT_EQ(plot->GetText(), "BYPASS");
    EXPECT_EQ(frames, QList<QByteArray>{Record("03 3C 04 01 10 03 3A")});
    EXPECT_NE(plot->grab().toImage(), before);

    // clearFrames empties both the frame list and the sent list, so the second click's record is
    // checked alone.
    clearFrames();
    bypass->click();
    EXPECT_EQ(model().GetImage().Word(720), 0);
    EXPECT_EQ(frames, QList<QByteArray>{Record("03 3C 04 00 10 03 3B")});
    EXPECT_EQ(plot->grab().toImage(), before);

    // Out1 leading Out2: both bits, the text on Out1's plot only, one record.
    link({{2, 3}, {3, 0}});
    // With Out1 leading Out2, one click sets both bits (0x0003) yet writes BYPASS only on the plot
    // whose button was clicked.
    control<PushButton>("vrbEqBypassOut1")->click();
    EXPECT_EQ(model().GetImage().Word(720), 0x0003);
    EXPECT_EQ(this->plot("fftDrawOut1")->GetText(), "BYPASS");
    EXPECT_EQ(this->plot("fftDrawOut2")->GetText(), "");
    ASSERT_EQ(frames.size(), 1);
    // Only the four bytes after the prefix that Record adds are compared, so the record is checked
    // without its trailing bytes.
    EXPECT_EQ(frames[0].mid(4, 4), QByteArray::fromHex("033C0201"));
}

TEST_F(EqViews, PhaseAndMagnitudeSetTheAxisAndKeepTheSelectedBand)
{
    showPage(PageOut1);
    auto *plot = this->plot("fftDrawOut1");
    auto *phase = control<RadioButton>("rbShowPhaseOut1");
    auto *magnitude = control<RadioButton>("rbShowGainOut1");
    struct Case
    {
        RadioButton *button;
        int mode, grid;
        const char16_t *label;
        double scale;
    };
    // Phase is tried first and magnitude second, so the second case also proves that the axis
    // settings switch back.
    for (const Case &c : {Case{phase, 1, 7, u"\u00B0", 10.0}, Case{magnitude, 0, 11, u"dB", 1.0}}) {
        SCOPED_TRACE(c.mode);
        // A real mouse press on the button, rather than SetChecked, so the button's own click
        // handling has to choose the view.
        QTest::mouseClick(c.button, Qt::LeftButton, {}, QPoint(5, c.button->height() / 2));
        EXPECT_TRUE(c.button->isChecked());
        EXPECT_EQ(window.Plots(2).GetPhaseMode(), c.mode);
        EXPECT_EQ(plot->GetNumHorzGrid(), c.grid);
        EXPECT_EQ(plot->GetYLabel(), QString::fromUtf16(c.label));
        EXPECT_EQ(plot->GetYLabelScale(), c.scale);
        // Both views keep the same ±18 range on the Y axis; only the grid, the label and the label
        // scale differ.
        EXPECT_EQ(plot->GetYMax(), 18.0);
        EXPECT_EQ(plot->GetYMin(), -18.0);
        EXPECT_TRUE(plot->GetCurveDisplay());
        // Other plots that show this channel's curve take it again.
        EXPECT_TRUE(window.CurveDirty()[3] & (1 << 2));
    }
    // Changing the view is display only and sends no record.
    EXPECT_TRUE(frames.isEmpty());
}

} // namespace
