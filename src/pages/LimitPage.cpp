/*
 * Builds the Limit page's widgets. The constructor places the page meter, the transfer plot with
 * its title, and for each of the four outputs a meter column and a limiter strip. Outputs are
 * addressed by ChannelIndex 2 to 5 throughout, and Strip maps each one onto the strips array.
 * ApplyLanguage labels every strip box, including the hidden knee, and retitles the plot for the
 * channel SetPageChannel chose. SetStartPoints seeds the plot's two point sets.
 */
#include "pages/LimitPage.h"

#include "link/dialogs/LanguageLookup.h"
#include "pages/DynamicsGeometry.h"
#include "pages/ParameterBox.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/TransferPlot.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <QLabel>

namespace marlo {

namespace {

using namespace dynamicsgeometry;
using namespace dynamicsgeometry::outputs;

} // namespace

LimitPage::LimitPage(QWidget *parent) : Page(parent, PageLimit, PageGroupSuffix(PageLimit))
{
    GroupBox *upper = rzgFft();
    pageMeter =
        BuildMeterColumn(upper, MeterFamily::LimitOut, {}, {PageMeterLeft, PageMeterTop}, QStringLiteral("Out 1"));

    const TransferPlotParts plot = BuildTransferPlot(upper, QStringLiteral("ipLimit"), QStringLiteral("lbLimitName"), PlotLeft,
                                                     PlotWidth, TitleWidth);
    ipLimit = plot.plot;
    lbLimitName = plot.title;

    for (int o = 0; o < OutputCount; ++o) {
        // Output o maps to ChannelIndex 2 + o, so Out1 is 2 and Out4 is 5.
        const int channel = FirstOutput + o;
        outputMeters[o] = BuildMeterColumn(upper, MeterFamily::LimitOut, QString::number(o + 1),
                                           {OutputMeterLeft + OutputMeterPitch * o, MeterTop}, ChannelSuffix(channel));
        // Unlike the Gate page, outputs take strip slots 0 to 3, which is all four.
        buildStrip(channel, StripSlot(o));
    }
}

void LimitPage::buildStrip(int channel, const QRect &geometry)
{
    const QString s = ChannelSuffix(channel);
    // Strip subtracts FirstOutput, so channel must be 2 to 5; any other value makes at() throw.
    LimitStrip &strip = Strip(channel);

    strip.rzgLimit = new GroupBox(rzgParam(), QStringLiteral("rzgLimit") + s);
    SetTag(strip.rzgLimit, channel);
    strip.rzgLimit->setGeometry(geometry);
    strip.lbLimit = BuildStripName(strip.rzgLimit, QStringLiteral("lbLimit") + s, s, channel);

    const FaderBoxParts threshold = BuildFaderBox(strip.rzgLimit, QStringLiteral("LimitThreshold"), s, channel,
                                                  {LeftColumn, UpperRow, BoxWidth, BothRowsHeight}, -180, 40);
    strip.rzgLimitThreshold = threshold.rzg;
    strip.lbLimitThreshold = threshold.lb;
    strip.isLimitThreshold = threshold.is;
    strip.cvdLimitThreshold = threshold.cvd;

    const FaderBoxParts attack = BuildFaderBox(strip.rzgLimit, QStringLiteral("LimitAttack"), s, channel,
                                               {RightColumn, UpperRow, BoxWidth, RowHeight}, 0, 998);
    strip.rzgLimitAttack = attack.rzg;
    strip.lbLimitAttack = attack.lb;
    strip.isLimitAttack = attack.is;
    strip.cvdLimitAttack = attack.cvd;

    const FaderBoxParts release = BuildFaderBox(strip.rzgLimit, QStringLiteral("LimitRelease"), s, channel,
                                                {RightColumn, LowerRow, BoxWidth, RowHeight}, 9, 2999);
    strip.rzgLimitRelease = release.rzg;
    strip.lbLimitRelease = release.lb;
    strip.isLimitRelease = release.is;
    strip.cvdLimitRelease = release.cvd;

    // Built like the compressor's knee box, then hidden for good: no user
    // action reaches it.
    const int kneeTag = channel + KneeTagOffset;
    // The knee box shares release's spot but is (RowHeight - 4) / 2 tall, and it takes values 0 to
    // 12.
    const UpDownBoxParts knee = BuildUpDownBox(strip.rzgLimit, QStringLiteral("LimitKnee"), s, channel,
                                               {RightColumn, LowerRow, BoxWidth, (RowHeight - 4) / 2}, 0, 12);
    // Only the value box and up-down carry the offset Tag. For Out1, channel 2 gives Tag 4, while
    // the group keeps the plain ChannelIndex.
    SetTag(knee.cvd, kneeTag);
    SetTag(knee.ud, kneeTag);
    knee.rzg->hide();
    strip.rzgLimitKnee = knee.rzg;
    strip.lbLimitKnee = knee.lb;
    strip.cvdLimitKnee = knee.cvd;
    strip.udLimitKnee = knee.ud;
}

QString LimitPage::Title(int channel, const LanguageLookup &texts)
{
    // The title number is channel minus 1, so ChannelIndex 2 gives "Out 1" and 5 gives "Out 4".
    return PageTitle(QStringLiteral("Out ") + QString::number(channel - 1),
                     texts.GetLanguageText(QStringLiteral("SID_LIMIT")));
}

void LimitPage::SetStartPoints()
{
    // Set 0 gets four points, with -10 repeated, and set 1 gets one. Both replace whatever the
    // plot held before.
    ReplacePoints(*ipLimit, 0, {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}});
    ReplacePoints(*ipLimit, 1, {{19.8, 20.4}});
}

void LimitPage::ApplyLanguage(const LanguageLookup &texts)
{
    for (LimitStrip &strip : strips) {
        strip.lbLimitThreshold->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_THRESHOLD")));
        strip.lbLimitAttack->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_ATTACK")));
        strip.lbLimitRelease->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_RELEASE")));
        // The hidden knee label is still translated, in the same way as the other three.
        strip.lbLimitKnee->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_KNEE")));
    }
    lbLimitName->setText(Title(m_pageChannel, texts));
}

} // namespace marlo
