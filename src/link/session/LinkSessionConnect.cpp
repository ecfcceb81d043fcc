#include "link/session/LinkSession.h"

#include "link/session/LinkSessionTiming.h"
#include "link/session/LinkSessionUi.h"
#include "link/transport/LinkSink.h"
#include "model/CommandCodes.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>

namespace marlo {

using namespace session_timing;

namespace {

// The identify reply starts with the model name, then the firmware version.
const QLatin1String ModelName("Marlo");
const QLatin1String ModelAndVersion("Marlo V020");

// Lock-status reply: byte 5 is not 0 while the operation lock is engaged.
constexpr int LockStatusSize = 6;
constexpr int LockEngagedAt = 5;

}  // namespace

// ---------------------------------------------------------------------------
// Opening and closing links

std::unique_ptr<SessionLink>& LinkSession::Member(SessionLink::Kind kind)
{
    switch (kind) {
    case SessionLink::Kind::Comm:
        return FCommLink;
    case SessionLink::Kind::Usb:
        return FUsbLink;
    case SessionLink::Kind::Net:
    default:
        return FNetLink;
    }
}

std::unique_ptr<SessionLink> LinkSession::CreateLink(SessionLink::Kind kind)
{
    switch (kind) {
    case SessionLink::Kind::Comm:
        return FLinks.CreateCommLink(FComPortName);
    case SessionLink::Kind::Usb:
        return FLinks.CreateUsbLink();
    case SessionLink::Kind::Net:
    default:
        return FLinks.CreateNetLink(IpText(FDeviceIp), NetPort);
    }
}

void LinkSession::OpenCommLink()
{
    OpenLink(SessionLink::Kind::Comm);
}

void LinkSession::OpenUsbLink()
{
    OpenLink(SessionLink::Kind::Usb);
}

void LinkSession::OpenNetLink()
{
    OpenLink(SessionLink::Kind::Net);
}

void LinkSession::OpenLink(SessionLink::Kind kind)
{
    FConnected = 0;
    // An acknowledgement of this new connection must never continue a
    // sequence that an earlier connection left unfinished.
    FTransferState = TransferIdle;
    EndSequence();
    std::unique_ptr<SessionLink>& member = Member(kind);
    if (member) {
        // The link replaced takes what its connection had reached with it.
        ReleaseLink(member);
        ClearConnectionFlags();
    }
    // A link still draining its last frames may hold the same port.
    DrainRetiredLinks(true);

    member = CreateLink(kind);
    if (!member || !member->Open()) {
        ReleaseLink(member);
        // A serial port that does not open is shown as a broken link and
        // its step runs out on the watchdog; USB and TCP move on at once.
        if (kind == SessionLink::Kind::Comm)
            fmNetwork.ReportOpenFailure();
        else
            fmNetwork.SetLinkResult(false);
        return;
    }
    member->SetKeepAliveId(FDeviceId);
    const LinkPhaseTiming timing = PhaseTimingOf(kind);
    SetLinkTimeout(timing.OpenTimeoutMs);
    SetLinkRetryLimit(timing.OpenRetryLimit);
    FLinkOpening = 1;
    Send(CmdConnect);
    WatchHandshake();
}

void LinkSession::ReleaseLink(std::unique_ptr<SessionLink>& member)
{
    if (!member)
        return;
    std::unique_ptr<SessionLink> link = std::move(member);
    link->Close();
    if (link->GetKind() == SessionLink::Kind::Net)
        FLinks.SetNetSocketActive(false, IpText(FDeviceIp), NetPort);
}

void LinkSession::RetireLink(std::unique_ptr<SessionLink> link)
{
    if (link->IsIdle()) {
        ReleaseLink(link);
        return;
    }
    // What is in flight is not written again: after a unit download the
    // processor is restarting and must not get a second reset.
    link->SetRetryLimit(0);
    const int bound = std::max(link->ReplyTimeout(), RetiredLinkMinMs);
    FClosingLinks.push_back({std::move(link), QDateTime::currentMSecsSinceEpoch() + bound});
    tmDrain.start();
}

void LinkSession::DrainRetiredLinks(bool force)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (auto it = FClosingLinks.begin(); it != FClosingLinks.end();) {
        if (force || it->link->IsIdle() || now >= it->deadline) {
            std::unique_ptr<SessionLink> link = std::move(it->link);
            it = FClosingLinks.erase(it);
            ReleaseLink(link);
        } else {
            ++it;
        }
    }
    if (FClosingLinks.empty())
        tmDrain.stop();
}

