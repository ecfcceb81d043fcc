#pragma once

#include "link/transport/HidBackend.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace marlo {

// A HID backend with no hardware: a list of devices, a callback that receives every output report
// written, and input reports, read errors and unplugs pushed by the test. Thread-safe.
class FakeHidBackend : public HidBackend {
public:
  struct DeviceSpec {
    QString path;
    quint16 vendorId = 0x0168;
    quint16 productId = 0x0821;
    int outputReportLength = 64;
  };
  // Called on the writing thread for each output report (report ID first, padded).
  using OutputHandler = std::function<void(const QString& path, const QByteArray& report)>;

  FakeHidBackend();
  ~FakeHidBackend() override;

  void AddDevice(const DeviceSpec& spec);
  // The device leaves the enumeration; open handles fail from now on with ENODEV. Its record
  // (written reports) stays until the path is added again.
  void Unplug(const QString& path);
  void SetOutputHandler(OutputHandler handler);
  // Queues one input report (data bytes, no report ID) for the device's reader.
  void PushInputReport(const QString& path, const QByteArray& data);
  // The device's next read fails with this errno-style code.
  void InjectReadError(const QString& path, int error);
  // While blocked, writes wait (a USB write the kernel has not finished).
  void BlockWrites(bool blocked);
  // Every output report written to the device so far.
  std::vector<QByteArray> WrittenReports(const QString& path) const;
  int OpenCount(const QString& path) const;

  std::vector<HidDeviceInfo> Enumerate(quint16 vendorId, quint16 productId) override;
  std::shared_ptr<HidDevice> Open(const QString& path) override;

  struct State;

private:
  std::shared_ptr<State> FState;
};

}  // namespace marlo
