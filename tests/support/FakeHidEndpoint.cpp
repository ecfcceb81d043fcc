/*
 * Connects a FakeProcessor to one device of a FakeHidBackend. The backend's output handler runs on
 * the writing thread: it strips each output report down to its frame and queues it onto the
 * endpoint's thread for the processor. The processor's bytesOut and closeRequested signals, when
 * addressed to this endpoint, become zero-padded input reports or an unplug. A Relay shared with
 * the handler lets the destructor detach the endpoint under a lock. Plugging in and unplugging
 * both ask the processor to reset its link state for this endpoint.
 */
#include "support/FakeHidEndpoint.h"

#include "support/FakeHidBackend.h"
#include "support/FakeProcessor.h"

#include "model/LCmd.h"

#include <QMetaObject>
#include <QPointer>
#include <mutex>

namespace marlo {

// The link writes reports on its own thread, possibly while the endpoint is
// being destroyed on the test's thread: the handler reaches the endpoint only
// through this, under its lock.
struct FakeHidEndpoint::Relay {
    std::mutex lock;
    // Set in the constructor and nulled in the destructor; the handler reads it only under lock.
    FakeHidEndpoint* endpoint = nullptr;
};

FakeHidEndpoint::FakeHidEndpoint(FakeProcessor& processor, FakeHidBackend& backend, const QString& path,
                                 int outputReportLength, QObject* parent)
    : QObject(parent),
      m_processor(&processor),
      m_backend(backend),
      m_path(path),
      m_outputReportLength(outputReportLength),
      m_relay(std::make_shared<Relay>())
{
    m_relay->endpoint = this;
    // The processor's signals carry a target endpoint, so one processor can serve several
    // endpoints; each acts only on its own.
    connect(m_processor, &FakeProcessor::bytesOut, this, [this](const QByteArray& bytes, const QObject* to) {
        if (to == this)
            write(bytes);
    });
    connect(m_processor, &FakeProcessor::closeRequested, this, [this](const QObject* to) {
        if (to == this)
            unplug();
    });
    // Captures the relay and path by value, not this, so a call after the endpoint is gone finds a
    // null endpoint instead of a dangling pointer. Setting it replaces any handler already on the
    // backend.
    m_backend.SetOutputHandler([relay = m_relay, path](const QString& device, const QByteArray& report) {
        // A report of one byte holds only the report ID and no frame data.
        if (device != path || report.size() < 2)
            return;
        // The processor reads the frame's length from its byte 4; what
        // follows the frame in the report is padding.
        const QByteArray data = report.mid(1);
        // With more than four data bytes, a length byte of 3 keeps 3 + FrameOverhead bytes;
        // shorter data is passed whole.
        const int length = data.size() > 4 ? static_cast<std::uint8_t>(data[4]) + FrameOverhead : int(data.size());
        const QByteArray frame = data.left(length);
        // Holding the lock while posting means the destructor cannot finish between the null check
        // and the queuing. If the endpoint is deleted before the event runs, Qt discards the
        // queued call because the endpoint is its context object.
        std::lock_guard guard(relay->lock);
        if (FakeHidEndpoint* endpoint = relay->endpoint)
            QMetaObject::invokeMethod(
                endpoint, [endpoint, frame] {
                    // m_processor is a QPointer and becomes null if the processor was destroyed
                    // first.
                    if (endpoint->m_processor)
                        endpoint->m_processor->receive(frame, endpoint);
                }, Qt::QueuedConnection);
    });
    plugIn();
}

FakeHidEndpoint::~FakeHidEndpoint()
{
    {
        std::lock_guard guard(m_relay->lock);
        // The handler holds this lock while it uses the endpoint, so a call already in progress
        // completes before the pointer is cleared; later calls see null.
        m_relay->endpoint = nullptr;
    }
    m_backend.SetOutputHandler(nullptr);
}

void FakeHidEndpoint::plugIn()
{
    // Repeated calls are no-ops, so the processor's link is reset only on a real state change.
    if (m_plugged)
        return;
    FakeHidBackend::DeviceSpec spec;
    spec.path = m_path;
    spec.outputReportLength = m_outputReportLength;
    // AddDevice drops the earlier unplugged record of this path, so write history and open count
    // start fresh.
    m_backend.AddDevice(spec);
    m_plugged = true;
    // Resetting drops the processor's partial receive buffer for this endpoint and invalidates its
    // delayed replies to the old connection.
    if (m_processor)
        m_processor->resetLink(this);
}

void FakeHidEndpoint::unplug()
{
    if (!m_plugged)
        return;
    m_backend.Unplug(m_path);
    m_plugged = false;
    if (m_processor)
        m_processor->resetLink(this);
}

void FakeHidEndpoint::write(const QByteArray& bytes)
{
    // Bytes the processor sends while unplugged are discarded.
    if (!m_plugged)
        return;
    // A 150-byte write becomes three reports of 64, 64 and 22 bytes, the last padded with 42
    // zeros.
    for (qsizetype at = 0; at < bytes.size(); at += InputReportLength) {
        QByteArray report = bytes.mid(at, InputReportLength);
        report.append(InputReportLength - report.size(), '\0');
        m_backend.PushInputReport(m_path, report);
    }
}

} // namespace marlo
