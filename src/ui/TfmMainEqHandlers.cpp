// The window's side of the parametric and graphic equalisers, the
// crossovers, the editing on the plots, the equaliser bypasses and the curve
// views: each handler keeps its name and hands over at once to its editor in
// src/editors, and the controls are wired to them here.

#include "TfmMain.h"

#include "TfmPeqRst.h"
#include "curves/controls/LMyFFTDrawHpLp6dB.h"
#include "curves/controls/TMyPEQType8.h"
#include "editors/CrossoverEditor.h"
#include "editors/CurveDragEditor.h"
#include "editors/EqViewEditor.h"
#include "editors/GeqEditor.h"
#include "editors/PeqEditor.h"
#include "link/dialogs/ModalRunner.h"
#include "model/ParameterRecords.h"
#include "widgets/BmpButton.h"
#include "widgets/ComboBox.h"
#include "widgets/ControlTags.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/RadioButton.h"
#include "widgets/ReleaseOnBlock.h"
#include "widgets/ValueBox.h"
#include "widgets/VrButtons.h"

namespace marlo {

namespace {

// The plots of the channel pages and of the Gain page: every one takes the
// pointer's moves, so a marker can show the cross without a button held.
void WirePlot(TfmMain &window, LMyFFTDrawHpLp6dB *plot)
{
    // A missing plot is skipped, so a page without a plot does not stop the wiring of the other
    // plots.
    if (!plot)
        return;
    plot->setMouseTracking(true);
    // Each lambda captures its own plot, so the shared window handlers learn which of the several
    // plots sent the event. The window is the context object, so the connection goes away when the
    // window is destroyed.
    QObject::connect(plot, &FFTDrawControl::mouseDown, &window,
                     [&window, plot](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                         window.fftDrawInAMouseDown(plot, button, shift, x, y);
                     });
    // Move events come with every button held, not one, and because of mouse tracking they also
    // arrive with no button held at all.
    QObject::connect(plot, &FFTDrawControl::mouseMove, &window,
                     [&window, plot](Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
                         window.fftDrawInAMouseMove(plot, buttons, shift, x, y);
                     });
    QObject::connect(plot, &FFTDrawControl::mouseUp, &window,
                     [&window, plot](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                         window.fftDrawInAMouseUp(plot, button, shift, x, y);
                     });
    // A drag must not outlive a modal dialog that opens while the button is
    // held: the dialog swallows the release.
    ReleaseOnBlock::Install(*plot);
}

} // namespace

// Looks up each equaliser, crossover, plot and redraw-timer control by object name in m_controls
// and connects its signals to the window's handlers. A name that is not found is skipped without
// notice. m_controls must already hold the built controls, so this runs after buildFrame has
// called Rebuild. If it runs a second time, every signal is connected again and each handler then
// runs twice per event.
void TfmMain::connectEqEditors()
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const QString s = ChannelSuffix(channel);
        // Builds a full object name from a prefix and the channel's suffix. For example, "peqPeq"
        // becomes "peqPeq" followed by ChannelSuffix(channel).
        auto find = [&](const char *prefix) { return QLatin1String(prefix) + s; };

