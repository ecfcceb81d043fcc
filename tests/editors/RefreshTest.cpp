// Every control written again from the parameter image: nothing sent, the
// guard clear afterwards, band 1 selected on every equaliser panel.

#include "EditorWindow.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/TMyPEQType8.h"
#include "editors/EditorState.h"
#include "editors/EditorTexts.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/ComboBox.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/ValueBox.h"

#include <QLabel>

using namespace marlo;
using namespace marlo::test;

namespace {

using Refresh = EditorWindow;

// Checks each channel's equaliser panel against its own table rather than fixed numbers. The
// checks are: selected index 0, band-1 button down and band-2 button up, and gain fader enabled.
// The gain fader, frequency fader and frequency box must match band 0 through GainToStep,
// FrequencyToStep and PeqFrequencyText, so the helper holds for any image the table was loaded
// from.
void expectBandOneEverywhere(const EditorWindow &fixture)
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const QString s = ChannelSuffix(channel);
        // Puts the channel suffix into every failure below, so a mismatch names the channel it
        // happened on.
        SCOPED_TRACE(s.toStdString());
        auto *table = fixture.control<TMyPEQType8>("peqPeq" + s);
        EXPECT_EQ(table->GetNowIndex(), 0);
        EXPECT_TRUE(fixture.control<BmpButton>("rzbEq1" + s)->Down());
        EXPECT_FALSE(fixture.control<BmpButton>("rzbEq2" + s)->Down());
        auto *gain = fixture.control<Fader>("isEqGain" + s);
        EXPECT_TRUE(gain->isEnabled());
        EXPECT_EQ(gain->Position(), GainToStep(table->GetGainValue(0)));
        EXPECT_EQ(fixture.control<Fader>("isEqFreq" + s)->Position(), FrequencyToStep(table->GetFreqValue(0)));
        EXPECT_EQ(fixture.control<ValueBox>("cvdEqFreq" + s)->Text(), PeqFrequencyText(table->GetFreqValue(0)));
    }
}

// The default image is checked twice: once as the window opened and once after an explicit
// refresh. This shows the refresh keeps band one selected and sends no frame even when nothing has
// changed.
TEST_F(Refresh, TheDefaultImageShowsItsDefaultsAndSendsNothing)
{
    // The window opens on the default image already.
    expectBandOneEverywhere(*this);
    EXPECT_EQ(control<QLabel>("lbPstNum")->text(), "F00");
    EXPECT_EQ(control<ValueBox>("cvdDelayOut1")->Text(), "0.000 ms");
    // Anything the window sends is collected in frames, so an empty list afterwards means the
    // refresh only wrote controls. IsUpdating must also be false once it returns.
    window.RefreshControlsFromImage();
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_FALSE(window.IsUpdating());
    expectBandOneEverywhere(*this);
    struct Text
    {
        const char *control, *text;
    };
    // Expected texts keep their exact spacing: the compressor attack shows " 50ms" with a leading
    // blank, while the gate release shows "100ms" without one.
    const Text texts[] = {
        {"lbPstNum", "F00"},          {"lbPstName", "Default Preset"}, {"cvdCompAttackOut1", " 50ms"},
        {"cvdCompThresholdOut1", "+20.0dB"}, {"cvdGateReleaseInA", "100ms"},    {"cvdDelayInA", "0.000 ms"},
        {"lbFftDelayTimeOut4", "0.000 ms"},  {"cvdGainBackupOut2", "+0.0dB"},   {"rzbPhaseInA", "Normal"},
    };
    for (const Text &t : texts) {
        SCOPED_TRACE(t.control);
        const QString name = QString::fromLatin1(t.control);
        // One table mixes control kinds. A name is tried as a ValueBox (its Text), then as a
        // BmpButton (its Caption), and only then read as a QLabel's text.
        if (auto *box = window.Controls().Find<ValueBox>(name))
            EXPECT_EQ(box->Text(), t.text);
        else if (auto *button = window.Controls().Find<BmpButton>(name))
            EXPECT_EQ(button->Caption(), t.text);
        else
            EXPECT_EQ(control<QLabel>(name)->text(), t.text);
    }
    // Besides texts, the refresh also sets button states: Out3's low-cut bypass is down and the
    // unit-0 button is down for the default image.
    EXPECT_TRUE(control<BmpButton>("rzbLowCutBypassOut3")->Down());
    EXPECT_TRUE(control<BmpButton>("rzbUnit0")->Down());
}

