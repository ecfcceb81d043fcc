/*
 * Lists, as tables, how each named control of the main form moves or grows when the form gets
 * extra height or width, and expands each stem into the names of its page, input or output copies.
 * The fixed tables are concatenated into one vertical and one horizontal rule list, with the meter
 * scale labels and block-diagram cells generated in loops from their base offsets. Both lists are
 * built on first use and then kept for the rest of the program. The Extra, Members and Edge
 * aliases only shorten the tables.
 */
#include "layout/LayoutRules.h"

#include "pages/Page.h"
#include "pages/PageGeometry.h"
#include "widgets/ControlTags.h"

namespace marlo::layoutrules {

namespace {

// D is the extra height, W the extra width, and W3 the Column extra, which is used where the block
// diagram splits the width into thirds.
constexpr Extra D = Extra::Height;
constexpr Extra W = Extra::Width;
constexpr Extra W3 = Extra::Column;

// These choose which copies a rule applies to: a single control, one per page, the input rows A
// and B, or the output rows 1 to 4 (see MembersOf).
constexpr Members One = Members::One;
constexpr Members Pages = Members::Pages;
constexpr Members In = Members::Inputs;
constexpr Members Out = Members::Outputs;

// The edge a rule sets: Left and Top move a control, Width and Height resize it.
constexpr Edge Left = Edge::Left;
constexpr Edge Top = Edge::Top;
constexpr Edge Width = Edge::Width;
constexpr Edge Height = Edge::Height;

using namespace pagegeometry;

// Frame, pages, plots.
const Rule FrameAndPlotHeights[] = {
    {"rzgMain", One, Height, Plus(D, MainArea.height())},
    {"rzgFft", Pages, Height, Plus(D, UpperGroup.height())},
    {"rzgFftGeqIn", In, Height, Plus(D, UpperGroup.height())},
    {"rzgParam", Pages, Top, Plus(D, LowerGroup.top())},
    {"fftDrawGainIn", One, Height, Plus(D, 255)},
    {"fftDrawGainOut", One, Height, Plus(D, 255)},
    {"fftDrawIn", In, Height, Plus(D, 255)},
    {"fftDrawOut", Out, Height, Plus(D, 255)},
    {"fftDrawGeqIn", In, Height, Plus(D, 255)},
    {"plFftDelayIn", One, Height, Plus(D, 234)},
    {"plFftDelayOut", One, Height, Plus(D, 234)},
    {"ipComp", One, Height, Plus(D, 230)},
    {"ipLimit", One, Height, Plus(D, 230)},
    {"ipGate", One, Height, Plus(D, 230)},
    {"imLeftUpBase", One, Height, Plus(D, 256)},
    {"imRightUpBase", One, Height, Plus(D, 256)},
    {"imLeftDownBase", One, Top, Plus(D, 256)},
    {"imRightDownBase", One, Top, Plus(D, 256)},
    {"rzgPreset", One, Top, Plus(D, PresetBar.top())},
    {"pbMatrix", One, Top, Share(D, 1, 9, 52)},
    {"pbMatrix", One, Height, Plus(D, 178)},
};

// Delay rows and block-diagram rows move apart: the inputs by quarters of
// the extra height, the outputs by sevenths.
const Rule RowTops[] = {
    {"imDelayIn", In, Top, Spread(D, 4, 91, 51)},
    {"lbDelayLineIn", In, Top, Spread(D, 4, 91, 41)},
    {"lbDelayShowIn", In, Top, Spread(D, 4, 91, 57)},
    {"imDelayOut", Out, Top, Spread(D, 7, 50, 20)},
    {"lbDelayLineOut", Out, Top, Spread(D, 7, 50, 20)},
    {"lbDelayShowOut", Out, Top, Spread(D, 7, 50, 27)},
    {"plMatrixIn", In, Top, Spread(D, 4, 110, 70)},
    {"plMatrixOut", Out, Top, Spread(D, 7, 57, 40)},
};

// Level meters: the page meter left of each transfer plot and the channel
// meters right of it stretch with the height.
const Rule MeterBars[] = {
    {"plLevelCompOut", One, Height, Plus(D, 247)},
    {"plLevelLimitOut", One, Height, Plus(D, 247)},
    {"plLevelGateIn", One, Height, Plus(D, 247)},
    {"plLevelCompOut", Out, Height, Plus(D, 247)},
    {"plLevelLimitOut", Out, Height, Plus(D, 247)},
    {"plLevelGateIn", In, Height, Plus(D, 247)},
    {"pbLevelCompOut", One, Height, Share(D, 8, 9, 185)},
    {"pbLevelCompOut", One, Top, Share(D, 1, 9, 43)},
    {"pbLevelLimitOut", One, Height, Share(D, 8, 9, 185)},
    {"pbLevelLimitOut", One, Top, Share(D, 1, 9, 43)},
    {"pbLevelCompOut", Out, Height, Share(D, 8, 9, 185)},
    {"pbLevelCompOut", Out, Top, Share(D, 1, 9, 55)},
    {"pbLevelLimitOut", Out, Height, Share(D, 8, 9, 185)},
    {"pbLevelLimitOut", Out, Top, Share(D, 1, 9, 55)},
    {"pbLevelGateIn", One, Height, Share(D, 8, 9, 208)},
    {"pbLevelGateIn", One, Top, Share(D, 1, 9, 32)},
    {"pbLevelGateIn", In, Height, Share(D, 8, 9, 208)},
    {"pbLevelGateIn", In, Top, Share(D, 1, 9, 32)},
    {"pbLimitCompOut", One, Height, Share(D, 1, 9, 22)},
    {"pbLimitLimitOut", One, Height, Share(D, 1, 9, 22)},
    {"pbLimitCompOut", Out, Height, Share(D, 1, 9, 22)},
    {"pbLimitLimitOut", Out, Height, Share(D, 1, 9, 22)},
};

// The nine scale labels of a meter, top to bottom: label k moves down by k
// ninths of the extra height. The compressor and limiter meters share their
// label names' first part ("lbClip" + "CompOut" / "LimitOut"); the page
// meter and the channel meters of those two differ in their bases, the gate
// meters share theirs.
struct ScaleLabel
{
    // The stem of the compressor and limiter label names, before "CompOut" or "LimitOut".
    const char *compLimit;
    // The label's Top on the single page meter before any extra height.
    int compLimitPageBase;
    // The label's Top on the per-output channel meters.
    int compLimitChannelBase;
    // The gate meter's own label list, which starts at lbClip and has lbN20, a label the
    // compressor list lacks.
    const char *gate;
    // The label's Top on both the gate page meter and the input channel meters.
    int gateBase;
};
// Row i moves by i + 1 ninths; for example, row 3 (lb5 / lb0) on the compressor page meter gets
// Share(D, 4, 9, 91).
const ScaleLabel ScaleLabels[9] = {
    {"lbLimit", 22, 35, "lbClip", 36},
    {"lbClip", 45, 58, "lb12", 59},
    {"lb12", 68, 81, "lb5", 82},
    {"lb5", 91, 105, "lb0", 105},
    {"lb0", 115, 128, "lbN5", 129},
    {"lbN5", 138, 151, "lbN15", 152},
    {"lbN15", 161, 175, "lbN20", 175},
    {"lbN30", 184, 198, "lbN30", 198},
    {"lbN60", 208, 222, "lbN60", 222},
};

// Frame and pages.
const Rule FrameAndPageWidths[] = {
    {"rzbMenuLink", One, Left, Plus(W, 1040)},
    {"rzgFunction", One, Width, Plus(W, FunctionBar.width())},
    {"rzgMain", One, Width, Plus(W, MainArea.width())},
    {"rzgFft", Pages, Width, Plus(W, UpperGroup.width())},
    {"rzgFftGeqIn", In, Width, Plus(W, UpperGroup.width())},
    // Half the extra width keeps the lower groups and the preset bar centred.
    {"rzgParam", Pages, Left, Share(W, 1, 2, LowerGroup.left())},
    {"imLeftUpBase", One, Width, Plus(W, 1082)},
    {"imLeftDownBase", One, Width, Plus(W, 1082)},
    {"imRightUpBase", One, Left, Plus(W, 1077)},
    {"imRightDownBase", One, Left, Plus(W, 1077)},
    {"rzgPreset", One, Left, Share(W, 1, 2, PresetBar.left())},
};

// Channel pages and the graphic-equaliser page.
const Rule ChannelPageWidths[] = {
    {"fftDrawIn", In, Width, Plus(W, 1070)},
    {"fftDrawOut", Out, Width, Plus(W, 1070)},
    {"fftDrawGeqIn", In, Width, Plus(W, 1070)},
    {"vrbEqBypassIn", In, Left, Plus(W, 776)},
    {"vrbEqBypassOut", Out, Left, Plus(W, 776)},
    {"vrbEqBypassGeqIn", In, Left, Plus(W, 776)},
    {"vrbEqResetIn", In, Left, Plus(W, 857)},
    {"vrbEqResetOut", Out, Left, Plus(W, 857)},
    {"vrbEqResetGeqIn", In, Left, Plus(W, 857)},
    {"vrbEqShowAllIn", In, Left, Plus(W, 934)},
    {"vrbEqShowAllOut", Out, Left, Plus(W, 934)},
    {"rzgFftShowChIn", In, Left, Share(W, 1, 2, 500)},
    {"rzgFftShowChOut", Out, Left, Share(W, 1, 2, 460)},
};

// Gain page (two plots, each taking half the extra width) and Delay page
// (two columns).
const Rule GainAndDelayWidths[] = {
    {"fftDrawGainIn", One, Width, Share(W, 1, 2, 530)},
    {"fftDrawGainOut", One, Width, Share(W, 1, 2, 530)},
    {"fftDrawGainOut", One, Left, Share(W, 1, 2, 550)},
    {"rzgFftShowChIn", One, Left, Share(W, 1, 2, 260)},
    {"rzgFftShowChOut", One, Left, Plus(W, 720)},
    {"lbFftGainOut", One, Left, Share(W, 1, 2, 600)},
    {"plFftDelayIn", One, Width, Share(W, 1, 2, 520)},
    {"plFftDelayOut", One, Width, Share(W, 1, 2, 520)},
    {"lbFftDelayIn", One, Width, Share(W, 1, 2, 520)},
    {"lbFftDelayOut", One, Width, Share(W, 1, 2, 520)},
    {"plFftDelayOut", One, Left, Share(W, 1, 2, 560)},
    {"lbFftDelayOut", One, Left, Share(W, 1, 2, 560)},
    {"lbDelayLineIn", In, Width, Share(W, 1, 2, 475)},
    {"lbDelayLineOut", Out, Width, Share(W, 1, 2, 475)},
};

// Comp, Limit and Gate pages; the page meters keep their Left.
const Rule DynamicsPageWidths[] = {
    {"ipComp", One, Width, Plus(W, 720)},
    {"ipLimit", One, Width, Plus(W, 720)},
    {"lbCompName", One, Width, Plus(W, 673)},
    {"lbLimitName", One, Width, Plus(W, 673)},
    {"ipGate", One, Width, Plus(W, 904)},
    {"lbGateName", One, Width, Plus(W, 856)},
    {"plLevelCompOut", Out, Left, Stepped(W, 73, 800)},
    {"plLevelLimitOut", Out, Left, Stepped(W, 73, 800)},
    {"plLevelGateIn", In, Left, Stepped(W, 53, 979)},
};

// Block diagram: input rows, routing drawing and output rows each take a
// third of the extra width.
const Rule BlockDiagramColumns[] = {
    {"pbMatrix", One, Left, Plus(W3, 465)},
    {"pbMatrix", One, Width, Plus(W3, 97)},
    {"plMatrixIn", In, Width, Plus(W3, 415)},
    {"plMatrixOut", Out, Left, Share(W, 2, 3, 561)},
    {"plMatrixOut", Out, Width, Plus(W3, 510)},
};

// The cells of a block-diagram row (a label over a rounded shape) share the
// row's extra width: the k-th cell moves by k eighths (input rows) or ninths
// (output rows) of it and each grows by a seventh or an eighth.
struct Cell
{
    // The name of a control in each row; MembersOf adds the row suffix.
    const char *stem;
    // The numerator: the cell's Left moves by k eighths (input rows) or k ninths (output rows) of
    // the Column extra.
    int k;
    // The Left and Width of the cell before any extra width.
    int leftBase;
    int widthBase;
};
// Example: lbMatrixDelayIn gets Left Share(W3, 7, 8, 362) and Width Share(W3, 1, 7, 50).
const Cell InputRowCells[] = {
    {"lbMatrixNameIn", 1, 0, 70},   {"lbMatrixChNameIn", 1, 0, 70}, {"spMatrixNameIn", 1, 0, 58},
    {"lbMatrixGainIn", 2, 77, 50},  {"spMatrixGainIn", 2, 77, 50},  {"lbMatrixGateIn", 3, 134, 50},
    {"spMatrixGateIn", 3, 134, 50}, {"lbMatrixGeqIn", 4, 191, 50},  {"spMatrixGeqIn", 4, 191, 50},
    {"lbMatrixPeqIn", 5, 248, 50},  {"spMatrixPeqIn", 5, 248, 50},  {"lbMatrixHpLpIn", 6, 305, 50},
    {"spMatrixHpLpIn", 6, 305, 50}, {"lbMatrixDelayIn", 7, 362, 50}, {"spMatrixDelayIn", 7, 362, 50},
};
// The output cells start at k = 0, so the crossover cells keep their Left; the name cells come
// last with k = 7.
const Cell OutputRowCells[] = {
    {"lbMatrixXoverOut", 0, 2, 50},   {"spMatrixXoverOut", 0, 2, 50},   {"lbMatrixPeqOut", 1, 61, 50},
    {"spMatrixPeqOut", 1, 61, 50},    {"lbMatrixGainOut", 2, 121, 50},  {"spMatrixGainOut", 2, 121, 50},
    {"lbMatrixCompOut", 3, 180, 50},  {"spMatrixCompOut", 3, 180, 50},  {"lbMatrixPhaseOut", 4, 240, 50},
    {"spMatrixPhaseOut", 4, 240, 50}, {"lbMatrixDelayOut", 5, 298, 50}, {"spMatrixDelayOut", 5, 298, 50},
    {"lbMatrixMuteOut", 6, 359, 50},  {"spMatrixMuteOut", 6, 359, 50},  {"lbMatrixNameOut", 7, 418, 80},
    {"lbMatrixChNameOut", 7, 419, 80}, {"spMatrixNameOut", 7, 416, 58},
};

// Copies a whole built-in array onto the list; std::begin and std::end take the array length from
// its type, so the tables need no count.
template <class Table>
void Append(std::vector<Rule> &rules, const Table &table)
{
    rules.insert(rules.end(), std::begin(table), std::end(table));
}

// The fixed tables come first, followed by 54 generated scale-label rules.
std::vector<Rule> BuildVerticalRules()
{
    std::vector<Rule> rules;
    Append(rules, FrameAndPlotHeights);
    Append(rules, RowTops);
    Append(rules, MeterBars);
    // Each label yields six rules: page and channel Top for both CompOut and LimitOut, and page
    // and input Top for GateIn. For example, i = 0 gives "lbLimitCompOut" at Share(D, 1, 9, 22)
    // and its channel copies at base 35.
    for (int i = 0; i < 9; ++i) {
        const ScaleLabel &label = ScaleLabels[i];
        const int k = i + 1;
        const QString compLimit = QString::fromLatin1(label.compLimit);
        for (const char *meter : {"CompOut", "LimitOut"}) {
            const QString stem = compLimit + QLatin1String(meter);
            rules.push_back({stem, One, Top, Share(D, k, 9, label.compLimitPageBase)});
            rules.push_back({stem, Out, Top, Share(D, k, 9, label.compLimitChannelBase)});
        }
        // The gate page meter and the input meters share one base, so both rules use gateBase.
        const QString gate = QString::fromLatin1(label.gate) + QLatin1String("GateIn");
        rules.push_back({gate, One, Top, Share(D, k, 9, label.gateBase)});
        rules.push_back({gate, In, Top, Share(D, k, 9, label.gateBase)});
    }
    return rules;
}

// The fixed tables come first, then two rules (Left and Width) for each cell of the input and
// output rows.
std::vector<Rule> BuildHorizontalRules()
{
    std::vector<Rule> rules;
    Append(rules, FrameAndPageWidths);
    Append(rules, ChannelPageWidths);
    Append(rules, GainAndDelayWidths);
    Append(rules, DynamicsPageWidths);
    Append(rules, BlockDiagramColumns);
    for (const Cell &cell : InputRowCells) {
        // Example: lbMatrixGainIn, with k = 2, gets Left Share(W3, 2, 8, 77) and Width Share(W3,
        // 1, 7, 50).
        rules.push_back({cell.stem, In, Left, Share(W3, cell.k, 8, cell.leftBase)});
        rules.push_back({cell.stem, In, Width, Share(W3, 1, 7, cell.widthBase)});
    }
    for (const Cell &cell : OutputRowCells) {
        rules.push_back({cell.stem, Out, Left, Share(W3, cell.k, 9, cell.leftBase)});
        rules.push_back({cell.stem, Out, Width, Share(W3, 1, 8, cell.widthBase)});
    }
    return rules;
}

} // namespace

// The list is built on the first call and kept; the initialisation of a function-local static is
// thread-safe in C++, and callers receive a reference into it.
const std::vector<Rule> &VerticalRules()
{
    static const std::vector<Rule> rules = BuildVerticalRules();
    return rules;
}

const std::vector<Rule> &HorizontalRules()
{
    static const std::vector<Rule> rules = BuildHorizontalRules();
    return rules;
}

// Expands a stem into the names a rule touches, each paired with its index. One gives the stem
// alone with index 0, Pages appends each page's group suffix, Inputs appends A and B, and Outputs
// appends 1 to 4. For example, "fftDrawOut" with Outputs gives fftDrawOut1 to fftDrawOut4 with
// indices 0 to 3.
QList<Member> MembersOf(const QString &stem, Members members)
{
    QList<Member> list;
    switch (members) {
    case Members::One:
        list.append({stem, 0});
        break;
    case Members::Pages:
        for (int page = 0; page < PageCount; ++page)
            list.append({stem + PageGroupSuffix(page), page});
        break;
    case Members::Inputs:
        for (int row = 0; row < 2; ++row)
            list.append({stem + QChar(u'A' + row), row});
        break;
    case Members::Outputs:
        for (int row = 0; row < 4; ++row)
            list.append({stem + QChar(u'1' + row), row});
        break;
    }
    return list;
}

// The delay-row control names of a channel, all built on the suffix that ChannelSuffix gives for
// that channel.
DelayRowNames DelayRow(int channel)
{
    const QString s = ChannelSuffix(channel);
    return {QStringLiteral("isDelay") + s, QStringLiteral("lbDelayLine") + s, QStringLiteral("imDelay") + s,
            QStringLiteral("lbFftDelayTime") + s};
}

} // namespace marlo::layoutrules
