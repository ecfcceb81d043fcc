#include "CompEditor.h"

#include "DynamicsEntry.h"
#include "EditorHost.h"
#include "EditorState.h"
#include "EditorTexts.h"
#include "HostLanguage.h"
#include "LinkMirrors.h"
#include "TransferCurves.h"
#include "TypedEntry.h"
#include "UpdateGuard.h"
#include "controls/ControlIndex.h"
#include "controls/ControlTags.h"
#include "controls/DeferredRedrawTimer.h"
#include "controls/Fader.h"
#include "controls/TransferPlot.h"
#include "controls/UpDown.h"
#include "controls/ValueBox.h"
#include "model/LUnitControl.h"
#include "model/ParameterRecords.h"
#include "pages/CompPage.h"

#include <QLabel>

namespace marlo {

namespace {

constexpr int ThresholdWordOffset = 180; // ThresholdStep = position + 180

} // namespace

void CompEditor::isCompThresholdOut1Change(Fader *sender) { faderChange(sender, Threshold); }
void CompEditor::isCompAttackOut1Change(Fader *sender) { faderChange(sender, Attack); }
void CompEditor::isCompReleaseOut1Change(Fader *sender) { faderChange(sender, Release); }
void CompEditor::udCompRatioOut1ChangingEx(UpDown *sender, int newValue) { upDownChange(sender, newValue, Ratio); }
void CompEditor::udCompKneeOut1ChangingEx(UpDown *sender, int newValue) { upDownChange(sender, newValue, Knee); }

void CompEditor::faderChange(Fader *sender, Field field)
{
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    if (!IsOutputChannel(channel))
        return;
    followOutput(channel);
    SetCompParam(channel, field, sender->Position());
    // The mirror writes the edited output's text too.
    LinkMirrors(m_host).MirrorCompToLinked(channel, field, sender->Position());
}

void CompEditor::upDownChange(UpDown *sender, int newValue, Field field)
{
    if (m_host.IsUpdating() || !sender)
        return;
    const int channel = Tag(sender);
    // A click past either end changes nothing.
    if (!IsOutputChannel(channel) || newValue < sender->Min() || newValue > sender->Max())
        return;
    auto *box = m_host.Controls().Find<ValueBox>(ControlName(field == Ratio ? "cvdCompRatio" : "cvdCompKnee", channel));
    if (!box)
        return;
    box->SetText(field == Ratio ? RatioText(newValue) : KneeText(newValue));
    followOutput(channel);
    SetCompParam(channel, field, newValue);
    // The edited up-down moves by itself once this handler returns.
    LinkMirrors(m_host).MirrorCompToLinked(channel, field, newValue);
}

void CompEditor::followOutput(int channel)
{
    if (auto *timer = m_host.Controls().Find<DeferredRedrawTimer>(QStringLiteral("tmCompDisp")))
        timer->SetEnabled(true);
    EditorState &state = m_host.State();
    state.FCompDispChannel = channel;
    state.FCompPageChannel = channel;
    // The level meter on the page's left follows at once; the plot, its
    // title and the meter heading when the timer fires.
    if (auto *page = m_host.Controls().Find<CompPage>(QStringLiteral("page") + PageGroupSuffix(PageComp)))
        page->SetPageChannel(channel);
}

void CompEditor::SetCompParam(int channel, int field, int value)
{
    if (!IsOutputChannel(channel))
        return;
    // Tested first: the fader write below holds the guard only for itself.
    const bool updating = m_host.IsUpdating();
    CompParams record = m_host.Model().GetComp(channel);
    switch (field) {
    case Threshold: {
        auto *fader = m_host.Controls().Find<Fader>(ControlName("isCompThreshold", channel));
        if (!fader)
            return;
        if (updating) {
            fader->SetPosition(value);
        } else {
            UpdateGuard guard(m_host);
            fader->SetPosition(value);
        }
        record.Threshold = std::uint16_t(value + ThresholdWordOffset);
        break;
    }
    case Attack:
        record.Attack = std::uint16_t(value);
        break;
    case Release:
        record.Release = std::uint16_t(value);
        break;
    case Ratio:
        record.Ratio = std::uint16_t(value);
        break;
    case Knee:
        record.Knee = std::uint16_t(value);
        break;
    default:
        break; // the record still goes out as it is
    }
    if (!updating)
        m_host.Model().SetComp(channel, record);
}

void CompEditor::DrawCompCurve(int channel)
{
    if (!IsOutputChannel(channel))
        return;
    auto *threshold = m_host.Controls().Find<Fader>(ControlName("isCompThreshold", channel));
    auto *knee = m_host.Controls().Find<UpDown>(ControlName("udCompKnee", channel));
    auto *ratio = m_host.Controls().Find<UpDown>(ControlName("udCompRatio", channel));
    if (!threshold || !knee || !ratio)
        return;
    if (auto *plot = m_host.Controls().Find<TransferPlot>(QStringLiteral("ipComp"))) {
        ShowTransferCurve(*plot, CompTransferCurve(threshold->Position(), knee->Position(), ratio->Position(),
                                                   ratio->Position() == ratio->Max()));
    }
    if (auto *title = m_host.Controls().Find<QLabel>(QStringLiteral("lbCompName")))
        title->setText(CompPage::Title(channel, HostLanguage(m_host)));
    if (auto *head = m_host.Controls().Find<QLabel>(QStringLiteral("lbHeadCompOut")))
        head->setText(QStringLiteral("Out ") + QString::number(channel - 1));
    m_host.State().FCompPageChannel = channel;
    if (auto *page = m_host.Controls().Find<CompPage>(QStringLiteral("page") + PageGroupSuffix(PageComp)))
        page->SetPageChannel(channel);
}

void CompEditor::tmCompDispTimer(DeferredRedrawTimer *sender)
{
    if (sender)
        sender->SetEnabled(false);
    DrawCompCurve(m_host.State().FCompDispChannel);
}

// ---- typed values ----------------------------------------------------------------

void CompEditor::cvdCompThresholdOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Threshold, "isCompThreshold");
}
void CompEditor::cvdCompThresholdOut1Exit(ValueBox *sender) { EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Threshold, "isCompThreshold"); }

