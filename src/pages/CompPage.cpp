/*
 * Builds the Comp page's widgets and sets their texts. The constructor puts the page meter, the
 * transfer plot with its title and four output meters in the upper group. It then calls buildStrip
 * once per output, which fills the CompStrip that Strip() picks with the parts its builders
 * return. ApplyLanguage rewrites every strip caption and the plot title. The title uses whichever
 * channel SetPageChannel last stored, so that call must come first for the title to name the
 * current output.
 */
#include "pages/CompPage.h"

#include "link/dialogs/LanguageLookup.h"
#include "pages/DynamicsGeometry.h"
#include "pages/ParameterBox.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/TransferPlot.h"

#include <QLabel>

namespace marlo {

namespace {

using namespace dynamicsgeometry;
using namespace dynamicsgeometry::outputs;

// Ratio over knee share the lower left cell.
constexpr int HalfRowHeight = (RowHeight - 4) / 2;

} // namespace

CompPage::CompPage(QWidget *parent) : Page(parent, PageComp, PageGroupSuffix(PageComp))
{
    GroupBox *upper = rzgFft();
    // The page meter has no number suffix and starts captioned "Out 1"; PageMeterTop sets it 12
    // pixels below the output meters so their bars line up.
    pageMeter =
        BuildMeterColumn(upper, MeterFamily::CompOut, {}, {PageMeterLeft, PageMeterTop}, QStringLiteral("Out 1"));

    const TransferPlotParts plot = BuildTransferPlot(upper, QStringLiteral("ipComp"), QStringLiteral("lbCompName"), PlotLeft,
                                                     PlotWidth, TitleWidth);
    ipComp = plot.plot;
    lbCompName = plot.title;

    // Output o drives ChannelIndex 2 + o, puts its meter at 800 + 73 x o and its strip in slot o:
    // for o = 1 that is channel 3, meter left 873 and strip left 12 + 264 = 276.
    for (int o = 0; o < OutputCount; ++o) {
        const int channel = FirstOutput + o;
        outputMeters[o] = BuildMeterColumn(upper, MeterFamily::CompOut, QString::number(o + 1),
                                           {OutputMeterLeft + OutputMeterPitch * o, MeterTop}, ChannelSuffix(channel));
        buildStrip(channel, StripSlot(o));
    }
}

void CompPage::buildStrip(int channel, const QRect &geometry)
{
    const QString s = ChannelSuffix(channel);
    // Strip() indexes with at(), so a channel outside 2..5 throws instead of writing past the
    // array.
    CompStrip &strip = Strip(channel);

    // The strip group's Tag is the channel, and the suffix s makes every child's object name
    // unique to its output.
    strip.rzgComp = new GroupBox(rzgParam(), QStringLiteral("rzgComp") + s);
    SetTag(strip.rzgComp, channel);
    strip.rzgComp->setGeometry(geometry);
    strip.lbComp = BuildStripName(strip.rzgComp, QStringLiteral("lbComp") + s, s, channel);

    // The last two arguments are the control's range, passed straight to the builder; each box
    // below has its own range.
    const FaderBoxParts threshold = BuildFaderBox(strip.rzgComp, QStringLiteral("CompThreshold"), s, channel,
                                                  {LeftColumn, UpperRow, BoxWidth, RowHeight}, -180, 40);
    strip.rzgCompThreshold = threshold.rzg;
    strip.lbCompThreshold = threshold.lb;
    strip.isCompThreshold = threshold.is;
    strip.cvdCompThreshold = threshold.cvd;

    const FaderBoxParts attack = BuildFaderBox(strip.rzgComp, QStringLiteral("CompAttack"), s, channel,
                                               {RightColumn, UpperRow, BoxWidth, RowHeight}, 0, 998);
    strip.rzgCompAttack = attack.rzg;
    strip.lbCompAttack = attack.lb;
    strip.isCompAttack = attack.is;
    strip.cvdCompAttack = attack.cvd;

    const UpDownBoxParts ratio = BuildUpDownBox(strip.rzgComp, QStringLiteral("CompRatio"), s, channel,
                                                {LeftColumn, LowerRow, BoxWidth, HalfRowHeight}, 0, 15);
    strip.rzgCompRatio = ratio.rzg;
    strip.lbCompRatio = ratio.lb;
    strip.cvdCompRatio = ratio.cvd;
    strip.udCompRatio = ratio.ud;

    // Ratio and knee split the 122-pixel lower left cell. Each is (122 - 4) / 2 = 59 high. Ratio
    // starts at LowerRow 150 and knee at 150 + 122 - 59 = 213, which leaves a 4-pixel gap and
    // makes knee end with the cell.
    const UpDownBoxParts knee =
        BuildUpDownBox(strip.rzgComp, QStringLiteral("CompKnee"), s, channel,
                       {LeftColumn, LowerRow + RowHeight - HalfRowHeight, BoxWidth, HalfRowHeight}, 0, 12);
    strip.rzgCompKnee = knee.rzg;
    strip.lbCompKnee = knee.lb;
    strip.cvdCompKnee = knee.cvd;
    strip.udCompKnee = knee.ud;

    const FaderBoxParts release = BuildFaderBox(strip.rzgComp, QStringLiteral("CompRelease"), s, channel,
                                                {RightColumn, LowerRow, BoxWidth, RowHeight}, 9, 2999);
    strip.rzgCompRelease = release.rzg;
    strip.lbCompRelease = release.lb;
    strip.isCompRelease = release.is;
    strip.cvdCompRelease = release.cvd;
}

QString CompPage::Title(int channel, const LanguageLookup &texts)
{
    // The number shown is the ChannelIndex minus one, so channel 2 reads "Out 1" and channel 5
    // reads "Out 4".
    return PageTitle(QStringLiteral("Out ") + QString::number(channel - 1),
                     texts.GetLanguageText(QStringLiteral("SID_COMP")));
}

void CompPage::SetStartPoints()
{
    // Curve 0 gets four starting points and curve 1 a single one.
    ReplacePoints(*ipComp, 0, {{20, 20}, {-10, -10}, {-10, -10}, {-100, -100}});
    ReplacePoints(*ipComp, 1, {{19.8, 20.4}});
}

void CompPage::ApplyLanguage(const LanguageLookup &texts)
{
    for (CompStrip &strip : strips) {
        strip.lbCompRatio->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_RATIO")));
        strip.lbCompThreshold->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_THRESHOLD")));
        strip.lbCompAttack->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_ATTACK")));
        strip.lbCompRelease->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_RELEASE")));
        strip.lbCompKnee->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_KNEE")));
    }
    // The title follows m_pageChannel, which stays at the first output until SetPageChannel
    // changes it.
    lbCompName->setText(Title(m_pageChannel, texts));
}

} // namespace marlo
