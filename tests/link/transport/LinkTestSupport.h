#pragma once

#include "link/transport/LinkSink.h"
#include "link/transport/TransportEnvironment.h"
#include "support/FakeHidBackend.h"
#include "support/FakeProcessor.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QStringList>
#include <QTcpSocket>
#include <QThread>

#include <functional>
#include <vector>

namespace marlo::test {

// Lets the event loop run for `ms` (to show that something does NOT happen).
inline void Pump(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
}

struct RecordedError {
  quint32 serial;
  int code;
  int id;
};

// Records what links report; an optional hook runs inside each frame delivery.
class RecordingSink : public LinkSink {
public:
  void OnLinkFrame(quint32 serial, const QByteArray& frame) override {
    frames.push_back(frame);
    serials.push_back(serial);
    if (onFrame) onFrame(frame);
  }
  void OnLinkError(quint32 serial, int code, int id) override {
    if (qEnvironmentVariableIsSet("LINK_TEST_DEBUG")) qInfo("error %u %d %d", serial, code, id);
    errors.push_back({serial, code, id});
  }
  void OnLinkTraffic(const QString& line) override {
    if (qEnvironmentVariableIsSet("LINK_TEST_DEBUG")) qInfo("%s", qPrintable(line));
    traffic << line;
  }

  std::vector<QByteArray> frames;
  std::vector<quint32> serials;
  std::vector<RecordedError> errors;
  QStringList traffic;
  std::function<void(const QByteArray&)> onFrame;
};

// Loopback TCP on a port of the test's choosing, pseudo-terminals only, a fake HID backend.
class LoopbackEnvironment : public TransportEnvironment {
public:
  void ConnectTcp(QTcpSocket& socket, const QString& address, quint16 port) override {
    connectedTo = address;
    requestedPort = port;
    socket.connectToHost(QHostAddress::LocalHost, tcpPort);
  }
  QList<SerialPortEntry> SerialPorts() override { return serialPorts; }
  int OpenSerialPort(const QString& location, int baudRate) override {
    // Only the pseudo-terminals a test listed may be opened.
    for (const SerialPortEntry& p : serialPorts)
      if (p.systemLocation == location) return OpenRawSerialPort(location, baudRate);
    return -1;
  }
  HidBackend& Hid() override { return hid; }

  quint16 tcpPort = 0;
  QString connectedTo;
  quint16 requestedPort = 0;
  QList<SerialPortEntry> serialPorts;
  FakeHidBackend hid;
};

}  // namespace marlo::test