        // The table's changed signal carries no sender, so the lambda passes the captured table to
        // the handler.
        if (auto *table = m_controls.Find<TMyPEQType8>(find("peqPeq"))) {
            connect(table, &PeqTableBase::changed, this, [this, table] { peqPeqInAChange(table); });
            connect(table, &PeqTableBase::editMouseDown, this,
                    [this, table](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                        peqPeqInAEditMouseDown(table, button, shift, x, y);
                    });
            // The handled pointer from the signal goes straight through to the handler, so the
            // editor can report back whether it took the wheel.
            connect(table, &PeqTableBase::peqTypeMouseWheel, this,
                    [this, table](QComboBox *list, Qt::KeyboardModifiers shift, int delta, QPoint at, bool *handled) {
                        peqPeqInAPeqTypeMouseWheel(table, list, shift, delta, at, handled);
                    });
        }
        // There is one button per band, numbered from 1: band 0 looks for "rzbEq1" plus the
        // suffix. The count comes from PeqBandCount(channel), so channels can have different
        // numbers of bands. Every band button goes to the same handler, which tells them apart by
        // the sender.
        for (int band = 0; band < PeqBandCount(channel); ++band) {
            if (auto *button = m_controls.Find<BmpButton>(QStringLiteral("rzbEq%1").arg(band + 1) + s))
                connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbEq1InAClick);
        }
        // Frequency, bandwidth and gain faders connect straight to member handlers, and each
        // handler gets the moved fader as its sender.
        if (auto *fader = m_controls.Find<Fader>(find("isEqFreq")))
            connect(fader, &Fader::changed, this, &TfmMain::isEqFreqInAChange);
        if (auto *fader = m_controls.Find<Fader>(find("isEqBw")))
            connect(fader, &Fader::changed, this, &TfmMain::isEqBwInAChange);
        if (auto *fader = m_controls.Find<Fader>(find("isEqGain")))
            connect(fader, &Fader::changed, this, &TfmMain::isEqGainInAChange);
        // Both the key presses and the leaving of the frequency box go to the parametric editor.
        // The key handler keeps only the key code.
        if (auto *box = m_controls.Find<ValueBox>(find("cvdEqFreq"))) {
            connect(box, &ValueBox::keyDown, this, &TfmMain::cvdEqFreqInAKeyDown);
            connect(box, &ValueBox::exit, this, &TfmMain::cvdEqFreqInAExit);
        }
        if (auto *toggle = m_controls.Find<ToggleButton>(find("vrbEqShowAll")))
            connect(toggle, &ToggleButton::clickedToggle, this, &TfmMain::vrbEqShowAllInAClick);
        if (auto *button = m_controls.Find<PushButton>(find("vrbEqReset")))
            connect(button, &PushButton::clickedPush, this, &TfmMain::vrbEqResetInAClick);
        if (auto *button = m_controls.Find<PushButton>(find("vrbEqBypass")))
            connect(button, &PushButton::clickedPush, this, &TfmMain::vrbEqBypassInAClick);
        // A view button acts when it becomes checked, by the user or by code.
        if (auto *radio = m_controls.Find<RadioButton>(find("rbShowGain")))
            connect(radio, &QAbstractButton::toggled, this, [this, radio](bool on) {
                // Only a switch to checked runs the handler. A button being unchecked, by the user
                // or by code, does nothing here.
                if (on)
                    rbShowGainInAClick(radio);
            });
        if (auto *radio = m_controls.Find<RadioButton>(find("rbShowPhase")))
            connect(radio, &QAbstractButton::toggled, this, [this, radio](bool on) {
                if (on)
                    rbShowPhaseInAClick(radio);
            });

        // The crossover faders for the low and high cut frequencies, one pair per channel.
        if (auto *fader = m_controls.Find<Fader>(find("isLowCutFreq")))
            connect(fader, &Fader::changed, this, &TfmMain::isLowCutFreqInAChange);
        if (auto *fader = m_controls.Find<Fader>(find("isHighCutFreq")))
            connect(fader, &Fader::changed, this, &TfmMain::isHighCutFreqInAChange);
        // Only a user's choice changes a slope; the lists ignore the wheel.
        if (auto *list = m_controls.Find<ComboBox>(find("rzcLowCutSlop")))
            connect(list, &ComboBox::picked, this, [this](ComboBox *sender, int) { rzcLowCutSlopInAChange(sender); });
        // picked carries an index, but the lambda drops it, so the handler reads the list it is
        // given.
        if (auto *list = m_controls.Find<ComboBox>(find("rzcHighCutSlop")))
            connect(list, &ComboBox::picked, this,
                    [this](ComboBox *sender, int) { rzcHighCutSlopInAChange(sender); });
        // The bypass buttons for the low and high cuts each have their own handler.
        if (auto *button = m_controls.Find<BmpButton>(find("rzbLowCutBypass")))
            connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbLowCutBypassInAClick);
        if (auto *button = m_controls.Find<BmpButton>(find("rzbHighCutBypass")))
            connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbHighCutBypassInAClick);

        // Each channel page has one plot, named "fftDraw" plus the channel's suffix.
        WirePlot(*this, m_controls.Find<LMyFFTDrawHpLp6dB>(find("fftDraw")));
    }
    // The Gain page's input and output plots have no channel suffix, so they are wired once,
    // outside the channel loop.
    WirePlot(*this, m_controls.Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGainIn")));
    WirePlot(*this, m_controls.Find<LMyFFTDrawHpLp6dB>(QStringLiteral("fftDrawGainOut")));

    // Graphic equaliser controls are looked for only on the first InputCount channels, not on all
    // ChannelCount.
    for (int input = 0; input < InputCount; ++input) {
        const QString s = ChannelSuffix(input);
        // Input 0 gets the InA handler and every other input the InB handler. The choice is made
        // once per input, as a pointer to member.
        const auto change = input == 0 ? &TfmMain::isGeqCh01InAChange : &TfmMain::isGeqCh01InBChange;
        // Fader names carry a two-digit band number counted from 1: band 0 gives "isGeqCh01" and
        // band 9 gives "isGeqCh10", each followed by the input's suffix.
        for (int band = 0; band < GeqBands; ++band) {
            if (auto *fader = m_controls.Find<Fader>(QStringLiteral("isGeqCh") +
                                                     QString::asprintf("%02d", band + 1) + s))
                connect(fader, &Fader::changed, this, change);
        }
        // The band select, bypass and reset buttons of the graphic equaliser, one set per input.
        if (auto *button = m_controls.Find<BmpButton>(QStringLiteral("rzbGeqSel") + s))
            connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbGeqSelInAClick);
        if (auto *button = m_controls.Find<PushButton>(QStringLiteral("vrbEqBypassGeq") + s))
            connect(button, &PushButton::clickedPush, this, &TfmMain::vrbEqBypassGeqInAClick);
        if (auto *button = m_controls.Find<PushButton>(QStringLiteral("vrbEqResetGeq") + s))
            connect(button, &PushButton::clickedPush, this, &TfmMain::vrbEqResetGeqInAClick);
    }

    using TimerHandler = void (TfmMain::*)(DeferredRedrawTimer *);
    // Pairs each deferred-redraw timer's object name with its handler. The names must match timers
    // created in buildFrame, or that redraw stays unconnected without notice.
    const std::pair<const char *, TimerHandler> timers[] = {
        {"tmEqCurve", &TfmMain::tmEqCurveTimer},
        {"tmHpLpCurve", &TfmMain::tmHpLpCurveTimer},
        {"tmMouseEqCurve", &TfmMain::tmMouseEqCurveTimer},
        {"tmGeqCurve", &TfmMain::tmGeqCurveTimer},
    };
    // Each timer handler gets the timer that fired as its sender.
    for (const auto &[name, handler] : timers) {
        if (auto *timer = m_controls.Find<DeferredRedrawTimer>(QString::fromLatin1(name)))
            connect(timer, &DeferredRedrawTimer::timer, this, handler);
    }
}

