/*
 * Keeps each channel's delay fader, value box and on-screen delay line with its draggable handle
 * in step with the delay unit buttons. Only the fader handler stores a delay: it moves the handle,
 * rewrites both texts, stores the step and mirrors it to linked channels. Typed entries and handle
 * drags both set the fader's position. The unit is read from the model for every text and typed
 * entry, and FDelayDragging carries a drag from press to release.
 */
#include "editors/DelayEditor.h"

#include "editors/DelayLine.h"
#include "editors/EditorHost.h"
#include "editors/EditorState.h"
#include "editors/EditorTexts.h"
#include "editors/LinkMirrors.h"
#include "editors/TypedEntry.h"
#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "model/StepConversions.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/Fader.h"
#include "widgets/Shapes.h"
#include "widgets/ValueBox.h"

#include <QLabel>

#include <algorithm>

namespace marlo {

namespace {

// The typed delay in `unit`: its suffix cut wherever it stands, digits and
// one point only, converted to samples and clamped to the fader. A unit the
// editor does not know takes milliseconds and cuts no suffix.
std::optional<int> typedDelay(QString text, int unit, int min, int max)
{
    switch (unit) {
    case DelayUnitMs:
        text = CutSuffixAnywhere(text, DelayMsSuffixes, 2);
        break;
    case DelayUnitMetre:
        text = CutSuffixAnywhere(text, MetreSuffixes, 1);
        break;
    case DelayUnitFeet:
        text = CutSuffixAnywhere(text, FeetSuffixes, 2);
        break;
    default:
        break;
    }
    // Text left empty by the cut, such as a bare suffix, or text holding anything but digits and a
    // point, is refused and gives no value.
    if (text.isEmpty() || !IsNumericText(text))
        return std::nullopt;
    const std::optional<double> number = ParseDecimal(text);
    if (!number)
        return std::nullopt;
    // The number is taken in the current unit and converted to samples; a value beyond the fader's
    // range lands on its nearest end rather than being refused.
    return std::clamp(DelayToSamples(*number, unit), min, max);
}

} // namespace

void DelayEditor::isDelayInAChange(Fader *sender)
{
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    const QString s = ChannelSuffix(channel);
    auto *box = m_host.Controls().Find<ValueBox>(QStringLiteral("cvdDelay") + s);
    auto *handle = m_host.Controls().Find<DelayHandle>(QStringLiteral("imDelay") + s);
    auto *line = m_host.Controls().Find<QLabel>(QStringLiteral("lbDelayLine") + s);
    auto *time = m_host.Controls().Find<QLabel>(QStringLiteral("lbFftDelayTime") + s);
    if (!box || !handle || !line || !time)
        return;
    const int step = sender->Position();
    // The handle moves only when HandleLeft gives a position for this step and line width;
    // otherwise it stays where it was.
    if (const auto left = delayline::HandleLeft(step, line->width(), sender->Max()))
        handle->move(*left, handle->y());
    PlaceDelayTime(*handle, *time);
    const QString text = DelayText(step, m_host.Model().GetDelayUnit());
    box->SetText(text);
    time->setText(text);
    // The time label is placed against the handle again now that its text has changed.
    PlaceDelayTime(*handle, *time);
    m_host.Model().SetDelay(channel, step);
    // Linked channels receive the same step and the handle's new x.
    LinkMirrors(m_host).MirrorDelayToLinked(channel, step, handle->x());
}

bool DelayEditor::ShowDelayTexts(int unit)
{
    // A channel missing its box, fader or time label stops the loop with false, leaving later
    // channels with their old texts.
    for (int channel = 0; channel < 6; ++channel) {
        const QString s = ChannelSuffix(channel);
        auto *box = m_host.Controls().Find<ValueBox>(QStringLiteral("cvdDelay") + s);
        auto *fader = m_host.Controls().Find<Fader>(QStringLiteral("isDelay") + s);
        auto *time = m_host.Controls().Find<QLabel>(QStringLiteral("lbFftDelayTime") + s);
        if (!box || !fader || !time)
            return false;
        const QString text = DelayText(fader->Position(), unit);
        box->SetText(text);
        time->setText(text);
        if (auto *handle = m_host.Controls().Find<DelayHandle>(QStringLiteral("imDelay") + s))
            PlaceDelayTime(*handle, *time);
    }
    return true;
}

void DelayEditor::rzbUnit0Click(BmpButton *sender)
{
    if (!sender)
        return;
    const int unit = Tag(sender);
    if (!ShowDelayTexts(unit))
        return;
    // The texts change even under the update guard, but the unit reaches the model only outside
    // it, and never when a channel's controls are missing.
    if (!m_host.IsUpdating())
        m_host.Model().SetDelayUnit(unit);
}

void DelayEditor::cvdDelayInBKeyDown(ValueBox *sender, int keyCode)
{
    // Only Enter commits from the keyboard; leaving the box always commits.
    if (IsEnterKey(keyCode))
        typedEntry(sender);
}

void DelayEditor::cvdDelayInAExit(ValueBox *sender)
{
    typedEntry(sender);
}

void DelayEditor::typedEntry(ValueBox *sender)
{
    if (!sender)
        return;
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    auto *fader = m_host.Controls().Find<Fader>(QStringLiteral("isDelay") + ChannelSuffix(channel));
    if (!fader)
        return;
    // Unit and fader range are read once here and captured by value, so the parse and the text
    // shown afterwards use the same unit.
    const int unit = m_host.Model().GetDelayUnit();
    const int min = fader->Min();
    const int max = fader->Max();
    EnterTypedValue(
        *sender, [unit, min, max](const QString &text) { return typedDelay(text, unit, min, max); },
        FaderTarget(*fader, [unit](int step) { return DelayText(step, unit); }), UnchangedEntry::Taken);
}

void DelayEditor::lbDelayLineInAMouseDown(QLabel *sender, int x, int y)
{
    if (!sender)
        return;
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    auto *handle = m_host.Controls().Find<DelayHandle>(QStringLiteral("imDelay") + ChannelSuffix(channel));
    if (!handle)
        return;
    // A drag begins only when the press lands on the handle, whichever button is pressed.
    if (delayline::OnHandle(x, y, handle->x(), sender->height()))
        m_host.State().FDelayDragging = true;
}

void DelayEditor::lbDelayLineInAMouseMove(QLabel *sender, Qt::MouseButtons buttons, int x, int y)
{
    if (!sender)
        return;
    // A move with no button held during a drag ends the drag first, so this same move is then
    // handled as a hover.
    if (m_host.State().FDelayDragging && buttons == Qt::NoButton)
        lbDelayLineInAMouseUp(sender);
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    const QString s = ChannelSuffix(channel);
    auto *handle = m_host.Controls().Find<DelayHandle>(QStringLiteral("imDelay") + s);
    auto *fader = m_host.Controls().Find<Fader>(QStringLiteral("isDelay") + s);
    if (!handle || !fader)
        return;
    if (!m_host.State().FDelayDragging) {
        const bool over = delayline::OnHandle(x, y, handle->x(), sender->height());
        sender->setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    // DragStep gives no value for some pointer columns; such moves leave the fader and the dashes
    // unchanged.
    const std::optional<int> step = delayline::DragStep(x, sender->width(), fader->Max());
    if (!step)
        return;
    fader->SetPosition(*step);
    sender->setText(delayline::Dashes(delayline::DragDashCount(x, sender->width())));
}

void DelayEditor::lbDelayLineInAMouseUp(QLabel *)
{
    // FDelayDragging is one flag for all channels, so a release on any label ends the drag.
    m_host.State().FDelayDragging = false;
}

} // namespace marlo
