#pragma once

#include "link/transport/HidBackend.h"

#include <QList>
#include <QString>

#include <memory>

class QTcpSocket;

namespace marlo {

// A serial port the connect scan may try.
struct SerialPortEntry {
    QString portName;        // shown to the user, e.g. "ttyUSB0"
    QString systemLocation;  // what OpenSerialPort takes, e.g. "/dev/ttyUSB0"
};

// Everything the links take from the machine; production uses the real one, tests inject loopback,
// pseudo-terminals and a fake HID backend.
class TransportEnvironment {
public:
    virtual ~TransportEnvironment() = default;
    // Starts connecting `socket` to the processor at address:port (tests redirect to loopback).
    virtual void ConnectTcp(QTcpSocket& socket, const QString& address, quint16 port) = 0;
    // The serial ports the scan tries, in the order to try them.
    virtual QList<SerialPortEntry> SerialPorts() = 0;
    // Opens a serial port exclusively, raw 8N1 at baudRate; returns a non-blocking fd, or -1.
    virtual int OpenSerialPort(const QString& systemLocation, int baudRate) = 0;
    // The HID backend of the USB link.
    virtual HidBackend& Hid() = 0;
};

// The real machine: QTcpSocket, QSerialPortInfo, termios, hidapi (hidraw).
std::unique_ptr<TransportEnvironment> MakeSystemTransportEnvironment();

// Opens a tty raw (no flow control, no translation) 8N1 at baudRate, exclusive; -1 on failure.
int OpenRawSerialPort(const QString& path, int baudRate);

}  // namespace marlo
