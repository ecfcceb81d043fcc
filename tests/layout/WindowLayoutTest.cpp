/*
 * Checks ComputeWindowLayout, which takes the window size, the current rectangle of each named
 * control and up to six delay fader states, and returns new rectangles, a scroll flag and an
 * optional extra height. Fixture puts every required control at one odd Start rectangle, so any
 * value that comes out right must have come from the pass. After writes a result back over the
 * geometry it started from and sets a new window size, which models one resize following another.
 * The cases cover base values at 1118 x 720, growth at 1400 x 900, the order of whole-number
 * steps, the return to base, scrolling below the minimum size, delay handles following their
 * faders, and missing controls.
 */
#include "layout/WindowLayout.h"

#include <gtest/gtest.h>

#include <ostream>

// QRect lives in the global namespace, so gtest finds this overload there through
// argument-dependent lookup; failed comparisons then print left, top, width x height instead of
// raw bytes.
inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << "QRect(" << r.left() << ", " << r.top() << ", " << r.width() << " x " << r.height() << ")";
}

namespace marlo {
namespace {

// Picks one of a rectangle's four numbers; the enumerator values 0 to 3 also index the string
// "LTWH" that labels each traced case.
enum Side { L, T, W, H };

int SideOf(const QRect &r, Side side)
{
    switch (side) {
    case L:
        return r.left();
    case T:
        return r.top();
    case W:
        return r.width();
    case H:
        return r.height();
    }
    // Reached only for a value outside the four enumerators.
    return -1;
}

// Every control starts somewhere no rule would put it, so a value that is
// right can only come from the pass.
constexpr QRect Start{3, 5, 40, 24};
// The full range every fixture fader is given; a fader at this position is at the far end of its
// line.
constexpr int FaderMax = 65280;

// Every required name gets the same Start rectangle, the isDelay fader names included, and all six
// faders are set at position 0 with range FaderMax; tests then change only the part they are
// about.
LayoutInput Fixture(QSize window)
{
    LayoutInput input;
    input.window = window;
    for (const QString &name : RequiredLayoutNames())
        input.geometry.insert(name, Start);
    for (auto &fader : input.delayFaders)
        fader = DelayFaderState{0, FaderMax};
    return input;
}

// The window after a pass: the geometry it held, updated by the result.
LayoutInput After(const LayoutInput &before, const LayoutResult &result, QSize nextWindow)
{
    // Copying the earlier input first means that a control the result left out keeps its old
    // rectangle, while insert overwrites each one the pass did lay out.
    LayoutInput next = before;
    next.window = nextWindow;
    for (auto it = result.geometry.cbegin(); it != result.geometry.cend(); ++it)
        next.geometry.insert(it.key(), it.value());
    return next;
}

// A missing control records a failure but still returns a default QRect, so the case runs on and
// reports its wrong values as well.
QRect Rect(const LayoutResult &result, const QString &name)
{
    EXPECT_TRUE(result.geometry.contains(name)) << name.toStdString() << " not laid out";
    return result.geometry.value(name);
}

struct GrowCase
{
    const char *name;
    Side side;
    int atDesignSize; // 1118 x 720
    int at1400x900;   // d = 180, w = 282, W3 = 94
};

// One row for each rule, the last member of a family where rows spread
// apart; the untouched sides at the end stay where they started.
const GrowCase GrowCases[] = {
    // Frame, pages, plots.
    {"rzgMain", H, 629, 809},
    {"rzgMain", W, 1112, 1394},
    {"rzgFunction", W, 1115, 1397},
    {"rzbMenuLink", L, 1040, 1322},
    {"rzgFftGate", H, 284, 464},
    {"rzgFftMatrix", W, 1112, 1394},
    {"rzgFftGeqInB", H, 284, 464},
    {"rzgFftGeqInA", W, 1112, 1394},
    {"rzgParamOut4", T, 292, 472},
    {"rzgParamGate", L, 20, 161},
    {"rzgPreset", T, 626, 806},
    {"rzgPreset", L, 10, 151},
    {"imLeftUpBase", H, 256, 436},
    {"imRightUpBase", H, 256, 436},
    {"imLeftDownBase", T, 256, 436},
    {"imRightDownBase", T, 256, 436},
    {"imLeftUpBase", W, 1082, 1364},
    {"imLeftDownBase", W, 1082, 1364},
    {"imRightUpBase", L, 1077, 1359},
    {"imRightDownBase", L, 1077, 1359},
    // Channel and equaliser pages.
    {"fftDrawInB", H, 255, 435},
    {"fftDrawOut4", H, 255, 435},
    {"fftDrawGeqInA", H, 255, 435},
    {"fftDrawInA", W, 1070, 1352},
    {"fftDrawOut3", W, 1070, 1352},
    {"fftDrawGeqInB", W, 1070, 1352},
    {"vrbEqBypassInB", L, 776, 1058},
    {"vrbEqBypassOut2", L, 776, 1058},
    {"vrbEqBypassGeqInA", L, 776, 1058},
    {"vrbEqResetInA", L, 857, 1139},
    {"vrbEqResetOut4", L, 857, 1139},
    {"vrbEqResetGeqInB", L, 857, 1139},
    {"vrbEqShowAllInB", L, 934, 1216},
    {"vrbEqShowAllOut1", L, 934, 1216},
    {"rzgFftShowChInB", L, 500, 641},
    {"rzgFftShowChOut3", L, 460, 601},
    // Gain page.
    {"fftDrawGainIn", H, 255, 435},
    {"fftDrawGainOut", H, 255, 435},
    {"fftDrawGainIn", W, 530, 671},
    {"fftDrawGainOut", W, 530, 671},
    {"fftDrawGainOut", L, 550, 691},
    {"rzgFftShowChIn", L, 260, 401},
    {"rzgFftShowChOut", L, 720, 1002},
    {"lbFftGainOut", L, 600, 741},
    // Delay page: panels, captions and rows.
    {"plFftDelayIn", H, 234, 414},
    {"plFftDelayOut", H, 234, 414},
    {"plFftDelayIn", W, 520, 661},
    {"plFftDelayOut", W, 520, 661},
    {"lbFftDelayIn", W, 520, 661},
    {"lbFftDelayOut", W, 520, 661},
    {"plFftDelayOut", L, 560, 701},
    {"lbFftDelayOut", L, 560, 701},
    {"imDelayInA", T, 51, 96},
    {"imDelayInB", T, 142, 232},
    {"lbDelayLineInB", T, 132, 222},
    {"lbDelayShowInB", T, 148, 238},
    {"imDelayOut1", T, 20, 45},
    {"imDelayOut4", T, 170, 270},
    {"lbDelayLineOut4", T, 170, 270},
    {"lbDelayShowOut4", T, 177, 277},
    {"lbDelayLineInA", W, 475, 616},
    {"lbDelayLineOut4", W, 475, 616},
    // The handles of faders at 0 sit 40 in, their time labels 30 further
    // and a quarter of the handle's height down.
    {"imDelayOut4", L, 40, 40},
    {"lbFftDelayTimeOut4", L, 70, 70},
    {"lbFftDelayTimeOut4", T, 176, 276},
    {"lbFftDelayTimeInB", T, 148, 238},
    // Comp, Limit and Gate pages.
    {"ipComp", H, 230, 410},
    {"ipLimit", H, 230, 410},
    {"ipGate", H, 230, 410},
    {"ipComp", W, 720, 1002},
    {"ipLimit", W, 720, 1002},
    {"ipGate", W, 904, 1186},
    {"lbCompName", W, 673, 955},
    {"lbLimitName", W, 673, 955},
    {"lbGateName", W, 856, 1138},
    {"plLevelCompOut", H, 247, 427},
    {"plLevelLimitOut", H, 247, 427},
    {"plLevelGateIn", H, 247, 427},
    {"plLevelCompOut4", H, 247, 427},
    {"plLevelLimitOut1", H, 247, 427},
    {"plLevelGateInB", H, 247, 427},
    {"plLevelCompOut1", L, 800, 1082},
    {"plLevelCompOut3", L, 946, 1228},
    {"plLevelLimitOut4", L, 1019, 1301},
    {"plLevelGateInA", L, 979, 1261},
    {"plLevelGateInB", L, 1032, 1314},
    {"pbLevelCompOut", H, 185, 345},
    {"pbLevelCompOut", T, 43, 63},
    {"pbLevelLimitOut", H, 185, 345},
    {"pbLevelLimitOut", T, 43, 63},
    {"pbLevelCompOut2", H, 185, 345},
    {"pbLevelCompOut2", T, 55, 75},
    {"pbLevelLimitOut4", H, 185, 345},
    {"pbLevelLimitOut4", T, 55, 75},
    {"pbLevelGateIn", H, 208, 368},
    {"pbLevelGateIn", T, 32, 52},
    {"pbLevelGateInB", H, 208, 368},
    {"pbLevelGateInB", T, 32, 52},
    {"pbLimitCompOut", H, 22, 42},
    {"pbLimitLimitOut", H, 22, 42},
    {"pbLimitCompOut3", H, 22, 42},
    {"pbLimitLimitOut4", H, 22, 42},
    // Meter scale labels, top to bottom.
    {"lbLimitCompOut", T, 22, 42},
    {"lbClipLimitOut", T, 45, 85},
    {"lb12CompOut", T, 68, 128},
    {"lb5LimitOut", T, 91, 171},
    {"lb0CompOut", T, 115, 215},
    {"lbN5LimitOut", T, 138, 258},
    {"lbN15CompOut", T, 161, 301},
    {"lbN30LimitOut", T, 184, 344},
    {"lbN60CompOut", T, 208, 388},
    {"lbLimitCompOut1", T, 35, 55},
    {"lbClipLimitOut2", T, 58, 98},
    {"lb12CompOut3", T, 81, 141},
    {"lb5LimitOut4", T, 105, 185},
    {"lb0CompOut4", T, 128, 228},
    {"lbN5CompOut1", T, 151, 271},
    {"lbN15LimitOut1", T, 175, 315},
    {"lbN30CompOut2", T, 198, 358},
    {"lbN60LimitOut2", T, 222, 402},
    {"lbClipGateIn", T, 36, 56},
    {"lb12GateIn", T, 59, 99},
    {"lb5GateInA", T, 82, 142},
    {"lb0GateInB", T, 105, 185},
    {"lbN5GateIn", T, 129, 229},
    {"lbN15GateInA", T, 152, 272},
    {"lbN20GateInB", T, 175, 315},
    {"lbN30GateIn", T, 198, 358},
    {"lbN60GateInB", T, 222, 402},
    // Block diagram: routing drawing and rows.
    {"pbMatrix", T, 52, 72},
    {"pbMatrix", H, 178, 358},
    {"pbMatrix", L, 465, 559},
    {"pbMatrix", W, 97, 191},
    {"plMatrixInB", T, 180, 270},
    {"plMatrixInA", W, 415, 509},
    {"plMatrixOut2", T, 97, 147},
    {"plMatrixOut4", T, 211, 311},
    {"plMatrixOut1", L, 561, 749},
    {"plMatrixOut1", W, 510, 604},
    {"plMatrixOut4", L, 561, 749},
    // Input-row cells.
    {"lbMatrixNameInA", L, 0, 11},
    {"lbMatrixNameInA", W, 70, 83},
    {"lbMatrixChNameInB", L, 0, 11},
    {"lbMatrixChNameInB", W, 70, 83},
    {"spMatrixNameInA", L, 0, 11},
    {"spMatrixNameInA", W, 58, 71},
    {"lbMatrixGainInA", L, 77, 100},
    {"lbMatrixGainInA", W, 50, 63},
    {"lbMatrixGainInB", L, 77, 100},
    {"lbMatrixGainInB", W, 50, 63},
    {"spMatrixGainInB", L, 77, 100},
    {"spMatrixGainInB", W, 50, 63},
    {"lbMatrixGateInA", L, 134, 169},
    {"spMatrixGateInB", W, 50, 63},
    {"lbMatrixGeqInB", L, 191, 238},
    {"spMatrixGeqInA", L, 191, 238},
    {"lbMatrixPeqInA", L, 248, 306},
    {"spMatrixPeqInB", W, 50, 63},
    {"lbMatrixHpLpInB", L, 305, 375},
    {"spMatrixHpLpInA", L, 305, 375},
    {"lbMatrixDelayInA", L, 362, 444},
    {"spMatrixDelayInB", L, 362, 444},
    {"spMatrixDelayInB", W, 50, 63},
    // Output-row cells.
    {"lbMatrixXoverOut1", L, 2, 2},
    {"lbMatrixXoverOut1", W, 50, 61},
    {"spMatrixXoverOut4", L, 2, 2},
    {"lbMatrixPeqOut2", L, 61, 71},
    {"spMatrixPeqOut2", W, 50, 61},
    {"lbMatrixGainOut1", L, 121, 141},
    {"lbMatrixGainOut1", W, 50, 61},
    {"lbMatrixGainOut2", L, 121, 141},
    {"lbMatrixGainOut3", W, 50, 61},
    {"lbMatrixGainOut4", L, 121, 141},
    {"lbMatrixGainOut4", W, 50, 61},
    {"spMatrixGainOut3", L, 121, 141},
    {"lbMatrixCompOut3", L, 180, 211},
    {"spMatrixCompOut1", W, 50, 61},
    {"lbMatrixPhaseOut4", L, 240, 281},
    {"spMatrixPhaseOut2", L, 240, 281},
    {"spMatrixDelayOut1", L, 298, 350},
    {"lbMatrixDelayOut3", W, 50, 61},
    {"lbMatrixMuteOut2", L, 359, 421},
    {"spMatrixMuteOut4", W, 50, 61},
    {"lbMatrixNameOut3", L, 418, 491},
    {"lbMatrixNameOut3", W, 80, 91},
    {"lbMatrixChNameOut4", L, 419, 492},
    {"lbMatrixChNameOut4", W, 80, 91},
    {"spMatrixNameOut1", L, 416, 489},
    {"spMatrixNameOut1", W, 58, 69},
    // Sides no rule gives keep their place.
    {"rzgMain", T, 5, 5},
    {"rzgParamGate", W, 40, 40},
    {"rzgPreset", W, 40, 40},
    {"lbDelayLineInB", L, 3, 3},
    {"plMatrixInA", L, 3, 3},
    {"plLevelCompOut", L, 3, 3},
    {"plLevelGateIn", L, 3, 3},
    {"imDelayInA", H, 24, 24},
};

// At 1400 x 900 the height grows by d = 900 - 720 = 180 and the width by w = 1400 - 1118 = 282,
// with W3 = 282 / 3 = 94. For example rzgMain H is 629 + 180 = 809, rzgParamGate L is 20 + 282 / 2
// = 161, pbMatrix L is 465 + 94 = 559, and pbLevelCompOut H is 185 + (8 x 180) / 9 = 345.
// extraHeight reports d itself, and it is 0 at the design size.
TEST(WindowLayout, EveryRuleGivesItsBaseAtTheDesignSizeAndGrowsWithTheWindow)
{
    const LayoutResult design = ComputeWindowLayout(Fixture({1118, 720}));
    const LayoutResult large = ComputeWindowLayout(Fixture({1400, 900}));
    EXPECT_FALSE(design.scroll);
    EXPECT_FALSE(large.scroll);
    EXPECT_EQ(design.extraHeight, 0);
    EXPECT_EQ(large.extraHeight, 180);
    for (const GrowCase &c : GrowCases) {
        // Indexing "LTWH" with the Side gives one character, so a failure reads, for example,
        // "rzgMain side H".
        SCOPED_TRACE(std::string(c.name) + " side " + "LTWH"[c.side]);
        EXPECT_EQ(SideOf(Rect(design, c.name), c.side), c.atDesignSize);
        EXPECT_EQ(SideOf(Rect(large, c.name), c.side), c.at1400x900);
    }
    // Every lower group stays centred.
    for (const char *page : {"InA", "InB", "Out1", "Out2", "Out3", "Out4", "Gain", "Delay", "Comp", "Limit",
                             "Gate", "Geq", "Matrix"}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Rect(large, QStringLiteral("rzgParam") + QLatin1String(page)).left(), 161);
    }
}

TEST(WindowLayout, WholeNumbersTakeProductsBeforeDivisionsAndQuotientsBeforeRows)
{
    // d = 6, w = 8, W3 = 2: sizes where the order of the whole-number steps
    // changes every value below.
    struct Case
    {
        const char *name;
        Side side;
        int value;
    };
    const Case cases[] = {
        {"pbLevelCompOut", H, 190},    // (8 x 6) / 9 + 185, not 8 x (6 / 9)
        {"lb12GateIn", T, 60},         // (2 x 6) / 9 + 59
        {"lbN60CompOut", T, 214},      // (9 x 6) / 9 + 208
        {"pbMatrix", T, 52},           // 6 / 9 + 52
        {"imDelayInB", T, 144},        // (6 / 4) x 2 + 91 + 51, not (6 x 2) / 4
        {"imDelayOut4", T, 170},       // (6 / 7) x 4 + 150 + 20
        {"plMatrixOut1", L, 566},      // (2 x 8) / 3 + 561, not 2 x W3
        {"pbMatrix", L, 467},          // W3 + 465
        {"lbMatrixDelayInA", L, 363},  // (7 x 2) / 8 + 362
        {"lbMatrixNameOut1", L, 419},  // (7 x 2) / 9 + 418
        {"rzgParamInA", L, 24},        // 8 / 2 + 20
    };
    // 1126 x 726 is 8 wider and 6 taller than the design size, so W3 = 8 / 3 = 2 after truncation;
    // with numbers this small, taking a division too early drops the growth to zero.
    const LayoutResult result = ComputeWindowLayout(Fixture({1126, 726}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SideOf(Rect(result, c.name), c.side), c.value);
    }
}

TEST(WindowLayout, LaysOutExactlyTheRequiredControlsAndReturnsToTheBaseFromAnySize)
{
    const LayoutInput fresh = Fixture({1118, 720});
    const LayoutResult design = ComputeWindowLayout(fresh);

    // The isDelay names are fader inputs the pass reads but never writes, so they are the only
    // required names expected to be missing from the result.
    QStringList laidOut = design.geometry.keys();
    QStringList expected;
    for (const QString &name : RequiredLayoutNames())
        if (!name.startsWith(QLatin1String("isDelay"))) // the faders are only read
            expected.append(name);
    laidOut.sort();
    expected.sort();
    EXPECT_EQ(laidOut, expected);
    // removeDuplicates returns how many entries it removed, so 0 proves that each name is listed
    // once.
    QStringList once = RequiredLayoutNames();
    EXPECT_EQ(once.removeDuplicates(), 0);

    // Grown and brought back, every control is where a fresh window puts it.
    const LayoutInput grown = Fixture({1400, 900});
    // The rectangles produced at 1400 x 900 become the starting geometry for a pass at the design
    // size, and every control must then match a fresh design layout: the design-size result does
    // not depend on passing through the larger size first.
    const LayoutResult back = ComputeWindowLayout(After(grown, ComputeWindowLayout(grown), {1118, 720}));
    for (const QString &name : expected) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Rect(back, name), Rect(design, name));
    }
}

