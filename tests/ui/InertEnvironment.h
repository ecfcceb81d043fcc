#pragma once

#include "link/transport/TransportEnvironment.h"

#include <QStringList>
#include <QTcpSocket>

namespace marlo::test {

// A machine with nothing to connect to: TCP connects are only noted, there is
// no serial port and no HID device.  The window tests run outside a private
// network namespace, so nothing here may reach the network or a device.
class InertEnvironment : public TransportEnvironment
{
public:
    class NoHid : public HidBackend
    {
    public:
        std::vector<HidDeviceInfo> Enumerate(quint16, quint16) override { return {}; }
        std::shared_ptr<HidDevice> Open(const QString &) override { return nullptr; }
    };

    void ConnectTcp(QTcpSocket &, const QString &address, quint16 port) override
    {
        requested << QStringLiteral("%1:%2").arg(address).arg(port);
    }
    QList<SerialPortEntry> SerialPorts() override { return {}; }
    int OpenSerialPort(const QString &, int) override { return -1; }
    HidBackend &Hid() override { return hid; }

    QStringList requested;
    NoHid hid;
};

} // namespace marlo::test
