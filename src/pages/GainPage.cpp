#include "pages/GainPage.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/LProgressBar.h"
#include "link/dialogs/LanguageLookup.h"
#include "pages/LevelMeterStyle.h"
#include "pages/ResponsePlotSetup.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QLabel>

namespace marlo {

namespace {

constexpr int InputCount = 2;

// Upper group: the plots fill it below a strip that holds their captions and
// overlay toggles. The plots' widths and the output plot's Left are the
// window layout's base values; it widens them as the window grows.
constexpr QRect PlotIn{10, 26, 530, 255};
constexpr QRect PlotOut{550, 26, 530, 255};
constexpr QRect CaptionIn{60, 5, 120, 18};
constexpr QRect CaptionOut{600, 5, 110, 18}; // ends before the output toggles at 720
constexpr QPoint ShowChIn{260, 2};
constexpr QPoint ShowChOut{720, 2};
// A toggle's lamp takes the left of its face; the caption needs the rest.
constexpr int ToggleWidth = 54, ToggleHeight = 18, ToggleStep = 58, ToggleInset = 4;
constexpr int ShowChHeight = 22;

// Lower group: two input strips, a wider gap, four output strips.
constexpr int StripLeft = 24, StripTop = 30, StripWidth = 156, StripHeight = 246;
constexpr int StripGap = 12, SectionGap = 40;
constexpr int SectionCaptionTop = 8, SectionCaptionHeight = 18;

// Inside a strip: the gain text on top, fader and meter side by side, the two
// buttons at the foot. The meter spans the fader's travel; on an output the
// compressor lamp takes the top of it.
constexpr QRect GainBox{14, 22, 128, 22};
constexpr QRect GainFader{48, 54, 30, 150};
constexpr int MeterLeft = 92, MeterWidth = 14, LampHeight = 18, LampGap = 4;
constexpr QRect MuteButton{10, 212, 64, 26};
constexpr QRect PhaseButton{82, 212, 64, 26};

// The faders show the gain as LevelStep + Min.
constexpr int GainMin = -280, GainMax = 120, GainPageSize = 6;
// Each strip's buttons are plain toggles in their own group box.
constexpr int MuteGroup = 2, PhaseGroup = 3;

int stripLeft(int channel)
{
    const int column = channel < InputCount ? channel : channel - InputCount;
    const int sectionLeft = channel < InputCount ? StripLeft : StripLeft + InputCount * (StripWidth + StripGap) - StripGap + SectionGap;
    return sectionLeft + column * (StripWidth + StripGap);
}

int sectionWidth(int strips)
{
    return strips * StripWidth + (strips - 1) * StripGap;
}

QLabel *sectionCaption(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

} // namespace

GainPage::GainPage(QWidget *parent) : Page(parent, PageGain, PageGroupSuffix(PageGain))
{
    buildPlots();
    buildStrips();
}

void GainPage::buildPlots()
{
    const auto plot = [this](const QString &name, const QRect &geometry) {
        auto *p = new LMyFFTDrawHpLp6dB(rzgFft());
        p->setObjectName(name);
        SetTag(p, 0);
        ApplyResponsePlotSettings(*p);
        p->setGeometry(geometry);
        return p;
    };
    fftDrawGainIn = plot(QStringLiteral("fftDrawGainIn"), PlotIn);
    fftDrawGainOut = plot(QStringLiteral("fftDrawGainOut"), PlotOut);

    lbFftGainIn = new QLabel(rzgFft());
    lbFftGainIn->setObjectName(QStringLiteral("lbFftGainIn"));
    lbFftGainIn->setGeometry(CaptionIn);
    lbFftGainOut = new QLabel(rzgFft());
    lbFftGainOut->setObjectName(QStringLiteral("lbFftGainOut"));
    lbFftGainOut->setGeometry(CaptionOut);

    const auto toggleGroup = [this](const QString &name, QPoint at, int first, int last) {
        auto *group = new GroupBox(rzgFft(), name);
        const int count = last - first + 1;
        group->setGeometry(at.x(), at.y(), 2 * ToggleInset + count * ToggleStep - (ToggleStep - ToggleWidth),
                           ShowChHeight);
        for (int c = first; c <= last; ++c) {
            auto *toggle = new ToggleButton(group, OverlayToggleName(c, QStringLiteral("Gain")),
                                            ChannelSuffix(c), c);
            toggle->setGeometry(ToggleInset + (c - first) * ToggleStep, (ShowChHeight - ToggleHeight) / 2, ToggleWidth,
                                ToggleHeight);
            vrbShow[std::size_t(c)] = toggle;
        }
        return group;
    };
    rzgFftShowChIn = toggleGroup(QStringLiteral("rzgFftShowChIn"), ShowChIn, 0, InputCount - 1);
    rzgFftShowChOut = toggleGroup(QStringLiteral("rzgFftShowChOut"), ShowChOut, InputCount, 5);
    // The first channel of each kind is shown from the start.
    vrbShow[0]->SetActive(true);
    vrbShow[InputCount]->SetActive(true);
}

void GainPage::buildStrips()
{
    lbGainInput = sectionCaption(rzgParam(), QStringLiteral("lbGainInput"),
                                 {stripLeft(0), SectionCaptionTop, sectionWidth(InputCount), SectionCaptionHeight});
    lbGainOutput = sectionCaption(rzgParam(), QStringLiteral("lbGainOutput"),
                                  {stripLeft(InputCount), SectionCaptionTop, sectionWidth(6 - InputCount),
                                   SectionCaptionHeight});

    for (int c = 0; c < int(strips.size()); ++c) {
        const QString s = ChannelSuffix(c);
        const bool output = c >= InputCount;
        GainStrip &strip = strips[std::size_t(c)];

        strip.rzgGainBackup = new GroupBox(rzgParam(), QStringLiteral("rzgGainBackup") + s, s);
        strip.rzgGainBackup->setGeometry(stripLeft(c), StripTop, StripWidth, StripHeight);
        QWidget *box = strip.rzgGainBackup;

        // Display only: the fader's handlers write it, so its Tag stays 0.
        strip.cvdGainBackup = new ValueBox(box, QStringLiteral("cvdGainBackup") + s, 0, true);
        strip.cvdGainBackup->SetText(QStringLiteral("+0.0dB"));
        strip.cvdGainBackup->setGeometry(GainBox);

        strip.isGainBackup = new Fader(box, QStringLiteral("isGainBackup") + s, GainMin, GainMax, c, GainPageSize);
        strip.isGainBackup->setGeometry(GainFader);
        const QRect travel = strip.isGainBackup->grooveRect().translated(GainFader.topLeft());
        QRect meter(MeterLeft, travel.top(), MeterWidth, travel.height());

        if (output) {
            strip.pbLimitBackup = new LProgressBar(box);
            strip.pbLimitBackup->setObjectName(QStringLiteral("pbLimitBackup") + s);
            ConfigureMeter(*strip.pbLimitBackup, MeterKind::Lamp);
            strip.pbLimitBackup->setGeometry(MeterLeft, meter.top(), MeterWidth, LampHeight);
            meter.setTop(meter.top() + LampHeight + LampGap);
        }
        strip.pbLevelBackup = new LProgressBar(box);
        strip.pbLevelBackup->setObjectName(QStringLiteral("pbLevelBackup") + s);
        ConfigureMeter(*strip.pbLevelBackup, output ? MeterKind::Output : MeterKind::Input);
        strip.pbLevelBackup->setGeometry(meter);

        strip.rzbMuteBackup = new BmpButton(box, QStringLiteral("rzbMuteBackup") + s, {}, c, MuteGroup, true,
                                            BmpButton::Look::Mute);
        strip.rzbMuteBackup->setGeometry(MuteButton);
        strip.rzbPhaseBackup = new BmpButton(box, QStringLiteral("rzbPhaseBackup") + s, {}, c, PhaseGroup, true,
                                             BmpButton::Look::Amber);
        strip.rzbPhaseBackup->setGeometry(PhaseButton);
    }
}

void GainPage::ApplyLanguage(const LanguageLookup &texts)
{
    const QString mute = texts.GetLanguageText(QStringLiteral("SID_MUTE"));
    for (GainStrip &strip : strips)
        strip.rzbMuteBackup->SetCaption(mute);
    const QString inverse = texts.GetLanguageText(QStringLiteral("SID_PHASE_ON"));
    const QString normal = texts.GetLanguageText(QStringLiteral("SID_PHASE_OFF"));
    for (GainStrip &strip : strips)
        strip.rzbPhaseBackup->SetCaption(strip.rzbPhaseBackup->Down() ? inverse : normal);
    const QString input = texts.GetLanguageText(QStringLiteral("SID_IN"));
    const QString output = texts.GetLanguageText(QStringLiteral("SID_OUT"));
    lbGainInput->setText(input);
    lbGainOutput->setText(output);
    lbFftGainIn->setText(input);
    lbFftGainOut->setText(output);
}

} // namespace marlo
