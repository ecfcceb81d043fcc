// The window's side of the refresh, the level strips, the Delay page and the
// mirroring into linked channels: each handler keeps its name and hands over
// at once to its editor in src/editors, and the controls are wired to them
// here.

#include "TfmMain.h"

#include "editors/DelayEditor.h"
#include "editors/GainEditor.h"
#include "editors/LinkMirrors.h"
#include "editors/PeqPanels.h"
#include "editors/RefreshEditor.h"
#include "link/session/LinkSession.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/ReleaseOnBlock.h"
#include "widgets/ValueBox.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace marlo {

namespace {

// The delay lines are plain labels: their mouse events reach the drag
// handlers through this filter.
class DelayLineMouse : public QObject
{
public:
    // The filter is a child of the window, so it is deleted with the window. The reference it
    // keeps therefore never outlives the window.
    explicit DelayLineMouse(TfmMain &window) : QObject(&window), m_window(window) {}

protected:
    // Only labels are handled. Events for any other watched object pass through untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *line = qobject_cast<QLabel *>(watched);
        if (!line)
            return false;
        switch (event->type()) {
        // The press position is in the label's own coordinates, rounded to whole pixels. Returning
        // true keeps the press from the label's own handling.
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = mouse->position().toPoint();
            m_window.lbDelayLineInAMouseDown(line, mouse->button(), mouse->modifiers(), at.x(), at.y());
            return true;
        }
        // A move changes no single button, so the set of held buttons is passed on instead.
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = mouse->position().toPoint();
            m_window.lbDelayLineInAMouseMove(line, mouse->buttons(), mouse->modifiers(), at.x(), at.y());
            return true;
        }
        // Returning true consumes the release, which ends the drag in the window's handler.
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = mouse->position().toPoint();
            m_window.lbDelayLineInAMouseUp(line, mouse->button(), mouse->modifiers(), at.x(), at.y());
            return true;
        }
        // Other events, such as paint, enter or leave, go on to the label as usual.
        default:
            return false;
        }
    }

private:
    TfmMain &m_window;
};

} // namespace

// Wires the gain, mute, polarity and delay controls of every channel, plus the three delay-unit
// buttons, to the window's handlers. A control that is not found is skipped.
void TfmMain::connectGainEditors()
{
    // One filter serves every delay line and is installed on each one below.
    auto *delayLineMouse = new DelayLineMouse(*this);
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const QString s = ChannelSuffix(channel);
        // The main and backup faders and buttons each have their own handler, and each handler
        // gets its control as the sender.
        if (auto *fader = m_controls.Find<Fader>(QStringLiteral("isGain") + s))
            connect(fader, &Fader::changed, this, &TfmMain::isGainInAChange);
        if (auto *fader = m_controls.Find<Fader>(QStringLiteral("isGainBackup") + s))
            connect(fader, &Fader::changed, this, &TfmMain::isGainBackupInAChange);
        if (auto *button = m_controls.Find<BmpButton>(QStringLiteral("rzbMute") + s))
            connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbMuteInAClick);
        if (auto *button = m_controls.Find<BmpButton>(QStringLiteral("rzbMuteBackup") + s))
            connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbMuteBackupInAClick);
        if (auto *button = m_controls.Find<BmpButton>(QStringLiteral("rzbPhase") + s))
            connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbPhaseInAClick);
        if (auto *button = m_controls.Find<BmpButton>(QStringLiteral("rzbPhaseBackup") + s))
            connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbPhaseBackupInAClick);
        if (auto *fader = m_controls.Find<Fader>(QStringLiteral("isDelay") + s))
            connect(fader, &Fader::changed, this, &TfmMain::isDelayInAChange);
        // Every channel's delay box uses the same key and exit handlers, whatever the channel.
        if (auto *box = m_controls.Find<ValueBox>(QStringLiteral("cvdDelay") + s)) {
            connect(box, &ValueBox::keyDown, this, &TfmMain::cvdDelayInBKeyDown);
            connect(box, &ValueBox::exit, this, &TfmMain::cvdDelayInAExit);
        }
        if (auto *line = m_controls.Find<QLabel>(QStringLiteral("lbDelayLine") + s)) {
            // Moves without a button pressed show the hand over the handle.
            line->setMouseTracking(true);
            line->installEventFilter(delayLineMouse);
            // A modal dialog that opens during a drag must not keep it going.
            // Installed after the filter above, so it runs first and sees the
            // presses that filter takes for itself.
            ReleaseOnBlock::Install(*line);
        }
        // The handle stands on its line: the line takes the presses and moves
        // over it, which is where a drag starts.
        if (auto *handle = m_controls.Find<QWidget>(QStringLiteral("imDelay") + s))
            handle->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The unit buttons are numbered from 0 and have no channel suffix, so three buttons at most
    // are looked for. All of them go to one handler, which gets the clicked button as its sender.
    for (int unit = 0; unit < 3; ++unit) {
        if (auto *button = m_controls.Find<BmpButton>(QStringLiteral("rzbUnit%1").arg(unit)))
            connect(button, &BmpButton::clickedButton, this, &TfmMain::rzbUnit0Click);
    }
}

