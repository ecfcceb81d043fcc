#pragma once

#include "link/session/SessionLink.h"
#include "link/transport/LClientSocket.h"
#include "link/transport/LHidController.h"
#include "link/transport/LinkSink.h"
#include "link/transport/TransportEnvironment.h"

#include <QList>
#include <QObject>

namespace marlo {

class LinkSession;
class LinkSessionUi;

// The links of the real transports (LCommProc, LUsbProc, LNetProc) for the
// session, with the pieces the window owns for the whole run: the TCP client
// socket and the HID controller. Frames, failures and traffic lines of every
// link come back here and go on to the session and the window.
//
//   TransportLinks links(environment);
//   LinkSession session(model, window, links);
//   links.Bind(session, window);
class TransportLinks : public QObject, public LinkFactory, private LinkSink {
    Q_OBJECT
public:
    static constexpr int BaudRate = 115200;
    static constexpr int HidWatchMs = 1000;

    explicit TransportLinks(TransportEnvironment& environment, QObject* parent = nullptr);
    ~TransportLinks() override;

    // Where frames, failures, socket and HID events go from now on.
    void Bind(LinkSession& session, LinkSessionUi& ui);

    LClientSocket& ClientSocket() { return FSocket; }
    LHidController& HidCtl() { return FHid; }

    std::unique_ptr<SessionLink> CreateCommLink(const QString& portName) override;
    std::unique_ptr<SessionLink> CreateUsbLink() override;
    std::unique_ptr<SessionLink> CreateNetLink(const QString& host, quint16 port) override;
    QStringList SerialPortNames() const override;
    bool HasHidDevice() const override;
    void RescanHidDevices() override;
    void SetNetSocketActive(bool active, const QString& host, quint16 port) override;

private:
    LinkSink& Sink() { return *this; }
    void OnLinkFrame(quint32 serial, const QByteArray& frame) override;
    void OnLinkError(quint32 serial, int code, int id) override;
    void OnLinkTraffic(const QString& line) override;

    TransportEnvironment& FEnv;
    LClientSocket FSocket;
    LHidController FHid;
    mutable QList<SerialPortEntry> FPorts;
    LinkSession* FSession = nullptr;
    LinkSessionUi* FUi = nullptr;
};

}  // namespace marlo
