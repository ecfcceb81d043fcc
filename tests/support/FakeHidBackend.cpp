/*
 * Simulates a HID backend in memory for tests. A shared State holds one record per plugged-in
 * device, guarded by a single mutex, and every change notifies one condition variable. The test
 * side changes the records through AddDevice, Unplug, PushInputReport, InjectReadError and
 * BlockWrites. The code under test reaches them through Enumerate and Open. Open returns
 * FakeHidDevice handles that share both the State and their device record, so they see later
 * unplugs and pushed input. Because the State is held by shared_ptr, handles that outlive the
 * backend still have their lock and records.
 */
#include "support/FakeHidBackend.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace marlo {

// Shared by the backend and every open handle; all fields are read and written only while holding
// lock.
struct FakeHidBackend::State {
  struct Device {
    DeviceSpec spec;
    // Unplug clears this and nothing sets it back; plugging the path in again creates a fresh
    // record instead.
    bool present = true;
    // Counts successful Open calls on this record only, so it starts again at zero when the path
    // is added anew.
    int opens = 0;
    std::deque<QByteArray> input;
    // Zero means no error is pending; a nonzero value is consumed by exactly one read.
    int pendingError = 0;
    std::vector<QByteArray> written;
  };
  mutable std::mutex lock;
  // Notified by every mutation that could end a read's or write's wait: input, errors, unplugs and
  // unblocking.
  std::condition_variable changed;
  std::vector<std::shared_ptr<Device>> devices;  // in enumeration order
  OutputHandler handler;
  bool writesBlocked = false;

  // The newest device of that path (an unplugged one stays on record until it is plugged in again).
  std::shared_ptr<Device> Find(const QString& path) const {
    // If AddDevice is called twice for a still-present path, both records exist and the later one
    // is returned.
    for (auto it = devices.rbegin(); it != devices.rend(); ++it)
      if ((*it)->spec.path == path) return *it;
    return nullptr;
  }
};

namespace {

class FakeHidDevice : public HidDevice {
public:
  FakeHidDevice(std::shared_ptr<FakeHidBackend::State> state, std::shared_ptr<FakeHidBackend::State::Device> device)
      : FState(std::move(state)), FDevice(std::move(device)) {}

  int WriteReport(const QByteArray& report) override {
    // The handler is copied under the lock but called after it is released, so a handler that
    // calls back into the backend does not re-lock the non-recursive mutex.
    FakeHidBackend::OutputHandler handler;
    {
      std::unique_lock lock(FState->lock);
      // An unplug also ends the wait, so a write stuck behind BlockWrites fails with ENODEV
      // instead of hanging.
      FState->changed.wait(lock, [this] { return !FState->writesBlocked || !FDevice->present; });
      if (!FDevice->present) {
        FLastError = ENODEV;
        return -1;
      }
      FDevice->written.push_back(report);
      handler = FState->handler;
    }
    // spec is never changed after AddDevice, so reading the path outside the lock is consistent.
    if (handler) handler(FDevice->spec.path, report);
    return static_cast<int>(report.size());
  }

  int ReadReport(QByteArray& data, int timeoutMs) override {
    std::unique_lock lock(FState->lock);
    // Presence is checked before the pending error and the queue. An unplugged device therefore
    // reports ENODEV even if input or an injected error is still waiting.
    FState->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
      return !FDevice->input.empty() || FDevice->pendingError != 0 || !FDevice->present;
    });
    if (!FDevice->present) {
      FLastError = ENODEV;
      return -1;
    }
    if (FDevice->pendingError != 0) {
      FLastError = FDevice->pendingError;
      // Cleared here so the injected error fails only this one read.
      FDevice->pendingError = 0;
      return -1;
    }
    // A timeout with nothing queued returns 0, not an error.
    if (FDevice->input.empty()) return 0;
    data = FDevice->input.front();
    FDevice->input.pop_front();
    return static_cast<int>(data.size());
  }

  int LastError() const override { return FLastError; }
  int OutputReportLength() const override { return FDevice->spec.outputReportLength; }

