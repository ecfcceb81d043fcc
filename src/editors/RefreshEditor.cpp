/*
 * Rewrites every control of the editor window from the model's parameter image, then rebuilds what
 * is drawn from those controls. RefreshControlsFromImage resets the PEQ displays and runs
 * writeControls inside an UpdateGuard scope. Once the guard is gone, it rebuilds the response
 * curves, shows the PEQ band and refreshes the current page's curves or overlays. writeControls
 * walks the inputs, then the outputs, calling one write helper per block; each helper finds its
 * controls by name and returns false when one is missing, which ends the refresh before any curve
 * is rebuilt. Shown texts come from the positions just set, not from raw model values.
 */
#include "editors/RefreshEditor.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/TMyPEQType8.h"
#include "curves/response/CurveBuilders.h"
#include "curves/response/Plot.h"
#include "editors/BypassMark.h"
#include "editors/DelayEditor.h"
#include "editors/DelayLine.h"
#include "editors/EditorHost.h"
#include "editors/EditorState.h"
#include "editors/EditorTexts.h"
#include "editors/GeqEditor.h"
#include "editors/PeqPanels.h"
#include "editors/UpdateGuard.h"
#include "link/dialogs/LanguageLookup.h"
#include "model/DeviceText.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "model/StepConversions.h"
#include "pages/CompPage.h"
#include "pages/GatePage.h"
#include "pages/LimitPage.h"
#include "pages/Page.h"
#include "widgets/BmpButton.h"
#include "widgets/ComboBox.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <QLabel>

#include <algorithm>

