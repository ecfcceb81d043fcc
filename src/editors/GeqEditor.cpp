/*
 * Drives the two inputs' graphic equalisers. Each band fader updates its label, its band's section
 * in the input's curve model and the model. A pending-band record in EqEditState and the
 * tmGeqCurve timer defer the composite redraw to one pass. Select buttons bring the shown input's
 * groups to the front and recolour its total curve, the bypass toggles the whole link group, and
 * the reset rewrites every band under the update guard. The timer and HideGeqPendingBand read the
 * same pending record, so both act on the band last edited.
 */
#include "editors/GeqEditor.h"

#include "curves/controls/FFTDrawControl.h"
#include "curves/response/FilterType.h"
#include "editors/BypassMark.h"
#include "editors/EditorState.h"
#include "editors/EditorTexts.h"
#include "editors/EqControls.h"
#include "editors/UpdateGuard.h"
#include "model/CommandCodes.h"
#include "model/Constants.h"
#include "model/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/VrButtons.h"

#include <QLabel>

namespace marlo {

namespace {

// The two graphic-equaliser plots are curve models 8 (InA) and 9 (InB).
constexpr int FirstGeqPlot = 8;
// Offset between an input and its reset code; ResetChannelGeq subtracts it again.
constexpr int ResetCodeInA = 6;

// Guards the pending record: any plot index other than 8 or 9 means no band edit is pending.
bool IsGeqPlot(int plot) { return plot == FirstGeqPlot || plot == FirstGeqPlot + 1; }

// Zero-based band to the two-digit, one-based number in control names: band 0 gives "01", band 30
// gives "31".
QString BandNumber(int band) { return QString::asprintf("%02d", band + 1); }

QString InputLetter(int input) { return QString(QChar(u'A' + input)); }

} // namespace

void GeqEditor::bandChange(Fader *sender, int input)
{
    if (m_host.IsUpdating() || !sender)
        return;
    // On these faders the tag is the band; the input comes from the handler.
    const int band = Tag(sender);
    if (band < 0 || band >= GeqBands)
        return;
    auto *label = m_host.Controls().Find<QLabel>(QStringLiteral("lbGeqGainCh") + BandNumber(band) +
                                                 ChannelSuffix(input));
    if (!label)
        return;
    const int position = sender->Position();
    label->setText(GeqGainText(position));
    const int plotIndex = FirstGeqPlot + input;
    // The model stores the fader step; the curve takes the gain StepToGain derives from it.
    const double gain = StepToGain(position);
    // Only the band's own section is computed now; the total and the paint
    // wait for the timer.
    m_host.Plots(plotIndex).SetBlock(band, gain, GeqFrequencies[std::size_t(band)], GeqBandQ, FilterType::Peak);
    EqEditState &eq = m_host.State().Eq;
    // The pending record holds one band. When several bands move before the timer fires, only the
    // last is shown as selected, though every moved band's section is already set.
    eq.FGeqPendingPlot = plotIndex;
    eq.FGeqPendingBand = band;
    eq.FGeqPendingGain = gain;
    eq.FGeqPendingQ = float(GeqBandQ);
    if (auto *timer = m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmGeqCurve")))
        timer->SetEnabled(true);
    m_host.Model().SetGeq(input, band, position);
}

void GeqEditor::tmGeqCurveTimer(DeferredRedrawTimer *sender)
{
    // Disabling first makes the timer fire once per run of edits; the next band change enables it
    // again.
    if (sender)
        sender->SetEnabled(false);
    const EqEditState &eq = m_host.State().Eq;
    if (!IsGeqPlot(eq.FGeqPendingPlot))
        return;
    Plot &plot = m_host.Plots(eq.FGeqPendingPlot);
    // A band back at 0 dB has nothing to show.
    plot.ShowSelectedBlock(int(FilterType::Peak), eq.FGeqPendingBand, float(eq.FGeqPendingGain), eq.FGeqPendingQ,
                           eq.FGeqPendingGain != 0);
    // The total and the paint happen here, once for all edits since the timer was enabled.
    plot.DrawComposite(eq.FGeqPendingPlot);
    eq::UpdateCurvePage(plot);
}

void GeqEditor::rzbGeqSelInAClick(BmpButton *sender)
{
    if (!sender)
        return;
    const int clicked = Tag(sender);
    if (!IsInputChannel(clicked))
        return;
    // A linked member shows its leader's groups under its own name: its
    // band edits are stored for the leader's group. An input that neither
    // leads nor is led shows its own.
    const int shown = m_host.Model().GetLinkLeader(clicked);
    // Groups and plot are looked up by the leader's letter, while the colour and captions below
    // use the clicked input.
    const QString letter = InputLetter(shown);
    auto *upper = m_host.Controls().Find<QWidget>(QStringLiteral("rzgFftGeqIn") + letter);
    auto *lower = m_host.Controls().Find<QWidget>(QStringLiteral("rzgGeqIn") + letter);
    if (!upper || !lower)
        return;
    Plot &plot = m_host.Plots(FirstGeqPlot + shown);
    // Hiding and showing again recolours the total curve in the clicked input's colour.
    plot.HideBlockCurve(Plot::TotalBlock);
    plot.ShowBlockCurve(Plot::TotalBlock, Plot::CurveColor(clicked));
    eq::UpdateCurvePage(plot);
    auto *plotCaption = m_host.Controls().Find<QLabel>(QStringLiteral("lbFftChGeqIn") + letter);
    auto *bankCaption = m_host.Controls().Find<QLabel>(QStringLiteral("lbGeqin") + letter);
    if (!plotCaption || !bankCaption)
        return;
    // The caption reads "In" and the clicked input's letter with no space, for example "InB"; the
    // bank caption copies it.
    plotCaption->setText(QStringLiteral("In") + InputLetter(clicked));
    bankCaption->setText(plotCaption->text());
    lower->raise();
    upper->raise();
    // Any band still shown as selected goes away with the new selection.
    HideGeqPendingBand();
}

void GeqEditor::ReselectGeqInput()
{
    // Only the first input whose selector is down is selected again; with none down nothing
    // changes.
    for (int input = 0; input < InputCount; ++input) {
        auto *selector = m_host.Controls().Find<BmpButton>(QStringLiteral("rzbGeqSel") + ChannelSuffix(input));
        if (selector && selector->Down()) {
            rzbGeqSelInAClick(selector);
            return;
        }
    }
}

void GeqEditor::HideGeqPendingBand()
{
    // Before the first band edit there is no band to hide: the record still
    // names curve model 0, the InA channel plot.
    const EqEditState &eq = m_host.State().Eq;
    if (!IsGeqPlot(eq.FGeqPendingPlot))
        return;
    Plot &plot = m_host.Plots(eq.FGeqPendingPlot);
    plot.ShowSelectedBlock(int(FilterType::Peak), eq.FGeqPendingBand, float(eq.FGeqPendingGain), eq.FGeqPendingQ,
                           false);
    eq::UpdateCurvePage(plot);
}

void GeqEditor::vrbEqBypassGeqInAClick(PushButton *sender)
{
    if (!sender)
        return;
    const int clicked = Tag(sender);
    if (!IsInputChannel(clicked))
        return;
    LUnitControl &model = m_host.Model();
    int mask = model.GetGeqBypassMask();
    const int group = model.GetLinkGroupMask(clicked);
    // The clicked input's bit decides for the whole group: every member takes the opposite of it,
    // whatever its own bit. With group 0b11 and mask 0b01, a click on InA clears both bits to 0,
    // and a click on InB sets both to 0b11.
    const bool bypassed = mask & (1 << clicked);
    // Every plot of the group shows the state.
    for (int input = 0; input < InputCount; ++input) {
        if (!(group & (1 << input)))
            continue;
        auto *plot = m_host.Controls().Find<FFTDrawControl>(QStringLiteral("fftDrawGeqIn") + InputLetter(input));
        if (!plot)
            return;
        if (bypassed)
            mask &= ~(1 << input);
        else
            mask |= 1 << input;
        // The mark is shown when the new state is bypassed.
        ShowBypassMark(*plot, !bypassed);
        plot->UpdateCurvePage();
    }
    // The model gets the new mask once the loop has set the members' bits.
    model.SetGeqBypassMask(mask);
    // One record, for the input clicked: the processor applies it to the
    // group itself.
    m_host.SendCommand(CM_MCS_CMD(std::uint8_t(m_host.GetDeviceId()), CmdGeqBypass, std::uint8_t(clicked),
                                  std::uint8_t(bypassed ? 0 : 1)),
                       false, FrameMode::Framed);
}

void GeqEditor::vrbEqResetGeqInAClick(PushButton *sender)
{
    if (!sender)
        return;
    // The reset code is the tag plus ResetCodeInA, the same offset ResetChannelGeq removes.
    m_host.ShowPeqResetDialog(Tag(sender) + ResetCodeInA);
}

void GeqEditor::ResetChannelGeq(int code)
{
    const int input = code - ResetCodeInA;
    // A code whose offset names no input changes nothing.
    if (!IsInputChannel(input))
        return;
    const int plotIndex = FirstGeqPlot + input;
    Plot &plot = m_host.Plots(plotIndex);
    LUnitControl &model = m_host.Model();
    const auto id = std::uint8_t(m_host.GetDeviceId());
    {
        // The faders are written quietly, so each band goes out exactly once:
        // as its default record, none merged with another band's.
        UpdateGuard guard(m_host);
        for (int band = 0; band < GeqBands; ++band) {
            const QString name = BandNumber(band) + ChannelSuffix(input);
            auto *fader = m_host.Controls().Find<Fader>(QStringLiteral("isGeqCh") + name);
            auto *label = m_host.Controls().Find<QLabel>(QStringLiteral("lbGeqGainCh") + name);
            // A missing fader or label stops the loop: the bands from there on keep their values,
            // and the curve is still drawn below.
            if (!fader || !label)
                break;
            const int value = model.GetDefaultGeqBand(input, band);
            fader->SetPosition(value);
            // The label takes its text from the position the fader took; the curve, model and
            // record take the default value.
            label->setText(GeqGainText(fader->Position()));
            plot.SetBlock(band, StepToGain(value), GeqFrequencies[std::size_t(band)], GeqBandQ, FilterType::Peak);
            model.SetGeq(input, band, value);
            m_host.SendCommand(CM_MCS_GEQ(id, input, band, std::uint16_t(value)), true, FrameMode::Framed);
        }
    }
    // The selected-band display is cleared with band 0, zero gain and hidden, and the composite is
    // drawn once after every band is set.
    plot.ShowSelectedBlock(int(FilterType::Peak), 0, 0.0f, float(GeqBandQ), false);
    plot.DrawComposite(plotIndex);
    eq::UpdateCurvePage(plot);
}

} // namespace marlo
