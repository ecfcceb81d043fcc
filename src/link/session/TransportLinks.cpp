/*
 * Builds the session's links on the real transports and relays what those transports report. Each
 * Create*Link call wraps a new LCommProc, LUsbProc or LNetProc in a ProcLink and hands it this
 * object as its sink, so the frames, errors and traffic lines of every link come back to
 * OnLinkFrame, OnLinkError and OnLinkTraffic. These pass them on to the session and the window
 * only once Bind has stored both; until then they are dropped. The TCP socket and the HID
 * controller live as long as this object and serve every link made from it.
 */
#include "link/session/TransportLinks.h"

#include "link/session/LinkSession.h"
#include "link/session/LinkSessionUi.h"
#include "link/transport/LCommProc.h"
#include "link/transport/LNetProc.h"
#include "link/transport/LUsbProc.h"

namespace marlo {

namespace {

// One transport link as the session drives it.
class ProcLink : public SessionLink {
public:
    // The ProcLink owns its transport, so deleting the link deletes the LinkProc with it.
    ProcLink(Kind kind, std::unique_ptr<LinkProc> proc) : FKind(kind), FProc(std::move(proc)) {}

    Kind GetKind() const override { return FKind; }
    quint32 Serial() const override { return FProc->Serial(); }
    bool Open() override { return FProc->Open(); }
    void Close() override { FProc->Close(); }
    void SendFrame(const QByteArray& frame, bool noCoalesce) override { FProc->SendFrame(frame, noCoalesce); }
    void SetReplyTimeout(int ms) override { FProc->SetReplyTimeout(ms); }
    int ReplyTimeout() const override { return FProc->GetReplyTimeout(); }
    void SetRetryLimit(int limit) override { FProc->SetRetryLimit(limit); }
    void SetKeepAliveSuspended(bool suspended) override { FProc->SetKeepAliveSuspended(suspended); }
    void SetKeepAliveId(int id) override { FProc->SetKeepAliveId(id); }
    void SetExtraResends(int count) override
    {
        // Extra resends exist only on the serial transport; for USB and TCP links the call does
        // nothing.
        if (auto* serial = dynamic_cast<LCommProc*>(FProc.get()))
            serial->SetExtraResends(count);
    }
    int QueuedCount() const override { return FProc->QueuedCount(); }
    // A closed transport counts as idle whatever is still queued, so waiting for idle on a closed
    // link always ends.
    bool IsIdle() const override { return !FProc->IsOpen() || (!FProc->IsBusy() && FProc->QueuedCount() == 0); }

private:
    Kind FKind;
    std::unique_ptr<LinkProc> FProc;
};

}  // namespace

TransportLinks::TransportLinks(TransportEnvironment& environment, QObject* parent)
    : QObject(parent), FEnv(environment), FSocket(environment, Sink()), FHid(environment.Hid(), Sink())
{
    // The socket starts on the session's default network port; SetNetSocketActive later sets the
    // address and port it actually uses.
    FSocket.SetPort(LinkSession::NetPort);
}

TransportLinks::~TransportLinks() = default;

void TransportLinks::Bind(LinkSession& session, LinkSessionUi& ui)
{
    // Until this runs, FSession and FUi are null and every frame, error and traffic line from a
    // link is dropped.
    FSession = &session;
    FUi = &ui;
    connect(&FSocket, &LClientSocket::Connecting, this, [this] { FUi->SetScanText(QStringLiteral("Network Connecting")); });
    connect(&FSocket, &LClientSocket::Connected, this,
            [this](const QString& remote) { FUi->SetScanText(QStringLiteral("Connecting IP:") + remote); });
    connect(&FHid, &LHidController::DeviceCheckedOut, this, [this] { FSession->HidDeviceArrived(); });
    // Whether a link was listening when the device went is not passed on; the session is told only
    // that it was unplugged.
    connect(&FHid, &LHidController::DeviceUnplugged, this, [this](bool) { FSession->HidDeviceUnplugged(); });
    connect(&FHid, &LHidController::ReadError, this, [this](const QString& message) { FUi->ShowReadError(message); });
    // Enumerating at once finds a device that is already plugged in without waiting for the first
    // watch tick.
    FHid.Enumerate();
    FHid.WatchDevices(HidWatchMs);
}

std::unique_ptr<SessionLink> TransportLinks::CreateCommLink(const QString& portName)
{
    // The scan lists ports by name; the link opens the system location.
    QString location = portName;
    // The cache is filled by SerialPortNames; a name not in it, or no earlier listing, is opened
    // as given, and when several entries share a name the last one wins.
    for (const SerialPortEntry& entry : FPorts)
        if (entry.portName == portName)
            location = entry.systemLocation;
    return std::make_unique<ProcLink>(SessionLink::Kind::Comm,
                                      std::make_unique<LCommProc>(FEnv, location, BaudRate, Sink()));
}

std::unique_ptr<SessionLink> TransportLinks::CreateUsbLink()
{
    return std::make_unique<ProcLink>(SessionLink::Kind::Usb, std::make_unique<LUsbProc>(FHid, Sink()));
}

std::unique_ptr<SessionLink> TransportLinks::CreateNetLink(const QString& host, quint16 port)
{
    // Making a TCP link (re)activates the socket for host:port; a socket already aimed at that
    // address is left connecting.
    SetNetSocketActive(true, host, port);
    return std::make_unique<ProcLink>(SessionLink::Kind::Net, std::make_unique<LNetProc>(FSocket, Sink()));
}

QStringList TransportLinks::SerialPortNames() const
{
    // FPorts is mutable because this const query refreshes the cache that CreateCommLink reads.
    FPorts = FEnv.SerialPorts();
    QStringList names;
    for (const SerialPortEntry& entry : FPorts)
        names << entry.portName;
    return names;
}

bool TransportLinks::HasHidDevice() const
{
    return FHid.HasDevice();
}

void TransportLinks::RescanHidDevices()
{
    FHid.Enumerate();
}

void TransportLinks::SetNetSocketActive(bool active, const QString& host, quint16 port)
{
    if (!active) {
        FSocket.SetActive(false);
        return;
    }
    // A socket already connected (or connecting) to this address is kept:
    // the scan prepares it before the TCP link is made.
    if (FSocket.IsActive() && (FSocket.Address() != host || FSocket.Port() != port))
        FSocket.SetActive(false);
    FSocket.SetAddress(host);
    FSocket.SetPort(port);
    // SetActive(true) on a socket that is still active does nothing, so a socket kept for the same
    // host and port is not restarted.
    FSocket.SetActive(true);
}

void TransportLinks::OnLinkFrame(quint32 serial, const QByteArray& frame)
{
    if (FSession)
        FSession->OnDeviceReply(serial, frame);
}

void TransportLinks::OnLinkError(quint32 serial, int code, int id)
{
    // The session takes the code and id first and the link's serial last, the reverse of the
    // sink's order.
    if (FSession)
        FSession->OnLinkStatus(code, id, serial);
}

void TransportLinks::OnLinkTraffic(const QString& line)
{
    // Traffic lines are thrown away while the monitor is hidden.
    if (FUi && FUi->IsTrafficMonitorVisible())
        FUi->AppendTrafficLine(line);
}

}  // namespace marlo
