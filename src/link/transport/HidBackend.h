#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marlo {

// One HID device as enumeration lists it.
struct HidDeviceInfo {
    QString path;  // what HidBackend::Open takes
    quint16 vendorId = 0;
    quint16 productId = 0;
};

// An open HID device. WriteReport and ReadReport may be called from different threads at once.
class HidDevice {
public:
    virtual ~HidDevice() = default;
    // Writes one output report (report ID first); returns the bytes written or -1.
    virtual int WriteReport(const QByteArray& report) = 0;
    // Waits up to timeoutMs for one input report (data only, report ID 0 stripped); >0 bytes, 0 time-out, -1 error.
    virtual int ReadReport(QByteArray& data, int timeoutMs) = 0;
    // The errno-style code of the last failed call (ENODEV or EIO when the device is gone).
    virtual int LastError() const = 0;
    // Bytes of one output report including the report ID byte.
    virtual int OutputReportLength() const = 0;
};

// Finds and opens HID devices.
class HidBackend {
public:
    virtual ~HidBackend() = default;
    // Devices present with this vendor and product ID, in the system's order.
    virtual std::vector<HidDeviceInfo> Enumerate(quint16 vendorId, quint16 productId) = 0;
    // Opens the device at `path`; null when it cannot be opened.
    virtual std::shared_ptr<HidDevice> Open(const QString& path) = 0;
};

}  // namespace marlo