// Shows the parametric reset dialog for the given code.
void TfmMain::ShowPeqResetDialog(int code)
{
    // Before the dialogs exist there is nothing to confirm with.
    if (!m_fmPeqRst)
        return;
    // The code is handed to the dialog before it is shown, so it is in place when the dialog
    // opens.
    m_fmPeqRst->SetChannel(code);
    ShowModal(*m_fmPeqRst);
}

// ---- parametric equaliser ------------------------------------------------------

void TfmMain::rzbEq1InAClick(BmpButton *sender) { PeqEditor(*this).rzbEq1InAClick(sender); }

// Every handler below builds a new editor on the window for one call, and that editor is gone when
// the call returns. Any state that must last from one event to the next, such as a drag or a
// selected band, cannot live in the editor object.
void TfmMain::peqPeqInAEditMouseDown(TMyPEQType8 *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                     int y)
{
    PeqEditor(*this).peqPeqInAEditMouseDown(sender, button, shift, x, y);
}

void TfmMain::peqPeqInAChange(TMyPEQType8 *sender) { PeqEditor(*this).peqPeqInAChange(sender); }

// The modifiers, wheel delta and position are dropped. The editor gets only the table, the list
// and the handled flag.
void TfmMain::peqPeqInAPeqTypeMouseWheel(TMyPEQType8 *sender, QComboBox *list, Qt::KeyboardModifiers, int, QPoint,
                                         bool *handled)
{
    PeqEditor(*this).peqPeqInAPeqTypeMouseWheel(sender, list, handled);
}

// The parametric editor handles frequency changes, as well as bandwidth and gain changes below.
void TfmMain::isEqFreqInAChange(Fader *sender) { PeqEditor(*this).isEqFreqInAChange(sender); }
void TfmMain::isEqBwInAChange(Fader *sender) { PeqEditor(*this).isEqBwInAChange(sender); }
void TfmMain::isEqGainInAChange(Fader *sender) { PeqEditor(*this).isEqGainInAChange(sender); }
// Runs when the parametric curve's deferred-redraw timer fires.
void TfmMain::tmEqCurveTimer(DeferredRedrawTimer *sender) { PeqEditor(*this).tmEqCurveTimer(sender); }

// The modifiers are dropped, and only the key code reaches the editor.
void TfmMain::cvdEqFreqInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    PeqEditor(*this).cvdEqFreqInAKeyDown(sender, keyCode);
}