void LinkSession::ClearConnectionFlags()
{
    FLinkOpening = 0;
    FConnected = 0;
    FOnline = 0;
}

void LinkSession::CloseLink()
{
    const bool established = fmNetwork.IsLinkEstablished();
    if (std::unique_ptr<SessionLink>* member = ActiveMember()) {
        if (established) {
            Send(CmdDisconnect);
            // The link closes once what was handed to it has left (the
            // disconnect, a new lock password), bounded by one reply time-out.
            RetireLink(std::move(*member));
        } else {
            ReleaseLink(*member);  // a failed scan step: nothing of it is worth waiting for
        }
        // Whatever this connection had reached is over with it: a stale flag
        // would let a later command believe a processor is still there.
        ClearConnectionFlags();
        EndSequence();
        tmHandshakeWatch.stop();
        tmLockPrompt.stop();
        // Polling promised for after a saved unit file must not start on
        // whatever link comes next.
        tmLevelResume.stop();
    }
    // Between the steps of a scan the window still shows the last state.
    if (!established)
        return;

    FConnected = 0;
    FLinks.RescanHidDevices();
    FUi.SetConnectMenuCaption(QStringLiteral("SID_CONNECT"));
    FUi.SetLinkButtonCaption(QStringLiteral("SID_OFFLINE"));
    FUi.RestoreWindowCaption();
    FUi.SetInterfaceLabel(QString());
    FUi.SetLinkControlsEnabled(true);
    FUi.SetLinkButtonDown(false);
    FOnline = 0;
    FUi.SetMainWindowEnabled(true);  // a unit download disables it
    tmInLevelDet.stop();
    ResetLevelMeters();
}

void LinkSession::CloseAllLinks()
{
    tmHandshakeWatch.stop();
    for (auto* member : {&FCommLink, &FUsbLink, &FNetLink})
        ReleaseLink(*member);
    DrainRetiredLinks(true);
    ClearConnectionFlags();
}

void LinkSession::PrepareNetScan()
{
    if (FAutoIp != 0)
        FDeviceIp = 0;
    else if (FDeviceIp != 0)  // with no address there is nothing to connect to
        FLinks.SetNetSocketActive(true, IpText(FDeviceIp), NetPort);
}

void LinkSession::ScanEnded()
{
    if (FNetLink)
        return;
    // A TCP link still draining its last frames needs the socket; it is
    // made inactive when that link closes.
    for (const RetiredLink& retired : FClosingLinks)
        if (retired.link->GetKind() == SessionLink::Kind::Net)
            return;
    FLinks.SetNetSocketActive(false, IpText(FDeviceIp), NetPort);
}

// ---------------------------------------------------------------------------
// Settings of the active link

void LinkSession::SetLinkTimeout(int ms)
{
    if (SessionLink* link = ActiveLink())
        link->SetReplyTimeout(ms);
    // A running sequence now waits by the new time-out.
    NoteProgress();
}

int LinkSession::ActiveReplyTimeout() const
{
    const SessionLink* link = ActiveLink();
    return link ? link->ReplyTimeout() : ReplyTimeoutMs;
}

void LinkSession::SetLinkRetryLimit(int limit)
{
    if (SessionLink* link = ActiveLink())
        link->SetRetryLimit(limit);
}

void LinkSession::SetLinkKeepAliveSuspended(bool suspended)
{
    if (SessionLink* link = ActiveLink())
        link->SetKeepAliveSuspended(suspended);
}

void LinkSession::SetExtraResends(int count)
{
    if (FCommLink)
        FCommLink->SetExtraResends(count);
}

// ---------------------------------------------------------------------------
// Link failures and HID device events

