// The Gate, Comp, Limit and GEQ pages: every control the editors look up by
// name, with its class, range, Tag and start state; the geometry the layout
// pass starts from; the titles and captions in both languages.

#include "DynamicsPageRig.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/LProgressBar.h"
#include "link/session/LevelMeters.h"
#include "ui/QtPrinters.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/TransferPlot.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <vector>

using namespace marlo;

namespace {

// The two suffix lists give every per-channel name its ending; inputs come first, so their order
// fixes the channel numbers below.
const QStringList Inputs = {"InA", "InB"};
const QStringList Outputs = {"Out1", "Out2", "Out3", "Out4"};

// Numbers a suffix by its place in inputs then outputs: "InA" is 0, "InB" 1, "Out1" 2 and "Out4"
// 5. A suffix in neither list gives -1.
int channelOf(const QString &suffix)
{
    const QStringList all = Inputs + Outputs;
    return int(all.indexOf(suffix));
}

// One set of strip faders: the name prefix, which suffix list it spans (a pointer to Inputs or
// Outputs, which outlive the table) and the range each fader must report.
struct FaderFamily
{
    const char *prefix;
    const QStringList *suffixes;
    int min, max;
};

// Ranges as the editors convert them: thresholds in half dB below 0 dB
// (gate) or +20 dB, times in ms - 1.
const FaderFamily DynamicsFaders[] = {
    {"isGateThreshold", &Inputs, -180, 0},   {"isGateAttack", &Inputs, 0, 998},
    {"isGateRelease", &Inputs, 9, 2999},     {"isGateHold", &Inputs, 9, 998},
    {"isCompThreshold", &Outputs, -180, 40}, {"isCompAttack", &Outputs, 0, 998},
    {"isCompRelease", &Outputs, 9, 2999},    {"isLimitThreshold", &Outputs, -180, 40},
    {"isLimitAttack", &Outputs, 0, 998},     {"isLimitRelease", &Outputs, 9, 2999},
};

// Each fader is found by prefix plus suffix, for example "isGateThresholdInA" with Tag 0. The
// value box, caption and group that belong to it share the same field name and must all sit in
// that group.
TEST(DynamicsPages, StripFadersHaveTheirRangePageSizeAndChannelTagAndAValueBoxBeside)
{
    test::DynamicsPages rig;
    for (const FaderFamily &family : DynamicsFaders) {
        for (const QString &s : *family.suffixes) {
            const QString name = QString::fromLatin1(family.prefix) + s;
            SCOPED_TRACE(name.toStdString());
            auto *fader = rig.find<Fader>(name);
            ASSERT_NE(fader, nullptr);
            EXPECT_EQ(fader->Min(), family.min);
            EXPECT_EQ(fader->Max(), family.max);
            EXPECT_EQ(fader->pageStep(), 10);
            EXPECT_EQ(Tag(fader), channelOf(s));

            // Every prefix in the table starts with the two letters "is", so dropping two
            // characters leaves the field the other controls are named after.
            const QString field = name.mid(2); // "GateThreshold" + s
            auto *box = rig.find<ValueBox>(QStringLiteral("cvd") + field);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(Tag(box), channelOf(s));
            EXPECT_FALSE(box->isReadOnly()) << "the dynamics values are typed";
            auto *caption = rig.find<QLabel>(QStringLiteral("lb") + field);
            ASSERT_NE(caption, nullptr);
            auto *group = rig.find<GroupBox>(QStringLiteral("rzg") + field);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(fader->parent(), group);
            EXPECT_EQ(box->parent(), group);
            EXPECT_EQ(caption->parent(), group);
        }
    }
}

// Each row is one up-down control per output with its range and a Tag shift. The limiter knee rows
// are built but must stay hidden.
TEST(DynamicsPages, UpDownsAndTheHiddenLimiterKnee)
{
    struct Row
    {
        const char *prefix;
        // tagOffset is added to the channel number: "LimitKneeOut1" expects Tag 2 + 2 = 4, while
        // "CompKneeOut1" expects 2.
        int min, max, tagOffset;
        bool shown;
    };
    const Row rows[] = {
        {"CompRatio", 0, 15, 0, true},
        {"CompKnee", 0, 12, 0, true},
        {"LimitKnee", 0, 12, 2, false},
    };
    test::DynamicsPages rig;
    // isVisible() is true only when the widget and all its ancestors are shown. Without showing
    // both pages and the area, even the rows marked shown would read false.
    rig.comp->show();
    rig.limit->show();
    rig.area.show();
    for (const Row &row : rows) {
        for (const QString &s : Outputs) {
            const QString field = QString::fromLatin1(row.prefix) + s;
            SCOPED_TRACE(field.toStdString());
            auto *upDown = rig.find<UpDown>(QStringLiteral("ud") + field);
            auto *box = rig.find<ValueBox>(QStringLiteral("cvd") + field);
            auto *group = rig.find<GroupBox>(QStringLiteral("rzg") + field);
            // The caption only has to exist, so it is checked together with the other three and
            // not kept.
            ASSERT_TRUE(upDown && box && group && rig.find<QLabel>(QStringLiteral("lb") + field));
            EXPECT_EQ(upDown->Min(), row.min);
            EXPECT_EQ(upDown->Max(), row.max);
            EXPECT_EQ(Tag(upDown), channelOf(s) + row.tagOffset);
            EXPECT_EQ(Tag(box), channelOf(s) + row.tagOffset);
            EXPECT_EQ(upDown->isVisible(), row.shown);
            EXPECT_EQ(box->isVisible(), row.shown);
        }
    }
}

// Each strip's name label shows its bare suffix, for example "InB" in "lbGateInB". It carries that
// channel's number as Tag and sits in the matching "rzg" strip group.
TEST(DynamicsPages, StripNamesAreTheChannelsAndCarryThem)
{
    test::DynamicsPages rig;
    const std::pair<const char *, const QStringList *> strips[] = {
        {"Gate", &Inputs}, {"Comp", &Outputs}, {"Limit", &Outputs}};
    // Only the gate has input strips; comp and limit both span the four outputs.
    for (const auto &[block, suffixes] : strips) {
        for (const QString &s : *suffixes) {
            const QString name = QStringLiteral("lb") + QString::fromLatin1(block) + s;
            SCOPED_TRACE(name.toStdString());
            auto *label = rig.find<QLabel>(name);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), s);
            EXPECT_EQ(Tag(label), channelOf(s));
            auto *strip = rig.find<GroupBox>(QStringLiteral("rzg") + QString::fromLatin1(block) + s);
            ASSERT_NE(strip, nullptr);
            EXPECT_EQ(label->parent(), strip);
        }
    }
}

