#include "editors/PeqEditor.h"

#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/TMyPEQType8.h"
#include "curves/response/FilterType.h"
#include "editors/EditorState.h"
#include "editors/EditorTexts.h"
#include "editors/EqControls.h"
#include "editors/PeqPanels.h"
#include "editors/UpdateGuard.h"
#include "model/Constants.h"
#include "model/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

#include <QLabel>

#include <algorithm>

namespace marlo {

namespace {

// Key codes of the frequency box.
constexpr int KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40;
constexpr int KeyPadPlus = 107, KeyPlus = 187, KeyPadMinus = 109, KeyMinus = 189;

// Peak and the two all-passes take any Q; shelves, low- and high-passes
// are held at or below ShelfMaxQ and start from ShelfQ.
bool TakesAnyQ(int type) { return type == 0 || type == 7 || type == 8; }
// A type beyond the list is the processor's own: no rule of ours holds its Q.
bool HeldAtShelfMaxQ(int type) { return eq::IsListedPeqType(type) && !TakesAnyQ(type); }

int ShelfMaxQStep() { return QToStep(ShelfMaxQ); }
int ShelfQStep() { return QToStep(ShelfQ); }

PeqBand BandRecord(double frequency, double gain, double q, int type)
{
    PeqBand band;
    band.BandGain = std::uint16_t(std::clamp(GainToStep(gain), 0, HighestGainStep));
    band.BandFreq = std::uint16_t(std::clamp(FrequencyToStep(frequency), 0, HighestFrequencyStep));
    band.BandQ = std::uint8_t(std::clamp(QToStep(q), 0, QStepCount - 1));
    band.BandType = std::uint8_t(type);
    return band;
}

void StepFader(Fader *fader, int delta)
{
    // Asked for one step beyond the current position: at an end the fader
    // clamps but still reports the change, so the band goes out again.
    fader->SetPosition(fader->Position() + delta);
}

} // namespace

bool PeqEditor::showSelectedBand(int channel, int band)
{
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    if (!table || !eq::IsBand(*table, band))
        return false;
    const double frequency = table->GetFreqValue(band);
    const double gain = table->GetGainValue(band);
    const double q = table->GetQValue(band);
    const int type = table->GetTypeValue(band);
    table->SetNowIndex(band);
    PeqPanels(m_host).ShowPeqBandValues(channel, true, frequency, gain, q);
    Plot &plot = m_host.Plots(channel);
    plot.DrawBlockMarker(band, float(gain), 1);
    plot.ShowSelectedBlock(type, band, float(gain), float(q), true);
    plot.DrawComposite(channel);
    eq::UpdateCurvePage(plot);
    return true;
}

void PeqEditor::rzbEq1InAClick(BmpButton *sender)
{
    if (!sender)
        return;
    // The button's group is its channel's, its Tag the band.
    const int channel = GroupIndex(sender) - 1;
    if (!IsValidChannel(channel))
        return;
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    auto *hint = eq::Find<QLabel>(m_host, "lbFftParam", channel);
    if (!table || !hint)
        return;
    if (!showSelectedBand(channel, Tag(sender)))
        return;
    hint->setVisible(true);
    PeqPanels(m_host).FocusPeqFreqEdit(channel);
}

void PeqEditor::peqPeqInAEditMouseDown(TMyPEQType8 *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (!sender)
        return;
    const int channel = Tag(sender);
    // The table has made the pressed row current.
    const int band = sender->GetNowIndex();
    if (!IsValidChannel(channel) || !eq::IsBand(*sender, band))
        return;
    auto *button = m_host.Controls().Find<BmpButton>(eq::BandButtonName(band, channel));
    auto *hint = eq::Find<QLabel>(m_host, "lbFftParam", channel);
    if (!button || !hint)
        return;
    button->SetDown(true);
    if (showSelectedBand(channel, band))
        hint->setVisible(true);
}

void PeqEditor::peqPeqInAChange(TMyPEQType8 *sender)
{
    // A handle dragged on the plot writes the table and sends by itself.
    if (!sender || m_host.State().FDragBand != -1)
        return;
    const int channel = Tag(sender);
    const int band = sender->GetNowIndex();
    // Without a selected band there is nothing to apply.
    if (!IsValidChannel(channel) || !eq::IsBand(*sender, band) || band >= PeqBandCount(channel))
        return;
    auto *plotControl = eq::Find<LMyFFTDrawHpLp6dB>(m_host, "fftDraw", channel);
    auto *button = m_host.Controls().Find<BmpButton>(eq::BandButtonName(band, channel));
    auto *hint = eq::Find<QLabel>(m_host, "lbFftParam", channel);
    if (!plotControl || !button || !hint)
        return;
    // The type the table lists; none for a type beyond the list, which the
    // edit sends on unchanged.
    const int type = sender->GetTypeValue(band);

    // Q rules against the type last sent: a type just changed, or a shelf
    // whose Q went too high, gets its Q corrected. Writing the Q raises this
    // handling again, which draws and sends the corrected band: that run is
    // the one record of the edit.
    const int stored = m_host.Model().GetPeqBand(channel, band).BandType;
    const int qStep = sender->QPosition(band);
    if (!eq::IsListedPeqType(type)) {
        // No rule of ours for a type we do not know.
    } else if (TakesAnyQ(type)) {
        const int defaultQ = m_host.Model().GetDefaultPeqBand(channel, band).BandQ;
        if (stored != type && qStep != defaultQ) {
            sender->SetQValue(band, defaultQ);
            return;
        }
    } else if (stored == type && qStep > ShelfMaxQStep()) {
        sender->SetQValue(band, ShelfMaxQStep());
        return;
    } else if (stored != type && qStep != ShelfQStep()) {
        sender->SetQValue(band, ShelfQStep());
        return;
    }

    const double frequency = sender->GetFreqValue(band);
    const double gain = sender->GetGainValue(band);
    const double q = sender->GetQValue(band);
    const bool bypass = sender->GetBypassValue(band);
    const PeqBand record = BandRecord(frequency, gain, q, eq::BandTypeToSend(m_host, *sender, channel, band));
    // Written under the guard (the refresh): the Q rules were all.
    if (m_host.IsUpdating())
        return;

    button->SetDown(true);
    sender->SetNowIndex(band);
    Plot &plot = m_host.Plots(channel);
    if (bypass)
        plot.SetBlock(band, 0.0, frequency, q, FilterType::Flat);
    else
        plot.SetBlock(band, gain, frequency, q, TableAt(PeqFilterTypes, type));
    plot.DrawBlockMarker(band, float(gain), 1);
    plot.ShowSelectedBlock(type, band, float(gain), float(q), true);
    plot.DrawComposite(channel);
    eq::UpdateCurvePage(plot);
    m_host.Model().SetPeq(channel, band, record, bypass ? 1 : 0);
    PeqPanels(m_host).ShowPeqBandValues(channel, true, frequency, gain, q);
}

void PeqEditor::peqPeqInAPeqTypeMouseWheel(TMyPEQType8 *, QComboBox *, bool *handled)
{
    if (handled)
        *handled = true;
}

void PeqEditor::isEqFreqInAChange(Fader *sender)
{
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    auto *box = eq::Find<ValueBox>(m_host, "cvdEqFreq", channel);
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    if (!IsValidChannel(channel) || !box || !table)
        return;
    const float frequency = float(StepToFrequency(sender->Position()));
    box->SetText(PeqFrequencyText(frequency));
    PeqFaderEdit edit;
    edit.FPendingWhich = PeqFaderEdit::Frequency;
    edit.FPendingChannel = channel;
    edit.FPendingFreq = frequency;
    m_host.State().Eq.EqCurve.Post(m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmEqCurve")), edit);
}

void PeqEditor::isEqBwInAChange(Fader *sender)
{
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    auto *box = eq::Find<ValueBox>(m_host, "cvdEqBw", channel);
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    if (!IsValidChannel(channel) || !box || !table)
        return;
    const int band = table->GetNowIndex();
    if (eq::IsBand(*table, band) && HeldAtShelfMaxQ(table->GetTypeValue(band)) &&
        sender->Position() > ShelfMaxQStep()) {
        // The fader snaps back; its change handling runs again at once with
        // the snapped position and does the rest.
        sender->SetPosition(ShelfMaxQStep());
        return;
    }
    const int position = sender->Position();
    box->SetText(PeqQText(position));
    PeqFaderEdit edit;
    edit.FPendingWhich = PeqFaderEdit::Q;
    edit.FPendingChannel = channel;
    edit.FPendingQ = float(position);
    m_host.State().Eq.EqCurve.Post(m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmEqCurve")), edit);
}

void PeqEditor::isEqGainInAChange(Fader *sender)
{
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    auto *box = eq::Find<ValueBox>(m_host, "cvdEqGain", channel);
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    if (!IsValidChannel(channel) || !box || !table)
        return;
    box->SetText(PeqGainText(sender->Position()));
    PeqFaderEdit edit;
    edit.FPendingWhich = PeqFaderEdit::Gain;
    edit.FPendingChannel = channel;
    edit.FPendingGain = StepToGain(sender->Position());
    m_host.State().Eq.EqCurve.Post(m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmEqCurve")), edit);
}

void PeqEditor::tmEqCurveTimer(DeferredRedrawTimer *sender)
{
    if (sender)
        sender->SetEnabled(false);
    const std::optional<PeqFaderEdit> edit = m_host.State().Eq.EqCurve.Take();
    if (!edit)
        return;
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", edit->FPendingChannel);
    if (!table)
        return;
    const int band = table->GetNowIndex();
    if (!eq::IsBand(*table, band))
        return;
    // The table's change handling draws, stores and sends.
    switch (edit->FPendingWhich) {
    case PeqFaderEdit::Frequency:
        table->SetFreqValue(band, edit->FPendingFreq);
        break;
    case PeqFaderEdit::Q:
        table->SetQValue(band, edit->FPendingQ);
        break;
    case PeqFaderEdit::Gain:
        table->SetGainValue(band, edit->FPendingGain);
        break;
    default:
        break;
    }
}

void PeqEditor::cvdEqFreqInAKeyDown(ValueBox *sender, int keyCode)
{
    if (!sender)
        return;
    const int channel = Tag(sender);
    auto *frequency = eq::Find<Fader>(m_host, "isEqFreq", channel);
    auto *q = eq::Find<Fader>(m_host, "isEqBw", channel);
    auto *gain = eq::Find<Fader>(m_host, "isEqGain", channel);
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    auto *hint = eq::Find<QLabel>(m_host, "lbFftParam", channel);
    if (!IsValidChannel(channel) || !frequency || !q || !gain || !table || !hint)
        return;
    switch (keyCode) {
    case KeyLeft:
        StepFader(frequency, -1);
        break;
    case KeyRight:
        StepFader(frequency, +1);
        break;
    case KeyPadPlus:
    case KeyPlus:
        StepFader(q, +1);
        break;
    case KeyPadMinus:
    case KeyMinus:
        StepFader(q, -1);
        break;
    case KeyUp:
        StepFader(gain, +1);
        break;
    case KeyDown:
        StepFader(gain, -1);
        break;
    default:
        break;
    }
}

void PeqEditor::cvdEqFreqInAExit(ValueBox *)
{
    // The box is read-only: leaving it has nothing to take.
}

void PeqEditor::vrbEqShowAllInAClick(ToggleButton *sender)
{
    if (!sender)
        return;
    const int channel = Tag(sender);
    auto *plot = eq::Find<LMyFFTDrawHpLp6dB>(m_host, "fftDraw", channel);
    auto *group = eq::Find<QWidget>(m_host, "rzgFft", channel);
    if (!IsValidChannel(channel) || !plot || !group)
        return;
    plot->SetParameterDisplay(sender->Active());
    // The band texts are painted with the page's overlays.
    plot->UpdateCurvePage();
    group->update();
}

void PeqEditor::vrbEqResetInAClick(PushButton *sender)
{
    if (!sender)
        return;
    m_host.ShowPeqResetDialog(Tag(sender));
}

void PeqEditor::ResetChannelPeq(int channel)
{
    if (!IsValidChannel(channel))
        return;
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    auto *first = m_host.Controls().Find<BmpButton>(eq::BandButtonName(0, channel));
    if (!table || !first)
        return;
    LUnitControl &model = m_host.Model();
    Plot &plot = m_host.Plots(channel);
    const auto id = std::uint8_t(m_host.GetDeviceId());
    table->SetNowIndex(0);
    {
        // The rows are written quietly: the table's change handling would
        // send band 1 again for every row. The model takes each default for
        // the link group and the band's bypass is cleared; the processor
        // gets one record per band, none of them merged with another.
        UpdateGuard guard(m_host);
        const int bands = std::min(PeqBandCount(channel), table->GetChannelNumber());
        for (int band = bands - 1; band >= 0; --band) {
            const PeqBand defaults = model.GetDefaultPeqBand(channel, band);
            m_host.SendCommand(CM_MCS_PEQ(id, channel, band, defaults, 0), true, FrameMode::Framed);
            const double frequency = StepToFrequency(defaults.BandFreq);
            const double gain = StepToGain(defaults.BandGain);
            table->SetEqParamValue(band, frequency, defaults.BandQ, gain, defaults.BandType, false);
            plot.SetBlock(band, gain, frequency, TableAt(QTable, defaults.BandQ), TableAt(PeqFilterTypes, defaults.BandType));
            plot.DrawBlockMarker(band, float(gain), 1);
            model.SetPeq(channel, band, defaults, 0);
        }
    }
    first->SetDown(true);
    showSelectedBand(channel, 0);
}

} // namespace marlo