void CompEditor::cvdCompKneeOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Knee, "udCompKnee");
}
void CompEditor::cvdCompKneeOut1Exit(ValueBox *sender) { EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Knee, "udCompKnee"); }

void CompEditor::cvdCompAttackOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Time, "isCompAttack");
}
void CompEditor::cvdCompAttackOut1Exit(ValueBox *sender) { EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Time, "isCompAttack"); }

void CompEditor::cvdCompReleaseOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Time, "isCompRelease");
}
void CompEditor::cvdCompReleaseOut1Exit(ValueBox *sender) { EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Time, "isCompRelease"); }

void CompEditor::cvdCompRatioOut1KeyDown(ValueBox *sender, int keyCode)
{
    if (IsEnterKey(keyCode))
        EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Ratio, "udCompRatio");
}
void CompEditor::cvdCompRatioOut1Exit(ValueBox *sender) { EnterTypedDynamicsValue(m_host.Controls(), sender, IsOutputChannel, DynamicsValue::Ratio, "udCompRatio"); }

// ---- the output the page shows -----------------------------------------------------

void CompEditor::isCompThresholdOut1MouseDown(QObject *sender)
{
    if (qobject_cast<Fader *>(sender))
        showOutput(sender);
}

void CompEditor::cvdCompThresholdOut1MouseDown(QObject *sender)
{
    if (qobject_cast<ValueBox *>(sender))
        showOutput(sender);
}

void CompEditor::lbCompOut1MouseDown(QObject *sender)
{
    if (qobject_cast<QLabel *>(sender))
        showOutput(sender);
}

void CompEditor::showOutput(QObject *sender)
{
    DrawCompCurve(Tag(sender));
}

} // namespace marlo
