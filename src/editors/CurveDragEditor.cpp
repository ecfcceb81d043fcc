#include "editors/CurveDragEditor.h"

#include "curves/controls/FFTDrawControl.h"
#include "curves/controls/TMyPEQType8.h"
#include "curves/response/FilterType.h"
#include "curves/response/FrequencyGrid.h"
#include "editors/CrossoverEditor.h"
#include "editors/EditorState.h"
#include "editors/EditorTexts.h"
#include "editors/EqControls.h"
#include "editors/PeqEditor.h"
#include "editors/PeqPanels.h"
#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/ComboBox.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/ValueBox.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace marlo {

namespace {

// A hit lies within this many pixels across and dB in level.
constexpr int HitPixels = 5;
constexpr int HitDecibels = 2;
// The horizontal tolerance of the hover test is narrowed on a 96 dpi screen.
constexpr int HoverNarrowedDpi = 96;
constexpr double HoverFactor = 1.5;
// A dragged band's gain stays within +-12 dB; its frequency on the FreqStep
// grid within 19.7 Hz .. 20.16 kHz.
constexpr double DragGainLimit = 12.0;
constexpr double LowestFrequency = 19.7;
constexpr double LowestBeforeSnap = 19.6;
constexpr double HighestFrequency = 20160.0;
// The crossover value box while its marker is dragged.
const QColor DragTextColour(0, 128, 0);

// The frequency grid index under a pointer column, from the plot's own
// origin, width and x range.
double GridXAt(const FFTDrawControl &plot, int x)
{
    return plot.GetXMin() + (x - plot.GetPlotLeft()) / double(plot.GetPlotWidth()) * (plot.GetXMax() - plot.GetXMin());
}

// The level under a pointer row in dB, before any whole-dB truncation.
double LevelAt(const FFTDrawControl &plot, int y)
{
    return (y - plot.GetPlotTop()) / double(plot.GetPlotHeight()) * (plot.GetYMax() - plot.GetYMin()) + plot.GetYMin();
}

// The frequency of a grid index, snapped onto the FreqStep grid and held in
// the processor's range.
double SnappedFrequency(double gridX)
{
    double f = std::pow(10.0, std::log10(GridTopHz) * gridX / GridPoints);
    f = StepToFrequency(FrequencyToStep(f));
    if (!(f >= LowestBeforeSnap))
        return LowestFrequency;
    return std::min(f, HighestFrequency);
}

void ShowDragColour(ValueBox *box, bool dragging)
{
    // A sheet of the box's own: the window's sheet colours every box's text.
    if (box)
        box->setStyleSheet(dragging ? QStringLiteral("QLineEdit { color: %1; }").arg(DragTextColour.name())
                                    : QString());
}

} // namespace

bool CurveDragEditor::IsHit(const FFTDrawControl &plot, const PeqTableBase &table, int handle, double factor, int x,
                            int y)
{
    const double width = plot.GetPlotWidth();
    const double height = plot.GetPlotHeight();
    const double xSpan = plot.GetXMax() - plot.GetXMin();
    if (width <= 0 || height <= 0 || xSpan == 0)
        return false;
    const int markerX = int(factor * plot.GetBlockPos(handle).x());
    const int pointerX = int(factor * width * (GridXAt(plot, x) - plot.GetXMin()) / xSpan);
    // Levels counted downwards: a band's is minus its gain, the filters' 0.
    const double bandLevel = handle < Plot::BandBlockCount ? -table.GetGainValue(handle) : 0.0;
    double pointerLevel = std::trunc((y - plot.GetPlotTop()) / height * (plot.GetYMax() - plot.GetYMin())) +
                          plot.GetYMin();
    if (bandLevel > 0)
        pointerLevel += 1;
    const int distance = int(std::fabs(pointerLevel - bandLevel));
    return std::abs(pointerX - markerX) < HitPixels && distance < HitDecibels;
}

int CurveDragEditor::drawnHandles(const FFTDrawControl &plot, const PeqTableBase &table, int channel,
                                  int *handles) const
{
    // Only the channel's own plot draws its markers; a marker never drawn
    // must not be grabbed where its slot happens to point.
    if (eq::Find<FFTDrawControl>(m_host, "fftDraw", channel) != &plot)
        return 0;
    int count = 0;
    handles[count++] = LowPassHandle;
    handles[count++] = HighPassHandle;
    const int bands = std::min({table.GetChannelNumber(), PeqBandCount(channel), int(Plot::BandBlockCount)});
    for (int band = bands - 1; band >= 0; --band)
        handles[count++] = band;
    return count;
}

