#include "link/transport/LUsbProc.h"

#include "link/transport/LHidController.h"
#include "link/transport/LinkWire.h"
#include "link/transport/TrafficLine.h"

namespace marlo {

QByteArray BuildOutputReport(const QByteArray& frame, int reportLength) {
  if (frame.isEmpty() || frame.size() + 1 > reportLength) return {};
  QByteArray report(reportLength, '\0');
  report.replace(1, frame.size(), frame);
  return report;
}

namespace {

class UsbWire : public LinkWire {
public:
  explicit UsbWire(std::shared_ptr<HidDeviceSlot> slot) : FSlot(std::move(slot)) {}

  // No lock is held here: the write may block for as long as the USB core lets it.
  QString Write(const QByteArray& frame) override {
    const std::shared_ptr<HidDevice> device = FSlot->Get();
    if (!device) return {};  // unplugged: nothing is written until the link is closed
    const QString line = TrafficLine(UsbWritePrefix(0), frame.left(LeadingFrameLength(frame)));
    const QByteArray report = BuildOutputReport(frame, device->OutputReportLength());
    if (report.isEmpty()) {
      return line + QStringLiteral("(not sent: longer than the %1-byte report)").arg(device->OutputReportLength());
    }
    device->WriteReport(report);
    return line;
  }

private:
  std::shared_ptr<HidDeviceSlot> FSlot;
};

}  // namespace

LUsbProc::LUsbProc(LHidController& controller, LinkSink& sink, QObject* parent)
    : LinkProc(RetryPolicy::Kind::Usb, sink, parent), FController(&controller) {}

LUsbProc::~LUsbProc() { Close(); }

std::shared_ptr<LinkWire> LUsbProc::OpenWire() {
  if (!FController) return nullptr;
  FController->AttachLink(this);
  return std::make_shared<UsbWire>(FController->Slot());
}

// The controller lives as long as the window that owns both it and the sink.
QObject* LUsbProc::LateReportContext() {
  if (FController) return FController.data();
  return LinkProc::LateReportContext();
}

void LUsbProc::ReleaseWire() {
  if (FController) FController->DetachLink(this);
}

}  // namespace marlo
