#include "pages/GeqPage.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "link/dialogs/LanguageLookup.h"
#include "model/Constants.h"
#include "pages/PageGeometry.h"
#include "pages/ParameterBox.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/VrButtons.h"

#include <QLabel>

namespace marlo {

namespace {

// The bands' fixed captions, band 0 (20 Hz) to 30 (20 kHz).
const std::array<const char *, GeqInput::BandCount> BandCaptions = {
    "20",  "25",  "31.5", "40",  "50",    "63",   "80",   "100",  "125",   "160", "200",
    "250", "315", "400",  "500", "630",   "800",  "1K",   "1.25K", "1.6K", "2K",  "2.5K",
    "3.15K", "4K", "5K",  "6.3K", "8K",   "10K",  "12.5K", "16K", "20K"};
// A band's gain label before the first refresh.
constexpr char FlatGainCaption[] = "+ 0.0";

// Upper group, fixed by the window layout at the design size: the plot's
// size and the two buttons' lefts. Ours: the row above the plot that holds
// the caption and the buttons.
constexpr int PlotWidth = 1070, PlotHeight = 255;
constexpr int PlotLeft = (pagegeometry::UpperGroup.width() - PlotWidth) / 2;
constexpr int PlotTop = 26;
constexpr int BypassLeft = 776, ResetLeft = 857;
constexpr int ButtonTop = 3, ButtonWidth = 76, ButtonHeight = 21;
// The caption lines up with the start of the plot area.
constexpr QRect PlotCaption{PlotLeft + int(PlotLeftMargin), 5, 120, 16};
// The plots' axes: the grid index range and +-18 dB.
constexpr double PlotXMin = 966, PlotXMax = 3840, PlotYMin = -18, PlotYMax = 18;

// Lower group: the select buttons in a row above the fader banks, which
// must leave them uncovered when a bank comes to the front.
constexpr int SelectTop = 4, SelectWidth = 60, SelectHeight = 22, SelectLeft = 8, SelectGap = 6;
constexpr QRect Bank{4, 30, pagegeometry::LowerGroup.width() - 8, pagegeometry::LowerGroup.height() - 34};
// Inside a bank: its caption, then per band a column of gain label, fader
// and frequency label. 34 px per band holds the widest labels ("+12.0",
// "1.25K") at the window's font, but neighbouring gain texts would then run
// into one line ("+ 0.0+ 0.0"), so every other band's gain label sits one
// row lower.
constexpr QRect BankCaption{8, 2, 120, 16};
constexpr int BandPitch = 34;
constexpr int BandsLeft = (Bank.width() - GeqInput::BandCount * BandPitch) / 2;
constexpr int LabelHeight = 16;
constexpr int UpperGainRow = BankCaption.bottom() + 2;
constexpr int GainLabelTop(int band)
{
    return UpperGainRow + (band % 2) * LabelHeight;
}
constexpr int FaderTop = UpperGainRow + 2 * LabelHeight + 2, FaderWidth = 24;
constexpr int FreqLabelTop = Bank.height() - 6 - LabelHeight;
constexpr int FaderHeight = FreqLabelTop - 2 - FaderTop;

QLabel *label(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
              Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setAlignment(alignment);
    l->setGeometry(geometry);
    return l;
}

} // namespace

GeqPage::GeqPage(QWidget *parent) : Page(parent, PageGeq, PageGroupSuffix(PageGeq))
{
    for (int input = 0; input < InputCount; ++input) {
        buildUpper(input);
        buildLower(input);

        auto *select = new BmpButton(rzgParam(), QStringLiteral("rzbGeqSel") + ChannelSuffix(input), ChannelSuffix(input),
                                     input, SelectGroup, false, BmpButton::Look::Teal);
        select->setGeometry(SelectLeft + input * (SelectWidth + SelectGap), SelectTop, SelectWidth, SelectHeight);
        rzbGeqSel[input] = select;
    }
    // InA's groups in front, lower then upper, as a click on its select
    // button leaves them.
    inputs[0].rzgGeq->raise();
    inputs[0].rzgFftGeq->raise();
    rzbGeqSel[0]->SetDown(true);
}

void GeqPage::buildUpper(int input)
{
    const QString s = ChannelSuffix(input);
    GeqInput &in = inputs[input];

    // The page's own upper group holds both inputs' groups, each covering it.
    in.rzgFftGeq = new GroupBox(rzgFft(), QStringLiteral("rzgFftGeq") + s);
    SetTag(in.rzgFftGeq, input);
    in.rzgFftGeq->setGeometry(0, 0, pagegeometry::UpperGroup.width(), pagegeometry::UpperGroup.height());

    in.fftDrawGeq = new LMyFFTDrawHpLp6dB(in.rzgFftGeq);
    in.fftDrawGeq->setObjectName(QStringLiteral("fftDrawGeq") + s);
    SetTag(in.fftDrawGeq, FirstPlotTag + input);
    in.fftDrawGeq->setGeometry(PlotLeft, PlotTop, PlotWidth, PlotHeight);
    in.fftDrawGeq->SetXAutoScale(false);
    in.fftDrawGeq->SetYAutoScale(false);
    in.fftDrawGeq->SetXMin(PlotXMin);
    in.fftDrawGeq->SetXMax(PlotXMax);
    in.fftDrawGeq->SetYMin(PlotYMin);
    in.fftDrawGeq->SetYMax(PlotYMax);
    in.fftDrawGeq->SetSampleRate(TSampleRate::n96000);

    in.lbFftChGeq = label(in.rzgFftGeq, QStringLiteral("lbFftChGeq") + s, s, PlotCaption,
                          Qt::AlignLeft | Qt::AlignVCenter);
    SetHeadingFont(in.lbFftChGeq);

    in.vrbEqBypassGeq = new PushButton(in.rzgFftGeq, QStringLiteral("vrbEqBypassGeq") + s, {}, input);
    in.vrbEqBypassGeq->setGeometry(BypassLeft, ButtonTop, ButtonWidth, ButtonHeight);
    in.vrbEqResetGeq = new PushButton(in.rzgFftGeq, QStringLiteral("vrbEqResetGeq") + s, {}, input);
    in.vrbEqResetGeq->setGeometry(ResetLeft, ButtonTop, ButtonWidth, ButtonHeight);
}

void GeqPage::buildLower(int input)
{
    const QString s = ChannelSuffix(input);
    GeqInput &in = inputs[input];

    in.rzgGeq = new GroupBox(rzgParam(), QStringLiteral("rzgGeq") + s);
    SetTag(in.rzgGeq, input);
    in.rzgGeq->setGeometry(Bank);
    in.lbGeqin = label(in.rzgGeq, QStringLiteral("lbGeqin") + QChar(u'A' + input), s, BankCaption,
                       Qt::AlignLeft | Qt::AlignVCenter);
    SetHeadingFont(in.lbGeqin);

    for (int band = 0; band < GeqInput::BandCount; ++band) {
        const QString nn = QStringLiteral("%1").arg(band + 1, 2, 10, QLatin1Char('0'));
        const int left = BandsLeft + band * BandPitch;

        in.lbGeqGainCh[band] = label(in.rzgGeq, QStringLiteral("lbGeqGainCh") + nn + s,
                                     QString::fromLatin1(FlatGainCaption),
                                     {left, GainLabelTop(band), BandPitch, LabelHeight});

        auto *fader = new Fader(in.rzgGeq, QStringLiteral("isGeqCh") + nn + s, 0, BandMax, band, BandPageSize);
        fader->setGeometry(left + (BandPitch - FaderWidth) / 2, FaderTop, FaderWidth, FaderHeight);
        fader->SetPosition(BandFlat);
        in.isGeqCh[band] = fader;

        in.lbGeqFreqCh[band] = label(in.rzgGeq, QStringLiteral("lbGeqFreqCh") + nn + s,
                                     QString::fromLatin1(BandCaptions[band]),
                                     {left, FreqLabelTop, BandPitch, LabelHeight});
    }
}

void GeqPage::ApplyLanguage(const LanguageLookup &texts)
{
    for (GeqInput &in : inputs) {
        in.vrbEqResetGeq->SetCaption(texts.GetLanguageText(QStringLiteral("SID_RESET_EQ")));
        in.vrbEqBypassGeq->SetCaption(texts.GetLanguageText(QStringLiteral("SID_BYPASS_EQ")));
    }
}

} // namespace marlo