void LinkSession::OnLinkStatus(int code, int deviceId, quint32 linkSerial)
{
    Q_UNUSED(deviceId);
    // Only the active link speaks for the connection; an error of a link
    // closed since must not close its successor.
    SessionLink* active = ActiveLink();
    if (!active || active->Serial() != linkSerial)
        return;
    // No answer to CmdConnect: this scan step has failed. Other errors while
    // opening are left to the step's watchdog.
    if (code == LinkErrorNoReply && FLinkOpening) {
        ReleaseLink(*ActiveMember());
        ClearConnectionFlags();
        fmNetwork.SetLinkResult(false);
    }
    if (FConnected)
        DropConnection();
}

void LinkSession::DropConnection()
{
    CloseLink();
    FUi.SetScanProgress(0, fmNetwork.StepCount());
    fmNetwork.ReportLinkBroken();
    ShowScanDialogLater();
}

void LinkSession::ShowScanDialogLater()
{
    // Not from inside the link's report: the dialog runs its own loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!FUi.IsScanDialogVisible())
                FUi.ShowScanDialog();
        },
        Qt::QueuedConnection);
}

void LinkSession::HidDeviceArrived()
{
    FUi.SetStatusText(QStringLiteral("Detect HID"));
}

void LinkSession::HidDeviceUnplugged()
{
    if (FUi.IsMainWindowVisible() && FUi.StatusText() == QLatin1String("Detect HID"))
        FUi.SetStatusText(QStringLiteral("OffLine"));
    if (FUsbLink)
        tmLinkBroken.start();
}

// ---------------------------------------------------------------------------
// Handshake: CmdConnect, CmdIdentify, CmdLockStatus, then the full read

void LinkSession::OnConnectReply()
{
    SetLinkTimeout(ConnectedTimeoutMs);
    FLinkOpening = 0;
    FConnected = 1;
    Send(CmdIdentify);
    SetLinkKeepAliveSuspended(false);
    SetLinkRetryLimit(IdentifyRetryLimit);
    SetLinkTimeout(ReplyTimeoutMs);
    WatchHandshake();
}

void LinkSession::OnIdentifyReply(const QByteArray& payload)
{
    const QString text = QString::fromLatin1(payload);
    QString failure;
    if (!text.startsWith(ModelName))
        failure = QStringLiteral("SID_INFO_ERROR_UNIT");
    else if (!text.startsWith(ModelAndVersion))
        failure = QStringLiteral("SID_INFO_ERROR_VERSION");

    if (!failure.isEmpty()) {
        // Whatever id the other processor has, the broadcast id reaches it.
        SendCommand(CM_MCS_CMD(BroadcastDeviceId, CmdDisconnect), true);
        SetLinkKeepAliveSuspended(true);
        tmHandshakeWatch.stop();  // the link closes once the box is dismissed
        FUi.HideScanDialog();
        FConnected = 0;
        // The box waits for the user; the reply handler must not. The
        // disconnect above has already been handed to the link, which closes
        // once the user has read why.
        QMetaObject::invokeMethod(
            this,
            [this, failure] {
                FUi.ShowMessageThen(failure, [session = QPointer<LinkSession>(this)] {
                    if (session)
                        session->tmDisconnect.start();
                });
            },
            Qt::QueuedConnection);
        return;
    }

    FUi.SetLinkButtonCaption(QStringLiteral("SID_ONLINE"));
    FUi.SetConnectMenuCaption(QStringLiteral("SID_DISCONNECT"));
    if (FCommLink)
        FUi.SetInterfaceLabel(FComPortName);
    else if (FUsbLink)
        FUi.SetInterfaceLabel(QStringLiteral("USB"));
    else
        FUi.SetInterfaceLabel(QStringLiteral("NET"));
    FUi.SetLinkButtonDown(true);
    FOnline = 1;
    const SessionLink* link = ActiveLink();
    SetLinkTimeout(PhaseTimingOf(link ? link->GetKind() : SessionLink::Kind::Net).OnlineTimeoutMs);
    Send(CmdLockStatus);
    WatchHandshake();
}

