#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

namespace marlo {

// One link to the processor as the session drives it: a serial (LCommProc),
// USB (LUsbProc) or TCP (LNetProc) link. The session creates, opens, closes
// and deletes it; its frames and errors come back through LinkSession's
// OnDeviceReply and OnLinkStatus with the link's serial number, so that a
// late event of a closed link is recognised and dropped.
class SessionLink {
public:
    enum class Kind { Comm, Usb, Net };

    virtual ~SessionLink() = default;
    virtual Kind GetKind() const = 0;
    // A number unique to this link object for the whole run.
    virtual quint32 Serial() const = 0;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual void SendFrame(const QByteArray& frame, bool noCoalesce) = 0;
    virtual void SetReplyTimeout(int ms) = 0;
    // The time-out the link waits for a reply with now: its own keep-alive
    // may have raised it since the session last set it.
    virtual int ReplyTimeout() const = 0;
    virtual void SetRetryLimit(int limit) = 0;
    virtual void SetKeepAliveSuspended(bool suspended) = 0;
    virtual void SetKeepAliveId(int id) = 0;
    virtual void SetExtraResends(int count) { Q_UNUSED(count); }
    // Nothing in flight and nothing queued: every frame handed over has left
    // and been answered (or given up).
    virtual bool IsIdle() const = 0;
    // Frames handed over that wait behind the one in flight; while a reply
    // is handled, the frames that follow the request it answers.
    virtual int QueuedCount() const = 0;
};

// Makes the links and answers what the session asks of the machine: which
// serial ports exist and whether a HID device of the processor is present.
// Production builds the real transports; tests hand in fakes.
class LinkFactory {
public:
    virtual ~LinkFactory() = default;
    virtual std::unique_ptr<SessionLink> CreateCommLink(const QString& portName) = 0;
    virtual std::unique_ptr<SessionLink> CreateUsbLink() = 0;
    virtual std::unique_ptr<SessionLink> CreateNetLink(const QString& host, quint16 port) = 0;
    virtual QStringList SerialPortNames() const = 0;
    virtual bool HasHidDevice() const = 0;
    // Asks the HID layer to look for devices again (after a link was closed).
    virtual void RescanHidDevices() {}
    // Starts (or stops) connecting the TCP socket to host:port ahead of the
    // network step of a scan.
    virtual void SetNetSocketActive(bool active, const QString& host, quint16 port)
    {
        Q_UNUSED(active);
        Q_UNUSED(host);
        Q_UNUSED(port);
    }
};

}  // namespace marlo
