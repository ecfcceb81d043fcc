// The main window's part in linking, copying and naming channels, and the
// dialogs of the link, copy, name, test-signal, preset, factory-reset, about,
// code-table and message-list commands: their creation and what they ask of
// the window.

#include "TfmMain.h"

#include "PresetListDialog.h"
#include "TfmAbout.h"
#include "TfmChNameList.h"
#include "TfmChannelName.h"
#include "TfmCopy.h"
#include "TfmFactory.h"
#include "TfmMemo.h"
#include "TfmRs232Code.h"
#include "TfmStoreName.h"
#include "TfmTest.h"
#include "editors/ChannelLinking.h"
#include "editors/ChannelNames.h"
#include "editors/TfmLinkSel.h"
#include "link/dialogs/ModalRunner.h"
#include "link/session/LinkSession.h"
#include "model/LUnitControl.h"
#include "widgets/BmpButton.h"
#include "widgets/ControlTags.h"

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace marlo {

namespace {

// A plain label has no click: this turns a left-button release over a
// watched label into one.
class LabelClickFilter : public QObject
{
public:
    // The filter is parented to the object passed in, so Qt deletes it with that object; the
    // callback is stored and run for every qualifying click on any label the filter watches.
    LabelClickFilter(QObject *parent, std::function<void(QLabel *)> onClick)
        : QObject(parent), m_onClick(std::move(onClick))
    {
    }

    // Only a left-button release that lands inside the label's own rectangle counts as a click. A
    // press on the label that is dragged off and released outside does nothing. The filter always
    // returns false, so the label and any other filters still receive every event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto *label = qobject_cast<QLabel *>(watched);
        // The static_cast is sound only because the type check above has already limited the event
        // to a mouse-button release.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (label && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint()))
            m_onClick(label);
        return false;
    }

private:
    // Called with the clicked label, so one filter can serve many labels and the handler tells
    // them apart by the label's tag.
    std::function<void(QLabel *)> m_onClick;
};

} // namespace

// ChannelLinking and ChannelNames are built first because TfmLinkSel keeps a reference to
// *FLinking. Every dialog is parented to the window, so Qt deletes them with it.
void TfmMain::createLinkNameDialogs()
{
    FLinking = std::make_unique<ChannelLinking>(*this, *this);
    FNames = std::make_unique<ChannelNames>(*this);

    // In the order of the start-up.
    m_fmAbout = new TfmAbout(*this, this);
    m_fmRs232Code = new TfmRs232Code(DocumentLanguage::Chinese, QStringLiteral("fmRs232Code"),
                                     QStringLiteral("232通讯协议控制代码"), QSize(745, 671), this);
    m_fmRs232CodeEnglish = new TfmRs232Code(DocumentLanguage::English, QStringLiteral("fmRs232CodeEnglish"),
                                            QStringLiteral("RS232 Protocal Code"), QSize(754, 662), this);
    m_fmMemo = new TfmMemo(this);
    m_fmRecallPreset = new TfmRecallPreset(*this, this);
    m_fmChannelName = new TfmChannelName(*this, this);
    m_fmStorePreset = new TfmStorePreset(*this, this);
    m_fmFactory = new TfmFactory(*this, this);
    m_fmTest = new TfmTest(*this, this);
    m_fmLinkSel = new TfmLinkSel(*this, *FLinking, this);
    m_fmStoreName = new TfmStoreName(*this, this);
    m_fmChNameList = new TfmChNameList(*this, this);
    m_fmCopy = new TfmCopy(*this, this);
    // One store-name dialog serves both the recall and the store preset dialogs, so it must exist
    // before these two calls.
    m_fmRecallPreset->SetNameDialog(m_fmStoreName);
    m_fmStorePreset->SetNameDialog(m_fmStoreName);

    // A single filter, owned by the window, watches every channel-name label on the matrix. The
    // label's tag tells the handler which channel was clicked.
    auto *clicks = new LabelClickFilter(this, [this](QLabel *label) { lbMatrixChNameInAClick(label); });
    for (int c = 0; c < ChannelCount; ++c) {
        // A channel whose label is not found gets no filter and no hand cursor; it is skipped
        // without error.
        if (auto *label = m_controls.Find<QLabel>(QStringLiteral("lbMatrixChName") + ChannelSuffix(c))) {
            label->installEventFilter(clicks);
            label->setCursor(Qt::PointingHandCursor);
        }
    }
}

// ---- linking and copying -------------------------------------------------------

void TfmMain::SetLinkMask(int channel, int mask) { FLinking->SetLinkMask(channel, mask); }
void TfmMain::CopyChannel(int source, int target, bool refresh) { FLinking->CopyChannel(source, target, refresh); }
void TfmMain::ResyncAfterLink() { FLinking->ResyncAfterLink(); }
void TfmMain::UpdateLinkCaption(int leader, int member) { FLinking->UpdateLinkCaption(leader, member); }
void TfmMain::UpdateShowCurveButtons(int channel, bool visible) { FLinking->UpdateShowCurveButtons(channel, visible); }

// The send observer hears the resync record (with true) only while the session is connected and
// has a link. The session itself receives the request in every case.
void TfmMain::RequestResync(const LCmd &request)
{
    // The record reaches the link only while a processor is connected.
    if (m_sendObserver && FSession->IsConnected() && FSession->HasLink())
        m_sendObserver(request, true);
    FSession->RequestResync(request);
}

void TfmMain::FocusLinkButton()
{
    m_rzbMenuLink->setFocus();
}

// ---- the refresh's share in the dialogs --------------------------------------------

void TfmMain::ShowTestSignal(int workMode, int sineFrequency)
{
    // Does nothing while the test dialog pointer is null.
    if (m_fmTest)
        m_fmTest->ShowImageWorkMode(workMode, sineFrequency);
}

void TfmMain::ShowLinkDialogButtons(int channel, int linkMask)
{
    // Does nothing while the link-select dialog pointer is null.
    if (m_fmLinkSel)
        m_fmLinkSel->ShowLinkButtons(channel, linkMask);
}

void TfmMain::RefreshLinkDialogCaptions()
{
    if (!m_fmLinkSel)
        return;
    // Captions are reset before the link captions are applied, so a channel that is no longer
    // linked falls back to its plain caption.
    m_fmLinkSel->ResetChannelCaptions();
    m_fmLinkSel->ApplyLinkCaptions();
}

// ---- names --------------------------------------------------------------------------

QByteArray TfmMain::GetChannelName(int channel) const { return FNames->GetChannelName(channel); }
void TfmMain::SetChannelName(int channel, const QByteArray &name) { FNames->SetChannelName(channel, name); }

void TfmMain::lbMatrixChNameInAClick(QLabel *sender)
{
    if (!sender || !m_fmChannelName)
        return;
    // The label's tag carries the channel number; a tag outside the valid channels makes the click
    // do nothing.
    const int channel = Tag(sender);
    if (!IsValidChannel(channel))
        return;
    m_fmChannelName->SetChannel(channel);
    // The dialog opens with the label's current text as the name to edit, and is shown modally for
    // that channel.
    m_fmChannelName->SetEditName(sender->text());
    ShowModal(*m_fmChannelName);
}

// ---- presets and factory reset ---------------------------------------------------------

void TfmMain::StorePreset(int index, const QByteArray &name) { FSession->StorePreset(index, name); }
void TfmMain::RecallPreset(int preset) { FSession->RecallPreset(preset); }
void TfmMain::StartFactoryReset() { FSession->StartFactoryReset(); }

} // namespace marlo
