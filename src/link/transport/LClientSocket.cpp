#include "link/transport/LClientSocket.h"

#include "link/transport/LinkProc.h"
#include "link/transport/TrafficLine.h"
#include "link/transport/TransportEnvironment.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QMetaObject>
#include <QTcpSocket>

namespace marlo {

QString NetWriter::WriteNetFrame(const QByteArray& frame) {
  std::lock_guard lock(FLock);
  // A frame too long for the copy is not kept: resending a truncated frame would corrupt the wire.
  FLastNetFrame = frame.size() <= LinkTiming::NetLastFrameSize ? frame : QByteArray();
  if (FTarget) {
    LClientSocket* target = FTarget;
    QMetaObject::invokeMethod(target, [target, frame] { target->WriteNow(frame); }, Qt::QueuedConnection);
  }
  return TrafficLine(QString::fromLatin1(NetWritePrefix), frame);
}

void NetWriter::ResendLast() {
  std::lock_guard lock(FLock);
  if (!FTarget || FLastNetFrame.isEmpty()) return;
  LClientSocket* target = FTarget;
  const QByteArray frame = FLastNetFrame;
  QMetaObject::invokeMethod(target, [target, frame] { target->ResendNow(frame); }, Qt::QueuedConnection);
}

QByteArray NetWriter::LastNetFrame() const {
  std::lock_guard lock(FLock);
  return FLastNetFrame;
}

LClientSocket::LClientSocket(TransportEnvironment& env, LinkSink& sink, QObject* parent)
    : QObject(parent), FEnv(env), FSink(sink), FWriter(std::make_shared<NetWriter>()) {
  std::lock_guard lock(FWriter->FLock);
  FWriter->FTarget = this;
}

LClientSocket::~LClientSocket() {
  std::lock_guard lock(FWriter->FLock);
  FWriter->FTarget = nullptr;
}

void LClientSocket::SetActive(bool active) {
  if (active == IsActive()) return;
  if (!active) {
    QTcpSocket* socket = FSocket;
    FSocket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    return;
  }
  FSocket = new QTcpSocket(this);
  connect(FSocket, &QAbstractSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
    if (state == QAbstractSocket::ConnectingState) emit Connecting();
  });
  connect(FSocket, &QAbstractSocket::connected, this, [this] {
    FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    emit Connected(RemoteAddress());
  });
  // Socket errors are dropped: the link learns of a dead connection through its time-outs.
  connect(FSocket, &QAbstractSocket::errorOccurred, this, [](QAbstractSocket::SocketError) {});
  connect(FSocket, &QIODevice::readyRead, this, &LClientSocket::ReadPending);
  FEnv.ConnectTcp(*FSocket, FAddress, FPort);
}

QString LClientSocket::RemoteAddress() const {
  if (!FSocket) return {};
  QHostAddress peer = FSocket->peerAddress();
  bool ok = false;
  const QHostAddress v4(peer.toIPv4Address(&ok));
  return ok ? v4.toString() : peer.toString();
}

void LClientSocket::AttachLink(LinkProc* link) { FLink = link; }

void LClientSocket::DetachLink(LinkProc* link) {
  if (FLink == link) FLink = nullptr;
}

// Every byte read goes to the link in chunks of the socket's read size; a chunk too short to be a
// frame is judged by the link's worker, which knows whether it continued one.
void LClientSocket::ReadPending() {
  if (!FSocket) return;
  while (FSocket && FSocket->bytesAvailable() > 0) {
    const QByteArray chunk = FSocket->read(LinkTiming::NetReadChunk);
    if (chunk.isEmpty()) break;
    if (!FLink) continue;  // nothing listens: the bytes are not for any link
    FSink.OnLinkTraffic(ReceivedTrafficLine(QString::fromLatin1(NetReadPrefix), chunk.left(LeadingFrameLength(chunk))));
    FLink->OnReceive(chunk);
  }
}

void LClientSocket::WriteNow(const QByteArray& frame) {
  if (FSocket) FSocket->write(frame);
}

void LClientSocket::ResendNow(const QByteArray& frame) {
  if (!FSocket || !FLink) return;
  FSocket->write(frame);
  FSink.OnLinkTraffic(TrafficLine(QString::fromLatin1(NetResendPrefix), frame));
}

}  // namespace marlo
