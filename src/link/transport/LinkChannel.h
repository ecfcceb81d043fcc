#pragma once

#include "link/transport/FrameAssembler.h"
#include "link/transport/LinkWire.h"
#include "link/transport/RetryPolicy.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace marlo {

class LinkProc;

// The part of a link that its worker thread shares with the UI thread. The worker holds a reference
// of its own, so a worker that outlives its link (Close gave up waiting) touches only this.
// FLinkLock guards the transmit frame, the received chunks, the flags and the retry state; it is
// never held while a frame is assembled, delivered or written.
class LinkChannel {
public:
    LinkChannel(RetryPolicy::Kind kind, std::shared_ptr<LinkWire> wire, LinkProc* owner, quint64 generation);
    ~LinkChannel();
    LinkChannel(const LinkChannel&) = delete;
    LinkChannel& operator=(const LinkChannel&) = delete;

    bool IsValid() const { return FWakeFd >= 0; }

    // UI thread.
    void Send(const QByteArray& frame);
    void Receive(const QByteArray& chunk);
    void Stop();
    void DetachOwner();
    bool WaitFinished(int ms);
    void SetReplyTimeout(int ms) { FReplyTimeout.store(ms); }
    void SetRetryLimit(int n) { FRetryLimit.store(n); }
    void SetExtraResends(int n);
    bool IsRunning() const { return FRunning.load(); }
    qint64 DroppedReceiveBytes() const { return FDroppedRx.load(); }

    // Worker thread: the loop, until stop or a wire failure.
    void Run();

private:
    void Wake();
    void FeedChunk(const QByteArray& chunk, bool fromOnReceive);
    void PostFrame(const QByteArray& frame);
    void PostError(int code, int id);
    void PostTraffic(const QString& line);
    void Post(std::function<void(LinkProc*)> call);

    const std::shared_ptr<LinkWire> FWire;
    int FWakeFd = -1;
    FrameAssembler FAssembler;  // worker thread only

    std::mutex FLinkLock;
    QByteArray FTx;
    std::deque<QByteArray> FRx;
    int FRxBytes = 0;
    bool FSendFlag = false;
    bool FReceiveFlag = false;
    bool FStopFlag = false;
    RetryPolicy FPolicy;

    std::atomic<int> FReplyTimeout;
    std::atomic<int> FRetryLimit;
    std::atomic<bool> FRunning{true};
    std::atomic<qint64> FDroppedRx{0};

    std::mutex FPostLock;
    LinkProc* FOwner;
    const quint64 FGeneration;

    std::mutex FDoneLock;
    std::condition_variable FDoneCv;
    bool FDone = false;
};

}  // namespace marlo
