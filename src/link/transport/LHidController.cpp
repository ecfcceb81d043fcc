#include "link/transport/LHidController.h"

#include "link/transport/LinkProc.h"
#include "link/transport/TrafficLine.h"

#include <QMetaObject>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace marlo {

namespace {
constexpr int ReadPollMs = 100;

// Errors that mean the device is gone rather than that one read failed.
bool IsUnplugError(int error) { return error == ENODEV || error == EIO || error == ENOENT || error == ESHUTDOWN; }
}  // namespace

LHidController::LHidController(HidBackend& backend, LinkSink& sink, QObject* parent)
    : QObject(parent), FBackend(backend), FSink(sink), FSlot(std::make_shared<HidDeviceSlot>()) {
  connect(&FWatch, &QTimer::timeout, this, &LHidController::Enumerate);
}

LHidController::~LHidController() { CheckIn(); }

void LHidController::WatchDevices(int intervalMs) {
  if (intervalMs <= 0) {
    FWatch.stop();
    return;
  }
  FWatch.start(intervalMs);
}

void LHidController::Enumerate() {
  const std::vector<HidDeviceInfo> found = FBackend.Enumerate(VendorId, ProductId);
  if (HasDevice()) {
    for (const HidDeviceInfo& info : found) {
      if (info.path == FPath) return;  // still there; any other matching device stays unopened
    }
    Unplug();
    return;
  }
  for (const HidDeviceInfo& info : found) {
    if (info.vendorId != VendorId || info.productId != ProductId) continue;
    std::shared_ptr<HidDevice> device = FBackend.Open(info.path);
    if (!device) continue;
    FPath = info.path;
    FSlot->Set(device);
    StartReader(device);
    emit DeviceCheckedOut();
    return;
  }
}

void LHidController::StartReader(const std::shared_ptr<HidDevice>& device) {
  auto stop = std::make_shared<std::atomic<bool>>(false);
  FReaderStop = stop;
  // The reader is joined before this controller goes away, so posting to it is safe.
  FReader = std::thread([this, device, stop] {
    QByteArray data;
    while (!stop->load()) {
      const int n = device->ReadReport(data, ReadPollMs);
      if (n > 0) {
        QMetaObject::invokeMethod(this, [this, report = data.left(n)] { DeviceData(report); }, Qt::QueuedConnection);
      } else if (n < 0) {
        const int error = device->LastError();
        if (error == EINTR) continue;  // a signal cut the wait short
        QMetaObject::invokeMethod(this, [this, error] { ReadFailed(error); }, Qt::QueuedConnection);
        if (IsUnplugError(error)) return;  // the device is gone; the unplug path checks it in
        // One failed read does not make the device deaf: keep listening, without spinning on a
        // device that fails every read.
        std::this_thread::sleep_for(std::chrono::milliseconds(ReadPollMs));
      }
    }
  });
}

void LHidController::StopReader() {
  if (FReaderStop) FReaderStop->store(true);
  if (FReader.joinable()) FReader.join();
  FReaderStop.reset();
}

void LHidController::CheckIn() {
  StopReader();
  FSlot->Set(nullptr);
  FPath.clear();
}

void LHidController::AttachLink(LinkProc* link) {
  FLink = link;
  FReadErrorShown = false;
}

void LHidController::DetachLink(LinkProc* link) {
  if (FLink == link) FLink = nullptr;
}

// One input report: the frame at its start, bytes after the frame's length are padding.
void LHidController::DeviceData(const QByteArray& data) {
  if (!HasDevice() || !FLink) return;  // logged only while a link listens
  const QByteArray frame = data.left(LeadingFrameLength(data));
  FSink.OnLinkTraffic(ReceivedTrafficLine(UsbReadPrefix(0), frame));
  FLink->OnReceive(frame);
}

void LHidController::ReadFailed(int error) {
  if (!HasDevice()) return;
  if (IsUnplugError(error)) {
    Unplug();
    return;
  }
  if (FReadErrorShown) return;
  FReadErrorShown = true;
  emit ReadError(QStringLiteral("READ ERROR: ") + QString::fromLocal8Bit(std::strerror(error)));
}

void LHidController::Unplug() {
  CheckIn();
  emit DeviceUnplugged(FLink != nullptr);
}

}  // namespace marlo
