/*
 * Builds the controls of one channel page in the constructor and fills their captions in
 * ApplyLanguage. The five build steps run in order: the first fills the upper group from rzgFft,
 * and the rest fill the lower group from rzgParam. Each control's object name is its member's name
 * plus the channel suffix, and its geometry comes from the layout constants. The struct tables in
 * buildBandFaders and buildCrossovers hold references to member pointers, so one loop both creates
 * a column's controls and stores them. ApplyLanguage dereferences those members, so it may only
 * run after construction.
 */
#include "pages/ChannelPage.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/LProgressBar.h"
#include "curves/controls/TMyPEQType8.h"
#include "link/dialogs/LanguageLookup.h"
#include "model/Constants.h"
#include "pages/ChannelPageLayout.h"
#include "pages/LevelMeterStyle.h"
#include "pages/ResponsePlotSetup.h"
#include "widgets/BmpButton.h"
#include "widgets/ComboBox.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/RadioButton.h"
#include "widgets/Shapes.h"
#include "widgets/Theme.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

namespace marlo {

using namespace channelpage;

namespace {

// Ranges, page sizes and start positions of the faders.
constexpr int FreqStepMax = 300;
constexpr int QStepMax = QStepCount - 1;
constexpr int GainStepMax = 240;
// Step 120 is 0 dB by StepToGain ((120 - 120) × 0.1), so the band gain fader starts flat.
constexpr int GainStepZero = 120;
// Positions are LevelStep - 280, so LevelStep 0..400 maps to -280..120 and position 0 is 0 dB,
// shown as +0.0dB.
constexpr int LevelMin = -280;
constexpr int LevelMax = 120;
constexpr int FreqPage = 15;
constexpr int QPage = 5;
constexpr int GainStepPage = 3;
constexpr int LevelPage = 6;
// The slope lists start on their last item, "LK -48".
constexpr int StartSlopeItem = 19;

// Button groups: each latching button sits in a group box of its own, so the
// group indexes never couple buttons of different kinds.
constexpr int BypassGroup = 1;
constexpr int PhaseGroup = 1;
constexpr int MuteGroup = 2;

// Callers pass only the horizontal alignment, since vertical centring is always added. The caption
// is empty unless given, for labels that ApplyLanguage fills.
QLabel *makeLabel(QWidget *parent, const QString &name, const QRect &geometry,
                  Qt::Alignment alignment = Qt::AlignCenter, const QString &caption = {})
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    // Set, not inherited: under the application's style sheet a label would
    // take the application's font instead of its group's.
    label->setFont(theme::UiFont());
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(geometry);
    return label;
}

// A control centred in a column of `columnWidth` starting at `left`.
QRect centred(int left, int columnWidth, int top, int width, int height)
{
    // For left 10, column 60 and width 20 the control sits at x 30; an odd leftover rounds down,
    // one pixel to the left.
    return {left + (columnWidth - width) / 2, top, width, height};
}

QStringList slopeItems()
{
    QStringList items;
    // The explicit size means the names need no terminating null.
    for (std::string_view name : CrossoverSlopeNames)
        items << QString::fromLatin1(name.data(), qsizetype(name.size()));
    return items;
}

// Starts from the widget's current font so only the weight changes. It must therefore follow any
// font set on the widget, or that font would replace the bold one.
void setBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

} // namespace

ChannelPage::ChannelPage(QWidget *parent, int channel)
    : Page(parent, channel, ChannelSuffix(channel)), m_channel(channel)
{
    buildPlotArea();
    buildBandTable();
    buildBandFaders();
    buildCrossovers();
    buildGainStrip();
}