namespace marlo {

namespace {

// Plot index of the first GEQ curve; rebuildCurves also updates the plot after it, so two
// consecutive plots hold the GEQ curves.
constexpr int FirstGeqPlot = 8;
// Masks that markEveryViewChanged writes into CurveDirtyBits: the low 4, 8 and 12 bits set, for
// the input, output and gain view slots.
constexpr int InputViewsDirty = 0x0F;
constexpr int OutputViewsDirty = 0xFF;
constexpr int GainViewsDirty = 0xFFF;
// Delay units 0, 1 and 2 each have a button named rzbUnit followed by the unit; any other unit
// value has none.
constexpr int UnitButtonCount = 3;

} // namespace

void RefreshEditor::RefreshControlsFromImage()
{
    // Before the guard: a caller that already holds it (the opening of a
    // preset file) keeps the band faders as they are. The plots are painted
    // once, when band 1 is shown at the end.
    PeqPanels panels(m_host);
    panels.ResetPeqDisplays(false);
    {
        // Cleared at the end of the writes however they end, also when the
        // caller had set it: the curves and the band display below must run
        // unguarded.
        UpdateGuard guard(m_host);
        // A missing control returns here, so the curves, the band display and the page refresh
        // below are skipped; the guard is still released as the scope unwinds.
        if (!writeControls())
            return;
    }
    // Must follow the writes, because the PEQ curves are built from the peqPeq tables that
    // writePeqBands has just filled.
    rebuildCurves();
    panels.ShowPeqBand();
    // The Gain page redraws its own curves; any other page gets the channel overlays for the page
    // now shown.
    if (m_host.CurrentPage() == PageGain)
        m_host.RefreshGainPageCurves();
    else
        m_host.RefreshChannelOverlays(m_host.CurrentPage());
    // The new image may link the inputs otherwise.
    GeqEditor(m_host).ReselectGeqInput();
}

bool RefreshEditor::writeControls()
{
    // Preset labels come first: if either label is missing, nothing else is written.
    if (!writePresetLabels())
        return false;
    // Set before the channel loop, so the per-channel MarkCurveDirty calls in writeMute come after
    // these masks are in place.
    markEveryViewChanged();

    for (int input = 0; input < InputCount; ++input) {
        // The && chain stops at the first block that fails, so the later blocks of this channel
        // and every later channel stay as they were. Only inputs have GEQ and gate blocks; the
        // crossover runs twice, high-pass row first.
        const bool written = writeName(input) && writeGeq(input) && writePeqBands(input) && writeGate(input) &&
                             writeCrossover(input, true) && writeCrossover(input, false) && writeGain(input) &&
                             writePolarity(input) && writeDelay(input);
        if (!written)
            return false;
        // The link buttons follow the channel's parameter blocks and come before its mute and
        // bypass marks.
        m_host.ShowLinkDialogButtons(input, m_host.Model().GetEffectiveLink(input));
        if (!writeMute(input) || !writePeqBypass(input) || !writeGeqBypass(input))
            return false;
    }
    // Outputs are numbered after the inputs; they get routing, mix, compressor and limiter blocks
    // instead of GEQ and gate, and no GEQ bypass.
    for (int output = InputCount; output < ChannelCount; ++output) {
        const bool written = writeName(output) && writeRouting(output) && writeMix(output) &&
                             writeCrossover(output, true) && writeCrossover(output, false) &&
                             writePeqBands(output) && writeComp(output) && writeLimit(output) && writeGain(output) &&
                             writePolarity(output) && writeDelay(output);
        if (!written)
            return false;
        m_host.ShowLinkDialogButtons(output, m_host.Model().GetEffectiveLink(output));
        if (!writeMute(output) || !writePeqBypass(output))
            return false;
    }
    // At start-up the dynamics pages are left untouched; every later full refresh puts the Gate
    // page back on InA and the Comp and Limit pages on Out1.
    if (!m_host.State().FStartupRefresh)
        showDynamicsPages();

    // A missing unit button, or a false result from ShowDelayTexts, ends the refresh in the same
    // way as a missing channel control.
    if (!writeDelayUnit())
        return false;
    m_host.ShowTestSignal(m_host.Model().GetWorkMode(), m_host.Model().GetSineFrequency());
    // The matrix paint box is optional here: without it nothing is repainted and the refresh goes
    // on.
    if (auto *matrix = m_host.Controls().Find<QWidget>(QStringLiteral("pbMatrix")))
        matrix->update();
    m_host.RefreshLinkDialogCaptions();
    // The delay lines are drawn for all channels only after every delay fader holds its new
    // position.
    for (int channel = 0; channel < ChannelCount; ++channel)
        DrawDelayLine(m_host, channel);
    return true;
}

bool RefreshEditor::writePresetLabels()
{
    auto *number = m_host.Controls().Find<QLabel>(QStringLiteral("lbPstNum"));
    auto *name = m_host.Controls().Find<QLabel>(QStringLiteral("lbPstName"));
    if (!number || !name)
        return false;
    const int preset = m_host.CurrentPreset();
    // Presets from 1 up show as user numbers, e.g. 7 gives "U07"; 0 and below use the F prefix,
    // e.g. 0 gives "F00".
    number->setText(preset >= 1 ? QString::asprintf("U%02d", preset) : QString::asprintf("F%02d", preset));
    // The name is decoded from device text and cut to DevicePresetNameLength characters.
    name->setText(DecodeDeviceText(m_host.Model().GetPresetName()).left(DevicePresetNameLength));
    return true;
}

void RefreshEditor::markEveryViewChanged()
{
    // Each channel's own bit follows through MarkCurveDirty below, so every
    // view recopies every curve of its kind the next time it is shown.
    std::array<int, 8> &dirty = m_host.CurveDirtyBits();
    // Slots 0 and 1, 2 and 3, and 6 and 7 take the input, output and gain masks; slots 4 and 5
    // keep what they held.
    dirty[0] = dirty[1] = InputViewsDirty;
    dirty[2] = dirty[3] = OutputViewsDirty;
    dirty[6] = dirty[7] = GainViewsDirty;
}

bool RefreshEditor::writeName(int channel)
{
    auto *label = m_host.Controls().Find<QLabel>(ControlName("lbMatrixChName", channel));
    auto *page = m_host.Controls().Find<BmpButton>(ControlName("rzbMenu", channel));
    if (!label || !page)
        return false;
    // One decoded, length-limited name feeds both the matrix row label and the hint of the
    // channel's page button.
    const QString name = DecodeDeviceText(m_host.Model().GetName(channel)).left(DeviceChannelNameLength);
    label->setText(name);
    page->SetHint(name);
    return true;
}

bool RefreshEditor::writeGeq(int input)
{
    const QString s = ChannelSuffix(input);
    for (int band = 0; band < GeqBands; ++band) {
        // Control names are a prefix, a two-digit band number and the channel suffix: band 0 gives
        // "01", so its fader is "isGeqCh01" plus the suffix.
        const QString number = QString::asprintf("%02d", band + 1);
        auto *fader = m_host.Controls().Find<Fader>(QStringLiteral("isGeqCh") + number + s);
        auto *label = m_host.Controls().Find<QLabel>(QStringLiteral("lbGeqGainCh") + number + s);
        if (!fader || !label)
            return false;
        fader->SetPosition(m_host.Model().GetGeqBand(input, band));
        // The label text comes from the fader's position rather than from the model byte, so label
        // and fader show the same value.
        label->setText(GeqGainText(fader->Position()));
    }
    return true;
}

bool RefreshEditor::writePeqBands(int channel)
{
    auto *table = m_host.Controls().Find<TMyPEQType8>(ControlName("peqPeq", channel));
    if (!table)
        return false;
    // Selects band 0 in the table before the bands are written.
    table->SetNowIndex(0);
    // PeqBandCount depends on the channel, so inputs and outputs may have different numbers of
    // bands.
    for (int band = 0; band < PeqBandCount(channel); ++band) {
        const PeqBand peq = m_host.Model().GetPeqBand(channel, band);
        // The frequency passes through float before it is widened to double, so the table receives
        // a float-precision value.
        const double frequency = float(StepToFrequency(peq.BandFreq));
        // In double precision every GainStep comes back from the table as
        // itself (0.3 dB stays 0.3, not 0.2).
        const double gain = (int(peq.BandGain) - 120) * 0.1;
        // The gain byte counts 0.1 dB steps from 120: 120 gives 0 dB, 123 gives 0.3 dB and 100
        // gives -2.0 dB. The band's own bypass flag goes in with its parameters.
        table->SetEqParamValue(band, frequency, peq.BandQ, gain, peq.BandType,
                               m_host.Model().IsBandBypassed(channel, band));
    }
    return true;
}

bool RefreshEditor::writeGate(int input)
{
    const QString s = ChannelSuffix(input);
    auto find = [&](const char *prefix) { return m_host.Controls().Find<Fader>(QLatin1String(prefix) + s); };
    auto box = [&](const char *prefix) { return m_host.Controls().Find<ValueBox>(QLatin1String(prefix) + s); };
    Fader *threshold = find("isGateThreshold"), *attack = find("isGateAttack"), *release = find("isGateRelease"),
          *hold = find("isGateHold");
    ValueBox *thresholdBox = box("cvdGateThreshold"), *attackBox = box("cvdGateAttack"),
             *releaseBox = box("cvdGateRelease"), *holdBox = box("cvdGateHold");
    if (!threshold || !attack || !release || !hold || !thresholdBox || !attackBox || !releaseBox || !holdBox)
        return false;
    const GateParams gate = m_host.Model().GetGate(input);
    // The threshold is stored as an offset from the fader's minimum: with Min at -60, a stored 10
    // puts the fader at -50. Attack, release and hold are stored as positions directly.
    threshold->SetPosition(gate.Threshold + threshold->Min());
    thresholdBox->SetText(ThresholdText(threshold->Position()));
    attack->SetPosition(gate.Attack);
    attackBox->SetText(TimeText(attack->Position()));
    release->SetPosition(gate.Release);
    releaseBox->SetText(TimeText(release->Position()));
    hold->SetPosition(gate.Hold);
    holdBox->SetText(TimeText(hold->Position()));
    return true;
}

bool RefreshEditor::writeCrossover(int channel, bool highPass)
{
    // The high-pass filter is the "LowCut" row, the low-pass the "HighCut".
    const QString row = highPass ? QStringLiteral("LowCut") : QStringLiteral("HighCut");
    const QString s = ChannelSuffix(channel);
    auto *fader = m_host.Controls().Find<Fader>(QStringLiteral("is") + row + QStringLiteral("Freq") + s);
    auto *box = m_host.Controls().Find<ValueBox>(QStringLiteral("cvd") + row + QStringLiteral("Freq") + s);
    auto *slope = m_host.Controls().Find<ComboBox>(QStringLiteral("rzc") + row + QStringLiteral("Slop") + s);
    auto *bypass = m_host.Controls().Find<BmpButton>(QStringLiteral("rzb") + row + QStringLiteral("Bypass") + s);
    if (!fader || !box || !slope || !bypass)
        return false;
    const Crossover crossover = m_host.Model().GetCrossover(channel);
    fader->SetPosition(highPass ? crossover.HighPassFreq : crossover.LowPassFreq);
    box->SetText(CrossoverFrequencyText(fader->Position()));
    // The crossover record holds a frequency and a slope for each filter; highPass picks which
    // pair this row shows.
    const int slopeByte = highPass ? crossover.HighPassSlope : crossover.LowPassSlope;
    // Slope byte 0 means the filter is bypassed; the combo keeps its previous item in that case.
    if (slopeByte == 0) {
        bypass->SetDown(true);
    } else {
        // A slope beyond the list (a foreign image) shows the last one
        // rather than no item, which the next edit would read as bypassed.
        slope->SetItemIndex(std::min(slopeByte - 1, slope->count() - 1));
        bypass->SetDown(false);
    }
    return true;
}

bool RefreshEditor::writeGain(int channel)
{
    auto *fader = m_host.Controls().Find<Fader>(ControlName("isGain", channel));
    auto *backup = m_host.Controls().Find<Fader>(ControlName("isGainBackup", channel));
    auto *box = m_host.Controls().Find<ValueBox>(ControlName("cvdGain", channel));
    auto *backupBox = m_host.Controls().Find<ValueBox>(ControlName("cvdGainBackup", channel));
    if (!fader || !backup || !box || !backupBox)
        return false;
    // The stored gain is an offset from Min. The backup fader copies the main fader's position,
    // and one text serves both boxes.
    fader->SetPosition(m_host.Model().GetGain(channel) + fader->Min());
    backup->SetPosition(fader->Position());
    const QString text = MixGainToText(backup->Position());
    box->SetText(text);
    backupBox->SetText(text);
    return true;
}

bool RefreshEditor::writePolarity(int channel)
{
    auto *phase = m_host.Controls().Find<BmpButton>(ControlName("rzbPhase", channel));
    auto *backup = m_host.Controls().Find<BmpButton>(ControlName("rzbPhaseBackup", channel));
    if (!phase || !backup)
        return false;
    // The backup button mirrors the main one, and both carry the same SID_PHASE_ON or
    // SID_PHASE_OFF caption.
    phase->SetDown(m_host.Model().GetPolarity(channel));
    backup->SetDown(phase->Down());
    phase->SetCaption(
        m_host.GetLanguageText(phase->Down() ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF")));
    backup->SetCaption(phase->Caption());
    return true;
}

bool RefreshEditor::writeDelay(int channel)
{
    auto *fader = m_host.Controls().Find<Fader>(ControlName("isDelay", channel));
    auto *handle = m_host.Controls().Find<DelayHandle>(ControlName("imDelay", channel));
    auto *line = m_host.Controls().Find<QLabel>(ControlName("lbDelayLine", channel));
    if (!fader || !handle || !line)
        return false;
    fader->SetPosition(m_host.Model().GetDelay(channel));
    // The handle moves sideways only when HandleLeft yields a position; otherwise it stays where
    // it was, and its height never changes.
    if (const auto left = delayline::HandleLeft(fader->Position(), line->width(), fader->Max()))
        handle->move(*left, handle->y());
    return true;
}

bool RefreshEditor::writeMute(int channel)
{
    auto *mute = m_host.Controls().Find<BmpButton>(ControlName("rzbMute", channel));
    auto *backup = m_host.Controls().Find<BmpButton>(ControlName("rzbMuteBackup", channel));
    if (!mute || !backup)
        return false;
    // The backup button mirrors the mute state, and the channel's curve is then flagged through
    // MarkCurveDirty.
    mute->SetDown(m_host.Model().IsMuted(channel));
    backup->SetDown(mute->Down());
    m_host.MarkCurveDirty(channel);
    return true;
}

bool RefreshEditor::writePeqBypass(int channel)
{
    auto *plot = m_host.Controls().Find<LMyFFTDrawHpLp6dB>(ControlName("fftDraw", channel));
    if (!plot)
        return false;
    // Each channel's PEQ bypass is one bit of its mask, at KindBit(channel); a set bit shows the
    // bypass mark on the channel's plot.
    ShowBypassMark(*plot, m_host.Model().GetPeqBypassMask(channel) & (1 << KindBit(channel)));
    return true;
}

bool RefreshEditor::writeGeqBypass(int input)
{
    auto *plot = m_host.Controls().Find<LMyFFTDrawHpLp6dB>(ControlName("fftDrawGeq", input));
    if (!plot)
        return false;
    // All inputs share one GEQ bypass word, with bit n for input n: input 1 is the bit of value 2.
    ShowBypassMark(*plot, m_host.Model().GetGeqBypassMask() & (1 << input));
    plot->update();
    return true;
}

bool RefreshEditor::writeRouting(int output)
{
    auto *fromA = m_host.Controls().Find<BmpButton>(ControlName("rzbAMatrix", output));
    auto *fromB = m_host.Controls().Find<BmpButton>(ControlName("rzbBMatrix", output));
    if (!fromA || !fromB)
        return false;
    const int matrix = m_host.Model().GetMatrix(output);
    // Bit 0 of the routing word routes input A and bit 1 routes input B: 3 presses both toggles, 2
    // only the B toggle, 0 neither.
    fromA->SetDown(matrix & 1);
    fromB->SetDown(matrix & 2);
    return true;
}

bool RefreshEditor::writeMix(int output)
{
    // Source 0 is input A and source 1 is input B; each has its own up-down and value box.
    static const char *const upDowns[] = {"udMixGainA", "udMixGainB"};
    static const char *const boxes[] = {"cvdAMatrix", "cvdBMatrix"};
    // Mix levels are stored as offsets from the up-down's minimum, as gains and thresholds are.
    for (int source = 0; source < 2; ++source) {
        auto *upDown = m_host.Controls().Find<UpDown>(ControlName(upDowns[source], output));
        auto *box = m_host.Controls().Find<ValueBox>(ControlName(boxes[source], output));
        if (!upDown || !box)
            return false;
        // The up-down's own change handling writes the box too; the text is
        // written here as well so it follows the position in any case.
        upDown->SetPosition(m_host.Model().GetMix(output, source) + upDown->Min());
        box->SetText(MixGainToText(upDown->Position()));
    }
    return true;
}

bool RefreshEditor::writeComp(int output)
{
    const QString s = ChannelSuffix(output);
    auto fader = [&](const char *prefix) { return m_host.Controls().Find<Fader>(QLatin1String(prefix) + s); };
    auto upDown = [&](const char *prefix) { return m_host.Controls().Find<UpDown>(QLatin1String(prefix) + s); };
    auto box = [&](const char *prefix) { return m_host.Controls().Find<ValueBox>(QLatin1String(prefix) + s); };
    Fader *threshold = fader("isCompThreshold"), *attack = fader("isCompAttack"), *release = fader("isCompRelease");
    UpDown *ratio = upDown("udCompRatio"), *knee = upDown("udCompKnee");
    ValueBox *thresholdBox = box("cvdCompThreshold"), *ratioBox = box("cvdCompRatio"),
             *attackBox = box("cvdCompAttack"), *releaseBox = box("cvdCompRelease"), *kneeBox = box("cvdCompKnee");
    if (!threshold || !attack || !release || !ratio || !knee || !thresholdBox || !ratioBox || !attackBox ||
        !releaseBox || !kneeBox)
        return false;
    const CompParams comp = m_host.Model().GetComp(output);
    // The compressor threshold is Min-relative like the gate's; ratio, attack, release and knee
    // are stored positions. Times use PaddedTimeText here, where the gate uses TimeText.
    threshold->SetPosition(comp.Threshold + threshold->Min());
    thresholdBox->SetText(ThresholdText(threshold->Position()));
    ratio->SetPosition(comp.Ratio);
    ratioBox->SetText(RatioText(ratio->Position()));
    attack->SetPosition(comp.Attack);
    attackBox->SetText(PaddedTimeText(attack->Position()));
    release->SetPosition(comp.Release);
    releaseBox->SetText(PaddedTimeText(release->Position()));
    knee->SetPosition(comp.Knee);
    kneeBox->SetText(KneeText(knee->Position()));
    return true;
}

bool RefreshEditor::writeLimit(int output)
{
    const QString s = ChannelSuffix(output);
    auto fader = [&](const char *prefix) { return m_host.Controls().Find<Fader>(QLatin1String(prefix) + s); };
    auto box = [&](const char *prefix) { return m_host.Controls().Find<ValueBox>(QLatin1String(prefix) + s); };
    Fader *threshold = fader("isLimitThreshold"), *attack = fader("isLimitAttack"), *release = fader("isLimitRelease");
    // The knee is an up-down, so it is looked up directly; the lambdas return only faders and
    // boxes.
    auto *knee = m_host.Controls().Find<UpDown>(QStringLiteral("udLimitKnee") + s);
    ValueBox *thresholdBox = box("cvdLimitThreshold"), *attackBox = box("cvdLimitAttack"),
             *releaseBox = box("cvdLimitRelease"), *kneeBox = box("cvdLimitKnee");
    if (!threshold || !attack || !release || !knee || !thresholdBox || !attackBox || !releaseBox || !kneeBox)
        return false;
    const LimitParams limit = m_host.Model().GetLimit(output);
    // Same offsets as the compressor: only the threshold is shifted by the fader's minimum.
    threshold->SetPosition(limit.Threshold + threshold->Min());
    thresholdBox->SetText(ThresholdText(threshold->Position()));
    attack->SetPosition(limit.Attack);
    attackBox->SetText(PaddedTimeText(attack->Position()));
    release->SetPosition(limit.Release);
    releaseBox->SetText(PaddedTimeText(release->Position()));
    knee->SetPosition(limit.Knee);
    kneeBox->SetText(KneeText(knee->Position()));
    return true;
}

bool RefreshEditor::writeDelayUnit()
{
    const int unit = m_host.Model().GetDelayUnit();
    DelayEditor delay(m_host);
    if (unit < 0 || unit >= UnitButtonCount) {
        // No button stands for a unit the editor does not know: the delays
        // show in milliseconds and no button changes.
        return delay.ShowDelayTexts(unit);
    }
    auto *button = m_host.Controls().Find<BmpButton>(QStringLiteral("rzbUnit%1").arg(unit));
    if (!button)
        return false;
    // The button is pressed before its click handler runs, so the handler receives it already
    // down.
    button->SetDown(true);
    delay.rzbUnit0Click(button);
    return true;
}

void RefreshEditor::showDynamicsPages()
{
    // One channel per page, whole: the curve, the title, the meter heading
    // and the channel the level meters follow all name the same channel,
    // and a language switch writes the title of that channel again.
    struct HostTexts : LanguageLookup
    {
        // Adapts the host to the LanguageLookup interface that the pages' Title functions take.
        explicit HostTexts(EditorHost &host) : host(host) {}
        QString GetLanguageText(const QString &key) const override { return host.GetLanguageText(key); }
        EditorHost &host;
    } texts(m_host);
    EditorState &state = m_host.State();
    // Input A is channel 0, and output 1 is the first channel after the inputs.
    const int inA = 0;
    const int out1 = InputCount;

    // Each page's channel is set in the editor state and on the page itself before its title,
    // heading and curve are written.
    state.FGatePageChannel = inA;
    if (auto *page = m_host.Controls().Find<GatePage>(QStringLiteral("page") + PageGroupSuffix(PageGate)))
        page->SetPageChannel(inA);
    if (auto *title = m_host.Controls().Find<QLabel>(QStringLiteral("lbGateName")))
        title->setText(GatePage::Title(inA, texts));
    if (auto *head = m_host.Controls().Find<QLabel>(QStringLiteral("lbHeadGateIn")))
        head->setText(QStringLiteral("In A"));
    m_host.DrawGateCurve(inA);

    state.FCompPageChannel = out1;
    if (auto *page = m_host.Controls().Find<CompPage>(QStringLiteral("page") + PageGroupSuffix(PageComp)))
        page->SetPageChannel(out1);
    if (auto *title = m_host.Controls().Find<QLabel>(QStringLiteral("lbCompName")))
        title->setText(CompPage::Title(out1, texts));
    if (auto *head = m_host.Controls().Find<QLabel>(QStringLiteral("lbHeadCompOut")))
        head->setText(QStringLiteral("Out 1"));
    m_host.DrawCompCurve(out1);

    state.FLimitPageChannel = out1;
    if (auto *page = m_host.Controls().Find<LimitPage>(QStringLiteral("page") + PageGroupSuffix(PageLimit)))
        page->SetPageChannel(out1);
    if (auto *title = m_host.Controls().Find<QLabel>(QStringLiteral("lbLimitName")))
        title->setText(LimitPage::Title(out1, texts));
    if (auto *head = m_host.Controls().Find<QLabel>(QStringLiteral("lbHeadLimitOut")))
        head->setText(QStringLiteral("Out 1"));
    m_host.DrawLimitCurve(out1);
}

void RefreshEditor::rebuildCurves()
{
    // Pointers to all PlotCount host plots, in the host's own numbering.
    std::array<Plot *, CurveBuilders::PlotCount> plots{};
    for (int i = 0; i < CurveBuilders::PlotCount; ++i)
        plots[std::size_t(i)] = &m_host.Plots(i);
    const ControlIndex &controls = m_host.Controls();
    CurveBuilders builders(
        plots,
        [&controls](int channel) -> const PeqBandSource * {
            return controls.Find<TMyPEQType8>(ControlName("peqPeq", channel));
        },
        m_host.Model());
    // Every channel gets its PEQ, high-pass and low-pass curves; the GEQ curves follow, for the
    // two GEQ plots only.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        builders.UpdatePeqCurve(channel);
        builders.UpdateHighPassCurve(channel);
        builders.UpdateLowPassCurve(channel);
    }
    builders.UpdateGeqCurve(FirstGeqPlot);
    builders.UpdateGeqCurve(FirstGeqPlot + 1);
}

} // namespace marlo
