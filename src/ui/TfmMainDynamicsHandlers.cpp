// The window's side of the Gate, Comp, Limit and Matrix pages: each handler
// keeps its name and hands over at once to its editor in src/editors, and
// the controls are wired to them here.

#include "TfmMain.h"

#include "editors/BlockDiagram.h"
#include "editors/CompEditor.h"
#include "editors/GateEditor.h"
#include "editors/LimitEditor.h"
#include "editors/RoutingEditor.h"
#include "model/ParameterRecords.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"
#include "widgets/DeferredRedrawTimer.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/UpDown.h"
#include "widgets/ValueBox.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

namespace marlo {

namespace {

// Presses on a control reach a handler before the control's own handling,
// which still runs (a fader still moves under the press).
class PressHook : public QObject
{
public:
    using Handler = std::function<void(QObject *, QMouseEvent *)>;
    PressHook(QObject *parent, Handler handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only presses reach the handler; releases, moves and every other event go by the hook
        // untouched.
        if (event->type() == QEvent::MouseButtonPress)
            m_handler(watched, static_cast<QMouseEvent *>(event));
        // The hook never takes the event, so the control still gets the press after the handler
        // has run.
        return false;
    }

private:
    // The handler gets the watched object, so one hook can be installed on many controls and the
    // handler can tell them apart by that argument.
    Handler m_handler;
};

// A label's click: the left button pressed and let go over the same label.
class ClickHook : public QObject
{
public:
    using Handler = std::function<void(QObject *)>;
    // The hook is a child of the given parent, so Qt deletes it with that parent. Until then it
    // stays installed on every label it was given.
    ClickHook(QObject *parent, Handler handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only widgets are handled, because the release test needs the widget's own rectangle; any
        // other watched object has its events passed on.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // A right or middle press passes through to the label untouched and does not arm a
            // click.
            if (mouse->button() != Qt::LeftButton)
                return false;
            // Taken, so that the release comes back to this label.
            m_pressed = watched;
            return true;
        }
        // The release ends the click only if it is the left button and this same label took the
        // press; any other release is passed on.
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton || m_pressed != watched)
                return false;
            // Cleared before the test below, so a release outside the label still disarms it and a
            // later stray release cannot fire a click.
            m_pressed = nullptr;
            // The click fires only if the pointer is still inside the label when the button is let
            // go. For example, on an 80×20 label, a release at (85, 10) lies outside and calls
            // nothing, while (40, 10) calls the handler.
            if (widget->rect().contains(mouse->position().toPoint()))
                m_handler(watched);
            // The release is taken even when it lands outside the label, so the label never sees a
            // release whose press it never saw.
            return true;
        }
        return false;
    }

private:
    Handler m_handler;
    // One hook serves many labels, so this holds whichever label took the last left press. It is
    // null while no press is pending.
    QObject *m_pressed = nullptr;
};

// Moves over a label and its leaving.
class HoverHook : public QObject
{
public:
    // The hook is parented to the window it refers to, so it is deleted with the window and the
    // reference below can never outlive it.
    explicit HoverHook(TfmMain &window) : QObject(&window), m_window(window) {}

protected:
    // Move events arrive here without a button held only because connectDynamicsEditors turns on
    // mouse tracking on each label it hooks. Without that, only drags would be reported.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint at = mouse->position().toPoint();
            // The position is rounded to whole pixels and passed as x and y, together with the
            // modifier keys held.
            m_window.lbMatrixChNameInAMouseMove(watched, mouse->modifiers(), at.x(), at.y());
        } else if (event->type() == QEvent::Leave) {
            m_window.lbMatrixChNameInAMouseLeave(watched);
        }
        // Moves and leaves are never taken, so the label's own handling still runs.
        return false;
    }

private:
    TfmMain &m_window;
};

using MouseDown = void (TfmMain::*)(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int);

// Builds a press hook that calls the given member handler on the window. The window is captured by
// reference, which holds because the hook is the window's child and dies with it. For example, a
// press at (12.6, 3.2) is rounded and reaches the handler as x 12, y 3 only if rounding gives
// that; toPoint rounds to nearest, giving (13, 3).
PressHook *pressHook(TfmMain &window, MouseDown handler)
{
    return new PressHook(&window, [&window, handler](QObject *control, QMouseEvent *mouse) {
        const QPoint at = mouse->position().toPoint();
        (window.*handler)(control, mouse->button(), mouse->modifiers(), at.x(), at.y());
    });
}

