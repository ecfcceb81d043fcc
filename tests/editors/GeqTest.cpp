// The graphic equaliser page: a band fader sends its band at once and shows
// the band on the plot a turn later; the select buttons bring an input's
// groups (its leader's, for a linked member) to the front; the bypass
// switches the whole link group.

#include "EqWindow.h"

#include "widgets/Fader.h"
#include "widgets/VrButtons.h"

#include <QLabel>

using namespace marlo;
using namespace marlo::test;

namespace {

using Geq = EqWindow;

TEST_F(Geq, ABandFaderSendsAtOnceAndShowsTheBandATurnLater)
{
    auto *fader = control<Fader>("isGeqCh18InA");
    auto *plot = this->plot("fftDrawGeqInA");
    fader->SetPosition(150);
    EXPECT_EQ(frames, QList<QByteArray>{Record("05 48 00 11 96 00 10 03 CA")});
    EXPECT_EQ(control<QLabel>("lbGeqGainCh18InA")->text(), "+3.0");
    EXPECT_EQ(model().GetGeqBand(0, 17), 150);
    const FilterBlock &band = window.Plots(8).Block(17);
    EXPECT_DOUBLE_EQ(band.Gain, 3.0);
    EXPECT_FLOAT_EQ(float(band.Freq), 1000.0f);
    EXPECT_DOUBLE_EQ(band.Q, 8.65);
    EXPECT_FALSE(plot->GetCurveDisplay());
    runTimers();
    EXPECT_TRUE(plot->GetCurveDisplay());

    // Back at 0 dB the band has nothing to show.
    fader->SetPosition(120);
    EXPECT_EQ(control<QLabel>("lbGeqGainCh18InA")->text(), "+0.0");
    runTimers();
    EXPECT_FALSE(plot->GetCurveDisplay());

    // Under the guard nothing changes.
    clearFrames();
    window.SetUpdating(true);
    control<Fader>("isGeqCh03InB")->SetPosition(0);
    window.SetUpdating(false);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(control<QLabel>("lbGeqGainCh03InB")->text(), "+0.0");
    EXPECT_EQ(model().GetGeqBand(1, 2), 120);
}

TEST_F(Geq, EverySliderSendsItsOwnInputAndBand)
{
    // Each band a value of its own, so a slider that spoke for another band
    // or input would show in the frame as well as in the model.
    for (int input = 0; input < 2; ++input) {
        for (int band = 0; band < 31; ++band) {
            const QString name =
                QStringLiteral("%1%2").arg(band + 1, 2, 10, QLatin1Char('0')).arg(ChannelSuffix(input));
            SCOPED_TRACE(name.toStdString());
            const int value = 121 + band + 40 * input;
            clearFrames();
            control<Fader>("isGeqCh" + name)->SetPosition(value);
            EXPECT_EQ(frames, QList<QByteArray>{Frame(0x48, {input, band, value, 0})});
            EXPECT_EQ(model().GetGeqBand(input, band), value);
            EXPECT_EQ(model().GetGeqBand(1 - input, band), 120);
            EXPECT_EQ(control<QLabel>("lbGeqGainCh" + name)->text(), QString::asprintf("+%.1f", (value - 120) * 0.1));
        }
        model().LoadDefaults();
    }
}

TEST_F(Geq, TheSelectButtonsShowAnInputOrItsLeaderUnderTheClickedName)
{
    // Before any band was edited there is no band to hide: the InA channel
    // plot keeps its selected band.
    ASSERT_TRUE(plot("fftDrawInA")->GetCurveDisplay());
    window.HideGeqPendingBand(); // as the end of a full read does
    EXPECT_TRUE(plot("fftDrawInA")->GetCurveDisplay());
    control<BmpButton>("rzbGeqSelInB")->Click();
    EXPECT_TRUE(plot("fftDrawInA")->GetCurveDisplay());
    EXPECT_EQ(control<QLabel>("lbFftChGeqInB")->text(), "InB");

    // A band shown on InA's plot goes when the page shows another input.
    control<Fader>("isGeqCh05InA")->SetPosition(200);
    runTimers();
    ASSERT_TRUE(plot("fftDrawGeqInA")->GetCurveDisplay());
    control<BmpButton>("rzbGeqSelInB")->Click();
    EXPECT_FALSE(plot("fftDrawGeqInA")->GetCurveDisplay());
    EXPECT_TRUE(plot("fftDrawInA")->GetCurveDisplay());

    // InB led by InA: InA's groups in front, named "InB", the total in
    // InB's colour.
    link({{0, 3}, {1, 0}});
    control<BmpButton>("rzbGeqSelInB")->Click();
    EXPECT_EQ(control<QLabel>("lbFftChGeqInA")->text(), "InB");
    EXPECT_EQ(control<QLabel>("lbGeqinA")->text(), "InB");
    QWidget *front = control<QWidget>("rzgFftGeqInA");
    const QWidgetList siblings = front->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(siblings.last(), front);
    QColor total;
    ASSERT_TRUE(plot("fftDrawGeqInA")->GetPlotColor(total, Plot::TotalBlock));
    EXPECT_EQ(total, Plot::CurveColor(1));
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(Geq, TheBypassSwitchesTheWholeGroupWithOneRecord)
{
    link({{0, 3}, {1, 0}});
    auto *bypass = control<PushButton>("vrbEqBypassGeqInA");
    bypass->click();
    EXPECT_EQ(model().GetGeqBypassMask(), 3);
    EXPECT_EQ(plot("fftDrawGeqInA")->GetText(), "BYPASS");
    EXPECT_EQ(plot("fftDrawGeqInB")->GetText(), "BYPASS");
    EXPECT_EQ(frames, QList<QByteArray>{Record("03 49 00 01 10 03 4B")});

    clearFrames();
    bypass->click();
    EXPECT_EQ(model().GetGeqBypassMask(), 0);
    EXPECT_EQ(plot("fftDrawGeqInA")->GetText(), "");
    EXPECT_EQ(plot("fftDrawGeqInB")->GetText(), "");
    EXPECT_EQ(frames.size(), 1);
    EXPECT_EQ(frames, QList<QByteArray>{Record("03 49 00 00 10 03 4A")});

    // InB on its own: its button switches InB alone, named in the record.
    link({{0, 1}, {1, 2}});
    auto *bypassB = control<PushButton>("vrbEqBypassGeqInB");
    bypassB->click();
    EXPECT_EQ(model().GetGeqBypassMask(), 2);
    EXPECT_EQ(plot("fftDrawGeqInA")->GetText(), "");
    EXPECT_EQ(plot("fftDrawGeqInB")->GetText(), "BYPASS");
    bypassB->click();
    EXPECT_EQ(model().GetGeqBypassMask(), 0);
    EXPECT_EQ(frames, (QList<QByteArray>{Record("03 49 01 01 10 03 4A"), Record("03 49 01 00 10 03 4B")}));
}

} // namespace
