// The Gate and Limit pages: fader steps, typed values, linked channels, the
// transfer curves and the presses that choose the channel shown.

#include "DynamicsWindow.h"

#include "editors/EditorState.h"
#include "widgets/Fader.h"
#include "widgets/UpDown.h"

#include <QAction>
#include <QLabel>

using namespace marlo;
using namespace marlo::test;

namespace {

using GatePage = DynamicsWindow;
using LimitPage = DynamicsWindow;

TEST_F(GatePage, EachStepSendsTheRecordAndShowsItsInputWholeAtOnce)
{
    struct Case
    {
        const char *fader;
        int position;
        const char *box;
        const char *text;
        const char *frame;
        int input;
        std::initializer_list<QPointF> curve;
    };
    // Each case names the fader, its step, the box that mirrors it, the expected record, the input
    // the page must show, and three points of the gate's transfer curve.
    const Case cases[] = {
        {"isGateThresholdInA", -80, "cvdGateThresholdInA", "-40.0dB",
         "10 02 00 01 0A 3E 00 00 00 63 00 63 00 64 00 10 03 50", 0, {{20, 20}, {-40, -40}, {-40, -100}}},
        {"isGateThresholdInA", -21, "cvdGateThresholdInA", "-10.5dB",
         "10 02 00 01 0A 3E 00 00 00 63 00 63 00 9F 00 10 03 AB", 0, {{20, 20}, {-10.5, -10.5}, {-10.5, -100}}},
        // Another field draws the curve of its input's threshold.
        {"isGateAttackInB", 10, "cvdGateAttackInB", "11ms", "10 02 00 01 0A 3E 01 0A 00 63 00 63 00 00 00 10 03 3F",
         1, {{20, 20}, {-90, -90}, {-90, -100}}},
        {"isGateHoldInA", 9, "cvdGateHoldInA", "10ms", "10 02 00 01 0A 3E 00 00 00 63 00 09 00 00 00 10 03 5E", 0,
         {{20, 20}, {-90, -90}, {-90, -100}}},
        {"isGateReleaseInA", 2999, "cvdGateReleaseInA", "3000ms",
         "10 02 00 01 0A 3E 00 00 00 B7 0B 63 00 00 00 10 03 EB", 0, {{20, 20}, {-90, -90}, {-90, -100}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fader);
        // Each case starts from defaults, so the record and the curve depend only on that case's
        // step.
        defaults();
        // Shown before: the other input.
        window.DrawGateCurve(1 - c.input);
        control<Fader>(QString::fromLatin1(c.fader))->SetPosition(c.position);
        EXPECT_EQ(frames, QList<QByteArray>{Frame(c.frame)});
        EXPECT_EQ(control<ValueBox>(QString::fromLatin1(c.box))->Text(), c.text);
        ExpectPoints(curve("ipGate"), c.curve);
        // The second curve point is the threshold corner, and the marker sits just off it. For -40
        // the marker is at (-39.8, -40.4).
        const QPointF threshold = *std::next(c.curve.begin());
        ExpectPoints(marker("ipGate"), {{threshold.x() + 0.2, threshold.x() - 0.4}});
        // Title, heading and the meter the levels reach name one input.
        const QString letter(QChar(u'A' + c.input));
        EXPECT_EQ(control<QLabel>("lbGateName")->text(), "In " + letter + "  Gate");
        EXPECT_EQ(control<QLabel>("lbHeadGateIn")->text(), "In " + letter);
        EXPECT_EQ(window.GatePageChannel(), c.input);
    }
    // A language switch keeps the title on that input.
    window.ChineseSimplifiedClick(window.menuItem("ChineseSimplified"));
    // The last case edited InA, so after Chinese and back to English the title must still say In
    // A.
    window.EnglishClick(window.menuItem("English"));
    EXPECT_EQ(control<QLabel>("lbGateName")->text(), "In A  Gate");
}

TEST_F(GatePage, TypedValuesAreTakenOrRefusedAndAThresholdAboveTheFaderSendsAgain)
{
    // "-10.7" lands on the step that fader position -21 gives above, and sends the same record.
    // Typed hold and release of 5 are lifted to the 10ms step. A value equal to what is shown, or
    // text that does not parse, sends nothing and leaves the old text.
    const TypedCase cases[] = {
        {"cvdGateThresholdInA", "-10.7", "10 02 00 01 0A 3E 00 00 00 63 00 63 00 9F 00 10 03 AB", "-10.5dB"},
        // The fader stops at 0 dB; asked for more, it sends its value again.
        {"cvdGateThresholdInA", "+10", "10 02 00 01 0A 3E 00 00 00 63 00 63 00 B4 00 10 03 80", "+0.0dB"},
        {"cvdGateThresholdInA", "-90", nullptr, "-90.0dB"},
        {"cvdGateThresholdInA", "-.", nullptr, "-90.0dB"},
        {"cvdGateThresholdInA", "abc", nullptr, "-90.0dB"},
        {"cvdGateHoldInA", "5", "10 02 00 01 0A 3E 00 00 00 63 00 09 00 00 00 10 03 5E", "10ms"},
        {"cvdGateReleaseInA", "5", "10 02 00 01 0A 3E 00 00 00 09 00 63 00 00 00 10 03 5E", "10ms"},
        {"cvdGateAttackInA", "1", nullptr, "1ms"},
        {"cvdGateAttackInA", "-3", nullptr, "1ms"},
    };
    for (const TypedCase &c : cases)
        expectTyped(c);

    defaults();
    // Typed twice, +10 sends the clamped top value twice, even though the second time changes
    // nothing.
    type("cvdGateThresholdInB", "+10");
    type("cvdGateThresholdInB", "+10");
    EXPECT_EQ(frames, (QList<QByteArray>{Frame("10 02 00 01 0A 3E 01 00 00 63 00 63 00 B4 00 10 03 81"),
                                         Frame("10 02 00 01 0A 3E 01 00 00 63 00 63 00 B4 00 10 03 81")}));
}

TEST_F(GatePage, TheLeadersEditReachesTheLinkedInputWithOneRecord)
{
    // InA's mask names both inputs and InB names none, so InA leads InB.
    link({{0, 3}, {1, 0}});
    control<Fader>("isGateThresholdInA")->SetPosition(-80);
    // Only the leader's record is sent. The member gets the same values locally: fader, box and
    // stored gate block.
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 0A 3E 00 00 00 63 00 63 00 64 00 10 03 50")});
    EXPECT_EQ(control<Fader>("isGateThresholdInB")->Position(), -80);
    EXPECT_EQ(control<ValueBox>("cvdGateThresholdInB")->Text(), "-40.0dB");
    EXPECT_EQ(model().GetGate(1), model().GetGate(0));
}

// Only these presses choose the input: both threshold boxes, InA's attack
// and release boxes, both hold faders, both strip names.
TEST_F(GatePage, OnlyTheBoundControlsChooseTheInputOnAPress)
{
    struct Case
    {
        const char *pressed;
        bool bound;
    };
    const Case cases[] = {
        {"cvdGateThresholdInA", true}, {"cvdGateThresholdInB", true}, {"cvdGateAttackInA", true},
        {"cvdGateReleaseInA", true},   {"isGateHoldInA", true},       {"isGateHoldInB", true},
        {"lbGateInA", true},           {"lbGateInB", true},           {"cvdGateAttackInB", false},
        {"cvdGateReleaseInB", false},  {"cvdGateHoldInA", false},     {"cvdGateHoldInB", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pressed);
        // Tag gives the input the pressed control belongs to, so each case knows which input a
        // bound press must choose.
        const int input = Tag(control<QObject>(QString::fromLatin1(c.pressed)));
        // The other input is shown first, so an unbound press leaves it in place and a bound one
        // turns the page.
        window.DrawGateCurve(1 - input);
        press(c.pressed, Qt::RightButton);
        // For an unbound control the page must still show the input drawn just before the press.
        const int shown = c.bound ? input : 1 - input;
        EXPECT_EQ(window.GatePageChannel(), shown);
        EXPECT_EQ(control<QLabel>("lbHeadGateIn")->text(), QStringLiteral("In ") + QChar(u'A' + shown));
    }
}

TEST_F(LimitPage, StepsSendTheKneeAsTheImageHoldsItAndTheCurveFollowsALoopTurnLater)
{
    control<Fader>("isLimitThresholdOut1")->SetPosition(-12);
    // The threshold fader at -12 shows -6.0dB: one fader step is half a decibel here.
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 0A 3F 02 31 00 F3 01 00 00 A8 00 10 03 5C")});
    EXPECT_EQ(control<ValueBox>("cvdLimitThresholdOut1")->Text(), "-6.0dB");
    // The limit curve is redrawn only when tmLimitDisp fires, so the timer runs before the points
    // are checked.
    letTimerFire("tmLimitDisp");
    ExpectPoints(curve("ipLimit"), {{20, -6}, {-6, -6}, {-6, -6}, {-100, -100}});

    // With a knee taken from the image, the same step sends a record carrying that knee. The curve
    // then bends from -12 to 0 around the -6 threshold instead of turning a sharp corner.
    showImage([](ParameterImage &image) { image.WriteLimit(LimitOffset(2), LimitParams{49, 499, 6, 220}); });
    control<Fader>("isLimitThresholdOut1")->SetPosition(-12);
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 0A 3F 02 31 00 F3 01 06 00 A8 00 10 03 5A")});
    letTimerFire("tmLimitDisp");
    ExpectPoints(curve("ipLimit"), {{20, -6}, {0, -6}, {-12, -12}, {-100, -100}});
    // The marker uses the same offsets as the gate's: (-6 + 0.2, -6 - 0.4).
    ExpectPoints(marker("ipLimit"), {{-5.8, -6.4}});

    // Out2's attack: the page and its meter turn to Out2 at once, the curve
    // and captions when the timer fires.
    frames.clear();
    control<Fader>("isLimitAttackOut2")->SetPosition(0);
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 0A 3F 03 00 00 F3 01 00 00 DC 00 10 03 18")});
    EXPECT_EQ(control<ValueBox>("cvdLimitAttackOut2")->Text(), "  1ms");
    // The page channel moves to Out2 (index 3) at once, but the heading keeps Out 1 until the
    // timer fires.
    EXPECT_EQ(window.LimitPageChannel(), 3);
    EXPECT_EQ(control<QLabel>("lbHeadLimitOut")->text(), "Out 1");
    letTimerFire("tmLimitDisp");
    EXPECT_EQ(control<QLabel>("lbLimitName")->text(), "Out 2  Peak Limit");
    EXPECT_EQ(control<QLabel>("lbHeadLimitOut")->text(), "Out 2");
    // Out2 keeps its default threshold, so its curve is drawn flat at +20 up to the top.
    ExpectPoints(curve("ipLimit"), {{20, 20}, {20, 20}, {20, 20}, {-100, -100}});
}

TEST_F(LimitPage, TypedValuesFollowTheCompressorsRules)
{
    // Unlike the gate threshold, 25 is clamped to +20 and sends nothing. Attack 5000ms is clamped
    // to 999ms and is sent.
    const TypedCase cases[] = {
        {"cvdLimitThresholdOut1", "-10.7", "10 02 00 01 0A 3F 02 31 00 F3 01 00 00 9F 00 10 03 6B", "-10.5dB"},
        {"cvdLimitThresholdOut1", "25", nullptr, "+20.0dB"},
        {"cvdLimitThresholdOut1", "-", nullptr, "+20.0dB"},
        {"cvdLimitAttackOut1", "5000ms", "10 02 00 01 0A 3F 02 E6 03 F3 01 00 00 DC 00 10 03 FC", "999ms"},
        {"cvdLimitReleaseOut1", "5", "10 02 00 01 0A 3F 02 31 00 09 00 00 00 DC 00 10 03 D3", "10ms"},
        {"cvdLimitReleaseOut1", "500", nullptr, "500ms"},
    };
    for (const TypedCase &c : cases)
        expectTyped(c);
}

TEST_F(LimitPage, TheLeadersEditReachesTheLinkedOutputAndPressesChooseTheOutput)
{
    // Mask 12 has the bits of Out3 and Out4, and Out4 names nobody, so Out3 leads Out4.
    link({{4, 12}, {5, 0}});
    control<Fader>("isLimitReleaseOut3")->SetPosition(9);
    EXPECT_EQ(frames, QList<QByteArray>{Frame("10 02 00 01 0A 3F 04 31 00 09 00 00 00 DC 00 10 03 D5")});
    EXPECT_EQ(control<Fader>("isLimitReleaseOut4")->Position(), 9);
    EXPECT_EQ(control<ValueBox>("cvdLimitReleaseOut4")->Text(), " 10ms");
    EXPECT_EQ(model().GetLimit(5), model().GetLimit(4));
    // The pending redraw is run first so that it does not reach into the press loop.
    letTimerFire("tmLimitDisp");

    for (const char *pressed : {"lbLimitOut4", "cvdLimitAttackOut2", "isLimitThresholdOut3"}) {
        SCOPED_TRACE(pressed);
        // Out1 is shown before each press, so every press must turn the page to its own output.
        window.DrawLimitCurve(2);
        press(pressed, Qt::RightButton);
        const int output = Tag(control<QObject>(QString::fromLatin1(pressed)));
        EXPECT_EQ(window.LimitPageChannel(), output);
        // The output's channel index is one above its number; index 5 gives Out 4.
        EXPECT_EQ(control<QLabel>("lbHeadLimitOut")->text(), QStringLiteral("Out %1").arg(output - 1));
        letTimerFire("tmLimitDisp");
    }
}

} // namespace