// Output channels are numbered after all input channels, so the first output's index equals the
// input count. For instance, were InputCount 2, Out1 would be 2, and the output loops below would
// run from 2 up to ChannelCount − 1.
constexpr int Out1 = InputCount;

} // namespace

// Each control is looked up by its name and, if found, given its signals or event filters; a name
// with no control is skipped without error. Each call makes new hooks and adds connections on top
// of any earlier ones, so a second call would deliver each signal to its handler twice.
void TfmMain::connectDynamicsEditors()
{
    // Installs a shared filter object on one named control. The same filter can be installed on
    // many controls, since it is handed the control on each event.
    const auto hook = [this](const QString &name, QObject *filter) {
        if (QObject *control = m_controls.FindObject(name))
            control->installEventFilter(filter);
    };
    // Connects a fader's changed signal. The fader is passed along, so one handler can serve every
    // channel.
    const auto fader = [this](const QString &name, void (TfmMain::*handler)(Fader *)) {
        if (auto *control = m_controls.Find<Fader>(name))
            connect(control, &Fader::changed, this, handler);
    };
    // A value box gets two handlers: one for each key pressed in it, and one for leaving the box.
    const auto box = [this](const QString &name, void (TfmMain::*keyDown)(ValueBox *, int, Qt::KeyboardModifiers),
                            void (TfmMain::*exit)(ValueBox *)) {
        if (auto *control = m_controls.Find<ValueBox>(name)) {
            connect(control, &ValueBox::keyDown, this, keyDown);
            connect(control, &ValueBox::exit, this, exit);
        }
    };
    // The up-down's changingEx signal carries the new value and a bool pointer; see the handlers
    // below for what is done with each.
    const auto upDown = [this](const QString &name, void (TfmMain::*handler)(UpDown *, int, bool *)) {
        if (auto *control = m_controls.Find<UpDown>(name))
            connect(control, &UpDown::changingEx, this, handler);
    };
    // Connects a named deferred-redraw timer to a handler that is given the timer.
    const auto timer = [this](const QString &name, void (TfmMain::*handler)(DeferredRedrawTimer *)) {
        if (auto *control = m_controls.Find<DeferredRedrawTimer>(name))
            connect(control, &DeferredRedrawTimer::timer, this, handler);
    };

    // Gate. Only some of its controls take presses; the others leave the
    // page's input alone until their value changes.
    PressHook *gateBoxPress = pressHook(*this, &TfmMain::cvdGateThresholdInAMouseDown);
    // Each press hook is created once and shared by every input channel's matching control, so the
    // handler works out the channel from the control it is given.
    PressHook *gateFaderPress = pressHook(*this, &TfmMain::isGateThresholdInAMouseDown);
    PressHook *gateNamePress = pressHook(*this, &TfmMain::lbGateInAMouseDown);
    // Input channels are 0 up to InputCount − 1, and each one's controls are named by a fixed
    // prefix plus that channel's suffix.
    for (int input = 0; input < InputCount; ++input) {
        const QString s = ChannelSuffix(input);
        fader(QStringLiteral("isGateThreshold") + s, &TfmMain::isGateThresholdInAChange);
        fader(QStringLiteral("isGateAttack") + s, &TfmMain::isGateAttackInAChange);
        fader(QStringLiteral("isGateRelease") + s, &TfmMain::isGateReleaseInAChange);
        fader(QStringLiteral("isGateHold") + s, &TfmMain::isGateHoldInAChange);
        box(QStringLiteral("cvdGateThreshold") + s, &TfmMain::cvdGateThresholdInAKeyDown,
            &TfmMain::cvdGateThresholdInAExit);
        box(QStringLiteral("cvdGateAttack") + s, &TfmMain::cvdGateAttackInAKeyDown, &TfmMain::cvdGateAttackInAExit);
        box(QStringLiteral("cvdGateRelease") + s, &TfmMain::cvdGateReleaseInAKeyDown,
            &TfmMain::cvdGateReleaseInAExit);
        box(QStringLiteral("cvdGateHold") + s, &TfmMain::cvdGateHoldInAKeyDown, &TfmMain::cvdGateHoldInAExit);
        // Per input, three controls carry press hooks: the threshold value box, the hold fader and
        // the strip's name label. The gate's other faders and boxes get only their change, key and
        // exit handlers.
        hook(QStringLiteral("cvdGateThreshold") + s, gateBoxPress);
        hook(QStringLiteral("isGateHold") + s, gateFaderPress);
        hook(QStringLiteral("lbGate") + s, gateNamePress);
    }
    // The attack and release boxes are hooked by their full names, outside the loop, so only
    // controls with exactly these names take the box press.
    hook(QStringLiteral("cvdGateAttackInA"), gateBoxPress);
    hook(QStringLiteral("cvdGateReleaseInA"), gateBoxPress);

    // Compressor and limiter: every fader, value box and strip name shows
    // its output on a press.
    PressHook *compFaderPress = pressHook(*this, &TfmMain::isCompThresholdOut1MouseDown);
    // As on the gate page, one hook object per handler is shared by all outputs' controls.
    PressHook *compBoxPress = pressHook(*this, &TfmMain::cvdCompThresholdOut1MouseDown);
    PressHook *compNamePress = pressHook(*this, &TfmMain::lbCompOut1MouseDown);
    PressHook *limitFaderPress = pressHook(*this, &TfmMain::isLimitThresholdOut1MouseDown);
    PressHook *limitBoxPress = pressHook(*this, &TfmMain::cvdLimitThresholdOut1MouseDown);
    PressHook *limitNamePress = pressHook(*this, &TfmMain::lbLimitOut1MouseDown);
    // Runs over the output channels only, from Out1 up to ChannelCount − 1.
    for (int output = Out1; output < ChannelCount; ++output) {
        const QString s = ChannelSuffix(output);
        fader(QStringLiteral("isCompThreshold") + s, &TfmMain::isCompThresholdOut1Change);
        fader(QStringLiteral("isCompAttack") + s, &TfmMain::isCompAttackOut1Change);
        fader(QStringLiteral("isCompRelease") + s, &TfmMain::isCompReleaseOut1Change);
        // Ratio and knee are stepped with up-down controls; their handlers receive the value the
        // control is moving to.
        upDown(QStringLiteral("udCompRatio") + s, &TfmMain::udCompRatioOut1ChangingEx);
        upDown(QStringLiteral("udCompKnee") + s, &TfmMain::udCompKneeOut1ChangingEx);
        box(QStringLiteral("cvdCompThreshold") + s, &TfmMain::cvdCompThresholdOut1KeyDown,
            &TfmMain::cvdCompThresholdOut1Exit);
        box(QStringLiteral("cvdCompKnee") + s, &TfmMain::cvdCompKneeOut1KeyDown, &TfmMain::cvdCompKneeOut1Exit);
        box(QStringLiteral("cvdCompAttack") + s, &TfmMain::cvdCompAttackOut1KeyDown, &TfmMain::cvdCompAttackOut1Exit);
        box(QStringLiteral("cvdCompRelease") + s, &TfmMain::cvdCompReleaseOut1KeyDown,
            &TfmMain::cvdCompReleaseOut1Exit);
        box(QStringLiteral("cvdCompRatio") + s, &TfmMain::cvdCompRatioOut1KeyDown, &TfmMain::cvdCompRatioOut1Exit);
        // Joining the Latin-1 prefix to the suffix yields a QString name. For example, the prefix
        // "isCompAttack" plus channel s's suffix names that output's attack fader.
        for (const char *name : {"isCompThreshold", "isCompAttack", "isCompRelease"})
            hook(QLatin1String(name) + s, compFaderPress);
        for (const char *name : {"cvdCompThreshold", "cvdCompRatio", "cvdCompAttack", "cvdCompRelease", "cvdCompKnee"})
            hook(QLatin1String(name) + s, compBoxPress);
        hook(QStringLiteral("lbComp") + s, compNamePress);

        // The limiter strip has no ratio or knee, so it gets only the three faders and three
        // boxes.
        fader(QStringLiteral("isLimitThreshold") + s, &TfmMain::isLimitThresholdOut1Change);
        fader(QStringLiteral("isLimitAttack") + s, &TfmMain::isLimitAttackOut1Change);
        fader(QStringLiteral("isLimitRelease") + s, &TfmMain::isLimitReleaseOut1Change);
        box(QStringLiteral("cvdLimitThreshold") + s, &TfmMain::cvdLimitThresholdOut1KeyDown,
            &TfmMain::cvdLimitThresholdOut1Exit);
        box(QStringLiteral("cvdLimitAttack") + s, &TfmMain::cvdLimitAttackOut1KeyDown,
            &TfmMain::cvdLimitAttackOut1Exit);
        box(QStringLiteral("cvdLimitRelease") + s, &TfmMain::cvdLimitReleaseOut1KeyDown,
            &TfmMain::cvdLimitReleaseOut1Exit);
        for (const char *name : {"isLimitThreshold", "isLimitAttack", "isLimitRelease"})
            hook(QLatin1String(name) + s, limitFaderPress);
        for (const char *name : {"cvdLimitThreshold", "cvdLimitAttack", "cvdLimitRelease"})
            hook(QLatin1String(name) + s, limitBoxPress);
        hook(QStringLiteral("lbLimit") + s, limitNamePress);
    }
    // Each display timer is a single control for the whole page, not one per channel, so it is
    // wired once outside the loop.
    timer(QStringLiteral("tmCompDisp"), &TfmMain::tmCompDispTimer);
    timer(QStringLiteral("tmLimitDisp"), &TfmMain::tmLimitDispTimer);

    // Routing and mix: one handler per output, for both inputs' controls.
    using RoutingClick = void (TfmMain::*)(BmpButton *);
    using MixChange = void (TfmMain::*)(UpDown *, int, bool *);
    using MixKeyDown = void (TfmMain::*)(ValueBox *, int, Qt::KeyboardModifiers);
    using MixExit = void (TfmMain::*)(ValueBox *);
    // Holds the four member handlers for one output. The routing toggles, mix up-downs and value
    // boxes of both inputs on that output share them.
    struct OutputHandlers
    {
        RoutingClick click;
        MixChange change;
        MixKeyDown keyDown;
        MixExit exit;
    };
    // Row k belongs to the k-th output, so the rows must stay in output order. The loop below
    // reads one row per output, so OutputCount must not exceed these four rows.
    const OutputHandlers outputHandlers[] = {
        {&TfmMain::rzbAMatrixOut1Click, &TfmMain::udMixGainAOut1ChangingEx, &TfmMain::cvdAMatrixOut1KeyDown,
         &TfmMain::cvdAMatrixOut1Exit},
        {&TfmMain::rzbAMatrixOut2Click, &TfmMain::udMixGainAOut2ChangingEx, &TfmMain::cvdAMatrixOut2KeyDown,
         &TfmMain::cvdAMatrixOut2Exit},
        {&TfmMain::rzbAMatrixOut3Click, &TfmMain::udMixGainAOut3ChangingEx, &TfmMain::cvdAMatrixOut3KeyDown,
         &TfmMain::cvdAMatrixOut3Exit},
        {&TfmMain::rzbAMatrixOut4Click, &TfmMain::udMixGainAOut4ChangingEx, &TfmMain::cvdAMatrixOut4KeyDown,
         &TfmMain::cvdAMatrixOut4Exit},
    };
    for (int k = 0; k < OutputCount; ++k) {
        const OutputHandlers &handlers = outputHandlers[k];
        // For example, k = 0 gives Out1's suffix, so the first row's handlers serve the first
        // output's controls.
        const QString s = ChannelSuffix(Out1 + k);
        // The A and B controls of one output are connected to the same handlers, and the handler
        // tells them apart by the sender it is passed. For example, "rzb" + "A" + "Matrix" +
        // suffix names one toggle and "rzbBMatrix" + the same suffix names its partner.
        for (const QLatin1String letter : {QLatin1String("A"), QLatin1String("B")}) {
            if (auto *toggle = m_controls.Find<BmpButton>(QStringLiteral("rzb") + letter + QStringLiteral("Matrix") + s))
                connect(toggle, &BmpButton::clickedButton, this, handlers.click);
            upDown(QStringLiteral("udMixGain") + letter + s, handlers.change);
            box(QStringLiteral("cvd") + letter + QStringLiteral("Matrix") + s, handlers.keyDown, handlers.exit);
        }
    }
    // Painting of the routing box is handed to rzgFftMatrixPaint; the area the box passes is not
    // used there.
    if (auto *routing = m_controls.Find<PaintBox>(QStringLiteral("pbMatrix")))
        routing->SetPainter([this](QPainter &painter, const QRect &area) { rzgFftMatrixPaint(painter, area); });

    // The block diagram: every label shows the hand; the blocks open their
    // pages (the channel names' click is the name dialog's).
    auto *hover = new HoverHook(*this);
    // Wraps a member handler in a click hook parented to the window, so the hook lives as long as
    // the window does.
    const auto click = [this](void (TfmMain::*handler)(QObject *)) {
        return new ClickHook(this, [this, handler](QObject *label) { (this->*handler)(label); });
    };
    // One click hook per destination page, shared by every label that leads there.
    ClickHook *channelPage = click(&TfmMain::lbMatrixHpLpInAClick);
    ClickHook *gatePage = click(&TfmMain::lbMatrixGateInAClick);
    ClickHook *geqPage = click(&TfmMain::lbMatrixGeqInAClick);
    ClickHook *delayPage = click(&TfmMain::lbMatrixDelayInAClick);
    ClickHook *compPage = click(&TfmMain::lbMatrixCompOut1Click);
    ClickHook *limitPage = click(&TfmMain::lbMatrixPhaseOut1Click);
    // The block diagram's label table decides which labels exist. Each entry says whether it
    // appears on input channels, output channels or both, and which page its click opens.
    for (const BlockDiagram::Label &label : BlockDiagram::Labels()) {
        for (int channel = 0; channel < ChannelCount; ++channel) {
            // Input channels take the entry only if it is marked for inputs, and output channels
            // only if it is marked for outputs.
            if (!(IsInputChannel(channel) ? label.inputs : label.outputs))
                continue;
            // A label whose name has no control is skipped, so the table may list more than the
            // window holds.
            auto *widget = m_controls.Find<QLabel>(QLatin1String(label.prefix) + ChannelSuffix(channel));
            if (!widget)
                continue;
            // Without mouse tracking the label would see moves only while a button is held, and
            // the hover hook would miss plain pointer moves.
            widget->setMouseTracking(true);
            widget->installEventFilter(hover);
            // Stays null for labels whose click is not handled here, so no click hook is installed
            // on them.
            ClickHook *opens = nullptr;
            switch (label.leads) {
            case BlockDiagram::Leads::ChannelPage:
                opens = channelPage;
                break;
            case BlockDiagram::Leads::GatePage:
                opens = gatePage;
                break;
            case BlockDiagram::Leads::GeqPage:
                opens = geqPage;
                break;
            case BlockDiagram::Leads::DelayPage:
                opens = delayPage;
                break;
            case BlockDiagram::Leads::CompPage:
                opens = compPage;
                break;
            case BlockDiagram::Leads::LimitPage:
                opens = limitPage;
                break;
            case BlockDiagram::Leads::NameDialog:
                break;
            }
            // The hover hook stays installed either way, so a label with no page still reports
            // moves and leaves.
            if (opens)
                widget->installEventFilter(opens);
        }
    }
}

