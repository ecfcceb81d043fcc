// The Comp page: fader and up-down steps, typed values, linked outputs, the
// deferred transfer curve and the presses that choose the output shown.

#include "DynamicsWindow.h"
#include "support/LostRelease.h"

#include "editors/CompEditor.h"
#include "editors/EditorState.h"
#include "editors/GateEditor.h"
#include "editors/LimitEditor.h"
#include "pages/Page.h"
#include "widgets/Fader.h"
#include "widgets/UpDown.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

using namespace marlo;
using namespace marlo::test;

namespace {

using CompPage = DynamicsWindow;

TEST_F(CompPage, EachStepSendsTheWholeRecordOnceAndTheBoxShowsTheValue)
{
    struct Case
    {
        const char *control;
        int position;
        const char *box;
        const char *text;
        const char *frame;
    };
    const Case cases[] = {
        {"isCompThresholdOut1", -40, "cvdCompThresholdOut1", "-20.0dB",
         "10 02 00 01 0C 30 02 00 00 31 00 F3 01 00 00 8C 00 10 03 71"},
        {"isCompThresholdOut1", -180, "cvdCompThresholdOut1", "-90.0dB",
         "10 02 00 01 0C 30 02 00 00 31 00 F3 01 00 00 00 00 10 03 FD"},
        // Times padded to three places while a fader moves.
        {"isCompAttackOut1", 0, "cvdCompAttackOut1", "  1ms",
         "10 02 00 01 0C 30 02 00 00 00 00 F3 01 00 00 DC 00 10 03 10"},
        {"isCompReleaseOut1", 2999, "cvdCompReleaseOut1", "3000ms",
         "10 02 00 01 0C 30 02 00 00 31 00 B7 0B 00 00 DC 00 10 03 6F"},
        {"udCompRatioOut1", 15, "cvdCompRatioOut1", "Limit",
         "10 02 00 01 0C 30 02 0F 00 31 00 F3 01 00 00 DC 00 10 03 2E"},
        {"udCompKneeOut1", 6, "cvdCompKneeOut1", "6dB",
         "10 02 00 01 0C 30 02 00 00 31 00 F3 01 06 00 DC 00 10 03 27"},
        {"isCompAttackOut3", 0, "cvdCompAttackOut3", "  1ms",
         "10 02 00 01 0C 30 04 00 00 00 00 F3 01 00 00 DC 00 10 03 16"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        defaults();
        const QString name = QString::fromLatin1(c.control);
        if (auto *fader = window.Controls().Find<Fader>(name))
            fader->SetPosition(c.position);
        else
            control<UpDown>(name)->SetPosition(c.position);
        EXPECT_EQ(frames, QList<QByteArray>{Frame(c.frame)});
        EXPECT_EQ(control<ValueBox>(QString::fromLatin1(c.box))->Text(), c.text);
        // The page turns to the edited output at once, its plot a loop turn
        // later.
        const int channel = Tag(control<QObject>(name));
        EXPECT_EQ(window.State().FCompPageChannel, channel);
        EXPECT_EQ(window.CompPageChannel(), channel);
        EXPECT_EQ(window.State().FCompDispChannel, channel);
        EXPECT_TRUE(control<DeferredRedrawTimer>("tmCompDisp")->Enabled());
        letTimerFire("tmCompDisp");
    }
}

TEST_F(CompPage, UpDownClicksPastEitherEndChangeNothing)
{
    defaults();
    auto *ratio = control<UpDown>("udCompRatioOut1");
    auto *knee = control<UpDown>("udCompKneeOut1");
    ratio->SetPosition(14);
    frames.clear();
    ratio->stepBy(1);
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 0C 30 02 0F 00 31 00 F3 01 00 00 DC 00 10 03 2E")});
    EXPECT_EQ(control<ValueBox>("cvdCompRatioOut1")->Text(), "Limit");
    frames.clear();
    ratio->stepBy(1);
    knee->stepBy(-1);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(ratio->Position(), 15);
    EXPECT_EQ(knee->Position(), 0);
    EXPECT_EQ(control<ValueBox>("cvdCompRatioOut1")->Text(), "Limit");
    EXPECT_EQ(control<ValueBox>("cvdCompKneeOut1")->Text(), "0dB");
}

TEST_F(CompPage, TypedValuesAreTakenOnEnterOrRefusedWithTheOldTextAndTheCaretAtTheEnd)
{
    const TypedCase cases[] = {
        {"cvdCompThresholdOut1", "-10.7", "10 02 00 01 0C 30 02 00 00 31 00 F3 01 00 00 9F 00 10 03 62", "-10.5dB"},
        {"cvdCompThresholdOut1", "-10.9", "10 02 00 01 0C 30 02 00 00 31 00 F3 01 00 00 9F 00 10 03 62", "-10.5dB"},
        {"cvdCompThresholdOut1", "-10.3dB", "10 02 00 01 0C 30 02 00 00 31 00 F3 01 00 00 A0 00 10 03 5D", "-10.0dB"},
        {"cvdCompThresholdOut1", "-0.3", "10 02 00 01 0C 30 02 00 00 31 00 F3 01 00 00 B4 00 10 03 49", "+0.0dB"},
        {"cvdCompThresholdOut1", "-95", "10 02 00 01 0C 30 02 00 00 31 00 F3 01 00 00 00 00 10 03 FD", "-90.0dB"},
        {"cvdCompThresholdOut1", "25", nullptr, "+20.0dB"}, // clamped onto the level shown
        {"cvdCompThresholdOut1", "5.", nullptr, "+20.0dB"},
        {"cvdCompThresholdOut1", ".3", nullptr, "+20.0dB"},
        {"cvdCompThresholdOut1", "1.-", nullptr, "+20.0dB"},
        {"cvdCompRatioOut1", "25", "10 02 00 01 0C 30 02 0F 00 31 00 F3 01 00 00 DC 00 10 03 2E", "Limit"},
        {"cvdCompRatioOut1", "2.6", "10 02 00 01 0C 30 02 07 00 31 00 F3 01 00 00 DC 00 10 03 26", "1:3.0"},
        {"cvdCompRatioOut1", "1:1", nullptr, "1:1.0"},
        {"cvdCompRatioOut1", "4:1", nullptr, "1:1.0"},
        {"cvdCompRatioOut1", "1:4dB", nullptr, "1:1.0"},
        {"cvdCompKneeOut1", "6.5", "10 02 00 01 0C 30 02 00 00 31 00 F3 01 06 00 DC 00 10 03 27", "6dB"},
        {"cvdCompKneeOut1", "0", nullptr, "0dB"},
        // Typed times show without padding.
        {"cvdCompAttackOut1", "0", "10 02 00 01 0C 30 02 00 00 00 00 F3 01 00 00 DC 00 10 03 10", "1ms"},
        {"cvdCompAttackOut1", "5000ms", "10 02 00 01 0C 30 02 00 00 E6 03 F3 01 00 00 DC 00 10 03 F5", "999ms"},
        {"cvdCompAttackOut1", "50", nullptr, "50ms"},
        {"cvdCompAttackOut1", "+12", nullptr, "50ms"},
        {"cvdCompAttackOut1", "12.5ms", nullptr, "50ms"},
        {"cvdCompReleaseOut1", "5", "10 02 00 01 0C 30 02 00 00 31 00 09 00 00 00 DC 00 10 03 DA", "10ms"},
    };
    for (const TypedCase &c : cases)
        expectTyped(c);
}

TEST_F(CompPage, ALinkedOutputTakesTheWholeRecordAndFollowsWithoutASecondRecord)
{
    // Out1 leads Out2; Out3 and Out4 stand alone. Out2's attack differs
    // from its leader's until the leader's next edit.
    link({{2, 3}, {3, 0}});
    showImage([](ParameterImage &image) { image.WriteComp(CompOffset(3), CompParams{0, 10, 499, 0, 220}); });
    control<Fader>("isCompReleaseOut1")->SetPosition(999);
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 0C 30 02 00 00 31 00 E7 03 00 00 DC 00 10 03 37")});
    EXPECT_EQ(control<Fader>("isCompReleaseOut2")->Position(), 999);
    EXPECT_EQ(control<ValueBox>("cvdCompReleaseOut2")->Text(), "1000ms");
    EXPECT_EQ(control<ValueBox>("cvdCompReleaseOut1")->Text(), "1000ms");
    // The whole record is stored into the group; the mirror moves only the
    // edited field's controls.
    EXPECT_EQ(model().GetComp(3), model().GetComp(2));
    EXPECT_EQ(model().GetComp(3).Attack, 49);
    EXPECT_EQ(control<Fader>("isCompAttackOut2")->Position(), 10);
    EXPECT_EQ(control<Fader>("isCompReleaseOut3")->Position(), 499);

    // The member edited: its own record goes out, the leader follows.
    frames.clear();
    control<UpDown>("udCompRatioOut2")->stepBy(1);
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 0C 30 03 01 00 31 00 E7 03 00 00 DC 00 10 03 37")});
    EXPECT_EQ(control<UpDown>("udCompRatioOut1")->Position(), 1);
    EXPECT_EQ(control<ValueBox>("cvdCompRatioOut1")->Text(), "1:1.1");
    EXPECT_EQ(control<ValueBox>("cvdCompRatioOut2")->Text(), "1:1.1");
    EXPECT_EQ(model().GetComp(2).Ratio, 1);
}

TEST_F(CompPage, StepsWithinOneLoopTurnSendEachAndRedrawTheLastOutputOnce)
{
    showImage([](ParameterImage &image) { image.WriteComp(CompOffset(2), CompParams{9, 49, 499, 6, 220}); });
    const std::vector<QPointF> before = curve("ipComp");
    auto *threshold = control<Fader>("isCompThresholdOut1");
    for (int position : {-40, -30, -20})
        threshold->SetPosition(position);
    EXPECT_EQ(frames, (QList<QByteArray>{Frame("10 02 00 01 0C 30 02 09 00 31 00 F3 01 06 00 8C 00 10 03 7E"),
                                         Frame("10 02 00 01 0C 30 02 09 00 31 00 F3 01 06 00 96 00 10 03 64"),
                                         Frame("10 02 00 01 0C 30 02 09 00 31 00 F3 01 06 00 A0 00 10 03 52")}));
    EXPECT_EQ(curve("ipComp"), before);
    letTimerFire("tmCompDisp");
    // -10 dB, knee 6, 1:4.0.
    ExpectPoints(curve("ipComp"), {{20, -2.5}, {-4, -8.5}, {-16, -16}, {-100, -100}});
    ExpectPoints(marker("ipComp"), {{-9.8, -10.4}});

    // Another output's step: the page turns to it at once, its curve and
    // captions follow.
    control<Fader>("isCompAttackOut3")->SetPosition(10);
    EXPECT_EQ(window.CompPageChannel(), 4);
    EXPECT_EQ(control<QLabel>("lbHeadCompOut")->text(), "Out 1");
    letTimerFire("tmCompDisp");
    EXPECT_EQ(control<QLabel>("lbCompName")->text(), "Out 3  RMS Compressor");
    EXPECT_EQ(control<QLabel>("lbHeadCompOut")->text(), "Out 3");
    ExpectPoints(curve("ipComp"), {{20, 20}, {20, 20}, {20, 20}, {-100, -100}});
}

TEST_F(CompPage, TheCurveFollowsThresholdKneeAndRatio)
{
    struct Case
    {
        int threshold, knee, ratio;
        std::initializer_list<QPointF> points;
    };
    const Case cases[] = {
        {-40, 6, 9, {{20, -10}, {-14, -18.5}, {-26, -26}, {-100, -100}}},
        // "Limit": flat above the knee.
        {-40, 6, 15, {{20, -20}, {-14, -20}, {-26, -26}, {-100, -100}}},
        // The defaults: a straight unity line.
        {40, 0, 0, {{20, 20}, {20, 20}, {20, 20}, {-100, -100}}},
        {-180, 12, 14, {{20, -84.5}, {-78, -89.4}, {-102, -102}, {-100, -100}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.threshold);
        {
            // Shown without a change: no record, no redraw of their own.
            window.SetUpdating(true);
            control<Fader>("isCompThresholdOut2")->SetPosition(c.threshold);
            control<UpDown>("udCompKneeOut2")->SetPosition(c.knee);
            control<UpDown>("udCompRatioOut2")->SetPosition(c.ratio);
            window.SetUpdating(false);
        }
        window.DrawCompCurve(3);
        ExpectPoints(curve("ipComp"), c.points);
        ExpectPoints(marker("ipComp"), {{c.threshold * 0.5 + 0.2, c.threshold * 0.5 - 0.4}});
        EXPECT_EQ(control<QLabel>("lbCompName")->text(), "Out 2  RMS Compressor");
        EXPECT_EQ(window.CompPageChannel(), 3);
    }
    EXPECT_TRUE(frames.isEmpty());
}

TEST_F(CompPage, APressOnAFaderABoxOrAStripNameShowsItsOutputAtOnce)
{
    struct Case
    {
        const char *pressed;
        Qt::MouseButton button;
        int shown; // -1: the page keeps its output
    };
    const Case cases[] = {
        {"lbCompOut3", Qt::LeftButton, 4},          {"lbCompOut4", Qt::RightButton, 5},
        {"cvdCompKneeOut2", Qt::LeftButton, 3},     {"cvdCompRatioOut4", Qt::MiddleButton, 5},
        {"cvdCompThresholdOut3", Qt::LeftButton, 4}, {"isCompReleaseOut4", Qt::RightButton, 5},
        {"isCompThresholdOut2", Qt::LeftButton, 3},
        // The up-downs take no press of their own.
        {"udCompRatioOut3", Qt::RightButton, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pressed);
        window.DrawCompCurve(2);
        press(c.pressed, c.button);
        const int shown = c.shown < 0 ? 2 : c.shown;
        EXPECT_EQ(window.CompPageChannel(), shown);
        EXPECT_EQ(control<QLabel>("lbHeadCompOut")->text(), QStringLiteral("Out %1").arg(shown - 1));
        letTimerFire("tmCompDisp");
    }
}

} // namespace

namespace {

// The setters the handlers share, called as code would call them: under the
// update guard nothing is stored or sent and the guard stays set; without it
// the whole record goes out once (the compressor's threshold also moves its
// fader, quietly).
TEST_F(CompPage, TheDynamicsSettersStoreAndSendOnlyWithoutTheGuard)
{
    const ParameterImage before = model().GetImage();
    window.SetUpdating(true);
    window.SetCompParam(2, CompEditor::Threshold, -40);
    window.SetGateParam(0, GateEditor::Threshold, -80);
    window.SetLimitParam(2, LimitEditor::Threshold, -12);
    EXPECT_TRUE(window.IsUpdating());
    window.SetUpdating(false);
    EXPECT_TRUE(frames.isEmpty());
    EXPECT_EQ(model().GetImage().Bytes, before.Bytes);
    EXPECT_EQ(control<Fader>("isCompThresholdOut1")->Position(), -40);

    window.SetCompParam(2, CompEditor::Threshold, -40);
    window.SetGateParam(0, GateEditor::Threshold, -80);
    window.SetLimitParam(2, LimitEditor::Threshold, -12);
    // A field the record does not have still sends the record as it is.
    window.SetLimitParam(2, 7, 1);
    EXPECT_FALSE(window.IsUpdating());
    EXPECT_EQ(frames, (QList<QByteArray>{Frame("10 02 00 01 0C 30 02 00 00 31 00 F3 01 00 00 8C 00 10 03 71"),
                                         Frame("10 02 00 01 0A 3E 00 00 00 63 00 63 00 64 00 10 03 50"),
                                         Frame("10 02 00 01 0A 3F 02 31 00 F3 01 00 00 A8 00 10 03 5C"),
                                         Frame("10 02 00 01 0A 3F 02 31 00 F3 01 00 00 A8 00 10 03 5C")}));
    // Only the setters ran: the texts are the handlers' and the mirrors' work.
    EXPECT_EQ(control<ValueBox>("cvdCompThresholdOut1")->Text(), "+20.0dB");
}

} // namespace

namespace {

// An up-down arrow held when a modal dialog takes the window: the release
// goes to the dialog, and once it has closed the arrow takes no more steps
// and sends nothing. The window is not the active one, so no focus leaves
// the up-down to end the press on the way.
TEST_F(CompPage, AnUpDownHeldWhenAModalDialogOpensStopsStepping)
{
    struct Held
    {
        const char *upDown;
        int page;
    };
    for (const Held held : {Held{"udCompRatioOut1", PageComp}, Held{"udCompKneeOut2", PageComp},
                            Held{"udMixGainAOut1", PageMatrix}}) {
        SCOPED_TRACE(held.upDown);
        defaults();
        window.show();
        window.SwitchPage(window.PageButton(held.page));
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        auto *upDown = control<UpDown>(QString::fromLatin1(held.upDown));
        const QPoint upArrow(upDown->width() / 2, upDown->height() / 4);
        // Below the top, so that the held arrow has steps to take.
        upDown->SetPosition(upDown->Max() - 5);
        frames.clear();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(upArrow), upDown->mapToGlobal(QPointF(upArrow)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(upDown, &press);
        QTest::qWait(450);
        ASSERT_GE(frames.size(), 2);

        ASSERT_TRUE(OpenAndCloseModal(window));
        const int position = upDown->Position();
        const auto image = model().GetImage().Bytes;
        frames.clear();
        QTest::qWait(300);
        EXPECT_TRUE(frames.isEmpty());
        EXPECT_EQ(upDown->Position(), position);
        EXPECT_EQ(model().GetImage().Bytes, image);
    }
}

} // namespace