void ChannelPage::buildPlotArea()
{
    const QString s = ChannelSuffix(m_channel);
    GroupBox *upper = rzgFft();

    fftDraw = new LMyFFTDrawHpLp6dB(upper);
    fftDraw->setObjectName(QStringLiteral("fftDraw") + s);
    SetTag(fftDraw, m_channel);
    ApplyResponsePlotSettings(*fftDraw);
    fftDraw->setGeometry(Plot);

    // The channel suffix doubles as the caption, and ApplyLanguage never touches it.
    lbFftChannel = makeLabel(upper, QStringLiteral("lbFftChannel") + s, ChannelLabel, Qt::AlignLeft, s);
    setBold(lbFftChannel);

    rbShowGain = new RadioButton(upper, QStringLiteral("rbShowGain") + s, QStringLiteral("Mag"), m_channel);
    rbShowGain->setGeometry(MagnitudeRadio);
    rbShowPhase = new RadioButton(upper, QStringLiteral("rbShowPhase") + s, QStringLiteral("Phase"), m_channel);
    rbShowPhase->setGeometry(PhaseRadio);
    setBold(rbShowGain);
    setBold(rbShowPhase);
    // Magnitude is the view shown at start, and the caption colours are set to match.
    rbShowGain->SetChecked(true);
    MarkShownView(rbShowGain, rbShowPhase);

    lbFftParam = makeLabel(upper, QStringLiteral("lbFftParam") + s, KeyHint, Qt::AlignLeft);
    lbFftParam->setVisible(false);

    // One overlay toggle for each other channel of the same kind.
    const int first = IsInput() ? 0 : InputCount;
    const int last = IsInput() ? InputCount - 1 : ChannelCount - 1;
    // One fewer than the channels in range, because the page's own channel gets no toggle. For the
    // four outputs that is 3 toggles, so the group spans two insets, three toggle widths and two
    // gaps.
    const int toggles = last - first;
    const int groupWidth = 2 * OverlayInset + toggles * OverlayToggleWidth + (toggles - 1) * OverlayToggleGap;
    rzgFftShowCh = new GroupBox(upper, QStringLiteral("rzgFftShowCh") + s);
    rzgFftShowCh->setGeometry(IsInput() ? OverlayGroupLeftIn : OverlayGroupLeftOut, OverlayGroupTop, groupWidth,
                              StripHeight + 2 * OverlayInset);
    int left = OverlayInset;
    for (int shown = first; shown <= last; ++shown) {
        // Skipping leaves vrbShow null at this index and does not advance left, so the remaining
        // toggles close up.
        if (shown == m_channel)
            continue;
        const QString shownSuffix = ChannelSuffix(shown);
        auto *toggle = new ToggleButton(rzgFftShowCh, OverlayToggleName(shown, s), shownSuffix, shown);
        toggle->setGeometry(left, OverlayInset, OverlayToggleWidth, StripHeight);
        vrbShow[std::size_t(shown)] = toggle;
        left += OverlayToggleWidth + OverlayToggleGap;
    }

    // The three equaliser buttons start without captions; ApplyLanguage supplies them.
    vrbEqBypass = new PushButton(upper, QStringLiteral("vrbEqBypass") + s, {}, m_channel);
    vrbEqBypass->setGeometry(EqBypassButton);
    vrbEqReset = new PushButton(upper, QStringLiteral("vrbEqReset") + s, {}, m_channel);
    vrbEqReset->setGeometry(EqResetButton);
    vrbEqShowAll = new ToggleButton(upper, QStringLiteral("vrbEqShowAll") + s, {}, m_channel);
    vrbEqShowAll->setGeometry(EqShowAllButton);
}