// ---- compressor ----------------------------------------------------------------------

void TfmMain::isCompThresholdOut1Change(Fader *sender) { CompEditor(*this).isCompThresholdOut1Change(sender); }
// A fresh editor is built on the window for each call and dropped when the call returns, so
// anything it keeps in itself lasts only that call.
void TfmMain::isCompAttackOut1Change(Fader *sender) { CompEditor(*this).isCompAttackOut1Change(sender); }
void TfmMain::isCompReleaseOut1Change(Fader *sender) { CompEditor(*this).isCompReleaseOut1Change(sender); }

// The bool pointer from the control is left untouched, so whatever the control put there stands,
// and only the sender and the new value reach the editor.
void TfmMain::udCompRatioOut1ChangingEx(UpDown *sender, int newValue, bool *)
{
    CompEditor(*this).udCompRatioOut1ChangingEx(sender, newValue);
}

void TfmMain::udCompKneeOut1ChangingEx(UpDown *sender, int newValue, bool *)
{
    CompEditor(*this).udCompKneeOut1ChangingEx(sender, newValue);
}

// The modifier keys are dropped; only the box and the key code reach the editor.
void TfmMain::cvdCompThresholdOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    CompEditor(*this).cvdCompThresholdOut1KeyDown(sender, keyCode);
}
void TfmMain::cvdCompThresholdOut1Exit(ValueBox *sender) { CompEditor(*this).cvdCompThresholdOut1Exit(sender); }
void TfmMain::cvdCompKneeOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    CompEditor(*this).cvdCompKneeOut1KeyDown(sender, keyCode);
}
void TfmMain::cvdCompKneeOut1Exit(ValueBox *sender) { CompEditor(*this).cvdCompKneeOut1Exit(sender); }
void TfmMain::cvdCompAttackOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    CompEditor(*this).cvdCompAttackOut1KeyDown(sender, keyCode);
}
void TfmMain::cvdCompAttackOut1Exit(ValueBox *sender) { CompEditor(*this).cvdCompAttackOut1Exit(sender); }
void TfmMain::cvdCompReleaseOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    CompEditor(*this).cvdCompReleaseOut1KeyDown(sender, keyCode);
}
void TfmMain::cvdCompReleaseOut1Exit(ValueBox *sender) { CompEditor(*this).cvdCompReleaseOut1Exit(sender); }
void TfmMain::cvdCompRatioOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    CompEditor(*this).cvdCompRatioOut1KeyDown(sender, keyCode);
}
void TfmMain::cvdCompRatioOut1Exit(ValueBox *sender) { CompEditor(*this).cvdCompRatioOut1Exit(sender); }

