#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

namespace marlo {

class FakeHidBackend;
class FakeProcessor;

// Puts a FakeProcessor behind a device of a FakeHidBackend, as the processor
// appears on USB: vendor 0x0168, product 0x0821. Each output report the USB
// link writes (report ID 0, then the frame) reaches the processor as the frame
// its length byte names; each write of the processor leaves as input reports
// of 64 data bytes, zero-padded, a longer write cut into several.
//
// The backend has one output handler, so one processor per backend; further
// devices a test adds answer nothing. A "close the connection" fault unplugs
// the device; plugIn() brings it back. The backend must outlive the endpoint.
//
//   FakeHidBackend hid;
//   FakeProcessor fake;
//   FakeHidEndpoint usb(fake, hid);        // the device is present from now on
class FakeHidEndpoint : public QObject {
    Q_OBJECT
public:
    static constexpr int InputReportLength = 64;

    FakeHidEndpoint(FakeProcessor& processor, FakeHidBackend& backend, const QString& path = "fake-hidraw0",
                    int outputReportLength = 64, QObject* parent = nullptr);
    ~FakeHidEndpoint() override;

    QString path() const { return m_path; }
    void unplug();
    void plugIn();
    bool isPlugged() const { return m_plugged; }

private:
    struct Relay;
    void write(const QByteArray& bytes);

    // Either side may go first when a test ends.
    QPointer<FakeProcessor> m_processor;
    FakeHidBackend& m_backend;
    QString m_path;
    int m_outputReportLength;
    bool m_plugged = false;
    std::shared_ptr<Relay> m_relay;
};

} // namespace marlo