void ChannelPage::buildBandTable()
{
    const QString s = ChannelSuffix(m_channel);
    GroupBox *lower = rzgParam();

    lbEq = makeLabel(lower, QStringLiteral("lbEq") + s, TableTitle, Qt::AlignLeft);

    peqPeq = new TMyPEQType8(lower);
    peqPeq->setObjectName(QStringLiteral("peqPeq") + s);
    SetTag(peqPeq, m_channel);
    // The table is given the band count, 8 or 9 by channel, through SetChannelNumber.
    peqPeq->SetChannelNumber(BandCount());
    peqPeq->SetUpdownVisable(false);
    peqPeq->SetTopBottomSpace(TableTopSpace);
    // Colours before the first layout: the table takes its normal text
    // colour from the first band when it lays its rows out.
    for (int band = 0; band < BandCount(); ++band)
        peqPeq->SetColor(band, theme::BoxText);
    peqPeq->SetEditBackColor(theme::BoxFill);
    peqPeq->SetLabelColor(theme::Caption);
    // The window's sheet gives push buttons a wide minimum and padding, which
    // would push the table's bypass buttons past its right edge.
    peqPeq->setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; padding: 1px 2px; }"));
    peqPeq->setGeometry(BandTable);
    // The table makes its rows at its first layout; made now, each row's
    // boxes, type list and bypass button get the window's font set on them,
    // which under the window's style sheet they would not inherit.
    peqPeq->RePaint();
    // Cells are fetched per band, and a null one is skipped, so a row lacking a box or button is
    // left as it is.
    const QFont font = theme::UiFont();
    for (int band = 0; band < BandCount(); ++band)
        for (QWidget *cell : std::initializer_list<QWidget *>{peqPeq->FrequencyBox(band), peqPeq->QBox(band),
                                                               peqPeq->GainBox(band), peqPeq->TypeBox(band),
                                                               peqPeq->BypassButton(band)})
            if (cell)
                cell->setFont(font);
    // The band numbers keep the colours of their bands' curves, which the
    // window's sheet would turn into the plain caption colour.
    for (int band = 0; band < BandCount(); ++band)
        if (QLabel *number = peqPeq->BandNumberLabel(band))
            number->setStyleSheet(
                QStringLiteral("QLabel { color: %1; }").arg(peqPeq->BandNumberColor(band).name()));
}

void ChannelPage::buildBandFaders()
{
    const QString s = ChannelSuffix(m_channel);
    // A sub-group inside the lower group; its width sizes the caption and centres the band
    // buttons.
    rzgEqBand = new GroupBox(rzgParam(), QStringLiteral("rzgEqBand") + s);
    rzgEqBand->setGeometry(BandBlock);
    const int width = BandBlock.width();

    lbEqParam = makeLabel(rzgEqBand, QStringLiteral("lbEqParam") + s, {4, CaptionTop, width - 8, RowHeight});

    // Reference members bind to this page's pointers, so assigning c.label, c.fader or c.box in
    // the loop stores the control in the member.
    struct Column
    {
        QLabel *&label;
        const char *labelName;
        Fader *&fader;
        const char *faderName;
        // Fader maximum, page size and start position; frequency and Q start at step 0, gain at
        // 120.
        int max, page, start;
        ValueBox *&box;
        const char *boxName;
        int boxTag;
        const char *startText;
    };
    // Only the frequency box has handlers (its keys step the faders), so
    // only it carries the channel.
    const Column columns[] = {
        {lbEqFreq, "lbEqFreq", isEqFreq, "isEqFreq", FreqStepMax, FreqPage, 0, cvdEqFreq, "cvdEqFreq", m_channel,
         "19.7Hz"},
        {lbEqBw, "lbEqBw", isEqBw, "isEqBw", QStepMax, QPage, 0, cvdEqBw, "cvdEqBw", 0, "0.4"},
        {lbEqGain, "lbEqGain", isEqGain, "isEqGain", GainStepMax, GainStepPage, GainStepZero, cvdEqGain, "cvdEqGain", 0,
         "+0.0dB"},
    };
    int left = BandColumnsLeft;
    // Each pass fills one column and moves left by the column width plus gap, so frequency, Q and
    // gain sit side by side.
    for (const Column &c : columns) {
        c.label = makeLabel(rzgEqBand, QLatin1String(c.labelName) + s, {left, SecondRowTop, BandColumnWidth, RowHeight});
        // Every fader runs from 0 to its column's max and carries the channel, unlike two of the
        // boxes.
        c.fader = new Fader(rzgEqBand, QLatin1String(c.faderName) + s, 0, c.max, m_channel, c.page);
        c.fader->SetPosition(c.start);
        c.fader->setGeometry(centred(left, BandColumnWidth, FaderTop, FaderWidth, FaderBottom - FaderTop));
        c.box = new ValueBox(rzgEqBand, QLatin1String(c.boxName) + s, c.boxTag, true);
        c.box->SetText(QLatin1String(c.startText));
        c.box->setGeometry(centred(left, BandColumnWidth, BoxTop, BandColumnWidth - 2, BoxHeight));
        left += BandColumnWidth + BandColumnGap;
    }

    // One radio group per channel: GroupIndex = ChannelIndex + 1, Tag = band.
    const int bands = BandCount();
    // With 9 bands the row is 9 button widths and 8 gaps; left then centres it in the sub-group.
    const int rowWidth = bands * BandButtonWidth + (bands - 1) * BandButtonGap;
    left = (width - rowWidth) / 2;
    for (int band = 0; band < bands; ++band) {
        // The caption is the band number counted from 1, while the tag keeps the band index
        // counted from 0.
        auto *button = new BmpButton(rzgEqBand, QStringLiteral("rzbEq%1").arg(band + 1) + s, QString::number(band + 1),
                                     band, m_channel + 1, false, BmpButton::Look::Teal);
        button->setGeometry(left, ButtonRowTop, BandButtonWidth, ButtonHeight);
        rzbEq[std::size_t(band)] = button;
        left += BandButtonWidth + BandButtonGap;
    }
    // The table starts on band 1.
    rzbEq[0]->SetDown(true);
}

