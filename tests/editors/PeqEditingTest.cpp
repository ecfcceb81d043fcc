// The parametric equaliser of the channel pages: what an edit from the band
// table, the band faders or the keys of the frequency box hands to the
// processor, the Q rules of the band types, band selection, and the panel
// without a selected band.

#include "EqWindow.h"
#include "support/LostRelease.h"

#include "curves/response/FilterType.h"
#include "model/ParameterImage.h"
#include "model/StepConversions.h"
#include "widgets/Fader.h"
#include "widgets/RadioButton.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>

#include <functional>
#include <string>
#include <vector>

using namespace marlo;
using namespace marlo::test;

namespace {

using PeqEditing = EqWindow;

void typeInto(QLineEdit *box, const QString &text)
{
    // Clearing first replaces the whole text; Return commits it as the edit.
    ASSERT_NE(box, nullptr);
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A type picked from a row's list by the keyboard, as a user does.
void pickType(TMyPEQType8 *table, int band, int type)
{
    // Each arrow key moves the list by one item, so the loop steps it one type per key until it
    // shows the wanted type.
    QComboBox *list = table->TypeBox(band);
    ASSERT_NE(list, nullptr);
    while (list->currentIndex() < type)
        QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > type)
        QTest::keyClick(list, Qt::Key_Up);
}

// A key pressed in Out1's frequency box, which steps the band faders.
std::function<void(PeqEditing &)> keyInFrequencyBox(Qt::Key key)
{
    return [key](PeqEditing &t) { QTest::keyClick(t.control<ValueBox>("cvdEqFreqOut1"), key); };
}

TEST_F(PeqEditing, EachEditHandsItsBandOverOnce)
{
    // Each case: the page shown, an optional setup whose records are cleared, the edit, the
    // records it must send, and an optional check of the controls.
    struct Case
    {
        const char *what;
        int page;
        std::function<void(PeqEditing &)> before; // its records are not counted
        std::function<void(PeqEditing &)> edit;
        std::vector<QByteArray> records;
        std::function<void(PeqEditing &)> check;
    };
    const Case cases[] = {
        {"InA band 2 gain typed", PageInA, {},
         [](PeqEditing &t) { typeInto(t.table("InA")->GainBox(2), "3"); },
         {Record("0A 33 00 02 96 00 65 00 23 00 00 10 03 EB")},
         {}},
        {"Out1 band 0 frequency typed", PageOut1, {},
         [](PeqEditing &t) { typeInto(t.table("Out1")->FrequencyBox(0), "1k"); },
         {Record("0A 33 02 00 78 00 AA 00 23 00 00 10 03 CA")},
         {}},
        {"Peak to Low Shelf takes Q 0.71", PageOut1, {},
         [](PeqEditing &t) { pickType(t.table("Out1"), 0, 1); },
         {Record("0A 33 02 00 78 00 1F 00 0A 01 00 10 03 57")},
         [](PeqEditing &t) {
             // Low Shelf sets the Q fader to step 10, which the box and the table show as 0.71.
             EXPECT_EQ(t.control<Fader>("isEqBwOut1")->Position(), 10);
             EXPECT_EQ(t.control<ValueBox>("cvdEqBwOut1")->Text(), "0.71");
             EXPECT_EQ(t.table("Out1")->QText(0), "0.71");
         }},
        {"Low Shelf back to Peak takes the default Q", PageOut1,
         [](PeqEditing &t) { pickType(t.table("Out1"), 0, 1); },
         [](PeqEditing &t) { pickType(t.table("Out1"), 0, 0); },
         {Record("0A 33 02 00 78 00 1F 00 23 00 00 10 03 7F")},
         {}},
        {"Low Shelf to High Shelf keeps Q 0.71", PageOut1,
         [](PeqEditing &t) { pickType(t.table("Out1"), 0, 1); },
         [](PeqEditing &t) { pickType(t.table("Out1"), 0, 2); },
         {Record("0A 33 02 00 78 00 1F 00 0A 02 00 10 03 54")},
         {}},
        {"InB band 7 row bypassed", PageInB, {},
         [](PeqEditing &t) { t.table("InB")->BypassButton(7)->click(); },
         {Record("0A 33 01 07 78 00 0E 01 23 00 01 10 03 6A")},
         [](PeqEditing &t) {
             // Bit 7 of the bypass word marks band 7, and the plot draws the bypassed band flat.
             EXPECT_EQ(t.model().GetImage().Word(702), 0x0080);
             EXPECT_EQ(t.window.Plots(1).Block(7).Type, int(FilterType::Flat));
         }},
        {"Left key in the frequency box lowers the frequency", PageOut1, {}, keyInFrequencyBox(Qt::Key_Left),
         {Record("0A 33 02 00 78 00 1E 00 23 00 00 10 03 7E")},
         [](PeqEditing &t) { EXPECT_EQ(t.control<Fader>("isEqFreqOut1")->Position(), 30); }},
        {"Up key in the frequency box raises the gain", PageOut1, {}, keyInFrequencyBox(Qt::Key_Up),
         {Record("0A 33 02 00 79 00 1F 00 23 00 00 10 03 7E")},
         [](PeqEditing &t) { EXPECT_EQ(t.control<ValueBox>("cvdEqGainOut1")->Text(), "+0.1dB"); }},
        {"Down key in the frequency box lowers the gain", PageOut1, {}, keyInFrequencyBox(Qt::Key_Down),
         {Record("0A 33 02 00 77 00 1F 00 23 00 00 10 03 70")},
         [](PeqEditing &t) { EXPECT_EQ(t.control<ValueBox>("cvdEqGainOut1")->Text(), "-0.1dB"); }},
        {"Right key in the frequency box", PageOut1, {},
         [](PeqEditing &t) { QTest::keyClick(t.control<ValueBox>("cvdEqFreqOut1"), Qt::Key_Right); },
         {Record("0A 33 02 00 78 00 20 00 23 00 00 10 03 40")},
         [](PeqEditing &t) { EXPECT_EQ(t.control<ValueBox>("cvdEqFreqOut1")->Text(), " 41.2Hz"); }},
        {"Right key at the top of the range sends the band again", PageOut1,
         [](PeqEditing &t) { typeInto(t.table("Out1")->FrequencyBox(0), "20160"); },
         [](PeqEditing &t) { QTest::keyClick(t.control<ValueBox>("cvdEqFreqOut1"), Qt::Key_Right); },
         {Record("0A 33 02 00 78 00 2C 01 23 00 00 10 03 4D")},
         [](PeqEditing &t) { EXPECT_EQ(t.control<Fader>("isEqFreqOut1")->Position(), 300); }},
        {"Keypad plus and main minus step the Q", PageOut1, {},
         [](PeqEditing &t) {
             // Keypad plus and main-row minus each step the Q by one, with the timers run between
             // so that each sends its own record; Shift alone sends nothing.
             auto *box = t.control<ValueBox>("cvdEqFreqOut1");
             QTest::keyClick(box, Qt::Key_Plus, Qt::KeypadModifier);
             t.runTimers();
             QTest::keyClick(box, Qt::Key_Minus);
             t.runTimers();
             QTest::keyClick(box, Qt::Key_Shift);
         },
         {Record("0A 33 02 00 78 00 1F 00 24 00 00 10 03 78"), Record("0A 33 02 00 78 00 1F 00 23 00 00 10 03 7F")},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Controls are refreshed from the image, which the previous case reset to the defaults.
        window.RefreshControlsFromImage();
        showPage(c.page);
        if (c.before) {
            c.before(*this);
            // Timers run after the setup too, so its deferred records are flushed before the
            // frames are cleared.
            runTimers();
        }
        clearFrames();
        c.edit(*this);
        // Edits are sent from a timer, as the fader test shows, so the records appear only after
        // runTimers.
        runTimers();
        EXPECT_EQ(frames, QList<QByteArray>(c.records.begin(), c.records.end()));
        if (c.check)
            c.check(*this);
        // The image goes back to the defaults for the next case.
        model().LoadDefaults();
    }
}

TEST_F(PeqEditing, FaderStepsWithinOneTurnReachTheBandOnceWithTheLast)
{
    auto *gain = control<Fader>("isEqGainOut1");
    for (int position : {121, 122, 123})
        gain->SetPosition(position);
    // Positions 121 to 123 fall within one timer turn: nothing is sent and the table has not moved
    // yet.
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(table("Out1")->GainPosition(0), 0);
    runTimers();
    // One record, carrying only the last position; position 123 reads +0.3dB, so 120 is 0 dB.
    EXPECT_EQ(frames, QList<QByteArray>{Record("0A 33 02 00 7B 00 1F 00 23 00 00 10 03 7C")});
    EXPECT_EQ(control<ValueBox>("cvdEqGainOut1")->Text(), "+0.3dB");
    EXPECT_EQ(table("Out1")->GainText(0), "0.3dB");
}

TEST_F(PeqEditing, TheQFaderStopsAt3ForShelvesAndPassesButNotForPeaksAndAllPasses)
{
    showPage(PageOut1);
    struct Case
    {
        int type;
        int position;
        const char *text;
    };
    // Types 1 and 6 stop the Q fader at position 35, shown as 3.00; types 0 and 8 go on to 100,
    // shown as 128.00.
    for (const Case &c : {Case{1, 35, "3.00"}, Case{6, 35, "3.00"}, Case{0, 100, "128.00"}, Case{8, 100, "128.00"}}) {
        SCOPED_TRACE(c.type);
        pickType(table("Out1"), 0, c.type);
        runTimers();
        auto *q = control<Fader>("isEqBwOut1");
        // Both positions lie past the stop of 35.
        q->SetPosition(50);
        q->SetPosition(100);
        EXPECT_EQ(q->Position(), c.position);
        EXPECT_EQ(control<ValueBox>("cvdEqBwOut1")->Text(), c.text);
        runTimers();
        // The stopped position is the one the table shows and the model stores.
        EXPECT_EQ(table("Out1")->QPosition(0), c.position);
        EXPECT_EQ(model().GetPeqBand(2, 0).BandQ, c.position);
    }
}

TEST_F(PeqEditing, AStoredShelfAboveQ3IsShownAt3WithoutTouchingTheModel)
{
    // Type 2 with Q step 60 is written straight into the image, past the stop of 35.
    showImage([](ParameterImage &image) {
        PeqBand band = image.ReadPeqBand(PeqBandOffset(2, 0));
        band.BandType = 2;
        band.BandQ = 60;
        image.WritePeqBand(PeqBandOffset(2, 0), band);
    });
    EXPECT_EQ(table("Out1")->QPosition(0), 35);
    EXPECT_EQ(control<Fader>("isEqBwOut1")->Position(), 35);
    // Only the display is held at 35; the image keeps 60 and nothing is sent.
    EXPECT_EQ(model().GetPeqBand(2, 0).BandQ, 60);
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(PeqEditing, WithoutASelectedBandTheFadersChangeNothing)
{
    // A file refused after the panels were reset under its guard leaves the
    // faders enabled with no band selected.
    const auto before = model().GetImage().Bytes;
    window.SetUpdating(true);
    window.ResetPeqDisplays();
    window.SetUpdating(false);
    // The table reports index 15 here and keeps it through the edits below.
    ASSERT_EQ(table("InA")->GetNowIndex(), 15);
    auto *gain = control<Fader>("isEqGainInA");
    // The gain fader stays enabled, yet its move and the Right key below neither send nor change
    // the image.
    ASSERT_TRUE(gain->isEnabled());
    gain->SetPosition(200);
    QTest::keyClick(control<ValueBox>("cvdEqFreqInA"), Qt::Key_Right);
    runTimers();
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(model().GetImage().Bytes, before);
    EXPECT_EQ(table("InA")->GetNowIndex(), 15);

    // The other view shows no band either.
    control<RadioButton>("rbShowPhaseInA")->SetChecked(true);
    // The phase view reports mode 1 and draws no band curve.
    EXPECT_EQ(window.Plots(0).GetPhaseMode(), 1);
    EXPECT_FALSE(plot("fftDrawInA")->GetCurveDisplay());
}

TEST_F(PeqEditing, ABandButtonOrACellSelectsTheBandAndSendsNothing)
{
    showPage(PageOut1);
    auto *hint = control<QLabel>("lbFftParamOut1");
    auto *plot = this->plot("fftDrawOut1");
    // The hint is hidden first so that each selection is seen to show it again.
    hint->hide();

    // The button: focus into the frequency box, for the keys.
    QTest::mouseClick(control<BmpButton>("rzbEq4Out1"), Qt::LeftButton);
    // Buttons are numbered from 1 and bands from 0: rzbEq4 selects band 3, whose frequency step
    // 127 reads 370.3Hz.
    EXPECT_EQ(table("Out1")->GetNowIndex(), 3);
    EXPECT_EQ(control<Fader>("isEqFreqOut1")->Position(), 127);
    EXPECT_EQ(control<ValueBox>("cvdEqFreqOut1")->Text(), " 370.3Hz");
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(plot->GetCurveDisplay());
    EXPECT_EQ(QApplication::focusWidget(), control<ValueBox>("cvdEqFreqOut1"));

    // A cell: the band's button goes down, the focus stays where it was.
    hint->hide();
    control<Fader>("isGainOut1")->setFocus();
    // Pressing band 5's gain cell selects band 5, whose button is rzbEq6.
    QTest::mousePress(table("Out1")->GainBox(5), Qt::LeftButton);
    EXPECT_EQ(table("Out1")->GetNowIndex(), 5);
    EXPECT_TRUE(control<BmpButton>("rzbEq6Out1")->Down());
    EXPECT_FALSE(control<BmpButton>("rzbEq4Out1")->Down());
    EXPECT_EQ(control<Fader>("isEqFreqOut1")->Position(), 190);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_NE(QApplication::focusWidget(), control<ValueBox>("cvdEqFreqOut1"));

    // The wheel over a type list never changes the type.
    QComboBox *list = table("Out1")->TypeBox(5);
    // A wheel step down over band 5's list leaves its type at 0.
    QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    EXPECT_EQ(table("Out1")->GetTypeValue(5), 0);

    // Every band's texts on the plot, on request.
    control<ToggleButton>("vrbEqShowAllOut1")->click();
    // The show-all toggle turns on the plot's parameter display; no selection or display step in
    // this test sends a record.
    EXPECT_TRUE(plot->GetParameterDisplay());
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(PeqEditing, ABandOfATypeBeyondTheListSendsEveryEditWithTheTypeItHolds)
{
    showPage(PageOut1);
    struct Path
    {
        const char *what;
        std::function<void(PeqEditing &)> edit;
        int q; // QStep sent: the band's own 60 unless the edit is of the Q
    };
    // No Q rule of the listed types holds a type the editor does not know:
    // no stop at Q 3 and no Q of a type just changed.
    const Path paths[] = {
        {"gain fader", [](PeqEditing &t) { t.control<Fader>("isEqGainOut1")->SetPosition(150); }, 60},
        {"frequency fader", [](PeqEditing &t) { t.control<Fader>("isEqFreqOut1")->SetPosition(200); }, 60},
        {"Q fader", [](PeqEditing &t) { t.control<Fader>("isEqBwOut1")->SetPosition(80); }, 80},
        {"Right key in the frequency box",
         [](PeqEditing &t) { QTest::keyClick(t.control<ValueBox>("cvdEqFreqOut1"), Qt::Key_Right); }, 60},
        {"frequency typed into the row", [](PeqEditing &t) { typeInto(t.table("Out1")->FrequencyBox(3), "1k"); },
         60},
        {"gain typed into the row", [](PeqEditing &t) { typeInto(t.table("Out1")->GainBox(3), "-4.5"); }, 60},
        {"Q typed into the row", [](PeqEditing &t) { typeInto(t.table("Out1")->QBox(3), "5"); }, QToStep(5.0)},
        {"row bypassed", [](PeqEditing &t) { t.table("Out1")->BypassButton(3)->click(); }, 60},
        {"marker dragged on the plot",
         [](PeqEditing &t) {
             auto *plot = t.plot("fftDrawOut1");
             const QPoint marker = MarkerAt(plot, 3);
             // The marker is dragged to the middle of the plot, a quarter of its height down from
             // the top.
             const QPoint to(plot->GetPlotLeft() + plot->GetPlotWidth() / 2,
                             plot->GetPlotTop() + plot->GetPlotHeight() / 4);
             QTest::mousePress(plot, Qt::LeftButton, {}, marker);
             QTest::mouseMove(plot, to);
             QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
             // The pointer rests elsewhere, so that the next drag's move
             // is not taken for a repeat.
             MoveWithoutButton(plot, marker);
         },
         60},
    };
    // Types 9 and 255 both lie past the list; every path is run on each.
    for (const int type : {9, 255}) {
        for (const Path &path : paths) {
            SCOPED_TRACE(std::string(path.what) + ", type " + std::to_string(type));
            // Each path starts from the defaults, with Out1's band 3 holding the unknown type and
            // Q step 60.
            model().LoadDefaults();
            showImage([type](ParameterImage &image) {
                PeqBand band = image.ReadPeqBand(PeqBandOffset(2, 3));
                band.BandType = std::uint8_t(type);
                band.BandQ = 60;
                image.WritePeqBand(PeqBandOffset(2, 3), band);
            });
            // Band button 4 selects band 3, so the faders and the frequency box act on it.
            QTest::mouseClick(control<BmpButton>("rzbEq4Out1"), Qt::LeftButton);
            runTimers();
            const PeqBand before = model().GetPeqBand(2, 3);
            clearFrames();

            path.edit(*this);
            runTimers();
            EXPECT_EQ(frames.size(), 1);
            // With a wrong count the record checks are skipped, so frames[0] is never read from an
            // empty list.
            if (frames.size() != 1)
                continue;
            const QByteArray &record = frames[0];
            const PeqBand stored = model().GetPeqBand(2, 3);
            // A bypass leaves the band's fields as they were, so either the band changed or it is
            // bypassed now.
            EXPECT_TRUE(stored != before || model().IsBandBypassed(2, 3));
            // The processor's own type goes back to it unchanged.
            EXPECT_EQ(stored.BandType, type);
            EXPECT_EQ(stored.BandQ, path.q);
            EXPECT_EQ(std::uint8_t(record[13]), type);
            // What the window shows is what was stored and sent.
            EXPECT_EQ(std::uint8_t(record[8]) | std::uint8_t(record[9]) << 8, stored.BandGain);
            EXPECT_EQ(std::uint8_t(record[10]) | std::uint8_t(record[11]) << 8, stored.BandFreq);
            EXPECT_EQ(std::uint8_t(record[12]), stored.BandQ);
            EXPECT_EQ(record[14] != 0, model().IsBandBypassed(2, 3));
            // The table's gain position is the stored gain less 120, and its frequency value
            // converts back to the stored step.
            EXPECT_EQ(table("Out1")->GainPosition(3) + 120, stored.BandGain);
            EXPECT_EQ(FrequencyToStep(table("Out1")->GetFreqValue(3)), stored.BandFreq);
            EXPECT_EQ(table("Out1")->QPosition(3), stored.BandQ);
            EXPECT_EQ(table("Out1")->GetBypassValue(3), model().IsBandBypassed(2, 3));
            EXPECT_EQ(control<Fader>("isEqGainOut1")->Position(), stored.BandGain);
            EXPECT_EQ(control<Fader>("isEqFreqOut1")->Position(), stored.BandFreq);
            EXPECT_EQ(control<Fader>("isEqBwOut1")->Position(), stored.BandQ);
        }
    }
}

} // namespace

TEST_F(PeqEditing, ALayoutAgainLeavesTheBandsAsTheProcessorHoldsThem)
{
    // Shelves, passes and an all-pass as the processor holds them; one bypassed.
    struct Stored
    {
        // Each row: band, frequency step, Q step, gain, type, bypass, and the record that a typed
        // 2 dB gain must send.
        int band, freq, q, gain, type;
        bool bypass;
        const char *gainEdited; // the record after a gain of 2 dB is typed
    };
    // Band 1 is a type 2 band at Q 35 and bypassed; band 3 holds type 8 at Q 60, past the stop the
    // shelves keep.
    const Stored stored[] = {
        {0, 60, 20, 150, 1, false, "0A 33 02 00 8C 00 3C 00 14 01 00 10 03 9E"},
        {1, 250, 35, 60, 2, true, "0A 33 02 01 8C 00 FA 00 23 02 01 10 03 6C"},
        {2, 100, 25, 120, 6, false, "0A 33 02 02 8C 00 64 00 19 06 00 10 03 CE"},
        {3, 200, 60, 120, 8, false, "0A 33 02 03 8C 00 C8 00 3C 08 00 10 03 48"},
        {4, 150, 10, 100, 3, false, "0A 33 02 04 8C 00 96 00 0A 03 00 10 03 2C"},
    };
    struct Relayout
    {
        const char *what;
        std::function<void(PeqEditing &)> happen;
    };
    const Relayout relayouts[] = {
        {"the window resized and back",
         [](PeqEditing &t) {
             // The window goes through three other sizes and back to its own, waiting 20 ms each
             // time so the resize and layout events run.
             const QSize designed = t.window.size();
             for (const QSize size : {QSize(1400, 900), QSize(1600, 1000), QSize(900, 600), designed}) {
                 t.window.resize(size);
                 QTest::qWait(20);
             }
         }},
        {"the band table laid out at other sizes and back",
         [](PeqEditing &t) {
             TMyPEQType8 *table = t.table("Out1");
             const QSize designed = table->size();
             // The band table alone is put through two other sizes and back, with the same wait.
             for (const QSize size : {QSize(600, 320), QSize(400, 200), designed}) {
                 table->resize(size);
                 QTest::qWait(20);
             }
         }},
    };
    for (const Relayout &relayout : relayouts) {
        SCOPED_TRACE(relayout.what);
        model().LoadDefaults();
        // Each band is written straight into the image, and a bypassed one also sets its bit in
        // Out1's bypass word.
        showImage([&](ParameterImage &image) {
            for (const Stored &s : stored) {
                image.WritePeqBand(PeqBandOffset(2, s.band), PeqBand{std::uint16_t(s.gain), std::uint16_t(s.freq),
                                                                      std::uint8_t(s.q), std::uint8_t(s.type)});
                if (s.bypass)
                    image.SetWord(BandBypassOffset(2), image.Word(BandBypassOffset(2)) | (1u << s.band));
            }
        });
        showPage(PageOut1);
        runTimers();
        clearFrames();

        relayout.happen(*this);
        runTimers();
        // A layout sends nothing.
        EXPECT_TRUE(frames.isEmpty());
        for (const Stored &s : stored) {
            SCOPED_TRACE(s.band);
            // After each relayout every row still reads as stored: type, list index, Q and bypass.
            EXPECT_EQ(table("Out1")->GetTypeValue(s.band), s.type);
            EXPECT_EQ(table("Out1")->TypeBox(s.band)->currentIndex(), s.type);
            EXPECT_EQ(table("Out1")->QPosition(s.band), s.q);
            EXPECT_EQ(table("Out1")->GetBypassValue(s.band), s.bypass);
        }

        // The next edit of each band sends its own type and Q.
        for (const Stored &s : stored) {
            SCOPED_TRACE(s.band);
            clearFrames();
            // A typed gain of 2 dB goes out with each band's stored type and Q, so no relayout
            // replaced them with a type's default.
            typeInto(table("Out1")->GainBox(s.band), "2");
            runTimers();
            EXPECT_EQ(frames, QList<QByteArray>{Record(s.gainEdited)});
            EXPECT_EQ(model().GetPeqBand(2, s.band).BandType, s.type);
            EXPECT_EQ(model().GetPeqBand(2, s.band).BandQ, s.q);
        }
    }
}