// Every meter the level reply writes on these pages, with the kind its
// channel gives it.
TEST(DynamicsPages, EveryDynamicsMeterOfTheLevelReplyIsBuiltWithItsKind)
{
    test::DynamicsPages rig;
    int found = 0;
    // Walks the names the level reply resets and keeps only the dynamics meters. The count at the
    // end catches both a missing meter and an empty list that would otherwise pass.
    for (const QString &name : LevelMeterResetNames()) {
        // Compiled once for all iterations. It matches by prefix, so "pbLevelCompOut3" and
        // "pbLimitLimitOut" both qualify.
        static const QRegularExpression dynamics(QStringLiteral("^pb(Level|Limit)(Comp|Limit|Gate)"));
        if (!dynamics.match(name).hasMatch())
            continue;
        SCOPED_TRACE(name.toStdString());
        auto *meter = rig.find<LProgressBar>(name);
        ASSERT_NE(meter, nullptr);
        // The "pbLimit" test comes first, so a limit meter reads 1 even where its name also holds
        // "Gate". Otherwise gate level meters read 9 and comp or limit level meters read 8:
        // "pbLevelGateInA" gives 9, "pbLevelCompOut2" gives 8.
        const int expectedMax = name.startsWith(QStringLiteral("pbLimit")) ? 1
                                : name.contains(QStringLiteral("Gate"))    ? 9
                                                                           : 8;
        EXPECT_EQ(meter->GetMax(), expectedMax);
        ++found;
    }
    // Page and channel meters: gate 1 + 2, comp and limit 2 x (1 + 4) each.
    EXPECT_EQ(found, 3 + 10 + 10);
}