void ChannelPage::buildCrossovers()
{
    const QString s = ChannelSuffix(m_channel);
    // Same reference technique as the band columns: one row per filter, and the loop writes
    // straight into its seven members.
    struct Filter
    {
        const char *name; // "LowCut" (high-pass) or "HighCut" (low-pass)
        QRect block;
        int startPosition;
        const char *startText;
        GroupBox *&group;
        QLabel *&freqLabel;
        Fader *&fader;
        ValueBox *&box;
        QLabel *&slopeLabel;
        ComboBox *&slope;
        BmpButton *&bypass;
    };
    // The high-pass starts at step 0 and the low-pass at FreqStepMax, the two ends of the
    // frequency grid.
    const Filter filters[] = {
        {"LowCut", LowCutBlock, 0, "19.7Hz", rzgLowCut, lbLowCutFreq, isLowCutFreq, cvdLowCutFreq, lbLowCutSlop,
         rzcLowCutSlop, rzbLowCutBypass},
        {"HighCut", HighCutBlock, FreqStepMax, "20.16KHz", rzgHighCut, lbHighCutFreq, isHighCutFreq, cvdHighCutFreq,
         lbHighCutSlop, rzcHighCutSlop, rzbHighCutBypass},
    };
    // Built once and given to both slope lists.
    const QStringList slopes = slopeItems();
    for (const Filter &f : filters) {
        const QString kind = QLatin1String(f.name);
        const int width = f.block.width();
        // Names are pieced together from the kind, so "LowCut" yields rzgLowCut, lbLowCutFreq,
        // isLowCutFreq and the rest, matching the members.
        f.group = new GroupBox(rzgParam(), QStringLiteral("rzg") + kind + s);
        f.group->setGeometry(f.block);
        f.freqLabel = makeLabel(f.group, QStringLiteral("lb") + kind + QStringLiteral("Freq") + s,
                                {4, CaptionTop, width - 8, RowHeight});
        f.fader = new Fader(f.group, QStringLiteral("is") + kind + QStringLiteral("Freq") + s, 0, FreqStepMax, m_channel,
                            FreqPage);
        f.fader->SetPosition(f.startPosition);
        // The crossover fader begins at CrossoverFaderTop instead of FaderTop but ends at the same
        // FaderBottom.
        f.fader->setGeometry(centred(0, width, CrossoverFaderTop, FaderWidth, FaderBottom - CrossoverFaderTop));
        f.box = new ValueBox(f.group, QStringLiteral("cvd") + kind + QStringLiteral("Freq") + s, 0, true);
        f.box->SetText(QLatin1String(f.startText));
        f.box->setGeometry(centred(0, width, BoxTop, BoxWidth, BoxHeight));
        f.slopeLabel = makeLabel(f.group, QStringLiteral("lb") + kind + QStringLiteral("Slop") + s,
                                 {4, SecondRowTop, SlopeLabelWidth, SlopeRowHeight}, Qt::AlignLeft);
        f.slope = new ComboBox(f.group, QStringLiteral("rzc") + kind + QStringLiteral("Slop") + s, slopes,
                               StartSlopeItem, m_channel);
        // The list starts 2 pixels right of the slope label and fills the block up to a 4-pixel
        // right margin.
        const int comboLeft = 4 + SlopeLabelWidth + 2;
        f.slope->setGeometry(comboLeft, SecondRowTop, width - comboLeft - 4, SlopeRowHeight);
        f.bypass = new BmpButton(f.group, QStringLiteral("rzb") + kind + QStringLiteral("Bypass") + s, {}, m_channel,
                                 BypassGroup, true, BmpButton::Look::Amber);
        f.bypass->setGeometry(centred(0, width, ButtonRowTop, BypassWidth, ButtonHeight));
    }
}