void CurveDragEditor::fftDrawInAMouseDown(FFTDrawControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers,
                                          int x, int y)
{
    EditorState &state = m_host.State();
    state.FDragBand = -1;
    if (!sender)
        return;
    const int channel = Tag(sender);
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    if (!IsValidChannel(channel) || !table || button != Qt::LeftButton)
        return;
    std::array<int, Plot::BandBlockCount + 2> handles{};
    const int count = drawnHandles(*sender, *table, channel, handles.data());
    for (int k = 0; k < count; ++k) {
        const int handle = handles[std::size_t(k)];
        if (!IsHit(*sender, *table, handle, 1.0, x, y))
            continue;
        state.FDragBand = handle;
        auto *bandButton = m_host.Controls().Find<BmpButton>(eq::BandButtonName(handle, channel));
        // A crossover marker lies on top: its drag has begun.
        if (!bandButton)
            return;
        // Selected as its band button selects it; a lower band under the
        // pointer as well takes over, so the lowest band ends up dragged.
        bandButton->SetDown(true);
        PeqEditor(m_host).rzbEq1InAClick(bandButton);
    }
}

void CurveDragEditor::fftDrawInAMouseMove(FFTDrawControl *sender, Qt::MouseButtons buttons,
                                          Qt::KeyboardModifiers shift, int x, int y)
{
    EditorState &state = m_host.State();
    // Checked before the repeated-place test: a release that went missing
    // must end the drag wherever the pointer comes back.
    if (state.FDragBand != -1 && !(buttons & Qt::LeftButton))
        fftDrawInAMouseUp(sender, Qt::LeftButton, shift, x, y);
    // Repeated events at one place, from any plot, are ignored.
    if (x == state.Eq.FLastMouseX && y == state.Eq.FLastMouseY)
        return;
    state.Eq.FLastMouseX = x;
    state.Eq.FLastMouseY = y;
    if (!sender)
        return;
    const int channel = Tag(sender);
    auto *table = eq::Find<TMyPEQType8>(m_host, "peqPeq", channel);
    if (!IsValidChannel(channel) || !table)
        return;

    if (state.FDragBand == -1) {
        const double factor = sender->logicalDpiX() == HoverNarrowedDpi ? HoverFactor : 1.0;
        std::array<int, Plot::BandBlockCount + 2> handles{};
        const int count = drawnHandles(*sender, *table, channel, handles.data());
        bool over = false;
        for (int k = 0; k < count && !over; ++k)
            over = IsHit(*sender, *table, handles[std::size_t(k)], factor, x, y);
        sender->setCursor(over ? Qt::CrossCursor : Qt::ArrowCursor);
        return;
    }
    if (sender->GetPlotWidth() <= 0 || sender->GetPlotHeight() <= 0)
        return;
    const double frequency = SnappedFrequency(GridXAt(*sender, x));
    const int handle = state.FDragBand;
    if (handle < Plot::BandBlockCount)
        dragBand(*sender, *table, channel, handle, frequency, y);
    else
        dragCrossover(*table, channel, handle == HighPassHandle, frequency);
}