// Each meter column has a panel per channel holding nine scale labels and one heading. A label's
// name is its prefix, then the column stem, then the channel.
TEST(DynamicsPages, MeterScalesAndHeadings)
{
    test::DynamicsPages rig;
    struct Column
    {
        QString stem;
        QStringList names, texts;
        QString heading;
    };
    const QStringList outputNames = {"lbLimit", "lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN30", "lbN60"};
    // Eight texts shared by both output columns; each column puts its own first text, "Comp" or
    // "Limit", in front to make nine.
    const QStringList outputTexts = {"Clip", "+12", "+5", "+0", "-5", "-10", "-30", "-50"};
    const std::vector<Column> columns = {
        {"GateIn", {"lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN20", "lbN30", "lbN60"},
         {"Clip", "+12", "+5", "+0", "-5", "-10", "-20", "-30", "-50"}, "In A"},
        {"CompOut", outputNames, QStringList{"Comp"} + outputTexts, "Out 1"},
        {"LimitOut", outputNames, QStringList{"Limit"} + outputTexts, "Out 1"},
    };
    for (const Column &column : columns) {
        // The empty channel is the page meter; the rest are the per-channel meters, so the gate
        // has 3 panels and comp and limit 5 each.
        const QStringList channels = column.stem == QStringLiteral("GateIn") ? QStringList{"", "A", "B"}
                                                                             : QStringList{"", "1", "2", "3", "4"};
        for (const QString &channel : channels) {
            auto *panel = rig.find<Panel>(QStringLiteral("plLevel") + column.stem + channel);
            ASSERT_NE(panel, nullptr) << column.stem.toStdString() << channel.toStdString();
            // Names and texts pair by position: for CompOut, k = 0 pairs "lbLimit" with "Comp",
            // and k = 6 expects "lbN15CompOut2" to read "-10". Both lists must therefore hold nine
            // entries.
            for (int k = 0; k < 9; ++k) {
                const QString name = column.names[k] + column.stem + channel;
                auto *label = rig.find<QLabel>(name);
                ASSERT_NE(label, nullptr) << name.toStdString();
                EXPECT_EQ(label->text(), column.texts[k]) << name.toStdString();
                EXPECT_EQ(label->parent(), panel) << name.toStdString();
            }
        }
        // The heading is one label per column, not per channel.
        auto *heading = rig.find<QLabel>(QStringLiteral("lbHead") + column.stem);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), column.heading);
    }
}

