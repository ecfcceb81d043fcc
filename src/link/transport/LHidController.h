#pragma once

#include "link/transport/HidBackend.h"
#include "link/transport/LinkSink.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace marlo {

class LinkProc;

// The checked-out device, shared by the controller (UI thread) and the USB link's worker, so an
// unplug never frees a device while a report is being written to it.
class HidDeviceSlot {
public:
  std::shared_ptr<HidDevice> Get() const {
    std::lock_guard lock(FLock);
    return FDevice;
  }
  void Set(std::shared_ptr<HidDevice> device) {
    std::lock_guard lock(FLock);
    FDevice = std::move(device);
  }

private:
  mutable std::mutex FLock;
  std::shared_ptr<HidDevice> FDevice;
};

// Finds the processor's HID device, reads its input reports on a thread of its own and hands them
// to the USB link on the UI thread, and notices when the device goes away.
class LHidController : public QObject {
  Q_OBJECT

public:
  static constexpr quint16 VendorId = 0x0168;
  static constexpr quint16 ProductId = 0x0821;

  LHidController(HidBackend& backend, LinkSink& sink, QObject* parent = nullptr);
  ~LHidController() override;

  // Checks out the first matching device when none is; a checked-out device that vanished is unplugged.
  void Enumerate();
  // Re-enumerates every intervalMs (this hidapi has no hot-plug events); 0 stops.
  void WatchDevices(int intervalMs);
  bool HasDevice() const { return FSlot->Get() != nullptr; }
  // Closes the checked-out device.
  void CheckIn();

  // USB link side.
  void AttachLink(LinkProc* link);
  void DetachLink(LinkProc* link);
  std::shared_ptr<HidDeviceSlot> Slot() const { return FSlot; }

signals:
  // A device of the processor was checked out ("Detect HID").
  void DeviceCheckedOut();
  // The checked-out device went away; linkOpen tells whether a USB link was attached.
  void DeviceUnplugged(bool linkOpen);
  // A read failed for another reason than an unplug: "READ ERROR: " and the system's text (once per link).
  void ReadError(const QString& message);

private:
  void StartReader(const std::shared_ptr<HidDevice>& device);
  void StopReader();
  void DeviceData(const QByteArray& data);
  void ReadFailed(int error);
  void Unplug();

  HidBackend& FBackend;
  LinkSink& FSink;
  std::shared_ptr<HidDeviceSlot> FSlot;
  QString FPath;
  QPointer<LinkProc> FLink;
  bool FReadErrorShown = false;
  QTimer FWatch;
  std::thread FReader;
  std::shared_ptr<std::atomic<bool>> FReaderStop;
};

}  // namespace marlo