// ---- refresh and the equaliser panels ------------------------------------------

int TfmMain::CurrentPreset() const
{
    // Reads the preset number from the session, so FSession must be set before this is called.
    return FSession->GetCurrentPreset();
}

void TfmMain::RefreshControlsFromImage()
{
    // The refresh editor copies the stored parameter image into the controls.
    RefreshEditor(*this).RefreshControlsFromImage();
}

void TfmMain::ResetPeqDisplays()
{
    PeqPanels(*this).ResetPeqDisplays();
}

void TfmMain::ShowPeqBand()
{
    PeqPanels(*this).ShowPeqBand();
}

// Passes one band's state and values through to the panels unchanged.
void TfmMain::ShowPeqBandValues(int channel, bool enabled, double frequency, double gain, double q)
{
    PeqPanels(*this).ShowPeqBandValues(channel, enabled, frequency, gain, q);
}

void TfmMain::FocusPeqFreqEdit(int channel)
{
    PeqPanels(*this).FocusPeqFreqEdit(channel);
}

// ---- gain, mute, polarity ------------------------------------------------------

void TfmMain::isGainInAChange(Fader *sender) { GainEditor(*this).isGainInAChange(sender); }
void TfmMain::isGainBackupInAChange(Fader *sender) { GainEditor(*this).isGainBackupInAChange(sender); }
void TfmMain::rzbMuteInAClick(BmpButton *sender) { GainEditor(*this).rzbMuteInAClick(sender); }
void TfmMain::rzbMuteBackupInAClick(BmpButton *sender) { GainEditor(*this).rzbMuteBackupInAClick(sender); }
void TfmMain::rzbPhaseInAClick(BmpButton *sender) { GainEditor(*this).rzbPhaseInAClick(sender); }
void TfmMain::rzbPhaseBackupInAClick(BmpButton *sender) { GainEditor(*this).rzbPhaseBackupInAClick(sender); }

// ---- delay -----------------------------------------------------------------------

void TfmMain::isDelayInAChange(Fader *sender) { DelayEditor(*this).isDelayInAChange(sender); }
void TfmMain::rzbUnit0Click(BmpButton *sender) { DelayEditor(*this).rzbUnit0Click(sender); }

// The modifiers are dropped, and only the key code reaches the delay editor.
void TfmMain::cvdDelayInBKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    DelayEditor(*this).cvdDelayInBKeyDown(sender, keyCode);
}

void TfmMain::cvdDelayInAExit(ValueBox *sender) { DelayEditor(*this).cvdDelayInAExit(sender); }

// The button and modifiers are dropped; the editor gets only the position of the press.
void TfmMain::lbDelayLineInAMouseDown(QLabel *sender, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)
{
    DelayEditor(*this).lbDelayLineInAMouseDown(sender, x, y);
}

// The held buttons are passed on because, with tracking on, moves also arrive with no button held.
void TfmMain::lbDelayLineInAMouseMove(QLabel *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y)
{
    DelayEditor(*this).lbDelayLineInAMouseMove(sender, buttons, x, y);
}

// Nothing but the line reaches the editor on release: the button, modifiers and position are all
// dropped.
void TfmMain::lbDelayLineInAMouseUp(QLabel *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    DelayEditor(*this).lbDelayLineInAMouseUp(sender);
}

// ---- mirroring into linked channels ----------------------------------------------

int TfmMain::GetLinkGroupMask(int channel) const
{
    // The mask comes from the unit control, so FUnitControl must be set.
    return FUnitControl->GetLinkGroupMask(channel);
}

void TfmMain::MirrorGainToLinked(int channel, int position) { LinkMirrors(*this).MirrorGainToLinked(channel, position); }

void TfmMain::MirrorDelayToLinked(int channel, int step, int handleLeft)
{
    LinkMirrors(*this).MirrorDelayToLinked(channel, step, handleLeft);
}

void TfmMain::MirrorCompToLinked(int channel, int field, int value)
{
    LinkMirrors(*this).MirrorCompToLinked(channel, field, value);
}

void TfmMain::MirrorGateToLinked(int channel, int field, int value)
{
    LinkMirrors(*this).MirrorGateToLinked(channel, field, value);
}

void TfmMain::MirrorLimitToLinked(int channel, int field, int value)
{
    LinkMirrors(*this).MirrorLimitToLinked(channel, field, value);
}

// Any value other than zero counts as inverted. For example, 1 and 2 both give true, and only 0
// gives false.
void TfmMain::MirrorPhaseToLinked(int channel, int inverted) { LinkMirrors(*this).MirrorPhaseToLinked(channel, inverted != 0); }
// The same rule applies to mute: any value other than zero mirrors as muted.
void TfmMain::MirrorMuteToLinked(int channel, int muted) { LinkMirrors(*this).MirrorMuteToLinked(channel, muted != 0); }

} // namespace marlo
