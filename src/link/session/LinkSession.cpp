/*
 * Holds the session's links and the device identity, and sends commands through whichever link is
 * open. The constructor wires each timer to its handler and builds the connect scan with this
 * session as its host. A new ID reaches every open link's keep-alive and the window's ID label. A
 * new address restarts the network socket only while offline. Sends go through SendCommand, which
 * encodes a frame for the first open link and does nothing offline.
 */
#include "link/session/LinkSession.h"

#include "link/session/LinkSessionTiming.h"
#include "link/session/LinkSessionUi.h"
#include "link/session/SelfStoppingTimer.h"

namespace marlo {

using namespace session_timing;

namespace {

constexpr int FirstDeviceId = 1;
constexpr int LastDeviceId = 254;  // 255 addresses every processor

}  // namespace

LinkSession::LinkSession(LUnitControl& model, LinkSessionUi& ui, LinkFactory& links, QObject* parent)
    : QObject(parent), FUnitControl(model), FUi(ui), FLinks(links), fmNetwork(*this, ui, this)
{
    InitTimer(tmStartConnect, StartConnectMs);
    InitTimer(tmDisconnect, DisconnectMs);
    InitTimer(tmComScan, ComScanMs);
    InitTimer(tmLinkBroken, LinkBrokenMs);
    InitTimer(tmLockPrompt, LockPromptMs);
    InitTimer(tmProcessShow, ProcessShowMs);
    InitTimer(tmUpload, UploadMs);
    InitTimer(tmTransferWatch, TransferWatchMs);
    // The handshake watch shares the transfer watch's interval.
    InitTimer(tmHandshakeWatch, TransferWatchMs);
    InitTimer(tmLevelResume, LevelResumeMs);
    InitTimer(tmInLevelDet, LevelPollMs);
    InitTimer(tmDrain, DrainPollMs);

    connect(&tmStartConnect, &QTimer::timeout, this, &LinkSession::tmStartConnectTimer);
    connect(&tmDisconnect, &QTimer::timeout, this, &LinkSession::tmDisconnectTimer);
    connect(&tmComScan, &QTimer::timeout, this, &LinkSession::tmComScanTimer);
    connect(&tmLinkBroken, &QTimer::timeout, this, &LinkSession::tmLinkBrokenTimer);
    connect(&tmLockPrompt, &QTimer::timeout, this, &LinkSession::tmLockPromptTimer);
    connect(&tmProcessShow, &QTimer::timeout, this, &LinkSession::tmProcessShowTimer);
    connect(&tmUpload, &QTimer::timeout, this, &LinkSession::tmUploadTimer);
    connect(&tmInLevelDet, &QTimer::timeout, this, &LinkSession::tmInLevelDetTimer);
    connect(&tmTransferWatch, &QTimer::timeout, this, &LinkSession::tmTransferWatchTimer);
    connect(&tmHandshakeWatch, &QTimer::timeout, this, &LinkSession::tmHandshakeWatchTimer);
    connect(&tmLevelResume, &QTimer::timeout, this, [this] {
        tmLevelResume.stop();
        // Only on the connection whose unit file was saved.
        if (IsLinkUp())
            tmInLevelDet.start();
    });
    connect(&tmDrain, &QTimer::timeout, this, [this] { DrainRetiredLinks(false); });

    SetDeviceId(FirstDeviceId);  // also shows the ID label
}

LinkSession::~LinkSession()
{
    CloseAllLinks();
}

// ---------------------------------------------------------------------------
// Device identity

void LinkSession::SetDeviceId(int id)
{
    // An out-of-range id is dropped without a message, which leaves the previous id, label and
    // keep-alive in place.
    if (id < FirstDeviceId || id > LastDeviceId)
        return;
    FDeviceId = id;
    FUi.SetDeviceIdLabel(QStringLiteral("ID : ") + QString::number(id));
    // The links answer the processor's keep-alive under this id.
    for (auto* member : {&FCommLink, &FUsbLink, &FNetLink})
        if (*member)
            (*member)->SetKeepAliveId(id);
}

QString LinkSession::IpText(quint32 a)
{
    // Most significant byte first: 0xC0A80165 reads 192.168.1.101.
    return QStringLiteral("%1.%2.%3.%4").arg(a >> 24).arg((a >> 16) & 0xFF).arg((a >> 8) & 0xFF).arg(a & 0xFF);
}

void LinkSession::ApplyDeviceIp(quint32 address)
{
    FDeviceIp = address;
    // While connected, the address is only stored and the live connection is left alone; offline,
    // the socket is switched off and then on again with it.
    if (FConnected)
        return;
    FLinks.SetNetSocketActive(false, IpText(FDeviceIp), NetPort);
    FLinks.SetNetSocketActive(true, IpText(FDeviceIp), NetPort);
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
// Send path

SessionLink* LinkSession::ActiveLink() const
{
    // The first non-empty member wins, in the order serial, USB, network.
    for (const auto* member : {&FCommLink, &FUsbLink, &FNetLink})
        if (*member)
            return member->get();
    return nullptr;
}

std::unique_ptr<SessionLink>* LinkSession::ActiveMember()
{
    // Same order as ActiveLink, but it returns the owning member, so a caller can reset or replace
    // the link.
    for (auto* member : {&FCommLink, &FUsbLink, &FNetLink})
        if (*member)
            return member;
    return nullptr;
}

void LinkSession::SendCommand(const LCmd& cmd, bool noCoalesce, FrameMode mode)
{
    SessionLink* link = ActiveLink();
    if (!link)
        return;  // offline editing: the model changes, nothing is sent
    const QByteArray frame = EncodeFrame(cmd, mode);
    // An empty encoding is dropped rather than sent.
    if (!frame.isEmpty())
        link->SendFrame(frame, noCoalesce);
}

void LinkSession::Send(quint8 code, bool noCoalesce)
{
    SendCommand(CM_MCS_CMD(Id(), code), noCoalesce);
}

void LinkSession::SendByte(quint8 code, quint8 b0)
{
    // Byte commands always go out with noCoalesce set.
    SendCommand(CM_MCS_CMD(Id(), code, b0), true);
}

void LinkSession::AskFor(quint8 code, quint8 number, quint8 replyCode)
{
    // Set before the request goes out, this replaces any earlier expectation, so only the reply
    // with this code and number moves the sequence on.
    FAwaited.Expect(replyCode, number);
    SendByte(code, number);
}

bool LinkSession::IsSendPending() const
{
    const SessionLink* link = ActiveLink();
    // Offline counts as nothing pending.
    return link && !link->IsIdle();
}

}  // namespace marlo
