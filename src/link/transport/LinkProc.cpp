#include "link/transport/LinkProc.h"

#include "link/transport/LinkChannel.h"
#include "link/transport/LinkWire.h"
#include "model/LCmd.h"

#include <QPointer>

#include <atomic>
#include <system_error>

namespace marlo {

namespace {
std::atomic<quint32> NextSerial{1};
}

LinkProc::LinkProc(RetryPolicy::Kind kind, LinkSink& sink, QObject* parent)
    : QObject(parent), FSink(sink), FKind(kind), FSerial(NextSerial.fetch_add(1)) {
  FKeepAlive.setInterval(LinkTiming::KeepAliveInterval);
  connect(&FKeepAlive, &QTimer::timeout, this, &LinkProc::KeepAliveTimer);
}

LinkProc::~LinkProc() {
  // Subclasses close in their own destructors so that ReleaseWire still reaches them.
  StopWorker();
}

bool LinkProc::IsOpen() const { return FChannel && FChannel->IsRunning(); }

bool LinkProc::IsBusy() const {
  std::lock_guard lock(FQueueLock);
  return FQueue.IsBusy();
}

int LinkProc::QueuedCount() const {
  std::lock_guard lock(FQueueLock);
  return FQueue.Count();
}

qint64 LinkProc::DroppedReceiveBytes() const { return FChannel ? FChannel->DroppedReceiveBytes() : 0; }

bool LinkProc::Open() {
  if (IsOpen()) return false;
  if (FChannel) Close();  // a worker that ended by itself leaves its channel until now
  std::shared_ptr<LinkWire> wire = OpenWire();
  if (!wire) return false;
  auto channel = std::make_shared<LinkChannel>(FKind, std::move(wire), this, ++FGeneration);
  if (!channel->IsValid()) {
    ReleaseWire();
    return false;
  }
  channel->SetReplyTimeout(FReplyTimeout);
  channel->SetRetryLimit(FRetryLimit);
  try {
    FThread = std::thread([channel] { channel->Run(); });
  } catch (const std::system_error&) {
    ReleaseWire();
    return false;
  }
  {
    std::lock_guard lock(FQueueLock);
    FQueue.Reset();
  }
  FChannel = std::move(channel);
  FKeepAlive.start();
  return true;
}

void LinkProc::StopWorker() {
  if (!FChannel) return;
  std::shared_ptr<LinkChannel> channel = std::move(FChannel);
  channel->DetachOwner();
  channel->Stop();
  if (channel->WaitFinished(FStopWait)) {
    if (FThread.joinable()) FThread.join();
  } else {
    // The worker is stuck in a write; it holds its own reference to the channel and the wire and
    // finishes on its own without touching this link.
    if (FThread.joinable()) FThread.detach();
    const quint32 serial = FSerial;
    LinkSink* sink = &FSink;
    QObject* context = LateReportContext();
    QMetaObject::invokeMethod(
        context, [sink, serial] { sink->OnLinkError(serial, LinkErrorStopTimeout, 0); }, Qt::QueuedConnection);
  }
}

void LinkProc::Close() {
  FKeepAlive.stop();
  {
    std::lock_guard lock(FQueueLock);
    FQueue.Reset();
  }
  StopWorker();
  ReleaseWire();
}

void LinkProc::SendVector(const QByteArray& frame) {
  if (!IsOpen() || frame.isEmpty()) return;
  OnHandOver(frame);
  FChannel->Send(frame);
}

void LinkProc::SendFrame(const QByteArray& frame, bool noCoalesce) {
  std::lock_guard lock(FQueueLock);
  if (!IsOpen()) return;
  FKeepAlive.start();  // the keep-alive comes an idle interval after the last request handed over
  if (auto now = FQueue.Submit(frame, noCoalesce)) SendVector(*now);
}

void LinkProc::SendNext() {
  std::lock_guard lock(FQueueLock);
  if (auto next = FQueue.Next()) SendVector(*next);
}

void LinkProc::OnReceive(const QByteArray& bytes) {
  if (FChannel) FChannel->Receive(bytes);
}

void LinkProc::SetReplyTimeout(int ms) {
  FReplyTimeout = ms;
  if (FChannel) FChannel->SetReplyTimeout(ms);
}

void LinkProc::SetRetryLimit(int n) {
  FRetryLimit = n;
  if (FChannel) FChannel->SetRetryLimit(n);
}

void LinkProc::KeepAliveTimer() {
  {
    std::lock_guard lock(FQueueLock);
    if (FQueue.IsBusy() || !FQueue.IsEmpty() || FKeepAliveSuspended) return;
  }
  if (!IsOpen()) return;
  SetReplyTimeout(KeepAliveReplyTimeout());
  SendFrame(EncodeFrame(CM_MCS_CMD(static_cast<std::uint8_t>(FKeepAliveId & 0xFF), CmdKeepAlive)), false);
}

void LinkProc::HandleFrame(quint64 generation, const QByteArray& frame) {
  if (!FChannel || generation != FGeneration) return;  // posted before a Close
  OnFrameDelivered(frame);
  QPointer<LinkProc> alive(this);
  FSink.OnLinkFrame(FSerial, frame);
  // The handler may have closed or deleted this link; only a link still open moves on.
  if (alive && FChannel && generation == FGeneration) SendNext();
}

void LinkProc::HandleError(quint64 generation, int code, int id) {
  if (!FChannel || generation != FGeneration) return;
  FSink.OnLinkError(FSerial, code, id);
}

void LinkProc::HandleTraffic(quint64 generation, const QString& line) {
  if (!FChannel || generation != FGeneration) return;
  FSink.OnLinkTraffic(line);
}

}  // namespace marlo
