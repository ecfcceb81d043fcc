#pragma once

#include "link/transport/LinkSink.h"
#include "link/transport/LinkTiming.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <mutex>

class QTcpSocket;

namespace marlo {

class LinkProc;
class TransportEnvironment;
class LClientSocket;

// The part of the client socket that the TCP link's worker thread uses: it keeps a copy of the last
// frame written and hands every write to the socket's (UI) thread.
class NetWriter {
public:
    // Worker thread: remembers and writes one frame; returns its "NET W " line.
    QString WriteNetFrame(const QByteArray& frame);
    // Worker thread: writes the last frame again (the peer asked for it with a short read).
    void ResendLast();
    QByteArray LastNetFrame() const;

private:
    friend class LClientSocket;
    mutable std::mutex FLock;
    LClientSocket* FTarget = nullptr;
    QByteArray FLastNetFrame;
};

// The editor's one TCP client connection to the processor (non-blocking, on the UI thread). It is
// activated before a connect scan, before any link exists; the TCP link writes and reads through it.
class LClientSocket : public QObject {
    Q_OBJECT

public:
    LClientSocket(TransportEnvironment& env, LinkSink& sink, QObject* parent = nullptr);
    ~LClientSocket() override;

    void SetAddress(const QString& address) { FAddress = address; }
    QString Address() const { return FAddress; }
    void SetPort(quint16 port) { FPort = port; }
    quint16 Port() const { return FPort; }
    // true: start connecting to Address():Port() (no-op when active); false: drop the connection.
    void SetActive(bool active);
    bool IsActive() const { return FSocket != nullptr; }
    // The peer's address text once connected.
    QString RemoteAddress() const;
    // The last frame written to the socket (at most 70 bytes kept).
    QByteArray LastNetFrame() const { return FWriter->LastNetFrame(); }

    // TCP link side: the link that receives what the socket reads (none: bytes are dropped).
    void AttachLink(LinkProc* link);
    void DetachLink(LinkProc* link);
    std::shared_ptr<NetWriter> Writer() const { return FWriter; }

signals:
    // The connection attempt started ("Network Connecting").
    void Connecting();
    // The connection is up; the text is the peer's address.
    void Connected(const QString& remoteAddress);

private:
    friend class NetWriter;
    void ReadPending();
    void WriteNow(const QByteArray& frame);
    void ResendNow(const QByteArray& frame);

    TransportEnvironment& FEnv;
    LinkSink& FSink;
    QString FAddress;
    quint16 FPort = LinkTiming::NetPort;
    QTcpSocket* FSocket = nullptr;
    QPointer<LinkProc> FLink;
    std::shared_ptr<NetWriter> FWriter;
};

}  // namespace marlo