void ChannelPage::buildGainStrip()
{
    const QString s = ChannelSuffix(m_channel);
    rzgGain = new GroupBox(rzgParam(), QStringLiteral("rzgGain") + s);
    rzgGain->setGeometry(GainBlock);
    const int width = GainBlock.width();

    // The strip's title is the channel suffix and is not translated.
    lbGainName = makeLabel(rzgGain, QStringLiteral("lbGainName") + s, {4, CaptionTop, width - 8, RowHeight},
                           Qt::AlignCenter, s);
    setBold(lbGainName);
    // The gain caption stands over the fader, the lamp over the meter.
    const int faderCentre = GainFaderLeft + FaderWidth / 2;
    // Starting at 4 with width 2 × (faderCentre - 4), the label's centre falls on faderCentre.
    lbGain = makeLabel(rzgGain, QStringLiteral("lbGain") + s, {4, SecondRowTop, 2 * (faderCentre - 4), RowHeight});

    isGain = new Fader(rzgGain, QStringLiteral("isGain") + s, LevelMin, LevelMax, m_channel, LevelPage);
    // Starts at 0 dB, matching the +0.0dB start text of cvdGain.
    isGain->SetPosition(0);
    isGain->setGeometry(GainFaderLeft, FaderTop, FaderWidth, FaderBottom - FaderTop);

    pbLevel = new LProgressBar(rzgGain);
    pbLevel->setObjectName(QStringLiteral("pbLevel") + s);
    // The meter's style depends on whether the channel is an input or an output.
    ConfigureMeter(*pbLevel, IsInput() ? MeterKind::Input : MeterKind::Output);
    pbLevel->setGeometry(MeterLeft, FaderTop, MeterWidth, FaderBottom - FaderTop);
    // Only outputs get the lamp above the meter; on an input, pbLimit stays null.
    if (!IsInput()) {
        pbLimit = new LProgressBar(rzgGain);
        pbLimit->setObjectName(QStringLiteral("pbLimit") + s);
        ConfigureMeter(*pbLimit, MeterKind::Lamp);
        pbLimit->setGeometry(MeterLeft, LampTop, MeterWidth, LampHeight);
    }

    cvdGain = new ValueBox(rzgGain, QStringLiteral("cvdGain") + s, 0, true);
    cvdGain->SetText(QStringLiteral("+0.0dB"));
    cvdGain->setGeometry(centred(0, width, BoxTop, BoxWidth, BoxHeight));

    // Centres the mute and phase pair: two button widths and one gap, with the rest split evenly
    // on both sides.
    const int buttonsLeft = (width - 2 * GainButtonWidth - GainButtonGap) / 2;
    rzbMute = new BmpButton(rzgGain, QStringLiteral("rzbMute") + s, {}, m_channel, MuteGroup, true,
                            BmpButton::Look::Mute);
    rzbMute->setGeometry(buttonsLeft, ButtonRowTop, GainButtonWidth, ButtonHeight);
    rzbPhase = new BmpButton(rzgGain, QStringLiteral("rzbPhase") + s, {}, m_channel, PhaseGroup, true,
                             BmpButton::Look::Amber);
    rzbPhase->setGeometry(buttonsLeft + GainButtonWidth + GainButtonGap, ButtonRowTop, GainButtonWidth, ButtonHeight);
}