// What happens is decided per dimension. At 1117 x 720 only the width is short: heights return to
// base (rzgMain H 629, lbDelayLineInA T 41), widths keep their 1400 values (1394, 616), and
// rzbMenuLink is not laid out. At 1200 x 719 only the height is short: widths follow the 82 gained
// (rzgMain W 1112 + 82 = 1194, line W 475 + 82 / 2 = 516), heights keep their 1400 x 900 values,
// and extraHeight has no value.
TEST(WindowLayout, ADimensionBelowItsMinimumScrollsAndKeepsTheLastGeometry)
{
    struct Case
    {
        const char *what;
        QSize next;
        bool scroll;
        std::optional<int> extraHeight;
        QRect rzgMain;
        QRect lbDelayLineInA;
        bool rzbMenuLinkLaidOut;
    };
    // Each case starts from the window laid out at 1400 x 900.
    const Case cases[] = {
        {"narrower only: heights back to base, widths kept", {1117, 720}, true, 0, {3, 5, 1394, 629},
         {3, 41, 616, 24}, false},
        {"lower only: widths follow, heights kept", {1200, 719}, true, std::nullopt, {3, 5, 1194, 809},
         {3, 86, 516, 24}, true},
        {"design size: no scroll", {1118, 720}, false, 0, {3, 5, 1112, 629}, {3, 41, 475, 24}, true},
    };
    const LayoutInput grown = Fixture({1400, 900});
    const LayoutResult atLarge = ComputeWindowLayout(grown);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const LayoutResult result = ComputeWindowLayout(After(grown, atLarge, c.next));
        EXPECT_EQ(result.scroll, c.scroll);
        EXPECT_EQ(result.extraHeight, c.extraHeight);
        EXPECT_EQ(Rect(result, "rzgMain"), c.rzgMain);
        EXPECT_EQ(Rect(result, "lbDelayLineInA"), c.lbDelayLineInA);
        EXPECT_EQ(result.geometry.contains("rzbMenuLink"), c.rzbMenuLinkLaidOut);
    }

    // Below both minimums nothing but the delay handles is laid out, and
    // they stay where they were: every control keeps its 1400 x 900 place.
    const LayoutInput shrunk = After(grown, atLarge, {1000, 700});
    const LayoutResult result = ComputeWindowLayout(shrunk);
    EXPECT_TRUE(result.scroll);
    EXPECT_FALSE(result.extraHeight.has_value());
    for (auto it = shrunk.geometry.cbegin(); it != shrunk.geometry.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_EQ(result.geometry.value(it.key(), it.value()), it.value());
    }
    // The delay handle is still laid out here; with its fader at 0 and its row unmoved, it lands
    // on the same rectangle as at 1400 x 900.
    EXPECT_EQ(Rect(result, "imDelayInB"), Rect(atLarge, "imDelayInB"));
}