// The layout pass starts from these at 1118 x 720 and moves them by name.
TEST(DynamicsPages, NamedGeometryStartsAtTheDesignSizeConstants)
{
    // Every field set to -1 is skipped by the checks at the end, so a row fixes only the edges it
    // lists.
    struct Row
    {
        QString name;
        int left, top, width, height; // -1: ours to choose
    };
    std::vector<Row> rows = {
        {"ipGate", -1, -1, 904, 230},
        {"ipComp", -1, -1, 720, 230},
        {"ipLimit", -1, -1, 720, 230},
        {"lbGateName", -1, -1, 856, -1},
        {"lbCompName", -1, -1, 673, -1},
        {"lbLimitName", -1, -1, 673, -1},
        {"pbLevelCompOut", -1, 43, -1, 185},
        {"pbLevelLimitOut", -1, 43, -1, 185},
        {"pbLimitCompOut", -1, -1, -1, 22},
        {"pbLimitLimitOut", -1, -1, -1, 22},
        {"pbLevelGateIn", -1, 32, -1, 208},
        {"plLevelCompOut", -1, -1, -1, 247},
        {"plLevelLimitOut", -1, -1, -1, 247},
        {"plLevelGateIn", -1, -1, -1, 247},
        {"rzgFftGeqInA", 0, 0, 1112, 284},
        {"rzgFftGeqInB", 0, 0, 1112, 284},
    };
    // c runs over the output channel numbers 2 to 5, and d gives their display digit 1 to 4.
    // Panels step 73 pixels from 800: Out1 at 800, Out2 at 873, Out3 at 946, Out4 at 1019. Channel
    // meters start at top 55, where the page meters start at 43.
    for (int c = 2; c <= 5; ++c) {
        const QString d = QString::number(c - 1);
        for (const char *stem : {"CompOut", "LimitOut"}) {
            rows.push_back({QStringLiteral("plLevel%1%2").arg(stem, d), 800 + 73 * (c - 2), -1, -1, 247});
            rows.push_back({QStringLiteral("pbLevel%1%2").arg(stem, d), -1, 55, -1, 185});
            rows.push_back({QStringLiteral("pbLimit%1%2").arg(stem, d), -1, -1, -1, 22});
        }
    }
    // The two gate channel panels sit 53 pixels apart, InA at 979 and InB at 1032. Each input also
    // gets its GEQ plot size and the lefts of its two buttons.
    for (int c = 0; c <= 1; ++c) {
        const QString s = Inputs[c];
        rows.push_back({QStringLiteral("plLevelGate") + s, 979 + 53 * c, -1, -1, 247});
        rows.push_back({QStringLiteral("pbLevelGate") + s, -1, 32, -1, 208});
        rows.push_back({QStringLiteral("fftDrawGeq") + s, -1, -1, 1070, 255});
        rows.push_back({QStringLiteral("vrbEqBypassGeq") + s, 776, -1, -1, -1});
        rows.push_back({QStringLiteral("vrbEqResetGeq") + s, 857, -1, -1, -1});
    }
    // The scale labels' tops, k-th from the top.
    const int outputPage[] = {22, 45, 68, 91, 115, 138, 161, 184, 208};
    // The output channel tops are checked only on channel 3, for example "lbClipCompOut3" at top
    // 58, while the page labels use the first table.
    const int outputChannel[] = {35, 58, 81, 105, 128, 151, 175, 198, 222};
    const int gate[] = {36, 59, 82, 105, 129, 152, 175, 198, 222};
    const char *outputLabels[] = {"lbLimit", "lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN30", "lbN60"};
    const char *gateLabels[] = {"lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN20", "lbN30", "lbN60"};
    for (int k = 0; k < 9; ++k) {
        for (const char *stem : {"CompOut", "LimitOut"}) {
            // This gives names such as "lbLimitCompOut", the page scale label with no channel
            // digit.
            rows.push_back({QStringLiteral("%1%2").arg(outputLabels[k], stem), -1, outputPage[k], -1, -1});
            rows.push_back({QString::fromLatin1(outputLabels[k]) + QString::fromLatin1(stem) + QStringLiteral("3"), -1,
                            outputChannel[k], -1, -1});
        }
        // All three gate panels, the page one included, share the same nine tops.
        for (const char *channel : {"", "A", "B"})
            rows.push_back({QStringLiteral("%1GateIn%2").arg(gateLabels[k], channel), -1, gate[k], -1, -1});
    }

    // The rig is built only after the rows, which need nothing but names. Lookup as QWidget
    // accepts any control class.
    test::DynamicsPages rig;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name.toStdString());
        auto *widget = rig.find<QWidget>(row.name);
        ASSERT_NE(widget, nullptr);
        // geometry() is relative to each widget's parent, so the expected lefts and tops are
        // parent coordinates.
        const QRect g = widget->geometry();
        if (row.left >= 0)
            EXPECT_EQ(g.left(), row.left);
        if (row.top >= 0)
            EXPECT_EQ(g.top(), row.top);
        if (row.width >= 0)
            EXPECT_EQ(g.width(), row.width);
        if (row.height >= 0)
            EXPECT_EQ(g.height(), row.height);
    }
}

