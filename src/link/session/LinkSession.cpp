#include "LinkSession.h"

#include "LinkSessionUi.h"
#include "model/CommandCodes.h"
#include "model/Constants.h"
#include "model/DeviceText.h"
#include "model/LUnitControl.h"
#include "model/PresetFile.h"

#include <QDateTime>

#include <algorithm>

namespace marlo {

namespace {

constexpr int StartConnectMs = 300;
constexpr int DisconnectMs = 300;
constexpr int ComScanMs = 1;
constexpr int LinkBrokenMs = 300;
constexpr int LockPromptMs = 1000;
constexpr int ProcessShowMs = 100;
constexpr int UploadMs = 300;
constexpr int LevelPollMs = 300;
constexpr int LevelResumeMs = 300;
constexpr int DrainPollMs = 10;

constexpr int LastBlock = 14;
constexpr int BlockSize = 50;

// A timer that its handler stops first: one-shot, and a handler called while
// the timer is already stopped can tell.
void InitOneShot(QTimer& timer, int intervalMs)
{
    timer.setSingleShot(false);
    timer.setInterval(intervalMs);
}

}  // namespace

LinkSession::LinkSession(LUnitControl& model, LinkSessionUi& ui, LinkFactory& links, QObject* parent)
    : QObject(parent), FUnitControl(model), FUi(ui), FLinks(links), fmNetwork(*this, ui, this)
{
    InitOneShot(tmStartConnect, StartConnectMs);
    InitOneShot(tmDisconnect, DisconnectMs);
    InitOneShot(tmComScan, ComScanMs);
    InitOneShot(tmLinkBroken, LinkBrokenMs);
    InitOneShot(tmLockPrompt, LockPromptMs);
    InitOneShot(tmProcessShow, ProcessShowMs);
    InitOneShot(tmUpload, UploadMs);
    InitOneShot(tmTransferWatch, 10000);
    InitOneShot(tmLevelResume, LevelResumeMs);
    tmInLevelDet.setSingleShot(false);
    tmInLevelDet.setInterval(LevelPollMs);
    tmDrain.setSingleShot(false);
    tmDrain.setInterval(DrainPollMs);

    connect(&tmStartConnect, &QTimer::timeout, this, &LinkSession::tmStartConnectTimer);
    connect(&tmDisconnect, &QTimer::timeout, this, &LinkSession::tmDisconnectTimer);
    connect(&tmComScan, &QTimer::timeout, this, &LinkSession::tmComScanTimer);
    connect(&tmLinkBroken, &QTimer::timeout, this, &LinkSession::tmLinkBrokenTimer);
    connect(&tmLockPrompt, &QTimer::timeout, this, &LinkSession::tmLockPromptTimer);
    connect(&tmProcessShow, &QTimer::timeout, this, &LinkSession::tmProcessShowTimer);
    connect(&tmUpload, &QTimer::timeout, this, &LinkSession::tmUploadTimer);
    connect(&tmInLevelDet, &QTimer::timeout, this, &LinkSession::tmInLevelDetTimer);
    connect(&tmTransferWatch, &QTimer::timeout, this, &LinkSession::tmTransferWatchTimer);
    connect(&tmLevelResume, &QTimer::timeout, this, [this] {
        tmLevelResume.stop();
        tmInLevelDet.start();
    });
    connect(&tmDrain, &QTimer::timeout, this, [this] { DrainRetiredLinks(false); });

    SetDeviceId(1);
}

LinkSession::~LinkSession()
{
    CloseAllLinks();
}

// ---------------------------------------------------------------------------
// Send path

SessionLink* LinkSession::ActiveLink() const
{
    if (FCommLink)
        return FCommLink.get();
    if (FUsbLink)
        return FUsbLink.get();
    return FNetLink.get();
}

void LinkSession::SendCommand(const LCmd& cmd, bool noCoalesce, FrameMode mode)
{
    SessionLink* link = ActiveLink();
    if (!link)
        return;  // offline editing: the model changes, nothing is sent
    const QByteArray frame = EncodeFrame(cmd, mode);
    if (!frame.isEmpty())
        link->SendFrame(frame, noCoalesce);
}

void LinkSession::Send(quint8 code, bool noCoalesce)
{
    SendCommand(CM_MCS_CMD(Id(), code), noCoalesce);
}

void LinkSession::SendByte(quint8 code, quint8 b0)
{
    SendCommand(CM_MCS_CMD(Id(), code, b0), true);
}

// ---------------------------------------------------------------------------
// Reply dispatcher

bool LinkSession::IsCurrentLink(quint32 serial) const
{
    for (const auto* member : {&FCommLink, &FUsbLink, &FNetLink})
        if (*member && (*member)->Serial() == serial)
            return true;
    return false;
}

void LinkSession::OnDeviceReply(quint32 linkSerial, const QByteArray& frame)
{
    // A frame of a link already closed (still draining, or delivered late)
    // belongs to a connection that is over.
    if (!IsCurrentLink(linkSerial))
        return;
    const LCmd reply(frame, FrameMode::Framed);
    if (!reply.IsValid())
        return;  // a bad frame carries no sender: it neither dispatches nor ends a scan step
    if (reply.GetId() != Id()) {
        tmComScan.start();
        return;
    }
    const QByteArray payload = reply.GetPayload();
    switch (reply.GetCode()) {
    case RspAck:
        ContinueTransfer();
        break;
    case RspConnect:
        OnConnectReply(payload);
        break;
    case RspIdentify:
        fmNetwork.SetLinkResult(true);
        OnIdentifyReply(payload);
        break;
    case RspCurrentPreset:
        if (payload.size() >= 1)
            OnCurrentPresetReply(static_cast<quint8>(payload[0]));
        break;
    case RspEepromData:
        OnEepromReply(payload);
        break;
    case RspPresetFlags:
        OnUploadStartReply(payload);
        break;
    case RspSceneBlock:
        OnSceneBlockReply(payload);
        break;
    case RspDownloadBlock:
        OnDownloadBlockReply(payload);
        break;
    case RspPresetBlock:
        OnPresetBlockReply(payload);
        break;
    case RspPresetName:
        OnPresetNameReply(payload);
        break;
    case RspLockStatus:
        OnLockStatusReply(payload);
        break;
    case RspPassResult:
        if (payload.size() >= 2 && payload[0] == 0)
            FUi.SetPassReplyState(static_cast<quint8>(payload[1]));
        break;
    case RspLevels:
        if (payload.size() < 32)
            break;
        OnLevelReply(payload);
        if (FPostLoadState == PostLoadPending) {
            FPostLoadState = 0;
            Send(CmdKeepAlive, false);
            FUi.CloseProgress();
        }
        break;
    default:
        break;
    }
}

void LinkSession::ContinueTransfer()
{
    switch (FTransferState) {
    case TransferRecall:
        NoteProgress();
        SetLinkTimeout(5000);
        SendByte(CmdReadSceneBlock, 0);
        FTransferState = TransferIdle;
        break;
    case TransferStore:
        NoteProgress();
        SetLinkTimeout(10000);
        SendByte(CmdStorePreset, static_cast<quint8>(FCurrentPreset & 0xFF));
        FProgressPosition = 1;
        FUi.SetProgressPosition(1);
        FTransferState = TransferStoreEnd;
        break;
    case TransferFactoryReset:
    case TransferResync:
        SetLinkTimeout(5000);
        FTransferState = TransferIdle;
        StartFullRead(true);
        break;
    case TransferPresetRead:
        NoteProgress();
        SetLinkTimeout(5000);
        SendByte(CmdReadPresetBlock, 0);
        FTransferState = TransferIdle;
        break;
    case TransferUnitRecord:
        FTransferState = TransferIdle;
        DownloadNextUnitRecord();
        break;
    case TransferLockPrompt:
        FTransferState = TransferIdle;
        break;
    case TransferStoreEnd: {
        FUi.SetProgressPosition(FProgressMax);
        Send(CmdKeepAlive, false);
        FUi.CloseProgress();
        tmInLevelDet.start();
        FTransferState = TransferIdle;
        const int index = FStoreIndex;
        const QByteArray name = FStoreName;
        EndSequence();
        if (index >= 0)
            FUi.PresetStored(index, name);
        break;
    }
    case TransferUnitHeader: {
        NoteProgress();
        FTransferState = TransferUnitRecord;
        SendCommand(CM_MCS_WRITE_EEPROM(Id(), 1, 17, DownloadHeaderBytes(FUnitRecords)), true);
        break;
    }
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Device identity

void LinkSession::SetDeviceId(int id)
{
    if (id < 1 || id > 254)
        return;
    FDeviceId = id;
    FUi.SetDeviceIdLabel(QStringLiteral("ID : ") + QString::number(id));
    for (auto* member : {&FCommLink, &FUsbLink, &FNetLink})
        if (*member)
            (*member)->SetKeepAliveId(id);
}

QString LinkSession::IpText(quint32 a)
{
    return QStringLiteral("%1.%2.%3.%4").arg(a >> 24).arg((a >> 16) & 0xFF).arg((a >> 8) & 0xFF).arg(a & 0xFF);
}

void LinkSession::ApplyDeviceIp(quint32 address)
{
    FDeviceIp = address;
    if (FConnected)
        return;
    FLinks.SetNetSocketActive(false, IpText(FDeviceIp), NetPort);
    FLinks.SetNetSocketActive(true, IpText(FDeviceIp), NetPort);
}

bool LinkSession::IsSendPending() const
{
    const SessionLink* link = ActiveLink();
    return link && !link->IsIdle();
}

bool LinkSession::HasHidDevice() const
{
    return FLinks.HasHidDevice();
}

QStringList LinkSession::SerialPortNames() const
{
    return FLinks.SerialPortNames();
}

// ---------------------------------------------------------------------------
// Links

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
    if (member)
        ReleaseLink(member);
    // A link still draining its last frames may hold the same port.
    DrainRetiredLinks(true);

    switch (kind) {
    case SessionLink::Kind::Comm:
        member = FLinks.CreateCommLink(FComPortName);
        break;
    case SessionLink::Kind::Usb:
        member = FLinks.CreateUsbLink();
        break;
    case SessionLink::Kind::Net:
        member = FLinks.CreateNetLink(IpText(FDeviceIp), NetPort);
        break;
    }
    if (!member || !member->Open()) {
        if (member)
            ReleaseLink(member);
        if (kind == SessionLink::Kind::Comm)
            fmNetwork.ReportOpenFailure();
        else
            fmNetwork.SetLinkResult(false);
        return;
    }
    member->SetKeepAliveId(FDeviceId);
    switch (kind) {
    case SessionLink::Kind::Comm:
        SetLinkTimeout(100);
        SetLinkRetryLimit(0);
        break;
    case SessionLink::Kind::Usb:
        SetLinkTimeout(100);
        SetLinkRetryLimit(3);
        break;
    case SessionLink::Kind::Net:
        SetLinkTimeout(4000);
        SetLinkRetryLimit(0);
        break;
    }
    FLinkOpening = 1;
    Send(CmdConnect);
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
        std::unique_ptr<SessionLink> member = std::move(link);
        ReleaseLink(member);
        return;
    }
    // What is in flight is not written again: after a unit download the
    // processor is restarting and must not get a second reset.
    link->SetRetryLimit(0);
    const int bound = std::max(FReplyTimeout, 100);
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
    std::unique_ptr<SessionLink>* member = nullptr;
    for (auto* m : {&FCommLink, &FUsbLink, &FNetLink})
        if (*m) {
            member = m;
            break;
        }
    if (member) {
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
        tmLockPrompt.stop();
    }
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
    FUi.SetMainWindowEnabled(true);
    tmInLevelDet.stop();
    ResetLevelMeters();
}

void LinkSession::CloseAllLinks()
{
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

void LinkSession::SetLinkTimeout(int ms)
{
    FReplyTimeout = ms;
    if (SessionLink* link = ActiveLink())
        link->SetReplyTimeout(ms);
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

void LinkSession::OnLinkStatus(int code, int deviceId, quint32 linkSerial)
{
    Q_UNUSED(deviceId);
    // Only the active link speaks for the connection; an error of a link
    // closed since must not close its successor.
    SessionLink* active = ActiveLink();
    if (!active || active->Serial() != linkSerial)
        return;
    if (code == 0 && FLinkOpening) {
        for (auto* member : {&FCommLink, &FUsbLink, &FNetLink})
            if (*member) {
                ReleaseLink(*member);
                break;
            }
        ClearConnectionFlags();
        fmNetwork.SetLinkResult(false);
    }
    if (FConnected) {
        CloseLink();
        FUi.SetScanProgress(0, fmNetwork.StepCount());
        fmNetwork.ReportLinkBroken();
        ShowScanDialogLater();
    }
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

// ---------------------------------------------------------------------------
// HID device events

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
// Handshake

void LinkSession::OnConnectReply(const QByteArray&)
{
    SetLinkTimeout(100);
    FLinkOpening = 0;
    FConnected = 1;
    Send(CmdIdentify);
    SetLinkKeepAliveSuspended(false);
    SetLinkRetryLimit(1);
    SetLinkTimeout(5000);
}

void LinkSession::OnIdentifyReply(const QByteArray& payload)
{
    const QString text = QString::fromLatin1(payload);
    QString failure;
    if (!text.startsWith(QLatin1String("Marlo")))
        failure = QStringLiteral("SID_INFO_ERROR_UNIT");
    else if (!text.startsWith(QLatin1String("Marlo V020")))
        failure = QStringLiteral("SID_INFO_ERROR_VERSION");

    if (!failure.isEmpty()) {
        SendCommand(CM_MCS_CMD(BroadcastDeviceId, CmdDisconnect), true);
        SetLinkKeepAliveSuspended(true);
        FUi.HideScanDialog();
        FConnected = 0;
        // The box waits for the user; the reply handler must not. The
        // disconnect above has already been handed to the link.
        QMetaObject::invokeMethod(
            this,
            [this, failure] {
                FUi.ShowMessage(failure);
                tmDisconnect.start();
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
    SetLinkTimeout(!FCommLink && FUsbLink ? 5000 : 1000);
    Send(CmdLockStatus);
}

void LinkSession::OnLockStatusReply(const QByteArray& payload)
{
    if (payload.size() < 6)
        return;
    if (payload[5] != 0) {
        FTransferState = TransferLockPrompt;
        tmLockPrompt.start();
        return;
    }
    StartFullRead(true);
}

// ---------------------------------------------------------------------------
// Link button and timers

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

void LinkSession::tmProcessShowTimer()
{
    tmProcessShow.stop();
    // Only while the read still runs: a read that ended (or broke) within the
    // delay would otherwise leave a modal dialog that nothing closes.
    if (FSequence == Sequence::FullRead)
        FUi.ShowProgressModal();
}

// ---------------------------------------------------------------------------
// Operation lock

void LinkSession::SubmitPassword(const QByteArray& password)
{
    SendCommand(CM_MCS_PASS_SUBMIT(Id(), 0, password), true);
}

void LinkSession::ReadAfterUnlock()
{
    StartFullRead(false);
}

bool LinkSession::SetOperationLock(const QByteArray& password)
{
    if (!FConnected || !HasLink()) {
        FUi.ShowMessage(QStringLiteral("SID_INFO_CON_FIRST"));
        return false;
    }
    SendCommand(CM_MCS_SET_LOCK(Id(), password), true);
    return true;
}

// ---------------------------------------------------------------------------
// Sequences: bookkeeping

void LinkSession::BeginSequence(Sequence sequence)
{
    FSequence = sequence;
    NoteProgress();
}

void LinkSession::NoteProgress()
{
    if (FSequence == Sequence::None)
        return;
    // About twice the reply time-out without a step forward means the
    // sequence is stuck (a reply that never leads on), not merely slow.
    const int timeout = FReplyTimeout > 0 ? FReplyTimeout : 5000;
    tmTransferWatch.setInterval(2 * timeout + 500);
    tmTransferWatch.start();
}

void LinkSession::EndSequence()
{
    FSequence = Sequence::None;
    tmTransferWatch.stop();
    tmProcessShow.stop();
    FStoreIndex = -1;
}

void LinkSession::FailTransfer()
{
    const bool download = FSequence == Sequence::UnitDownload;
    EndSequence();
    FTransferState = TransferIdle;
    FPostLoadState = 0;
    FUi.CloseProgress();
    FUi.HideProgress();
    if (download) {
        FUi.SetProgressStatus(QString());
        FUi.SetMainWindowEnabled(true);
    }
    FUi.SetLinkControlsEnabled(true);
    if (FConnected)
        tmInLevelDet.start();
    FUi.ShowMessage(QStringLiteral("SID_LINK_BROKEN"));
}

void LinkSession::tmTransferWatchTimer()
{
    tmTransferWatch.stop();
    if (FSequence != Sequence::None)
        FailTransfer();
}

bool LinkSession::RequireConnection()
{
    if (FConnected && HasLink())
        return true;
    FUi.ShowMessage(QStringLiteral("SID_INFO_CON_FIRST"));
    return false;
}

// ---------------------------------------------------------------------------
// Full read

void LinkSession::StartFullRead(bool noCoalesce)
{
    BeginSequence(Sequence::FullRead);
    Send(CmdReadPresetFlags, noCoalesce);
}

void LinkSession::OnUploadStartReply(const QByteArray& payload)
{
    if (payload.size() < PresetSlotCount)
        return;
    if (FSequence != Sequence::None && FSequence != Sequence::FullRead)
        return;  // another transfer is running; this reply is not its
    if (FSequence != Sequence::FullRead)
        BeginSequence(Sequence::FullRead);
    Send(CmdGetCurrentPreset);
    FUnitControl.StorePresetFlags(payload);
    FUnitControl.ResetPresetNames();
    FUi.SetProgressStatus(QStringLiteral("SID_UPLOAD_PARAMETER"));
    FProgressPosition = 0;
    FProgressMax = UploadBlockCount;
    FUi.SetProgressPosition(0);
    FUi.SetProgressMax(UploadBlockCount);
    tmProcessShow.start();
}

void LinkSession::OnCurrentPresetReply(quint8 preset)
{
    // Read replies lead a read on only while one runs: a late or repeated
    // reply must not start a read of its own.
    if (FSequence != Sequence::FullRead)
        return;
    NoteProgress();
    if (preset <= 20)
        FCurrentPreset = preset;
    SendByte(CmdReadPresetName, 0);
}

void LinkSession::OnPresetNameReply(const QByteArray& payload)
{
    if (payload.size() < 15)
        return;
    const int i = static_cast<quint8>(payload[0]);
    if (i >= 20 || FSequence != Sequence::FullRead)
        return;
    NoteProgress();
    FUnitControl.ShowPresetNameReply(payload);
    if (i + 1 == FCurrentPreset)
        FUnitControl.StorePresetName(payload.mid(1, 14));
    if (i + 1 < 20)
        SendByte(CmdReadPresetName, static_cast<quint8>(i + 1));
    else
        SendByte(CmdReadSceneBlock, 0);
}

void LinkSession::OnSceneBlockReply(const QByteArray& payload)
{
    if (payload.isEmpty() || (FSequence != Sequence::FullRead && FSequence != Sequence::Recall))
        return;
    const int b = static_cast<quint8>(payload[0]);
    const bool complete = FUnitControl.AssembleUpload(payload);
    NoteProgress();
    if (b < LastBlock) {
        SendByte(CmdReadSceneBlock, static_cast<quint8>(b + 1));
        FUi.SetProgressPosition(b);
        return;
    }
    if (!complete) {
        // The read ended without the whole scene: the controls must not show
        // a half-read image as if it were the processor's.
        FailTransfer();
        return;
    }
    FUi.SetProgressPosition(UploadBlockCount);
    Send(CmdKeepAlive, false);
    FUi.CloseProgress();
    EndSequence();
    FUi.HideGeqPendingBand();
    FUi.SetUpdating(true);
    FUi.RefreshControlsFromImage();
    FUi.SetUpdating(false);
    tmInLevelDet.start();
    FUi.SetLinkControlsEnabled(true);
    FUi.SetLinkButtonDown(false);
    FUi.SetLinkButtonDown(true);
}

// ---------------------------------------------------------------------------
// Recall, store, factory reset, resync

void LinkSession::RecallPreset(int n)
{
    if (n < 0 || n > 20)
        return;
    if (!RequireConnection())
        return;
    FTransferState = TransferRecall;
    tmInLevelDet.stop();
    ResetLevelMeters();
    SetLinkTimeout(10000);
    FCurrentPreset = n;
    BeginSequence(Sequence::Recall);
    SendByte(CmdRecallPreset, static_cast<quint8>(n));
    FUi.SetProgressStatus(QStringLiteral("SID_LOAD_PRESET"));
    FProgressMax = UploadBlockCount;
    FUi.SetProgressPosition(0);
    FUi.SetProgressMax(UploadBlockCount);
    FUi.ShowProgressModal();
}

void LinkSession::StorePreset(int index, const QByteArray& name)
{
    if (index < 0 || index > 19)
        return;
    if (!RequireConnection())
        return;
    const QByteArray name14 = name.left(14).leftJustified(14, ' ');
    FTransferState = TransferStore;
    tmInLevelDet.stop();
    ResetLevelMeters();
    FCurrentPreset = index + 1;
    FUnitControl.MarkPresetUsed(index);
    FUnitControl.StorePresetName(name14);
    FUi.SetPresetLabels(QStringLiteral("U%1").arg(index + 1, 2, 10, QLatin1Char('0')), DecodeDeviceText(name14));
    SetLinkTimeout(10000);
    BeginSequence(Sequence::Store);
    FStoreIndex = index;
    FStoreName = name14;
    SendCommand(CM_MCS_PRESETNAME(Id(), FUnitControl.GetPresetName()), true);
    FUi.SetProgressStatus(QStringLiteral("SID_STORE_PRESET"));
    FProgressMax = 2;
    FUi.SetProgressPosition(0);
    FUi.SetProgressMax(2);
    FUi.ShowProgressModal();
}

void LinkSession::StartFactoryReset()
{
    if (!RequireConnection())
        return;
    FTransferState = TransferFactoryReset;
    tmInLevelDet.stop();
    ResetLevelMeters();
    SetLinkTimeout(10000);
    BeginSequence(Sequence::FactoryReset);
    Send(CmdFactoryReset);
}

void LinkSession::RequestResync(const LCmd& request)
{
    if (!FConnected || !HasLink())
        return;
    tmInLevelDet.stop();
    FTransferState = TransferResync;
    BeginSequence(Sequence::Resync);
    SendCommand(request, true);
}

// ---------------------------------------------------------------------------
// Unit upload

void LinkSession::UploadUnitPresets()
{
    if (!RequireConnection())
        return;
    FPresetCursor = 255;
    int used = 0;
    for (int k = 0; k < PresetSlotCount; ++k) {
        if (!FUnitControl.IsPresetUsed(k))
            continue;
        if (used == 0)
            FPresetCursor = k + 1;
        ++used;
    }
    if (used == 0) {
        FUi.ShowMessage(QStringLiteral("SID_INFO_NO_SAVE_EXIST"));
        return;
    }
    tmInLevelDet.stop();
    ResetLevelMeters();
    BeginSequence(Sequence::UnitUpload);
    SendCommand(CM_MCS_READ_EEPROM(Id(), 0, UnitInfoSize), true);
    FProgressPosition = 0;
    FProgressMax = used;
    FUi.SetProgressPosition(0);
    FUi.SetProgressMax(used);
    FUi.SetProgressStatus(QStringLiteral("SID_UPLOAD_PRESET"));
    FUi.ShowProgressModal();
}

void LinkSession::OnEepromReply(const QByteArray& payload)
{
    // Only the upload asks for these bytes; an unasked reply starts nothing.
    if (FSequence != Sequence::UnitUpload)
        return;
    if (!FUnitControl.StoreUnitInfo(payload))
        return;
    NoteProgress();
    RequestPresetRead(FPresetCursor);
}

void LinkSession::RequestPresetRead(int slot)
{
    FTransferState = TransferPresetRead;
    SendByte(CmdSelectPreset, static_cast<quint8>(slot));
}

void LinkSession::OnPresetBlockReply(const QByteArray& payload)
{
    if (payload.isEmpty() || FSequence != Sequence::UnitUpload)
        return;
    const int b = static_cast<quint8>(payload[0]);
    const bool complete = FUnitControl.StorePresetUpload(FPresetCursor, payload);
    NoteProgress();
    if (b < LastBlock) {
        SendByte(CmdReadPresetBlock, static_cast<quint8>(b + 1));
        return;
    }
    if (!complete) {
        FailTransfer();
        return;
    }
    do {
        ++FPresetCursor;
    } while (FPresetCursor < 21 && !FUnitControl.IsPresetUsed(FPresetCursor - 1));
    if (FPresetCursor < 21) {
        FTransferState = TransferPresetRead;
        FUi.SetProgressPosition(++FProgressPosition);
        SendByte(CmdSelectPreset, static_cast<quint8>(FPresetCursor));
        return;
    }
    Send(CmdKeepAlive, false);
    FUi.CloseProgress();
    EndSequence();
    tmUpload.start();
    tmInLevelDet.start();
}

void LinkSession::tmUploadTimer()
{
    if (!tmUpload.isActive())
        return;
    tmUpload.stop();
    const QString chosen = FUi.GetSaveUnitFileName();
    if (!chosen.isEmpty()) {
        const FileResult result = ::marlo::WriteUnitFile(chosen, FUnitControl);
        if (!result.Ok())
            FUi.ShowMessage(result.ErrorKey);
    }
    tmInLevelDet.stop();
    tmLevelResume.start();
}

// ---------------------------------------------------------------------------
// Unit download

void LinkSession::OpenUnitFile()
{
    if (!RequireConnection())
        return;
    const QString path = FUi.GetOpenUnitFileName();
    if (path.isEmpty())
        return;
    // The whole file is checked before anything reaches the processor: the
    // download starts by erasing every preset there.
    ::marlo::FUnitRecords records;
    const FileResult result = ReadUnitFile(path, records);
    if (!result.Ok()) {
        FUi.ShowMessage(result.ErrorKey);
        return;
    }
    FUnitRecords = records;
    FUnitCursor = 1;
    const int used = UsedEntryCount(FUnitRecords);

    tmInLevelDet.stop();
    ResetLevelMeters();
    SetLinkTimeout(10000);
    FTransferState = TransferUnitHeader;
    BeginSequence(Sequence::UnitDownload);
    FRecordsSent = 0;
    Send(CmdFactoryReset);
    FUi.SetMainWindowEnabled(false);
    FUi.SetProgressStatus(QStringLiteral("SID_DOWNLOAD_PRESET"));
    FProgressMax = used;
    FUi.SetProgressPosition(0);
    FUi.SetProgressMax(used);
    FUi.ShowProgress();
}

void LinkSession::SendDownloadBlock(int block)
{
    const UnitEntry& entry = FUnitRecords.Entries[FUnitCursor - 1];
    FDownloadBlock = DownloadBlock(entry, block);
    SendCommand(CM_MCS_DOWNLOAD(Id(), static_cast<quint8>(EntryPresetIndex(entry)), static_cast<quint8>(block),
                                DownloadBlockSize, FDownloadBlock),
                true);
}

void LinkSession::DownloadNextUnitRecord()
{
    if (FSequence != Sequence::UnitDownload)
        return;
    NoteProgress();
    while (FUnitCursor <= PresetSlotCount) {
        if (IsEntryUsed(FUnitRecords.Entries[FUnitCursor - 1])) {
            SendDownloadBlock(0);
            return;
        }
        ++FUnitCursor;
    }
    FinishUnitDownload();
}

void LinkSession::OnDownloadBlockReply(const QByteArray& payload)
{
    if (payload.isEmpty() || FSequence != Sequence::UnitDownload || FUnitCursor > PresetSlotCount)
        return;
    const int b = static_cast<quint8>(payload[0]);
    NoteProgress();
    if (b < LastBlock) {
        SendDownloadBlock(b + 1);
        return;
    }
    ++FRecordsSent;
    FUi.SetProgressPosition(std::min(FRecordsSent, FProgressMax));
    ++FUnitCursor;
    if (FUnitCursor <= PresetSlotCount)
        DownloadNextUnitRecord();
    else
        FinishUnitDownload();
}

void LinkSession::FinishUnitDownload()
{
    EndSequence();
    FUi.HideProgress();
    FUi.SetProgressStatus(QString());
    FUi.SetMainWindowEnabled(true);
    FUi.FocusMainWindow();
    SendCommand(CM_MCS_MCU_RESET(Id()), true);
    tmDisconnect.start();
}

// ---------------------------------------------------------------------------
// Preset files

void LinkSession::SavePresetFile()
{
    const QString chosen = FUi.GetSavePresetFileName();
    if (chosen.isEmpty())
        return;
    const FileResult result = ::marlo::SavePresetFile(chosen, FUnitControl);
    if (!result.Ok())
        FUi.ShowMessage(result.ErrorKey);
}

void LinkSession::OpenPresetFile()
{
    const QString path = FUi.GetOpenPresetFileName();
    if (path.isEmpty())
        return;
    FUi.ResetPeqDisplays();
    const FileResult result = ::marlo::OpenPresetFile(path, FUnitControl);
    if (!result.Ok()) {
        FUi.ShowMessage(result.ErrorKey);
        return;
    }
    FUi.SetUpdating(true);
    FUi.RefreshControlsFromImage();
    FUi.SetUpdating(false);
    FPostLoadState = PostLoadPending;
    if (FConnected && HasLink()) {
        FUi.SetProgressStatus(QStringLiteral("SID_LOAD_PRESET"));
        FUi.SetProgressPosition(0);
        FUi.ShowProgressModal();
    }
}

// ---------------------------------------------------------------------------
// Level meters

void LinkSession::tmInLevelDetTimer()
{
    Send(CmdReadLevels, false);
}

void LinkSession::OnLevelReply(const QByteArray& payload)
{
    const auto reading = DecodeLevels(payload);
    if (!reading)
        return;
    MeterPages pages;
    pages.GateChannel = FUi.GatePageChannel();
    pages.CompChannel = FUi.CompPageChannel();
    pages.LimitChannel = FUi.LimitPageChannel();
    pages.CompRatioPosition = [this](int channel) { return FUi.CompRatioPosition(channel); };
    for (const auto& [name, position] : LevelMeterWrites(*reading, pages))
        if (!FUi.SetMeterPosition(name, position))
            return;  // a missing meter ends this reply's update
}

void LinkSession::ResetLevelMeters()
{
    for (const QString& name : LevelMeterResetNames())
        if (!FUi.SetMeterPosition(name, 0))
            return;
}

}  // namespace marlo