TEST(WindowLayout, DelayHandleFollowsItsFaderAlongItsLineAtEverySize)
{
    // Each value but None takes away one input the handle rule reads, so the cases can show which
    // missing input stops the handle and which does not.
    enum Change { None, NoFader, ZeroMax, NoLine, NoTimeLabel };
    struct Case
    {
        const char *what;
        QSize window;
        int channel;
        int position;
        Change change;
        int handleLeft;
        QPoint timeLabel; // (-1, -1): not laid out
    };
    const char *const suffix[] = {"InA", "InB", "Out1", "Out2", "Out3", "Out4"};
    // A handle's left edge is position x (line width - 90) / FaderMax + 40, and its time label
    // sits 30 to the right and 6 below the row's top. At 1298 x 720 the line is 565 wide, so the
    // handle's travel is 475: half way gives 237 + 40 = 277 and the end gives 515. On the
    // fixture's 40-wide line the travel is -50, which gives -10, with the label at (20, 11). For
    // Out4 at 1400 x 900 the line is 616 wide, so the handle is at 526 + 40 = 566 and the label at
    // (596, 270 + 6).
    const Case cases[] = {
        // Line 475 + 180 / 2 = 565 wide: 32640 x 475 / 65280 + 40.
        {"half way on a 565-wide line", {1298, 720}, 0, 32640, None, 277, {307, 51 + 6}},
        {"start of the line", {1298, 720}, 0, 0, None, 40, {70, 57}},
        {"end of the line: 50 from its right end", {1298, 720}, 0, FaderMax, None, 515, {545, 57}},
        {"follows the grown row of the last output", {1400, 900}, 5, FaderMax, None, 566, {596, 276}},
        // Below both minimums the handle still follows its fader, on the
        // line as it stands (here the fixture's 40-wide line).
        {"below both minimums", {1000, 700}, 1, FaderMax, None, -10, {20, 5 + 6}},
        {"no fader: handle stays", {1298, 720}, 0, 32640, NoFader, 3, {3, 5}},
        {"fader without range: handle stays", {1298, 720}, 0, 32640, ZeroMax, 3, {3, 5}},
        {"no line: handle stays", {1298, 720}, 0, 32640, NoLine, 3, {3, 5}},
        {"no time label: handle still moves", {1298, 720}, 0, 32640, NoTimeLabel, 277, {-1, -1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LayoutInput input = Fixture(c.window);
        const QString s = QLatin1String(suffix[c.channel]);
        // The position is written before the change is applied, so the ZeroMax case keeps the same
        // position and differs only in its zero range.
        input.delayFaders[c.channel]->position = c.position;
        if (c.change == NoFader)
            input.delayFaders[c.channel].reset();
        if (c.change == ZeroMax)
            input.delayFaders[c.channel] = DelayFaderState{c.position, 0};
        if (c.change == NoLine)
            input.geometry.remove("lbDelayLine" + s);
        if (c.change == NoTimeLabel)
            input.geometry.remove("lbFftDelayTime" + s);

        const LayoutResult result = ComputeWindowLayout(input);
        // A handle or label the pass left is at its start or its row's top.
        const QRect handle = result.geometry.value("imDelay" + s, Start);
        EXPECT_EQ(handle.left(), c.handleLeft);
        if (c.timeLabel == QPoint(-1, -1)) {
            EXPECT_FALSE(result.geometry.contains("lbFftDelayTime" + s));
        } else {
            EXPECT_EQ(result.geometry.value("lbFftDelayTime" + s, Start).topLeft(), c.timeLabel);
        }
    }
}

// Only the two removed controls are absent from the result. The rest keep their 1400 x 900 values:
// plMatrixOut2 at L 749 and W 604, the output-row cell at 141 even though plMatrixOut1 itself is
// missing, and rzgFunction at 1115 + 282 = 1397 wide although rzgMain is missing.
TEST(WindowLayout, MissingControlsAreSkippedAndTheRestLaidOut)
{
    LayoutInput input = Fixture({1400, 900});
    input.geometry.remove("rzgMain");
    input.geometry.remove("plMatrixOut1");
    const LayoutResult result = ComputeWindowLayout(input);
    EXPECT_FALSE(result.geometry.contains("rzgMain"));
    EXPECT_FALSE(result.geometry.contains("plMatrixOut1"));
    EXPECT_EQ(Rect(result, "plMatrixOut2"), QRect(749, 147, 604, 24));
    EXPECT_EQ(Rect(result, "lbMatrixGainOut1").left(), 141);
    EXPECT_EQ(Rect(result, "rzgFunction").width(), 1397);
}

} // namespace
} // namespace marlo