private:
  std::shared_ptr<FakeHidBackend::State> FState;
  std::shared_ptr<FakeHidBackend::State::Device> FDevice;
  // Set only on failure and never reset, so it keeps the code of this handle's most recent failed
  // call.
  int FLastError = 0;
};

}  // namespace

FakeHidBackend::FakeHidBackend() : FState(std::make_shared<State>()) {}

// Releases any writer blocked in WriteReport on another thread; handles keep the State alive
// through their shared_ptr after this object is gone.
FakeHidBackend::~FakeHidBackend() {
  std::lock_guard lock(FState->lock);
  FState->writesBlocked = false;
  FState->changed.notify_all();
}

void FakeHidBackend::AddDevice(const DeviceSpec& spec) {
  std::lock_guard lock(FState->lock);
  // Plugging a path in again replaces its unplugged record.
  FState->devices.erase(std::remove_if(FState->devices.begin(), FState->devices.end(),
                                       [&](const auto& d) { return d->spec.path == spec.path && !d->present; }),
                        FState->devices.end());
  auto d = std::make_shared<State::Device>();
  d->spec = spec;
  FState->devices.push_back(d);
}

void FakeHidBackend::Unplug(const QString& path) {
  std::lock_guard lock(FState->lock);
  // An unknown path is ignored. The notify wakes blocked reads and writes, which then return
  // ENODEV.
  if (auto d = FState->Find(path)) d->present = false;
  FState->changed.notify_all();
}

void FakeHidBackend::SetOutputHandler(OutputHandler handler) {
  std::lock_guard lock(FState->lock);
  FState->handler = std::move(handler);
}

void FakeHidBackend::PushInputReport(const QString& path, const QByteArray& data) {
  std::lock_guard lock(FState->lock);
  // Data queued for an unplugged record is never delivered, because ReadReport checks presence
  // first.
  if (auto d = FState->Find(path)) d->input.push_back(data);
  FState->changed.notify_all();
}

void FakeHidBackend::InjectReadError(const QString& path, int error) {
  std::lock_guard lock(FState->lock);
  // A second injection before a read overwrites the first; only the last code is reported.
  if (auto d = FState->Find(path)) d->pendingError = error;
  FState->changed.notify_all();
}

void FakeHidBackend::BlockWrites(bool blocked) {
  std::lock_guard lock(FState->lock);
  FState->writesBlocked = blocked;
  FState->changed.notify_all();
}

std::vector<QByteArray> FakeHidBackend::WrittenReports(const QString& path) const {
  std::lock_guard lock(FState->lock);
  auto d = FState->Find(path);
  // Returns a copy, so the caller can inspect it without holding the lock.
  return d ? d->written : std::vector<QByteArray>{};
}

int FakeHidBackend::OpenCount(const QString& path) const {
  std::lock_guard lock(FState->lock);
  auto d = FState->Find(path);
  return d ? d->opens : 0;
}

std::vector<HidDeviceInfo> FakeHidBackend::Enumerate(quint16 vendorId, quint16 productId) {
  std::lock_guard lock(FState->lock);
  std::vector<HidDeviceInfo> out;
  for (const auto& d : FState->devices) {
    // Unplugged records stay in the list for inspection but are hidden from enumeration.
    if (!d->present) continue;
    // Zero means any, as with hid_enumerate.
    if ((vendorId == 0 || d->spec.vendorId == vendorId) && (productId == 0 || d->spec.productId == productId))
      out.push_back({d->spec.path, d->spec.vendorId, d->spec.productId});
  }
  return out;
}

std::shared_ptr<HidDevice> FakeHidBackend::Open(const QString& path) {
  std::lock_guard lock(FState->lock);
  auto d = FState->Find(path);
  // An unknown or unplugged path yields nullptr. Each success counts one open and builds a new
  // handle sharing the same record.
  if (!d || !d->present) return nullptr;
  ++d->opens;
  return std::make_shared<FakeHidDevice>(FState, d);
}

}  // namespace marlo