// The button, modifiers and position are dropped, so a press with any mouse button reaches the
// editor the same way.
void TfmMain::isCompThresholdOut1MouseDown(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    CompEditor(*this).isCompThresholdOut1MouseDown(sender);
}

void TfmMain::cvdCompThresholdOut1MouseDown(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    CompEditor(*this).cvdCompThresholdOut1MouseDown(sender);
}

void TfmMain::lbCompOut1MouseDown(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    CompEditor(*this).lbCompOut1MouseDown(sender);
}

// The one display timer is wired here; see connectDynamicsEditors, where it is connected once
// rather than per channel.
void TfmMain::tmCompDispTimer(DeferredRedrawTimer *sender) { CompEditor(*this).tmCompDispTimer(sender); }
// Channel, field and value are passed to the editor unchanged; any range checks are the editor's
// own.
void TfmMain::SetCompParam(int channel, int field, int value) { CompEditor(*this).SetCompParam(channel, field, value); }
// Redraws one channel's curve by passing the channel index to the editor as given.
void TfmMain::DrawCompCurve(int channel) { CompEditor(*this).DrawCompCurve(channel); }

// ---- noise gate ------------------------------------------------------------------------

void TfmMain::isGateThresholdInAChange(Fader *sender) { GateEditor(*this).isGateThresholdInAChange(sender); }
// Like the compressor handlers, each gate handler builds a new GateEditor on the window for that
// call only.
void TfmMain::isGateAttackInAChange(Fader *sender) { GateEditor(*this).isGateAttackInAChange(sender); }
void TfmMain::isGateReleaseInAChange(Fader *sender) { GateEditor(*this).isGateReleaseInAChange(sender); }
void TfmMain::isGateHoldInAChange(Fader *sender) { GateEditor(*this).isGateHoldInAChange(sender); }

