/*
 * Links and copies channels, working either on the connected processor or on the local
 * LUnitControl model. When connected, CopyChannel and ResyncAfterLink build a CM_MCS_CMD addressed
 * by the low byte of the device id, then either request a resync around it or only send it.
 * Offline, the model does the work and refreshGuarded rewrites the controls from it under an
 * UpdateGuard. UpdateLinkCaption and UpdateShowCurveButtons change only controls found by name,
 * together with the curve dirty bits and overlay curves of the affected plots.
 */
#include "editors/ChannelLinking.h"

#include "curves/response/Plot.h"
#include "curves/response/PlotCanvas.h"
#include "editors/EditorHost.h"
#include "editors/LinkEditorHost.h"
#include "editors/UpdateGuard.h"
#include "model/CommandCodes.h"
#include "model/LUnitControl.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlIndex.h"
#include "widgets/ControlTags.h"
#include "widgets/VrButtons.h"

namespace marlo {

namespace {

// Plot views of the Gain page. UpdateShowCurveButtons indexes a channel page's view by its channel
// number.
constexpr int GainInputView = 6;
constexpr int GainOutputView = 7;

// This is the first channel number of the kind, so bit k of a mask names KindBase + k.
int KindBase(int channel)
{
    return IsOutputChannel(channel) ? InputCount : 0;
}

} // namespace

ChannelLinking::ChannelLinking(EditorHost &editors, LinkEditorHost &link) : m_editors(editors), m_link(link) {}

void ChannelLinking::SetLinkMask(int channel, int mask)
{
    m_editors.Model().SetLink(channel, mask);
}

void ChannelLinking::refreshGuarded()
{
    // The guard is held while the controls are rewritten. Change handlers such as CompEditor's
    // return at once while the host reports updating, so the rewrite is not sent back out.
    UpdateGuard guard(m_editors);
    m_link.RefreshControlsFromImage();
}

void ChannelLinking::CopyChannel(int source, int target, bool refresh)
{
    // Copies between kinds and copies onto the same channel are dropped before anything is sent or
    // changed.
    if (!IsValidChannel(source) || !IsValidChannel(target) || IsOutputChannel(source) != IsOutputChannel(target))
        return;
    if (source == target)
        return;
    if (m_link.IsConnected()) {
        // The device id is cut to its low byte, and both channels are sent as single bytes.
        const CM_MCS_CMD copy(std::uint8_t(m_link.GetDeviceId() & 0xFF), CmdCopyChannel, std::uint8_t(source),
                              std::uint8_t(target));
        // With a refresh the processor is read back after it has copied;
        // without one the caller reads it back once it has sent all it has.
        if (refresh)
            m_link.RequestResync(copy);
        else
            m_link.SendCommand(copy, true, FrameMode::Framed);
        return;
    }
    LUnitControl &model = m_editors.Model();
    // The offline copy goes to every channel in the target's link group. For example, an output
    // target with group mask 0b0101 copies into InputCount + 0 and InputCount + 2.
    const int group = model.GetLinkGroupMask(target);
    for (int k = 0; k < KindCount(target); ++k) {
        if (group & (1 << k))
            model.CopyChannelSettings(source, KindBase(target) + k);
    }
    if (refresh)
        refreshGuarded();
}

void ChannelLinking::ResyncAfterLink()
{
    if (m_link.IsConnected()) {
        // A keep-alive command carries the resync request. Focus then returns to the link button.
        m_link.RequestResync(CM_MCS_CMD(std::uint8_t(m_link.GetDeviceId() & 0xFF), CmdKeepAlive));
        m_link.FocusLinkButton();
        return;
    }
    refreshGuarded();
}

void ChannelLinking::UpdateLinkCaption(int leader, int member)
{
    if (!IsValidChannel(leader) || !IsValidChannel(member))
        return;
    // A channel that is its own leader shows its full suffix; a follower shows the marks of both
    // channels.
    const QString caption =
        leader == member ? ChannelSuffix(member) : ChannelMark(member) + QLatin1Char('=') + ChannelMark(leader);
    auto *button = m_editors.Controls().Find<BmpButton>(QStringLiteral("rzbMenu") + ChannelSuffix(member));
    if (!button)
        return;
    button->SetCaption(caption);
    // Only inputs have graphic-equaliser selectors, and each one shows the same caption as its
    // page button.
    if (IsInputChannel(member)) {
        if (auto *select = m_editors.Controls().Find<BmpButton>(QStringLiteral("rzbGeqSel") + ChannelSuffix(member)))
            select->SetCaption(caption);
    }
}

void ChannelLinking::UpdateShowCurveButtons(int channel, bool visible)
{
    if (!IsValidChannel(channel))
        return;
    const ControlIndex &controls = m_editors.Controls();
    // A channel with no page button is left completely alone.
    if (!controls.Find<BmpButton>(QStringLiteral("rzbMenu") + ChannelSuffix(channel)))
        return;
    // The Gain page's toggle first, then the toggle on each other channel
    // page of the kind.
    struct View
    {
        QString toggle;
        int view;
        int block;
    };
    // The order matters: a missing toggle ends the whole walk, and every later view is left as it
    // was.
    std::vector<View> views;
    views.push_back({OverlayToggleName(channel, QStringLiteral("Gain")),
                     IsInputChannel(channel) ? GainInputView : GainOutputView, channel});
    for (int k = 0; k < KindCount(channel); ++k) {
        const int page = KindBase(channel) + k;
        // A channel page has no toggle for its own channel. The other pages draw this channel at
        // FirstOverlayBlock + KindBit, while the Gain page uses the channel number as the block.
        if (page != channel)
            views.push_back({OverlayToggleName(channel, ChannelSuffix(page)), page,
                             Plot::FirstOverlayBlock + KindBit(channel)});
    }
    for (const View &view : views) {
        auto *toggle = controls.Find<ToggleButton>(view.toggle);
        if (!toggle)
            return;
        toggle->setVisible(visible);
        if (visible)
            continue;
        toggle->SetActive(false);
        // The toggle's Tag is its bit in the view's curve dirty mask. Clearing that bit before the
        // curve is hidden stops the curve from being marked for redraw.
        m_editors.CurveDirtyBits()[std::size_t(view.view)] &= ~(1 << Tag(toggle));
        Plot &plot = m_editors.Plots(view.view);
        plot.HideBlockCurve(view.block);
        if (PlotCanvas *canvas = plot.Draw())
            canvas->UpdateCurvePage();
    }
}

} // namespace marlo
