/*
 * Builds the Gate page's widgets. The constructor places the page meter, the transfer plot with
 * its title, and for each input a meter column in the upper group and a gate strip in the lower
 * group. ApplyLanguage fills the strips' box labels and retitles the plot for whichever input
 * SetPageChannel last chose. SetStartPoints seeds the plot's two point sets, so it relies on the
 * constructor having built ipGate.
 */
#include "pages/GatePage.h"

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

// Fixed by the window layout at the design size: the plot and its title
// widths, and the input meters' lefts (979 + 53 x input).
constexpr int PlotWidth = 904;
constexpr int TitleWidth = 856;
// For input 1 the meter sits at 979 + 53 = 1032, and input 0 at 979.
constexpr int InputMeterLeft = 979, InputMeterPitch = 53;
// Ours: the plot sits between the page meter and the input meters.
constexpr int PlotLeft = 66;

// The two strips take the middle slots of the Comp and Limit pages' four.
constexpr int FirstStripSlot = 1;

} // namespace

GatePage::GatePage(QWidget *parent) : Page(parent, PageGate, PageGroupSuffix(PageGate))
{
    GroupBox *upper = rzgFft();
    // The page meter has an empty letter and the "In A" suffix, while the input meters are
    // lettered "A" and "B".
    pageMeter = BuildMeterColumn(upper, MeterFamily::GateIn, {}, {PageMeterLeft, MeterTop}, QStringLiteral("In A"));

    const TransferPlotParts plot = BuildTransferPlot(upper, QStringLiteral("ipGate"), QStringLiteral("lbGateName"), PlotLeft,
                                                     PlotWidth, TitleWidth);
    ipGate = plot.plot;
    lbGateName = plot.title;

    for (int input = 0; input < InputCount; ++input) {
        // Input 0 gives 'A' and input 1 gives 'B'.
        const QString letter = QString(QChar(u'A' + input));
        inputMeters[input] = BuildMeterColumn(upper, MeterFamily::GateIn, letter,
                                              {InputMeterLeft + InputMeterPitch * input, MeterTop},
                                              ChannelSuffix(input));
        // Input 0 takes slot 1 and input 1 takes slot 2.
        buildStrip(input, StripSlot(FirstStripSlot + input));
    }
}

void GatePage::buildStrip(int input, const QRect &geometry)
{
    const QString s = ChannelSuffix(input);
    GateStrip &strip = strips[input];

    strip.rzgGate = new GroupBox(rzgParam(), QStringLiteral("rzgGate") + s);
    SetTag(strip.rzgGate, input);
    strip.rzgGate->setGeometry(geometry);
    strip.lbGate = BuildStripName(strip.rzgGate, QStringLiteral("lbGate") + s, s, input);

    const FaderBoxParts threshold = BuildFaderBox(strip.rzgGate, QStringLiteral("GateThreshold"), s, input,
                                                  {LeftColumn, UpperRow, BoxWidth, RowHeight}, -180, 0);
    strip.rzgGateThreshold = threshold.rzg;
    strip.lbGateThreshold = threshold.lb;
    strip.isGateThreshold = threshold.is;
    strip.cvdGateThreshold = threshold.cvd;

    const FaderBoxParts attack = BuildFaderBox(strip.rzgGate, QStringLiteral("GateAttack"), s, input,
                                               {RightColumn, UpperRow, BoxWidth, RowHeight}, 0, 998);
    strip.rzgGateAttack = attack.rzg;
    strip.lbGateAttack = attack.lb;
    strip.isGateAttack = attack.is;
    strip.cvdGateAttack = attack.cvd;

    const FaderBoxParts hold = BuildFaderBox(strip.rzgGate, QStringLiteral("GateHold"), s, input,
                                             {LeftColumn, LowerRow, BoxWidth, RowHeight}, 9, 998);
    strip.rzgGateHold = hold.rzg;
    strip.lbGateHold = hold.lb;
    strip.isGateHold = hold.is;
    strip.cvdGateHold = hold.cvd;

    const FaderBoxParts release = BuildFaderBox(strip.rzgGate, QStringLiteral("GateRelease"), s, input,
                                                {RightColumn, LowerRow, BoxWidth, RowHeight}, 9, 2999);
    strip.rzgGateRelease = release.rzg;
    strip.lbGateRelease = release.lb;
    strip.isGateRelease = release.is;
    strip.cvdGateRelease = release.cvd;
}

QString GatePage::Title(int input, const LanguageLookup &texts)
{
    // Input 0 gives "In A", in the same way the input meters are lettered.
    return PageTitle(QStringLiteral("In ") + QChar(u'A' + input), texts.GetLanguageText(QStringLiteral("SID_GATE")));
}

void GatePage::SetStartPoints()
{
    // Set 0 is replaced with three points and set 1 with one point. Both replace whatever the plot
    // held before.
    ReplacePoints(*ipGate, 0, {{20, 20}, {-90, -90}, {-90, -100}});
    ReplacePoints(*ipGate, 1, {{-89.8, -90.4}});
}

void GatePage::ApplyLanguage(const LanguageLookup &texts)
{
    for (GateStrip &strip : strips) {
        // Threshold, attack and release reuse the compressor's texts, and only hold has a gate
        // text of its own.
        strip.lbGateThreshold->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_THRESHOLD")));
        strip.lbGateAttack->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_ATTACK")));
        strip.lbGateRelease->setText(texts.GetLanguageText(QStringLiteral("SID_COMP_RELEASE")));
        strip.lbGateHold->setText(texts.GetLanguageText(QStringLiteral("SID_GATE_HOLD")));
    }
    // The title follows m_pageChannel, so SetPageChannel must come first for a new input's title
    // to show.
    lbGateName->setText(Title(m_pageChannel, texts));
}

} // namespace marlo
