#pragma once

#include "RecordingUi.h"
#include "SessionTestSupport.h"
#include "link/session/LinkSession.h"
#include "link/session/TransportLinks.h"
#include "model/LUnitControl.h"
#include "support/FakeHidBackend.h"
#include "support/FakeProcessor.h"
#include "support/FakeTcpServer.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace marlo::test {

// The machine as the session sees it in these tests: every TCP connection
// goes to the fake processor on 127.0.0.1, the only serial ports are the
// pseudo-terminals a test lists and the only HID devices the fake backend's,
// so nothing can leave the machine.
class LoopbackEnvironment : public TransportEnvironment {
public:
    void ConnectTcp(QTcpSocket& socket, const QString& address, quint16 port) override
    {
        requested << QString("%1:%2").arg(address).arg(port);
        socket.connectToHost(QHostAddress::LocalHost, tcpPort);
    }
    QList<SerialPortEntry> SerialPorts() override { return serialPorts; }
    int OpenSerialPort(const QString& location, int baudRate) override
    {
        opened << location;
        for (const SerialPortEntry& p : serialPorts)
            if (p.systemLocation == location)
                return OpenRawSerialPort(location, baudRate);
        return -1;
    }
    HidBackend& Hid() override { return hid; }

    quint16 tcpPort = 0;
    QStringList requested;
    QStringList opened;
    QList<SerialPortEntry> serialPorts;
    FakeHidBackend hid;
};

// The session with the real links, talking TCP to an in-process fake processor.
struct LoopbackRig {
    FakeProcessor fake;
    FakeTcpServer server{fake};
    LoopbackEnvironment env;
    RecordingUi ui;
    TestHost host;
    LUnitControl model{&host};
    TransportLinks links{env};
    LinkSession session{model, ui, links};

    LoopbackRig()
    {
        host.session = &session;
        server.listen();
        env.tcpPort = server.port();
        links.Bind(session, ui);
    }

    // Runs a scan; true once the full read has ended. A serial connect
    // request has 100 ms for its answer, which a busy machine can miss: a scan
    // that found nothing is run again, up to `scans` in all, as a user would.
    bool ConnectByScan(int ms = 5000, int scans = 1)
    {
        for (int scan = 1; scan <= scans; ++scan) {
            ui.scanText.clear();
            ui.scanVisible = true;
            session.Scan().btnOKClick();
            const auto read = [&] { return !ui.scanVisible && session.IsOnline() && !session.IsTransferRunning(); };
            WaitUntil([&] { return read() || ui.scanText == QLatin1String("SID_NO_DEVICE"); }, ms);
            if (read())
                return true;
            // A late answer to the missed request must not meet the next scan.
            WaitUntil([] { return false; }, 300);
        }
        return false;
    }
};

}  // namespace marlo::test