void TfmMain::cvdEqFreqInAExit(ValueBox *sender) { PeqEditor(*this).cvdEqFreqInAExit(sender); }
void TfmMain::vrbEqShowAllInAClick(ToggleButton *sender) { PeqEditor(*this).vrbEqShowAllInAClick(sender); }
void TfmMain::vrbEqResetInAClick(PushButton *sender) { PeqEditor(*this).vrbEqResetInAClick(sender); }
// No control is wired to this one. It passes a channel index straight to the parametric editor.
void TfmMain::ResetChannelPeq(int channel) { PeqEditor(*this).ResetChannelPeq(channel); }

// ---- crossovers ----------------------------------------------------------------

void TfmMain::isLowCutFreqInAChange(Fader *sender) { CrossoverEditor(*this).isLowCutFreqInAChange(sender); }
// The crossover editor handles both cut frequencies, their slopes and their bypasses.
void TfmMain::isHighCutFreqInAChange(Fader *sender) { CrossoverEditor(*this).isHighCutFreqInAChange(sender); }
void TfmMain::rzcLowCutSlopInAChange(ComboBox *sender) { CrossoverEditor(*this).rzcLowCutSlopInAChange(sender); }
void TfmMain::rzcHighCutSlopInAChange(ComboBox *sender) { CrossoverEditor(*this).rzcHighCutSlopInAChange(sender); }
void TfmMain::rzbLowCutBypassInAClick(BmpButton *sender) { CrossoverEditor(*this).rzbLowCutBypassInAClick(sender); }

void TfmMain::rzbHighCutBypassInAClick(BmpButton *sender)
{
    CrossoverEditor(*this).rzbHighCutBypassInAClick(sender);
}

// Runs when the high- and low-pass curve's deferred-redraw timer fires.
void TfmMain::tmHpLpCurveTimer(DeferredRedrawTimer *sender) { CrossoverEditor(*this).tmHpLpCurveTimer(sender); }

// ---- editing on the curve ------------------------------------------------------

void TfmMain::fftDrawInAMouseDown(FFTDrawControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                  int y)
{
    // Press, move and release each build their own CurveDragEditor, so the editor object cannot
    // carry a drag from the press to the release.
    CurveDragEditor(*this).fftDrawInAMouseDown(sender, button, shift, x, y);
}

void TfmMain::fftDrawInAMouseMove(FFTDrawControl *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x,
                                  int y)
{
    CurveDragEditor(*this).fftDrawInAMouseMove(sender, buttons, shift, x, y);
}

void TfmMain::fftDrawInAMouseUp(FFTDrawControl *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                int y)
{
    CurveDragEditor(*this).fftDrawInAMouseUp(sender, button, shift, x, y);
}

// Runs when the mouse-edit curve's deferred-redraw timer fires.
void TfmMain::tmMouseEqCurveTimer(DeferredRedrawTimer *sender) { CurveDragEditor(*this).tmMouseEqCurveTimer(sender); }

// ---- graphic equaliser ---------------------------------------------------------

void TfmMain::isGeqCh01InAChange(Fader *sender) { GeqEditor(*this).isGeqCh01InAChange(sender); }
// Faders of every input other than the first end here.
void TfmMain::isGeqCh01InBChange(Fader *sender) { GeqEditor(*this).isGeqCh01InBChange(sender); }
void TfmMain::tmGeqCurveTimer(DeferredRedrawTimer *sender) { GeqEditor(*this).tmGeqCurveTimer(sender); }
void TfmMain::rzbGeqSelInAClick(BmpButton *sender) { GeqEditor(*this).rzbGeqSelInAClick(sender); }
void TfmMain::vrbEqBypassGeqInAClick(PushButton *sender) { GeqEditor(*this).vrbEqBypassGeqInAClick(sender); }
void TfmMain::vrbEqResetGeqInAClick(PushButton *sender) { GeqEditor(*this).vrbEqResetGeqInAClick(sender); }
// Takes a code rather than a channel, and passes it to the graphic editor unchanged.
void TfmMain::ResetChannelGeq(int code) { GeqEditor(*this).ResetChannelGeq(code); }
// No control is wired to this; other code calls it directly.
void TfmMain::HideGeqPendingBand() { GeqEditor(*this).HideGeqPendingBand(); }

// ---- bypass and curve views ----------------------------------------------------

void TfmMain::vrbEqBypassInAClick(PushButton *sender) { EqViewEditor(*this).vrbEqBypassInAClick(sender); }
// Reached only when a view radio button becomes checked, as wired in connectEqEditors.
void TfmMain::rbShowGainInAClick(RadioButton *sender) { EqViewEditor(*this).rbShowGainInAClick(sender); }
void TfmMain::rbShowPhaseInAClick(RadioButton *sender) { EqViewEditor(*this).rbShowPhaseInAClick(sender); }

} // namespace marlo