// Each case copies DefaultImage afresh and applies one change before loading it into the model, so
// image changes never accumulate. The widgets themselves do carry state from one case to the next,
// which the slope cases rely on.
TEST_F(Refresh, EachImageValueIsShownAsItsControlsShowIt)
{
    struct Case
    {
        const char *what;
        std::function<void(ParameterImage &)> change;
        std::function<void()> expect;
    };
    auto boxText = [this](const char *name) { return control<ValueBox>(QString::fromLatin1(name))->Text(); };
    auto labelText = [this](const char *name) { return control<QLabel>(QString::fromLatin1(name))->text(); };
    // Writes a raw gain step for channel 2 (Out1). Both Out1 gain boxes show the same text, and
    // the backup fader sits at step - 280. For example, 280 gives "+0.0dB" at fader 0, 400 gives
    // "+12.0dB" at fader 120, and 0 gives "-60.0dB" at fader -280.
    auto gainCase = [&](int step, const char *text) {
        return Case{"gain", [step](ParameterImage &i) { i.SetWord(GainOffset(2), std::uint16_t(step)); },
                    [=, this] {
                        EXPECT_EQ(boxText("cvdGainOut1"), text);
                        EXPECT_EQ(boxText("cvdGainBackupOut1"), text);
                        EXPECT_EQ(control<Fader>("isGainBackupOut1")->Position(), step - 280);
                    }};
    };
    // Edits only the high-pass slope of crossover 0 (InA), keeping its other fields, and checks
    // InA's low-cut bypass button and slope combo.
    auto slopeCase = [&](int slope, bool bypassed, int item) {
        return Case{"slope",
                    [slope](ParameterImage &i) {
                        // The crossover is read, changed and written back whole, because the image
                        // stores it as one record at CrossoverOffset.
                        Crossover x = i.ReadCrossover(CrossoverOffset(0));
                        x.HighPassSlope = std::uint8_t(slope);
                        i.WriteCrossover(CrossoverOffset(0), x);
                    },
                    [=, this] {
                        EXPECT_EQ(control<BmpButton>("rzbLowCutBypassInA")->Down(), bypassed);
                        EXPECT_EQ(control<ComboBox>("rzcLowCutSlopInA")->ItemIndex(), item);
                    }};
    };
    const Case cases[] = {
        gainCase(0, "-60.0dB"),
        gainCase(80, "-20.0dB"),
        gainCase(280, "+0.0dB"),
        gainCase(400, "+12.0dB"),
        {"preset", [this](ParameterImage &) { window.preset = 5; },
         [&] { EXPECT_EQ(labelText("lbPstNum"), "U05"); }},
        {"feet",
         [](ParameterImage &i) {
             // Delay unit 2 is the feet unit: the rzbUnit2 button goes down and unit 0 comes up. A
             // delay of 960 on InA reads "11.270 ft" in both its box and its panel label.
             i.SetWord(ImageOffset::DelayUnit, 2);
             i.SetWord(DelayOffset(0), 960);
         },
         [&, this] {
             EXPECT_EQ(boxText("cvdDelayInA"), "11.270 ft");
             EXPECT_EQ(labelText("lbFftDelayTimeInA"), "11.270 ft");
             // The unit applies to every channel, so Out4's untouched zero delay also switches to
             // feet.
             EXPECT_EQ(boxText("cvdDelayOut4"), "0.000 ft");
             EXPECT_TRUE(control<BmpButton>("rzbUnit2")->Down());
             EXPECT_FALSE(control<BmpButton>("rzbUnit0")->Down());
         }},
        // The combo keeps its item while the filter is bypassed; a slope past
        // the list shows its last item.
        slopeCase(9, false, 8),
        slopeCase(0, true, 8),
        slopeCase(20, false, 19),
        slopeCase(1, false, 0),
        slopeCase(25, false, 19),
        // The refresh writes a crossover frequency without the blank the
        // fader's own text has.
        {"crossover text",
         [](ParameterImage &i) { i.WriteCrossover(CrossoverOffset(4), Crossover{100, 290, 3, 5}); },
         [&] {
             EXPECT_EQ(boxText("cvdLowCutFreqOut3"), "198.4Hz");
             EXPECT_EQ(boxText("cvdHighCutFreqOut3"), "16.00KHz");
         }},
        {"bypass", [](ParameterImage &i) { i.SetWord(ImageOffset::OutputPeqBypass, 2); },
         [this] {
             EXPECT_EQ(control<LMyFFTDrawHpLp6dB>("fftDrawOut2")->GetText(), "BYPASS");
             for (const char *other : {"fftDrawOut1", "fftDrawOut3", "fftDrawInB"})
                 EXPECT_EQ(control<LMyFFTDrawHpLp6dB>(QString::fromLatin1(other))->GetText(), "") << other;
         }},
        {"name", [](ParameterImage &i) { i.SetBytes(NameOffset(3), "ABCDEFGH", 8); },
         [this] {
             EXPECT_EQ(control<QLabel>("lbMatrixChNameOut2")->text(), "ABCDEFGH");
             EXPECT_EQ(control<BmpButton>("rzbMenuOut2")->Hint(), "ABCDEFGH");
         }},
        {"polarity and mute",
         [](ParameterImage &i) {
             // Polarity slot 5 (Out4) turns both of Out4's phase buttons to inverse. Input mute
             // mask 2 mutes only the second input, InB, and leaves InA unmuted.
             i.SetWord(PolarityOffset(5), 1);
             i.SetWord(ImageOffset::InputMuteMask, 2);
         },
         [this] {
             EXPECT_TRUE(control<BmpButton>("rzbPhaseBackupOut4")->Down());
             EXPECT_EQ(control<BmpButton>("rzbPhaseOut4")->Caption(), "Inverse");
             EXPECT_TRUE(control<BmpButton>("rzbMuteInB")->Down());
             EXPECT_TRUE(control<BmpButton>("rzbMuteBackupInB")->Down());
             EXPECT_FALSE(control<BmpButton>("rzbMuteInA")->Down());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ParameterImage image = DefaultImage;
        c.change(image);
        model().SetImage(image);
        // Frames are cleared after SetImage, so only what the refresh itself sends is counted.
        frames.clear();
        window.RefreshControlsFromImage();
        EXPECT_TRUE(frames.isEmpty());
        EXPECT_FALSE(window.IsUpdating());
        c.expect();
    }
}

// Gives each of Out1's bands its own gain (first + band, capped at 240) so that a band read from a
// neighbour would show. The table's position for each band is gain - 120. The band-one fader reads
// the raw gain, so it equals first. At first = 240 every band is 240 and every position is 120.
TEST_F(Refresh, EveryBandGainComesBackAsItsOwnStep)
{
    for (int first = 0; first <= 240; first += 8) {
        showImage([first](ParameterImage &image) {
            for (int band = 0; band < OutputPeqBands; ++band) {
                PeqBand peq = image.ReadPeqBand(PeqBandOffset(2, band));
                peq.BandGain = std::uint16_t(std::min(240, first + band));
                image.WritePeqBand(PeqBandOffset(2, band), peq);
            }
        });
        auto *table = control<TMyPEQType8>("peqPeqOut1");
        for (int band = 0; band < OutputPeqBands; ++band)
            EXPECT_EQ(table->GainPosition(band), std::min(240, first + band) - 120) << first + band;
        EXPECT_EQ(control<Fader>("isEqGainOut1")->Position(), first);
    }
}

// The refresh is entered with the guard already set and the PEQ displays reset, yet it must leave
// the guard clear and band one selected. InB's band-0 gain of 150 puts the fader at 150, which is
// 30 steps above 120 and reads "+3.0dB".
TEST_F(Refresh, CalledUnderTheCallersGuardItEndsUnguardedWithTheBandFadersOnBandOne)
{
    showImage([](ParameterImage &image) { image.WritePeqBand(PeqBandOffset(1, 0), PeqBand{150, 200, 60, 0}); });
    window.SetUpdating(true);
    window.ResetPeqDisplays();
    window.RefreshControlsFromImage();
    EXPECT_FALSE(window.IsUpdating());
    EXPECT_TRUE(frames.isEmpty());
    expectBandOneEverywhere(*this);
    EXPECT_EQ(control<Fader>("isEqGainInB")->Position(), 150);
    EXPECT_EQ(control<ValueBox>("cvdEqGainInB")->Text(), "+3.0dB");
}

// Page channels are set away from the reset values and the gate header is written by hand. This
// lets the test see whether a refresh rewrites them.
TEST_F(Refresh, TheGateCompAndLimitPagesEachShowOneChannelWholeExceptAtStartUp)
{
    window.State().FGatePageChannel = 1;
    window.State().FCompPageChannel = 4;
    window.State().FLimitPageChannel = 5;
    control<QLabel>("lbHeadGateIn")->setText("In B");

    // With FStartupRefresh set, the refresh leaves the chosen page channels and the header text as
    // they were.
    window.State().FStartupRefresh = true;
    window.RefreshControlsFromImage();
    window.State().FStartupRefresh = false;
    EXPECT_EQ(window.State().FGatePageChannel, 1);
    EXPECT_EQ(window.State().FCompPageChannel, 4);
    EXPECT_EQ(control<QLabel>("lbHeadGateIn")->text(), "In B");

    // An ordinary refresh puts the gate page back on channel 0 (InA) and the comp and limit pages
    // on channel 2 (Out1). It also rewrites their headers and titles to match.
    window.RefreshControlsFromImage();
    EXPECT_EQ(window.State().FGatePageChannel, 0);
    EXPECT_EQ(window.State().FCompPageChannel, 2);
    EXPECT_EQ(window.State().FLimitPageChannel, 2);
    EXPECT_EQ(control<QLabel>("lbHeadGateIn")->text(), "In A");
    EXPECT_EQ(control<QLabel>("lbGateName")->text(), "In A  Gate");
    EXPECT_EQ(control<QLabel>("lbHeadCompOut")->text(), "Out 1");
    EXPECT_EQ(control<QLabel>("lbLimitName")->text(), "Out 1  Peak Limit");
    // A language switch keeps the title on the channel shown.
    window.ChineseSimplifiedClick(window.menuItem("ChineseSimplified"));
    window.EnglishClick(window.menuItem("English"));
    EXPECT_EQ(control<QLabel>("lbGateName")->text(), "In A  Gate");
}

TEST_F(Refresh, AnUnknownDelayUnitShowsMillisecondsAndTheRefreshRunsToItsEnd)
{
    // The first image sets feet and writes 960 to Out2 (slot 3). The second changes only the unit
    // to the unknown 7. The 960 still reads "10.000 ms", so the second change builds on the first
    // image.
    showImage([](ParameterImage &image) {
        image.SetWord(ImageOffset::DelayUnit, 2);
        image.SetWord(DelayOffset(3), 960);
    });
    showImage([](ParameterImage &image) { image.SetWord(ImageOffset::DelayUnit, 7); });
    EXPECT_EQ(control<ValueBox>("cvdDelayOut2")->Text(), "10.000 ms");
    EXPECT_EQ(control<QLabel>("lbFftDelayTimeOut2")->text(), "10.000 ms");
    EXPECT_TRUE(control<BmpButton>("rzbUnit2")->Down()); // no button stands for the unit
    expectBandOneEverywhere(*this);
    EXPECT_FALSE(window.IsUpdating());

    // Typed values take milliseconds and no suffix is cut.
    auto *box = control<ValueBox>("cvdDelayOut2");
    // Each text is typed and confirmed with key 13 (Enter), passing Out2's box as the sender.
    // "10ms" is refused and only "5" is taken, so exactly one frame is sent.
    for (const char *typed : {"10ms", "5"}) {
        box->SetText(typed);
        window.cvdDelayInBKeyDown(box, 13, {});
    }
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 04 38 03 E0 01 10 03 DE")});
    EXPECT_EQ(box->Text(), "5.000 ms");
}

TEST_F(Refresh, AMissingControlEndsTheRefreshWithTheGuardClear)
{
    // Deleting Out2's gain fader leaves the refresh with a control it cannot find partway through.
    delete control<Fader>("isGainOut2");
    showImage([](ParameterImage &image) { image.SetWord(GainOffset(2), 400); });
    EXPECT_FALSE(window.IsUpdating());
    // Out1 is written before the deleted control is reached, so its text still changes to
    // "+12.0dB".
    EXPECT_EQ(control<ValueBox>("cvdGainOut1")->Text(), "+12.0dB"); // written before the gap
    EXPECT_TRUE(frames.isEmpty());
    // Moving a fader afterwards sends a frame, which shows the guard no longer holds sends back.
    control<Fader>("isGainOut1")->SetPosition(0);
    EXPECT_EQ(frames.size(), 1);
}

} // namespace
