// The equaliser resets and their confirmation: OK puts the equaliser back
// to the default image in the panel, the model and the processor, one
// unmerged record per band; anything else changes nothing.

#include "EqWindow.h"

#include "TfmPeqRst.h"
#include "widgets/Fader.h"
#include "widgets/VrButtons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace marlo;
using namespace marlo::test;

namespace {

using EqReset = EqWindow;

// The dialog as a user answers it: shown, then a key pressed.
ScriptedRunner::Action Answer(Qt::Key key, QStringList *captions = nullptr)
{
    // The runner calls the returned action in place of running the dialog, and it takes the
    // action's return value as the dialog's result.
    return [key, captions](QDialog &dialog) {
        dialog.show();
        if (captions) {
            *captions << dialog.windowTitle() << dialog.findChild<QLabel *>("lbReset")->text()
                      << dialog.findChild<QPushButton *>("btnOK")->text()
                      << dialog.findChild<QPushButton *>("btnCancel")->text();
        }
        // The keys decide the answer: Return and Enter accept the dialog and Escape rejects it.
        QTest::keyClick(&dialog, key);
        return dialog.result();
    };
}

TEST_F(EqReset, ParametricResetSendsEachDefaultBandOnceLastBandFirst)
{
    // The checks at the end expect channel 3 to be reset together with channel 2 through this
    // link.
    link({{2, 3}, {3, 0}});
    showPage(PageOut1);
    QLineEdit *gain = table("Out1")->GainBox(4);
    gain->setText("5");
    QTest::keyClick(gain, Qt::Key_Return);
    table("Out1")->BypassButton(6)->click();
    // Band 4 of channel 3 has moved, which shows that the edit reached the linked channel;
    // otherwise the reset would have nothing to undo there.
    ASSERT_NE(model().GetPeqBand(3, 4), model().GetDefaultPeqBand(3, 4));
    // Clears the earlier records so that `sent` holds only the reset's records.
    clearFrames();

    QStringList captions;
    runner.script("fmPeqRst", Answer(Qt::Key_Return, &captions));
    control<PushButton>("vrbEqResetOut1")->click();
    EXPECT_EQ(captions, (QStringList{"Information", "Are you sure to RESET EQ ?", "OK", "Cancel"}));
    // Code 2 names Out1's parametric equaliser.
    EXPECT_EQ(window.fmPeqRst()->Channel(), 2);
    EXPECT_EQ(window.fmPeqRst()->size(), QSize(272, 174));

    ASSERT_EQ(sent.size(), 9);
    EXPECT_EQ(sent.first().frame, Record("0A 33 02 08 78 00 1D 01 23 00 00 10 03 74"));
    EXPECT_EQ(sent.last().frame, Record("0A 33 02 00 78 00 1F 00 23 00 00 10 03 7F"));
    // No record is merged with another. Byte 7 runs from 8 down to 0, so the last band goes first.
    for (int i = 0; i < sent.size(); ++i) {
        EXPECT_TRUE(sent[i].noCoalesce) << i;
        EXPECT_EQ(int(std::uint8_t(sent[i].frame[7])), 8 - i);
    }
    for (int channel : {2, 3}) {
        for (int band = 0; band < 9; ++band) {
            EXPECT_EQ(model().GetPeqBand(channel, band), model().GetDefaultPeqBand(channel, band)) << channel << band;
            EXPECT_FALSE(model().IsBandBypassed(channel, band)) << channel << band;
        }
    }
    EXPECT_EQ(table("Out1")->GainPosition(4), 0);
    EXPECT_FALSE(table("Out1")->GetBypassValue(6));
    // The reset also returns the band selection to the first band.
    EXPECT_EQ(table("Out1")->GetNowIndex(), 0);
    EXPECT_TRUE(control<BmpButton>("rzbEq1Out1")->Down());
    EXPECT_FALSE(window.fmPeqRst()->isVisible());
}

TEST_F(EqReset, GraphicResetSendsAll31BandsInOrder)
{
    // The reset should bring the fader back to 120, the position the label reads as +0.0.
    control<Fader>("isGeqCh05InA")->SetPosition(200);
    clearFrames();
    runner.script("fmPeqRst", Answer(Qt::Key_Enter));
    control<PushButton>("vrbEqResetGeqInA")->click();
    // Code 6 names InA's graphic equaliser.
    EXPECT_EQ(window.fmPeqRst()->Channel(), 6);
    ASSERT_EQ(sent.size(), 31);
    EXPECT_EQ(sent.first().frame, Record("05 48 00 00 78 00 10 03 35"));
    EXPECT_EQ(sent.last().frame, Record("05 48 00 1E 78 00 10 03 2B"));
    for (int band = 0; band < 31; ++band) {
        EXPECT_TRUE(sent[band].noCoalesce);
        // Unlike the parametric reset, the band byte rises here from 0 to 30.
        EXPECT_EQ(int(sent[band].frame[7]), band);
        EXPECT_EQ(model().GetGeqBand(0, band), model().GetDefaultGeqBand(0, band));
    }
    EXPECT_EQ(control<Fader>("isGeqCh05InA")->Position(), 120);
    EXPECT_EQ(control<QLabel>("lbGeqGainCh05InA")->text(), "+0.0");
    EXPECT_FALSE(plot("fftDrawGeqInA")->GetCurveDisplay());
}

TEST_F(EqReset, CancelEscapeAndUnknownCodesChangeNothing)
{
    control<Fader>("isGeqCh05InB")->SetPosition(200);
    clearFrames();
    // Snapshot of the image's bytes, so that any write by a declined reset shows up.
    const auto before = model().GetImage().Bytes;

    // Cancel and Esc; the InB reset button asks with code 7.
    runner.script("fmPeqRst", [](QDialog &dialog) {
        dialog.findChild<QPushButton *>("btnCancel")->click();
        return dialog.result();
    });
    control<PushButton>("vrbEqResetGeqInB")->click();
    EXPECT_EQ(window.fmPeqRst()->Channel(), 7);
    runner.script("fmPeqRst", Answer(Qt::Key_Escape));
    control<PushButton>("vrbEqResetInB")->click();
    EXPECT_EQ(window.fmPeqRst()->Channel(), 1);
    // The runner saw the dialog twice, so both buttons asked before anything happened.
    EXPECT_EQ(runner.shown, (QStringList{"fmPeqRst", "fmPeqRst"}));

    // A code that names no equaliser.
    for (int code : {-1, 8}) {
        // Pressing OK directly with a code outside those the buttons use must send nothing and
        // write nothing.
        window.fmPeqRst()->SetChannel(code);
        window.fmPeqRst()->btnOKClick();
    }
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(model().GetImage().Bytes, before);
}

} // namespace