// Only the key code goes on to the editor; the modifier keys are not passed.
void TfmMain::cvdGateThresholdInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    GateEditor(*this).cvdGateThresholdInAKeyDown(sender, keyCode);
}
void TfmMain::cvdGateThresholdInAExit(ValueBox *sender) { GateEditor(*this).cvdGateThresholdInAExit(sender); }
void TfmMain::cvdGateAttackInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    GateEditor(*this).cvdGateAttackInAKeyDown(sender, keyCode);
}
void TfmMain::cvdGateAttackInAExit(ValueBox *sender) { GateEditor(*this).cvdGateAttackInAExit(sender); }
void TfmMain::cvdGateReleaseInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    GateEditor(*this).cvdGateReleaseInAKeyDown(sender, keyCode);
}
void TfmMain::cvdGateReleaseInAExit(ValueBox *sender) { GateEditor(*this).cvdGateReleaseInAExit(sender); }
void TfmMain::cvdGateHoldInAKeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    GateEditor(*this).cvdGateHoldInAKeyDown(sender, keyCode);
}
void TfmMain::cvdGateHoldInAExit(ValueBox *sender) { GateEditor(*this).cvdGateHoldInAExit(sender); }

// Position, button and modifiers are not forwarded; the editor works from the control alone.
void TfmMain::cvdGateThresholdInAMouseDown(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    GateEditor(*this).cvdGateThresholdInAMouseDown(sender);
}

