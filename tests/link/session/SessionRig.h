#pragma once

#include "FakeLinks.h"
#include "RecordingUi.h"
#include "SessionTestSupport.h"
#include "link/session/LinkSession.h"
#include "model/LUnitControl.h"
#include "support/FakeProcessor.h"

#include <QCoreApplication>

namespace marlo::test {

// A session with fake links, a recording window and a fake processor that
// answers every request handed to a link, one at a time, in order.
struct SessionRig {
    RecordingUi ui;
    FakeLinkFactory links;
    TestHost host;
    LUnitControl model{&host};
    LinkSession session{model, ui, links};
    FakeProcessor fake;

    SessionRig() { host.session = &session; }

    // The link the session sends through (a closed link may still drain).
    FakeLink* Active() const
    {
        for (SessionLink* l : {session.CommLink(), session.UsbLink(), session.NetLink()})
            if (l)
                return static_cast<FakeLink*>(l);
        return nullptr;
    }

    // Answers the oldest request of the active link; false when none waits.
    // With `copies` above 1 the same reply comes again once the session has
    // handled the first: a processor that answers later than the link's
    // reply time-out answers the link's resend too.
    bool AnswerOne(int copies = 1)
    {
        FakeLink* link = Active();
        if (!link || link->pending.empty())
            return false;
        const SentFrame request = link->pending.front();
        link->pending.pop_front();
        ReceivedFrame r;
        r.destination = request.destination;
        r.code = request.code;
        r.payload = request.payload;
        r.bytes = request.frame;
        const QByteArray reply = fake.replyTo(r);
        for (int copy = 0; copy < copies && !reply.isEmpty(); ++copy) {
            session.OnDeviceReply(link->Serial(), reply);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        return true;
    }

    // Answers until nothing waits; returns how many requests were answered.
    int Pump(int limit = 5000, int copies = 1)
    {
        int n = 0;
        while (n < limit && AnswerOne(copies))
            ++n;
        return n;
    }

    // Opens a link of `kind` and runs the handshake up to the full read.
    void Connect(SessionLink::Kind kind = SessionLink::Kind::Net)
    {
        if (kind == SessionLink::Kind::Comm) {
            session.SetComPortName("ttyUSB0");
            session.OpenCommLink();
        } else if (kind == SessionLink::Kind::Usb) {
            session.OpenUsbLink();
        } else {
            session.OpenNetLink();
        }
        Pump();
    }

    // Codes sent since `from`, as "0x22" texts with the destination when not 1.
    QStringList SentCodes(qsizetype from = 0) const
    {
        QStringList out;
        for (qsizetype i = from; i < links.log.sent.size(); ++i) {
            const SentFrame& s = links.log.sent[i];
            QString t = QString("%1").arg(s.code, 2, 16, QLatin1Char('0'));
            if (!s.payload.isEmpty())
                t += " " + QString::fromLatin1(s.payload.toHex(' '));
            if (s.destination != 1)
                t += QString(" @%1").arg(s.destination);
            out << t;
        }
        return out;
    }
};

}  // namespace marlo::test
