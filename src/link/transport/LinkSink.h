#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace marlo {

// Failure codes a link reports; the numbers are those the window's link-status handler expects.
enum LinkError : int {
    LinkErrorNoReply = 0,      // the retry limit ran out without a reply
    LinkErrorComm = 1,         // the serial port could not be watched any more; the worker ended
    LinkErrorStopTimeout = 5,  // the worker was still running when Close gave up waiting
    LinkErrorWait = 6,         // the serial port failed (for example the adapter was pulled); the worker ended
};

// What a link reports to its owner. Every call arrives on the owner's (UI) thread, never inside
// one of the link's own public calls, so a handler may send, close or even delete the link.
class LinkSink {
public:
    virtual ~LinkSink() = default;
    // One complete received frame of link `serial`; the link sends its next queued request after this returns.
    virtual void OnLinkFrame(quint32 serial, const QByteArray& frame) = 0;
    // A failure of link `serial` (a LinkError); `id` is the address byte of the pending request, 0 for code 5.
    virtual void OnLinkError(quint32 serial, int code, int id) = 0;
    // One traffic-monitor line such as "NET W 10 02 ..."; lines of one thread keep their order.
    virtual void OnLinkTraffic(const QString& line) = 0;
};

}  // namespace marlo