// This is the handler the gate's hold faders are hooked to in connectDynamicsEditors.
void TfmMain::isGateThresholdInAMouseDown(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    GateEditor(*this).isGateThresholdInAMouseDown(sender);
}

void TfmMain::lbGateInAMouseDown(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    GateEditor(*this).lbGateInAMouseDown(sender);
}

// Passes its three arguments straight to the gate editor, unchanged.
void TfmMain::SetGateParam(int channel, int field, int value) { GateEditor(*this).SetGateParam(channel, field, value); }
void TfmMain::DrawGateCurve(int channel) { GateEditor(*this).DrawGateCurve(channel); }

// ---- limiter ---------------------------------------------------------------------------

void TfmMain::isLimitThresholdOut1Change(Fader *sender) { LimitEditor(*this).isLimitThresholdOut1Change(sender); }
// Each limiter handler hands the sender to a LimitEditor made for that call alone.
void TfmMain::isLimitAttackOut1Change(Fader *sender) { LimitEditor(*this).isLimitAttackOut1Change(sender); }
void TfmMain::isLimitReleaseOut1Change(Fader *sender) { LimitEditor(*this).isLimitReleaseOut1Change(sender); }

// The modifier keys are discarded here, as on the other pages.
void TfmMain::cvdLimitThresholdOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    LimitEditor(*this).cvdLimitThresholdOut1KeyDown(sender, keyCode);
}
void TfmMain::cvdLimitThresholdOut1Exit(ValueBox *sender) { LimitEditor(*this).cvdLimitThresholdOut1Exit(sender); }
void TfmMain::cvdLimitAttackOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    LimitEditor(*this).cvdLimitAttackOut1KeyDown(sender, keyCode);
}
void TfmMain::cvdLimitAttackOut1Exit(ValueBox *sender) { LimitEditor(*this).cvdLimitAttackOut1Exit(sender); }
void TfmMain::cvdLimitReleaseOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    LimitEditor(*this).cvdLimitReleaseOut1KeyDown(sender, keyCode);
}
void TfmMain::cvdLimitReleaseOut1Exit(ValueBox *sender) { LimitEditor(*this).cvdLimitReleaseOut1Exit(sender); }

