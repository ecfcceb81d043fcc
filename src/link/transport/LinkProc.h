#pragma once

#include "link/transport/LinkQueue.h"
#include "link/transport/LinkSink.h"
#include "link/transport/LinkTiming.h"
#include "link/transport/RetryPolicy.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <memory>
#include <mutex>
#include <thread>

namespace marlo {

class LinkChannel;
class LinkWire;

// The common part of the three links (TCP, USB, serial): one worker thread per open link that
// writes frames, resends on time-out and assembles received frames; one request in flight with the
// others queued; a keep-alive after an idle spell. Every public call is made on the UI thread.
class LinkProc : public QObject {
    Q_OBJECT

public:
    ~LinkProc() override;

    // Starts the worker and the keep-alive; false when already open or the wire cannot be opened.
    virtual bool Open();
    // Drops queued frames, stops the worker (LinkErrorStopTimeout if it does not stop in time), releases the wire.
    virtual void Close();
    // Hands over one encoded frame: sent at once when idle, else queued (replacing a queued frame with
    // the same target unless either asks not to coalesce). Dropped when the link is not open.
    void SendFrame(const QByteArray& frame, bool noCoalesce = false);
    // Sends the next queued frame, or marks the link idle; the link calls it itself after OnLinkFrame.
    void SendNext();
    // Received bytes from the socket or the HID controller (bounded; the excess is dropped and counted).
    void OnReceive(const QByteArray& bytes);

    // Reply time-out in ms, used from the worker's next wait on.
    void SetReplyTimeout(int ms);
    int GetReplyTimeout() const { return FReplyTimeout; }
    // Resends after a time-out before LinkErrorNoReply.
    void SetRetryLimit(int n);
    int GetRetryLimit() const { return FRetryLimit; }
    // While set the keep-alive sends nothing.
    void SetKeepAliveSuspended(bool suspended) { FKeepAliveSuspended = suspended; }
    bool IsKeepAliveSuspended() const { return FKeepAliveSuspended; }
    // Device ID the keep-alive request is addressed to (low byte used).
    void SetKeepAliveId(int id) { FKeepAliveId = id; }
    int GetKeepAliveId() const { return FKeepAliveId; }
    // The keep-alive's tick (normally from its own timer): sends CmdKeepAlive when idle, not suspended.
    void KeepAliveTimer();
    // How long Close waits for the worker, in ms.
    void SetStopWait(int ms) { FStopWait = ms; }

    // A number unique to this link object for the whole run; every report carries it.
    quint32 Serial() const { return FSerial; }
    bool IsOpen() const;
    bool IsBusy() const;
    int QueuedCount() const;
    // Received bytes dropped because the worker fell behind.
    qint64 DroppedReceiveBytes() const;

protected:
    LinkProc(RetryPolicy::Kind kind, LinkSink& sink, QObject* parent);

    // Opens the wire of this kind; null when it cannot be opened.
    virtual std::shared_ptr<LinkWire> OpenWire() = 0;
    // The wire is no longer used by this link (Close).
    virtual void ReleaseWire() {}
    // A frame is handed to the worker (the serial link logs it here).
    virtual void OnHandOver(const QByteArray& frame) { (void)frame; }
    // A received frame is about to be delivered (the serial link logs it here).
    virtual void OnFrameDelivered(const QByteArray& frame) { (void)frame; }
    // Where a failure reported after Close is delivered: an object that outlives the link (its parent
    // by default; the USB link uses its HID controller).
    virtual QObject* LateReportContext() { return parent() ? parent() : this; }
    // The reply time-out a keep-alive leaves behind.
    virtual int KeepAliveReplyTimeout() const { return LinkTiming::KeepAliveReplyTimeout; }

    LinkSink& Sink() { return FSink; }
    LinkChannel* Channel() const { return FChannel.get(); }

private:
    friend class LinkChannel;
    // Posted by the worker; run on the UI thread.
    void HandleFrame(quint64 generation, const QByteArray& frame);
    void HandleError(quint64 generation, int code, int id);
    void HandleTraffic(quint64 generation, const QString& line);
    void SendVector(const QByteArray& frame);
    void StopWorker();

    LinkSink& FSink;
    const RetryPolicy::Kind FKind;
    const quint32 FSerial;
    quint64 FGeneration = 0;
    std::shared_ptr<LinkChannel> FChannel;
    std::thread FThread;

    mutable std::mutex FQueueLock;  // taken before the channel's link lock
    LinkQueue FQueue;

    QTimer FKeepAlive;
    bool FKeepAliveSuspended = false;
    int FKeepAliveId = 1;
    int FReplyTimeout = LinkTiming::ReplyTimeout;
    int FRetryLimit = LinkTiming::RetryLimit;
    int FStopWait = LinkTiming::StopWait;
};

}  // namespace marlo