// Each input has 31 GEQ bands. Every fader starts at 120, the middle of 0..240, its gain label
// reads "+ 0.0" and its frequency label comes from the list below in band order.
TEST(DynamicsPages, GeqBanksStartFlatWithTheirBandCaptionsAndTags)
{
    const QStringList frequencies = {"20",   "25",    "31.5", "40",  "50",   "63",  "80",    "100",
                                     "125",  "160",   "200",  "250", "315",  "400", "500",   "630",
                                     "800",  "1K",    "1.25K", "1.6K", "2K", "2.5K", "3.15K", "4K",
                                     "5K",   "6.3K",  "8K",   "10K", "12.5K", "16K", "20K"};
    test::DynamicsPages rig;
    for (int input = 0; input < 2; ++input) {
        const QString s = Inputs[input];
        for (int band = 0; band < 31; ++band) {
            // Band numbers are padded to two digits, so band 0 is "01" and band 30 is "31". The
            // Tag stays 0-based.
            const QString nn = QStringLiteral("%1").arg(band + 1, 2, 10, QLatin1Char('0'));
            SCOPED_TRACE((nn + s).toStdString());
            auto *fader = rig.find<Fader>(QStringLiteral("isGeqCh") + nn + s);
            ASSERT_NE(fader, nullptr);
            EXPECT_EQ(fader->Min(), 0);
            EXPECT_EQ(fader->Max(), 240);
            EXPECT_EQ(fader->pageStep(), 6);
            EXPECT_EQ(fader->Position(), 120);
            EXPECT_EQ(Tag(fader), band);
            auto *gain = rig.find<QLabel>(QStringLiteral("lbGeqGainCh") + nn + s);
            ASSERT_NE(gain, nullptr);
            EXPECT_EQ(gain->text(), QStringLiteral("+ 0.0"));
            auto *frequency = rig.find<QLabel>(QStringLiteral("lbGeqFreqCh") + nn + s);
            ASSERT_NE(frequency, nullptr);
            EXPECT_EQ(frequency->text(), frequencies[band]);
            auto *bank = rig.find<GroupBox>(QStringLiteral("rzgGeq") + s);
            // Fader, gain and frequency label must all belong to that input's bank group.
            EXPECT_TRUE(fader->parent() == bank && gain->parent() == bank && frequency->parent() == bank);
        }
        auto *plot = rig.find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGeq") + s);
        ASSERT_NE(plot, nullptr);
        // The plots take Tags 8 and 9, InA and InB in that order.
        EXPECT_EQ(Tag(plot), 8 + input);
        EXPECT_EQ(plot->GetXMin(), 966);
        EXPECT_EQ(plot->GetXMax(), 3840);
        EXPECT_EQ(plot->GetYMin(), -18);
        EXPECT_EQ(plot->GetYMax(), 18);
        auto *upper = rig.find<GroupBox>(QStringLiteral("rzgFftGeq") + s);
        EXPECT_EQ(plot->parent(), upper);
        // Bypass and reset buttons carry the input index, 0 or 1, and sit with the plot in the
        // upper group.
        for (const char *button : {"vrbEqBypassGeq", "vrbEqResetGeq"}) {
            auto *push = rig.find<PushButton>(QString::fromLatin1(button) + s);
            ASSERT_NE(push, nullptr) << button;
            EXPECT_EQ(Tag(push), input);
            EXPECT_EQ(push->parent(), upper);
        }
        auto *caption = rig.find<QLabel>(QStringLiteral("lbFftChGeq") + s);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->parent(), upper);
        EXPECT_EQ(caption->text(), s);
        // The fader bank's caption is spelt with a lower-case "in".
        auto *bankCaption = rig.find<QLabel>(QStringLiteral("lbGeqin") + QChar(u'A' + input));
        ASSERT_NE(bankCaption, nullptr);
        EXPECT_EQ(bankCaption->objectName(), QStringLiteral("lbGeqin") + QChar(u'A' + input));
        // Looked up again by name, so the check holds even if the bank variable above went stale.
        EXPECT_EQ(bankCaption->parent(), rig.find<GroupBox>(QStringLiteral("rzgGeq") + s));
        EXPECT_EQ(bankCaption->text(), s);
    }
}