void LinkSession::OnLockStatusReply(const QByteArray& payload)
{
    // Only the handshake asks for the lock status. A short reply, like a
    // missing or a different one, is left to the handshake's watchdog; one
    // that comes outside the handshake starts nothing.
    if (payload.size() < LockStatusSize || !tmHandshakeWatch.isActive())
        return;
    tmHandshakeWatch.stop();
    if (payload[LockEngagedAt] != 0) {
        // The unlock dialog comes a moment later, outside this handler; its
        // accepted password leads to ReadAfterUnlock.
        FTransferState = TransferLockPrompt;
        tmLockPrompt.start();
        return;
    }
    StartFullRead(true);
}

// The handshake has no dialog of its own once the scan has found the
// processor: a reply that never comes right would leave the window on a
// greyed "OnLine" with nothing to leave it by. Each step has about two reply
// time-outs of the link; the link's resend fits in, a stalled step does not.
void LinkSession::WatchHandshake()
{
    tmHandshakeWatch.setInterval(StallBoundMs(ActiveReplyTimeout()));
    tmHandshakeWatch.start();
}

void LinkSession::tmHandshakeWatchTimer()
{
    tmHandshakeWatch.stop();
    if (!HasLink())
        return;
    const bool established = fmNetwork.IsLinkEstablished();
    // Until the identify reply the scan's step decides, on its own watchdog.
    if (!established && fmNetwork.WatchDogTimer().isActive()) {
        WatchHandshake();
        return;
    }
    DropConnection();
    // Closing an established link gives the link controls back; one that
    // never got that far was left by the user at the scan dialog.
    if (!established)
        FUi.SetLinkControlsEnabled(true);
}

// ---------------------------------------------------------------------------
// Link button and link timers

void LinkSession::rzbMenuLinkClick()
{
    FUi.SetLinkControlsEnabled(false);
    FUi.SetLinkButtonDown(false);
    if (FOnline) {
        FUi.SetConnectMenuCaption(QStringLiteral("SID_CONNECT"));
        tmDisconnect.start();
        return;
    }
    fmNetwork.btnOKClick();
    FUi.SetConnectMenuCaption(QStringLiteral("SID_DISCONNECT"));
    FUi.ShowScanDialog();
}

void LinkSession::tmStartConnectTimer()
{
    tmStartConnect.stop();
    rzbMenuLinkClick();
}

void LinkSession::tmDisconnectTimer()
{
    tmDisconnect.stop();
    if (!HasLink())
        return;
    CloseLink();
    fmNetwork.ReportLinkBroken();
}

void LinkSession::tmLinkBrokenTimer()
{
    tmLinkBroken.stop();
    if (!HasLink())
        return;
    CloseLink();
    FUi.SetScanProgress(0, fmNetwork.StepCount());
    fmNetwork.ReportLinkBroken();
    if (!FUi.IsScanDialogVisible())
        FUi.ShowScanDialog();
}

void LinkSession::tmComScanTimer()
{
    tmComScan.stop();
    if (!FUi.IsScanDialogVisible())
        return;
    for (auto* member : {&FCommLink, &FUsbLink, &FNetLink}) {
        if (!*member)
            continue;
        ReleaseLink(*member);
        ClearConnectionFlags();
        fmNetwork.SetLinkResult(false);
    }
}

void LinkSession::tmLockPromptTimer()
{
    tmLockPrompt.stop();
    if (FTransferState == TransferLockPrompt)
        FUi.ShowUnlockDialog();
}

// ---------------------------------------------------------------------------
// Operation lock

void LinkSession::SubmitPassword(const QByteArray& password)
{
    SendCommand(CM_MCS_PASS_SUBMIT(Id(), OperationLockKind, password), true);
}

void LinkSession::ReadAfterUnlock()
{
    StartFullRead(false);
}

bool LinkSession::SetOperationLock(const QByteArray& password)
{
    if (!RequireConnection())
        return false;
    SendCommand(CM_MCS_SET_LOCK(Id(), password), true);
    return true;
}

}  // namespace marlo