// Installed on all three limiter faders of every output, so the sender is the only clue to which
// fader and channel was pressed.
void TfmMain::isLimitThresholdOut1MouseDown(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    LimitEditor(*this).isLimitThresholdOut1MouseDown(sender);
}

void TfmMain::cvdLimitThresholdOut1MouseDown(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    LimitEditor(*this).cvdLimitThresholdOut1MouseDown(sender);
}

void TfmMain::lbLimitOut1MouseDown(QObject *sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    LimitEditor(*this).lbLimitOut1MouseDown(sender);
}

// Forwards the page-wide limiter display timer, which is wired once rather than per output.
void TfmMain::tmLimitDispTimer(DeferredRedrawTimer *sender) { LimitEditor(*this).tmLimitDispTimer(sender); }
// Channel, field and value go through unchanged, as for the gate and compressor.
void TfmMain::SetLimitParam(int channel, int field, int value) { LimitEditor(*this).SetLimitParam(channel, field, value); }
void TfmMain::DrawLimitCurve(int channel) { LimitEditor(*this).DrawLimitCurve(channel); }

// ---- routing and mix -----------------------------------------------------------------

void TfmMain::PaintMatrixRouting(QPainter &painter)
{
    // With no pbMatrix control, nothing is painted. Otherwise the editor is given the box's
    // current width, so the drawing follows the box's size.
    if (auto *routing = m_controls.Find<PaintBox>(QStringLiteral("pbMatrix")))
        RoutingEditor(*this).PaintMatrixRouting(painter, routing->width());
}

// Called by the routing box when it paints; the area argument is ignored and the width is read
// from the box instead.
void TfmMain::rzgFftMatrixPaint(QPainter &painter, const QRect &) { PaintMatrixRouting(painter); }

// Each output has one click handler, shared by its A and B toggles; the sender tells the editor
// which toggle was clicked.
void TfmMain::rzbAMatrixOut1Click(BmpButton *sender) { RoutingEditor(*this).rzbAMatrixOut1Click(sender); }
void TfmMain::rzbAMatrixOut2Click(BmpButton *sender) { RoutingEditor(*this).rzbAMatrixOut2Click(sender); }
void TfmMain::rzbAMatrixOut3Click(BmpButton *sender) { RoutingEditor(*this).rzbAMatrixOut3Click(sender); }
void TfmMain::rzbAMatrixOut4Click(BmpButton *sender) { RoutingEditor(*this).rzbAMatrixOut4Click(sender); }