void CurveDragEditor::dragBand(FFTDrawControl &plot, PeqTableBase &table, int channel, int band, double frequency,
                               int y)
{
    auto *button = m_host.Controls().Find<BmpButton>(eq::BandButtonName(band, channel));
    auto *hint = eq::Find<QLabel>(m_host, "lbFftParam", channel);
    if (!button || !hint)
        return;
    // The type the table lists draws the band; a type beyond the list goes
    // out as the processor sent it.
    const int type = table.GetTypeValue(band);
    const double q = table.GetQValue(band);
    // The level under the pointer; a cut is placed 1 dB lower. Tenths of a
    // dB are kept.
    double level = LevelAt(plot, y);
    if (table.GetGainValue(band) < 0)
        level += 1;
    level = std::clamp(level, -DragGainLimit, DragGainLimit);
    const double gain = std::trunc(-level * 10) * 0.1;

    // The table follows quietly (its change handling waits for the drag).
    table.SetFreqValue(band, frequency);
    table.SetGainValue(band, gain);
    button->SetDown(true);
    const bool bypass = table.GetBypassValue(band);
    BandDragEdit edit;
    edit.FPendingChannel = channel;
    edit.FPendingBand = band;
    edit.FPendingFreq = float(frequency);
    edit.FPendingGain = gain;
    edit.FPendingQ = float(q);
    edit.FPendingType = type;
    edit.FPendingBypass = bypass;
    m_host.State().Eq.MouseEqCurve.Post(
        m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmMouseEqCurve")), edit);

    PeqBand record;
    record.BandFreq = std::uint16_t(std::clamp(FrequencyToStep(frequency), 0, HighestFrequencyStep));
    record.BandGain = std::uint16_t(std::clamp(GainToStep(gain), 0, HighestGainStep));
    record.BandQ = std::uint8_t(std::clamp(QToStep(q), 0, QStepCount - 1));
    record.BandType = std::uint8_t(eq::BandTypeToSend(m_host, table, channel, band));
    table.SetNowIndex(band);
    m_host.Model().SetPeq(channel, band, record, bypass ? 1 : 0);
}

void CurveDragEditor::dragCrossover(PeqTableBase &table, int channel, bool highPass, double frequency)
{
    auto *box = eq::Find<ValueBox>(m_host, highPass ? "cvdLowCutFreq" : "cvdHighCutFreq", channel);
    auto *bypass = eq::Find<BmpButton>(m_host, highPass ? "rzbLowCutBypass" : "rzbHighCutBypass", channel);
    auto *list = eq::Find<ComboBox>(m_host, highPass ? "rzcLowCutSlop" : "rzcHighCutSlop", channel);
    auto *fader = eq::Find<Fader>(m_host, highPass ? "isLowCutFreq" : "isHighCutFreq", channel);
    if (!box || !bypass || !list || !fader)
        return;
    if (highPass)
        box->SetText(PeqFrequencyText(frequency));
    // A new step moves the fader, whose change handling writes the box,
    // stores and sends: that is the move's one record.
    const int step = FrequencyToStep(frequency);
    const bool moved = step != fader->Position();
    fader->SetPosition(step);
    CrossoverEdit edit;
    edit.FPendingWhich = highPass ? 1 : 0;
    edit.FPendingChannel = channel;
    edit.FPendingFreq = float(frequency);
    edit.FPendingSlope = CrossoverEditor::ShownSlope(*bypass, *list);
    m_host.State().Eq.HpLpCurve.Post(m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmHpLpCurve")),
                                     edit);
    if (!moved) {
        // The stored slope goes out again; one from a foreign image beyond
        // the list is sent as the list's last.
        const Crossover stored = m_host.Model().GetCrossover(channel);
        const int slope = std::min<int>(highPass ? stored.HighPassSlope : stored.LowPassSlope,
                                        int(CrossoverSlopeNames.size()));
        CrossoverEditor(m_host).StoreFilter(channel, highPass, fader->Position(), slope);
    }

    // The band display gives way to the filter: no row highlighted, no band
    // button down.
    const int band = table.GetNowIndex();
    if (eq::IsBand(table, band)) {
        if (auto *button = m_host.Controls().Find<BmpButton>(eq::BandButtonName(band, channel))) {
            table.SetNowIndex(-1);
            BmpButton::ReleaseGroup(button->parentWidget(), GroupIndex(button));
        }
    }
    ShowDragColour(box, true);
}

void CurveDragEditor::fftDrawInAMouseUp(FFTDrawControl *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (!sender)
        return;
    // The drag ends whatever else is found, so the band tables never stay
    // deaf.
    m_host.State().FDragBand = -1;
    const int channel = Tag(sender);
    ShowDragColour(eq::Find<ValueBox>(m_host, "cvdLowCutFreq", channel), false);
    ShowDragColour(eq::Find<ValueBox>(m_host, "cvdHighCutFreq", channel), false);
}

void CurveDragEditor::tmMouseEqCurveTimer(DeferredRedrawTimer *sender)
{
    if (sender)
        sender->SetEnabled(false);
    const std::optional<BandDragEdit> edit = m_host.State().Eq.MouseEqCurve.Take();
    if (!edit || !IsValidChannel(edit->FPendingChannel))
        return;
    const int channel = edit->FPendingChannel;
    PeqPanels panels(m_host);
    panels.ShowPeqBandValues(channel, true, edit->FPendingFreq, edit->FPendingGain, edit->FPendingQ);
    panels.FocusPeqFreqEdit(channel);
    Plot &plot = m_host.Plots(channel);
    if (edit->FPendingBypass)
        plot.SetBlock(edit->FPendingBand, 0.0, edit->FPendingFreq, edit->FPendingQ, FilterType::Flat);
    else
        plot.SetBlock(edit->FPendingBand, edit->FPendingGain, edit->FPendingFreq, edit->FPendingQ,
                      TableAt(PeqFilterTypes, edit->FPendingType));
    plot.DrawBlockMarker(edit->FPendingBand, float(edit->FPendingGain), 1);
    plot.ShowSelectedBlock(edit->FPendingType, edit->FPendingBand, float(edit->FPendingGain), edit->FPendingQ, true);
    plot.DrawComposite(channel);
    auto *hint = eq::Find<QLabel>(m_host, "lbFftParam", channel);
    if (!hint)
        return;
    hint->setVisible(true);
    eq::UpdateCurvePage(plot);
}

} // namespace marlo