// Static, so it works on any pair of view buttons; buildPlotArea calls it with magnitude shown.
void ChannelPage::MarkShownView(RadioButton *shown, RadioButton *other)
{
    // A sheet of the button's own: the window's sheet gives every radio
    // button the plain caption colour, over any palette.
    auto paint = [](RadioButton *button, const QColor &colour) {
        // QColor::name gives the #rrggbb form that the style sheet accepts.
        button->setStyleSheet(QStringLiteral("QRadioButton { color: %1; }").arg(colour.name()));
    };
    paint(shown, theme::ViewShown);
    paint(other, theme::ViewNotShown);
}

void ChannelPage::ApplyLanguage(const LanguageLookup &texts)
{
    // Every caption is looked up by key on each call, so calling again after a language change
    // refreshes all of them.
    auto text = [&](const char *key) { return texts.GetLanguageText(QLatin1String(key)); };

    lbFftParam->setText(text("SID_PARAM_KEY"));
    lbGain->setText(text("SID_GAIN"));
    rzbMute->SetCaption(text("SID_MUTE"));
    // The phase caption reads the button's state at this call; a later press does not change it
    // here.
    rzbPhase->SetCaption(text(rzbPhase->Down() ? "SID_PHASE_ON" : "SID_PHASE_OFF"));
    lbEqParam->setText(text("SID_EQ_PARAM"));
    lbEqFreq->setText(text("SID_EQ_FREQ"));
    lbEqBw->setText(text("SID_EQ_BW"));
    lbEqGain->setText(text("SID_EQ_GAIN"));
    lbEq->setText(text("SID_EQ_PARAM_TITLE"));
    // Both filters share the slope and bypass keys; only the frequency captions differ, SID_HPF
    // for the high-pass and SID_LPF for the low-pass.
    lbLowCutFreq->setText(text("SID_HPF"));
    lbLowCutSlop->setText(text("SID_HLP_SLOP"));
    rzbLowCutBypass->SetCaption(text("SID_HLP_BYPASS"));
    lbHighCutFreq->setText(text("SID_LPF"));
    lbHighCutSlop->setText(text("SID_HLP_SLOP"));
    rzbHighCutBypass->SetCaption(text("SID_HLP_BYPASS"));
    vrbEqShowAll->SetCaption(text("SID_SHOW_ALL_EQ"));
    vrbEqReset->SetCaption(text("SID_RESET_EQ"));
    vrbEqBypass->SetCaption(text("SID_BYPASS_EQ"));

    // The band table's type lists and bypass buttons, refilled in place. The
    // keys are spelled out so a search of the sources finds every key used.
    static const char *const typeKeys[PeqTypeCount] = {"SID_EQ_TYPE0", "SID_EQ_TYPE1", "SID_EQ_TYPE2",
                                                       "SID_EQ_TYPE3", "SID_EQ_TYPE4", "SID_EQ_TYPE5",
                                                       "SID_EQ_TYPE6", "SID_EQ_TYPE7", "SID_EQ_TYPE8"};
    // One key per type index. The array is sized by PeqTypeCount, so an extra key will not
    // compile.
    for (int type = 0; type < PeqTypeCount; ++type)
        peqPeq->SetEqTypeString(text(typeKeys[type]), type);
    peqPeq->SetBypassString(text("SID_EQ_BYPASS"));
    // Called after all type and bypass strings are set on the table.
    peqPeq->ChangeLanguage();
}

} // namespace marlo
