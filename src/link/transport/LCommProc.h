#pragma once

#include "link/transport/LinkProc.h"

#include <QString>

namespace marlo {

class TransportEnvironment;

// The serial link: owns the port (raw 8N1, no flow control) and reads it in its worker.
class LCommProc : public LinkProc {
    Q_OBJECT

public:
    static constexpr int MinBaudRate = 1200;
    static constexpr int MaxBaudRate = 128000;

    // `portLocation` is the port's system location (e.g. "/dev/ttyUSB0"); nothing is opened before Open.
    LCommProc(TransportEnvironment& env, const QString& portLocation, int baudRate, LinkSink& sink,
              QObject* parent = nullptr);
    ~LCommProc() override;

    // Uncounted resends still allowed on a time-out while a request is pending (page changes set 1).
    void SetExtraResends(int count);
    QString PortLocation() const { return FPortLocation; }

protected:
    std::shared_ptr<LinkWire> OpenWire() override;
    void OnHandOver(const QByteArray& frame) override;
    void OnFrameDelivered(const QByteArray& frame) override;
    int KeepAliveReplyTimeout() const override { return LinkTiming::SerialKeepAliveReplyTimeout; }

private:
    TransportEnvironment& FEnv;
    QString FPortLocation;
    int FBaudRate;
};

}  // namespace marlo