// The select buttons stay reachable whichever input's groups are in front,
// and InA's are in front at start.
TEST(DynamicsPages, GeqSelectButtonsAreOneOfManyOverStackedGroupsWithInAInFront)
{
    // Both select buttons share one parent and group index 1 and may not all be up, so exactly one
    // stays down. InA's starts down.
    test::DynamicsPages rig;
    rig.geq->show();
    rig.area.show();
    auto *selectA = rig.find<BmpButton>(QStringLiteral("rzbGeqSelInA"));
    auto *selectB = rig.find<BmpButton>(QStringLiteral("rzbGeqSelInB"));
    ASSERT_TRUE(selectA && selectB);
    EXPECT_EQ(selectA->parent(), selectB->parent());
    for (BmpButton *button : {selectA, selectB}) {
        EXPECT_EQ(GroupIndex(button), 1);
        EXPECT_FALSE(button->AllowAllUp());
    }
    EXPECT_EQ(Tag(selectA), 0);
    EXPECT_EQ(Tag(selectB), 1);
    EXPECT_TRUE(selectA->Down());
    EXPECT_FALSE(selectB->Down());

    GeqPage &page = *rig.geq;
    // Walks from the deepest widget at the point up to the ancestor that is a direct child of the
    // container. That ancestor is the one in front there; the result is null when nothing is hit.
    auto frontAt = [](QWidget *container, QPoint point) {
        for (QWidget *w = container->childAt(point); w; w = w->parentWidget())
            if (w->parentWidget() == container)
                return w;
        return static_cast<QWidget *>(nullptr);
    };
    // The centres of InA's bank and upper group are in parent coordinates, the frame childAt takes
    // on the stacked groups' containers.
    const QPoint inBank = page.inputs[0].rzgGeq->geometry().center();
    const QPoint inUpper = page.inputs[0].rzgFftGeq->geometry().center();
    EXPECT_EQ(frontAt(page.rzgParam(), inBank), page.inputs[0].rzgGeq);
    EXPECT_EQ(frontAt(page.rzgFft(), inUpper), page.inputs[0].rzgFftGeq);

    // Bringing InB's pair to the front leaves both select buttons on top.
    page.inputs[1].rzgGeq->raise();
    page.inputs[1].rzgFftGeq->raise();
    EXPECT_EQ(frontAt(page.rzgParam(), inBank), page.inputs[1].rzgGeq);
    // A select button is still hit at its own centre only if it stays above both raised groups.
    for (BmpButton *button : {selectA, selectB})
        EXPECT_EQ(page.rzgParam()->childAt(button->geometry().center()), button);
}

// Each row sets the three page channels, applies a language and checks the titles. The rig is
// reused, so every row overwrites the one before. Titles count channels the same way channelOf
// does: comp channel 5 is "Out 4", limit 4 is "Out 3", gate 1 is "In B".
TEST(DynamicsPages, TitlesFollowThePageChannelAndLanguage)
{
    struct Row
    {
        QString language;
        int gateInput, compChannel, limitChannel;
        QString gate, comp, limit;
    };
    const Row rows[] = {
        {LanguageTable::English, 0, 2, 2, "In A  Gate", "Out 1  RMS Compressor", "Out 1  Peak Limit"},
        {LanguageTable::English, 1, 5, 4, "In B  Gate", "Out 4  RMS Compressor", "Out 3  Peak Limit"},
        {LanguageTable::ChineseGB, 1, 3, 5, QStringLiteral("In B  噪声门"), QStringLiteral("Out 2  均值压缩器"),
         QStringLiteral("Out 4  峰值限幅器")},
    };
    test::DynamicsPages rig;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.gate.toStdString());
        test::TableLookup texts(row.language);
        rig.gate->SetPageChannel(row.gateInput);
        rig.comp->SetPageChannel(row.compChannel);
        rig.limit->SetPageChannel(row.limitChannel);
        rig.applyLanguage(texts);
        EXPECT_EQ(rig.gate->lbGateName->text(), row.gate);
        EXPECT_EQ(rig.comp->lbCompName->text(), row.comp);
        EXPECT_EQ(rig.limit->lbLimitName->text(), row.limit);
        // The static title builder must give the same text the gate page shows.
        EXPECT_EQ(GatePage::Title(row.gateInput, texts), row.gate);
        // The meter headings belong to the curve redraw, not to the language.
        EXPECT_EQ(rig.gate->lbHeadGateIn()->text(), QStringLiteral("In A"));
        EXPECT_EQ(rig.comp->lbHeadCompOut()->text(), QStringLiteral("Out 1"));
    }
}