// As with the compressor up-downs, the bool pointer is left as the control set it.
void TfmMain::udMixGainAOut1ChangingEx(UpDown *sender, int newValue, bool *)
{
    RoutingEditor(*this).udMixGainAOut1ChangingEx(sender, newValue);
}
void TfmMain::udMixGainAOut2ChangingEx(UpDown *sender, int newValue, bool *)
{
    RoutingEditor(*this).udMixGainAOut2ChangingEx(sender, newValue);
}
void TfmMain::udMixGainAOut3ChangingEx(UpDown *sender, int newValue, bool *)
{
    RoutingEditor(*this).udMixGainAOut3ChangingEx(sender, newValue);
}
void TfmMain::udMixGainAOut4ChangingEx(UpDown *sender, int newValue, bool *)
{
    RoutingEditor(*this).udMixGainAOut4ChangingEx(sender, newValue);
}

// Each output has one key handler, shared by its A and B boxes, and only the key code goes on.
void TfmMain::cvdAMatrixOut1KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    RoutingEditor(*this).cvdAMatrixOut1KeyDown(sender, keyCode);
}
void TfmMain::cvdAMatrixOut1Exit(ValueBox *sender) { RoutingEditor(*this).cvdAMatrixOut1Exit(sender); }
void TfmMain::cvdAMatrixOut2KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    RoutingEditor(*this).cvdAMatrixOut2KeyDown(sender, keyCode);
}
void TfmMain::cvdAMatrixOut2Exit(ValueBox *sender) { RoutingEditor(*this).cvdAMatrixOut2Exit(sender); }
void TfmMain::cvdAMatrixOut3KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    RoutingEditor(*this).cvdAMatrixOut3KeyDown(sender, keyCode);
}
void TfmMain::cvdAMatrixOut3Exit(ValueBox *sender) { RoutingEditor(*this).cvdAMatrixOut3Exit(sender); }
void TfmMain::cvdAMatrixOut4KeyDown(ValueBox *sender, int keyCode, Qt::KeyboardModifiers)
{
    RoutingEditor(*this).cvdAMatrixOut4KeyDown(sender, keyCode);
}
void TfmMain::cvdAMatrixOut4Exit(ValueBox *sender) { RoutingEditor(*this).cvdAMatrixOut4Exit(sender); }

// ---- block diagram ---------------------------------------------------------------------

void TfmMain::lbMatrixHpLpInAClick(QObject *sender) { BlockDiagram(*this).lbMatrixHpLpInAClick(sender); }
void TfmMain::lbMatrixGateInAClick(QObject *sender) { BlockDiagram(*this).lbMatrixGateInAClick(sender); }
void TfmMain::lbMatrixGeqInAClick(QObject *sender) { BlockDiagram(*this).lbMatrixGeqInAClick(sender); }
void TfmMain::lbMatrixDelayInAClick(QObject *sender) { BlockDiagram(*this).lbMatrixDelayInAClick(sender); }
void TfmMain::lbMatrixCompOut1Click(QObject *sender) { BlockDiagram(*this).lbMatrixCompOut1Click(sender); }
// Installed on labels that lead to the limiter page; see connectDynamicsEditors.
void TfmMain::lbMatrixPhaseOut1Click(QObject *sender) { BlockDiagram(*this).lbMatrixPhaseOut1Click(sender); }

// The modifiers and position from the hover hook are dropped; the editor is given only the label.
void TfmMain::lbMatrixChNameInAMouseMove(QObject *sender, Qt::KeyboardModifiers, int, int)
{
    BlockDiagram(*this).lbMatrixChNameInAMouseMove(sender);
}

// Called when the pointer leaves any hooked diagram label.
void TfmMain::lbMatrixChNameInAMouseLeave(QObject *sender) { BlockDiagram(*this).lbMatrixChNameInAMouseLeave(sender); }

// The selector's click handlers are the graphic equaliser's input choice;
// invoked this way the selector's Down state stays as the caller sets it.
void TfmMain::ClickGeqSelector(BmpButton *selector)
{
    // A null selector is ignored; otherwise its Click runs its own click handling.
    if (selector)
        selector->Click();
}

} // namespace marlo
