#pragma once

#include "link/transport/LinkProc.h"

#include <QPointer>

namespace marlo {

class LHidController;

// The USB HID link: one output report per frame to the controller's checked-out device; input
// reports come back through the controller. It waits a few silent time-outs before error 0.
class LUsbProc : public LinkProc {
    Q_OBJECT

public:
    LUsbProc(LHidController& controller, LinkSink& sink, QObject* parent = nullptr);
    ~LUsbProc() override;

protected:
    std::shared_ptr<LinkWire> OpenWire() override;
    void ReleaseWire() override;
    QObject* LateReportContext() override;

private:
    QPointer<LHidController> FController;
};

// Builds the output report for a frame: report ID 0, the frame, zeros up to reportLength bytes.
// Empty when the frame does not fit behind the ID byte.
QByteArray BuildOutputReport(const QByteArray& frame, int reportLength);

}  // namespace marlo