// Chinese is applied first and English second, so the English pass also shows that a later
// language replaces earlier texts.
TEST(DynamicsPages, CaptionsInBothLanguages)
{
    struct Row
    {
        const char *name;
        const char *english;
        const char *chinese;
    };
    const Row rows[] = {
        {"lbGateThresholdInA", "Threshold", "阀值"}, {"lbGateAttackInB", "Attack", "启动"},
        {"lbGateReleaseInA", "Release", "恢复"},     {"lbGateHoldInB", "Hold", "保持"},
        {"lbCompRatioOut1", "Ratio", "比例"},        {"lbCompThresholdOut2", "Threshold", "阀值"},
        {"lbCompAttackOut3", "Attack", "启动"},      {"lbCompReleaseOut4", "Release", "恢复"},
        {"lbCompKneeOut1", "Knee", "拐点"},          {"lbLimitThresholdOut4", "Threshold", "阀值"},
        {"lbLimitAttackOut2", "Attack", "启动"},     {"lbLimitReleaseOut3", "Release", "恢复"},
        {"lbLimitKneeOut1", "Knee", "拐点"},         {"vrbEqResetGeqInA", "EQ Reset", "EQ 重置"},
        {"vrbEqBypassGeqInB", "EQ Bypass", "EQ 旁路"},
    };
    test::DynamicsPages rig;
    for (const QString &language : {LanguageTable::ChineseGB, LanguageTable::English}) {
        rig.applyLanguage(test::TableLookup(language));
        for (const Row &row : rows) {
            const QString name = QString::fromLatin1(row.name);
            // The rows hold UTF-8 literals, so they are decoded as such before they are compared.
            const QString expected = QString::fromUtf8(language == LanguageTable::English ? row.english : row.chinese);
            QString shown;
            // A name that is neither a label nor a push button is reported, and its empty text
            // then fails the comparison too.
            if (auto *label = rig.find<QLabel>(name))
                shown = label->text();
            else if (auto *button = rig.find<PushButton>(name))
                shown = button->Caption();
            else
                ADD_FAILURE() << "missing " << row.name;
            EXPECT_EQ(shown, expected) << row.name;
        }
    }
}

// Each plot is loaded with stray points, then its start routine runs twice. Series 0 must hold the
// curve and series 1 the single marker.
TEST(DynamicsPages, TransferPlotsStartPoints)
{
    using Points = std::vector<QPointF>;
    test::DynamicsPages rig;
    struct Row
    {
        TransferPlot *plot;
        // The start routines capture the rig by reference, and the plot pointers point into it, so
        // both need the rig alive for the whole loop.
        std::function<void()> start;
        Points curve, marker;
    };
    // Comp and limit expect the same four-point start curve and marker; the gate has its own
    // three-point curve.
    const Points compLike = {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}};
    const Row rows[] = {
        {rig.comp->ipComp, [&] { rig.comp->SetStartPoints(); }, compLike, {{19.8, 20.4}}},
        {rig.limit->ipLimit, [&] { rig.limit->SetStartPoints(); }, compLike, {{19.8, 20.4}}},
        {rig.gate->ipGate, [&] { rig.gate->SetStartPoints(); }, {{20, 20}, {-90, -90}, {-90, -100}}, {{-89.8, -90.4}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.plot->objectName().toStdString());
        // Points already there are replaced, so a second call leaves the same.
        row.plot->AddXY(0, 1, 1);
        row.plot->AddXY(1, 2, 2);
        row.start();
        row.start();
        EXPECT_EQ(row.plot->Points(0), row.curve);
        EXPECT_EQ(row.plot->Points(1), row.marker);
    }
}

} // namespace
