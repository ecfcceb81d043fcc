/*
 * Fakes of the session's link and link factory for tests, writing every create, open, close,
 * time-out and retry setting as text into one shared LinkLog. Each FakeLink registers itself in
 * the log's live list for its whole lifetime, and the factory's Live looks up the open link of a
 * kind there. A request sent on an open link is parsed into a SentFrame, logged and queued in
 * pending until a test answers or drops it. That queue decides whether the link reads as idle.
 */
#pragma once

#include "link/session/SessionLink.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

namespace marlo::test {

// One request as it left a fake link.
struct SentFrame {
    // Fields split out of the request frame by SendFrame, with frame keeping the whole bytes.
    quint8 destination = 0;
    quint8 code = 0;
    QByteArray payload;
    bool noCoalesce = false;
    QByteArray frame;
};

// A reply frame as a processor with `source` as its ID sends it. Built here,
// not with the product's encoder, so a fault there cannot hide itself.
inline QByteArray ReplyFrame(quint8 source, quint8 code, const QByteArray& payload = {})
{
    // Layout: two start bytes, the source ID, a zero byte, the length of code plus payload, the
    // code, the payload, two end bytes, and finally one check byte that XORs every byte before it.
    // Example: an empty payload gives length 1 and a frame of 9 bytes.
    QByteArray f;
    f.append(char(0x10)).append(char(0x02)).append(char(source)).append(char(0x00));
    f.append(char(payload.size() + 1)).append(char(code)).append(payload);
    f.append(char(0x10)).append(char(0x03));
    char x = 0;
    for (char c : f)
        x ^= c;
    f.append(x);
    return f;
}

class FakeLink;

// Everything the fake links did, across all links of one test.
struct LinkLog {
    QStringList events;  // "create Net 192.168.1.101:9761", "open Net", "close Net", "timeout Net 4000", ...
    QList<SentFrame> sent;
    // Links currently alive, added by the constructor and removed by the destructor; the log must
    // outlive them.
    std::vector<FakeLink*> live;
};

// Open succeeds or fails as the factory was told when it created the link, and sending works only
// while the link is open.
class FakeLink : public SessionLink {
public:
    FakeLink(Kind kind, LinkLog& log, bool openResult, quint32 serial)
        : FKind(kind), FLog(log), FOpenResult(openResult), FSerial(serial)
    {
        FLog.live.push_back(this);
    }
    ~FakeLink() override { std::erase(FLog.live, this); }

    static QString KindName(Kind k)
    {
        return k == Kind::Comm ? "Comm" : k == Kind::Usb ? "Usb" : "Net";
    }
    Kind GetKind() const override { return FKind; }
    quint32 Serial() const override { return FSerial; }
    bool Open() override
    {
        FLog.events << "open " + KindName(FKind);
        FOpen = FOpenResult;
        return FOpenResult;
    }
    void Close() override
    {
        FLog.events << "close " + KindName(FKind);
        FOpen = false;
        // Closing drops the unanswered requests, so a closed link reads as idle.
        pending.clear();
    }
    void SendFrame(const QByteArray& frame, bool noCoalesce) override
    {
        // Frames sent while the link is closed vanish: they reach neither the log nor pending.
        if (!FOpen)
            return;
        SentFrame s;
        // Requests carry the destination at byte 3 and the code at byte 5; the payload length is
        // the length byte at byte 4 less one for the code.
        s.destination = quint8(frame[3]);
        s.code = quint8(frame[5]);
        s.payload = frame.mid(6, quint8(frame[4]) - 1);
        s.noCoalesce = noCoalesce;
        s.frame = frame;
        FLog.sent << s;
        pending.push_back(s);
    }
    void SetReplyTimeout(int ms) override
    {
        replyTimeout = ms;
        FLog.events << QString("timeout %1 %2").arg(KindName(FKind)).arg(ms);
    }
    int ReplyTimeout() const override { return replyTimeout; }
    void SetRetryLimit(int n) override
    {
        retryLimit = n;
        FLog.events << QString("retries %1 %2").arg(KindName(FKind)).arg(n);
    }
    void SetKeepAliveSuspended(bool s) override { keepAliveSuspended = s; }
    void SetKeepAliveId(int id) override { keepAliveId = id; }
    void SetExtraResends(int n) override { extraResends = n; }
    // forceIdle lets a test make the link look drained while requests are still queued.
    bool IsIdle() const override { return pending.empty() || forceIdle; }
    // The request being answered has already left `pending` (AnswerOne).
    int QueuedCount() const override { return static_cast<int>(pending.size()); }

    bool isOpen() const { return FOpen; }

    std::deque<SentFrame> pending;  // handed over, not yet answered
    int replyTimeout = 0;
    int retryLimit = 0;
    bool keepAliveSuspended = true;
    int keepAliveId = 0;
    int extraResends = 0;
    bool forceIdle = false;

private:
    Kind FKind;
    LinkLog& FLog;
    bool FOpenResult;
    quint32 FSerial;
    bool FOpen = false;
};

class FakeLinkFactory : public LinkFactory {
public:
    LinkLog log;
    QStringList ports;
    bool hid = false;
    bool openResult = true;
    QStringList socketEvents;
    // Pre-incremented, so the first link gets serial 101 and each later link a new serial.
    quint32 nextSerial = 100;

    std::unique_ptr<SessionLink> CreateCommLink(const QString& port) override
    {
        log.events << "create Comm " + port;
        return std::make_unique<FakeLink>(SessionLink::Kind::Comm, log, openResult, ++nextSerial);
    }
    std::unique_ptr<SessionLink> CreateUsbLink() override
    {
        log.events << "create Usb";
        return std::make_unique<FakeLink>(SessionLink::Kind::Usb, log, openResult, ++nextSerial);
    }
    std::unique_ptr<SessionLink> CreateNetLink(const QString& host, quint16 port) override
    {
        log.events << QString("create Net %1:%2").arg(host).arg(port);
        return std::make_unique<FakeLink>(SessionLink::Kind::Net, log, openResult, ++nextSerial);
    }
    QStringList SerialPortNames() const override { return ports; }
    bool HasHidDevice() const override { return hid; }
    void SetNetSocketActive(bool active, const QString& host, quint16 port) override
    {
        socketEvents << QString("%1 %2:%3").arg(active ? "activate" : "deactivate").arg(host).arg(port);
    }

    // Returns the first open link of the kind, or null; a link that is alive but closed does not
    // count.
    FakeLink* Live(SessionLink::Kind kind) const
    {
        for (FakeLink* l : log.live)
            if (l->GetKind() == kind && l->isOpen())
                return l;
        return nullptr;
    }
};

}  // namespace marlo::test
