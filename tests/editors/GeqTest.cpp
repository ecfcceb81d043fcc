// The graphic equaliser page: a band fader sends its band at once and shows
// the band on the plot a turn later; the select buttons bring an input's
// groups (its leader's, for a linked member) to the front; the bypass
// switches the whole link group.

#include "EqWindow.h"

#include "widgets/Fader.h"
#include "widgets/VrButtons.h"

#include <QLabel>
#include <QPushButton>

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

// The letter of the input whose fader bank is in front on the GEQ page.
QString frontBank(Geq &t)
{
    QWidget *a = t.control<QWidget>("rzgGeqInA");
    const QWidgetList siblings = a->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return siblings.indexOf(a) > siblings.indexOf(t.control<QWidget>("rzgGeqInB")) ? "A" : "B";
}

// Links or unlinks InB in the link dialog as a user does, then brings the
// GEQ page back (Set leaves the Gain page in front).
void setInBLeader(Geq &t, const char *button)
{
    t.runner.script("fmLinkSel", [&](QDialog &dialog) {
        dialog.findChild<BmpButton *>(button)->click();
        dialog.findChild<QPushButton *>("bnSet")->click();
        return dialog.result();
    });
    t.window.menuItem("Link")->trigger();
    t.window.SwitchPage(t.window.PageButton(PageGeq));
}

TEST_F(Geq, AfterSetThePageShowsTheBankThatItsEditsAreStoredFor)
{
    window.SwitchPage(window.PageButton(PageGeq));
    // InB follows InA: InB's selector shows InA's bank under InB's name.
    setInBLeader(*this, "rzbBLinkInA");
    control<BmpButton>("rzbGeqSelInB")->click();
    ASSERT_EQ(frontBank(*this), "A");

    // Unlinked again: InB's own bank comes to the front, and its edits go
    // to InB alone.
    setInBLeader(*this, "rzbBLinkInB");
    EXPECT_EQ(frontBank(*this), "B");
    EXPECT_EQ(control<QLabel>("lbFftChGeqInB")->text(), "InB");
    EXPECT_EQ(control<QLabel>("lbGeqinB")->text(), "InB");
    clearFrames();
    control<Fader>(QStringLiteral("isGeqCh05In") + frontBank(*this))->SetPosition(150);
    EXPECT_EQ(frames, QList<QByteArray>{Record("05 48 01 04 96 00 10 03 DE")});
    EXPECT_EQ(model().GetGeqBand(1, 4), 150);
    EXPECT_EQ(model().GetGeqBand(0, 4), 120);

    // InB, shown alone, follows InA again: InA's bank comes to the front
    // under InB's name, so the edit stored for both inputs is the one shown.
    setInBLeader(*this, "rzbBLinkInA");
    EXPECT_EQ(frontBank(*this), "A");
    EXPECT_EQ(control<QLabel>("lbFftChGeqInA")->text(), "InB");
    EXPECT_EQ(control<QLabel>("lbGeqinA")->text(), "InB");
    clearFrames();
    control<Fader>(QStringLiteral("isGeqCh05In") + frontBank(*this))->SetPosition(90);
    EXPECT_EQ(frames, QList<QByteArray>{Record("05 48 00 04 5A 00 10 03 13")});
    EXPECT_EQ(model().GetGeqBand(0, 4), 90);
    EXPECT_EQ(model().GetGeqBand(1, 4), 90);
    EXPECT_EQ(control<QLabel>("lbGeqGainCh05InA")->text(), "-3.0");
}

TEST_F(Geq, ANewImageBringsTheBankOfTheSelectedInputsLeaderToTheFront)
{
    window.SwitchPage(window.PageButton(PageGeq));
    control<BmpButton>("rzbGeqSelInB")->click();
    ASSERT_EQ(frontBank(*this), "B");
    // The masks of a read or a file, shown while InB's selector is down;
    // malformed ones read as the edits read them.
    const struct
    {
        const char *name;
        int inA, inB;
        const char *front;
    } cases[] = {
        {"InB follows InA", 3, 0, "A"},
        {"both unlinked", 1, 2, "B"},
        {"InB claimed by InA and by itself", 3, 2, "A"},
        {"InB naming InA", 1, 3, "B"},
        {"InA and InB each naming both", 3, 3, "A"},
        {"neither naming itself", 0, 0, "B"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        link({{0, c.inA}, {1, c.inB}});
        EXPECT_EQ(frontBank(*this), c.front);
        EXPECT_EQ(control<QLabel>(QStringLiteral("lbFftChGeqIn") + c.front)->text(), "InB");
        EXPECT_TRUE(control<BmpButton>("rzbGeqSelInB")->Down());
        // The band edited in front is stored for the inputs the front bank
        // leads and sent for that input.
        const int input = c.front[0] - 'A';
        control<Fader>(QStringLiteral("isGeqCh01In") + c.front)->SetPosition(130);
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0].mid(5, 3), Frame("48") + char(input) + char(0));
        EXPECT_EQ(model().GetGeqBand(1, 0), 130);
        clearFrames();
        showImage([](ParameterImage &image) {
            for (int input = 0; input < 2; ++input)
                image.SetWord(GeqBandOffset(input, 0), 120);
        });
    }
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
