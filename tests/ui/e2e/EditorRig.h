#pragma once

// The editor's main window in this test process, with the real links, talking
// to a fake processor.  Only ever used inside the private network namespace of
// netns-run: the window connects to 192.168.1.101 by itself.

#include "LanguageTable.h"
#include "QtPrinters.h"
#include "TfmMain.h"
#include "TfmProcess.h"
#include "link/dialogs/ModalRunner.h"
#include "link/dialogs/TfmNetwork.h"
#include "link/transport/TransportEnvironment.h"
#include "model/CommandCodes.h"
#include "support/FakeHidBackend.h"
#include "support/FakeProcessor.h"
#include "support/FakeTcpServer.h"
#include "support/WaitUntil.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QHostAddress>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace marlo::test {

inline const QHostAddress kProcessorAddress(QStringLiteral("192.168.1.101"));
inline constexpr quint16 kProcessorPort = 9761;

// True only inside a namespace that holds nothing but loopback.
inline bool InPrivateNetwork()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    return interfaces.size() == 1 && interfaces.first().name() == QLatin1String("lo");
}

// TCP as the editor does it (inside the namespace it reaches only the fake),
// the pseudo-terminals a test lists as the only serial ports, and a fake HID
// backend: the machine's own serial ports and HID devices are never touched.
class NamespaceEnvironment : public TransportEnvironment
{
public:
    void ConnectTcp(QTcpSocket &socket, const QString &address, quint16 port) override
    {
        requested << QStringLiteral("%1:%2").arg(address).arg(port);
        socket.connectToHost(address, port);
    }
    QList<SerialPortEntry> SerialPorts() override { return serialPorts; }
    int OpenSerialPort(const QString &location, int baudRate) override
    {
        for (const SerialPortEntry &port : serialPorts) {
            if (port.systemLocation == location)
                return OpenRawSerialPort(location, baudRate);
        }
        return -1;
    }
    HidBackend &Hid() override { return hid; }

    QStringList requested;
    QList<SerialPortEntry> serialPorts;
    FakeHidBackend hid;
};

// Modal dialogs without nested loops: the dialogs the connection drives (scan,
// progress, unlock) are shown and left to the window to close; message boxes
// and the information dialog are recorded with their texts; a test may script
// any dialog by its object name.
class EditorRunner : public ModalRunner
{
public:
    using Action = std::function<int(QDialog &)>;

    EditorRunner() { m_previous = setModalRunner(this); }
    ~EditorRunner() override { setModalRunner(m_previous); }

    void script(const QString &objectName, Action action) { m_actions.insert(objectName, std::move(action)); }

    int exec(QDialog &dialog) override
    {
        const QString name = dialog.objectName();
        if (auto *box = qobject_cast<QMessageBox *>(&dialog)) {
            messages << box->text();
            return QMessageBox::Ok;
        }
        if (name == QLatin1String("fmInformation")) {
            messages << dialog.findChild<QLabel *>(QStringLiteral("lbMessage"))->text();
            if (whileInformationUp)
                whileInformationUp();
            return QDialog::Accepted;
        }
        shown << name;
        if (auto action = m_actions.find(name); action != m_actions.end())
            return (*action)(dialog);
        dialog.show();
        return QDialog::Rejected;
    }

    QStringList shown;
    QStringList messages;
    // Runs while the information dialog is "up", before the user closes it.
    std::function<void()> whileInformationUp;

private:
    ModalRunner *m_previous = nullptr;
    QHash<QString, Action> m_actions;
};

// Lets the event loop run for a while (replies that must not come, timers).
inline void Settle(int ms)
{
    WaitUntil([] { return false; }, ms);
}

struct EditorRig
{
    FakeProcessor fake;
    FakeTcpServer server{fake};
    NamespaceEnvironment env;
    EditorRunner runner;
    std::unique_ptr<TfmMain> window;

    // Starts the window as the program does; the processor listens on its
    // default address unless a test wants the network step to fail.
    void start(bool listen = true)
    {
        ASSERT_TRUE(InPrivateNetwork()) << "refusing to start the editor outside a private network namespace";
        if (listen) {
            ASSERT_TRUE(server.listen(kProcessorAddress, kProcessorPort)) << server.errorString().toStdString();
        }
        window = std::make_unique<TfmMain>(LanguageTable::builtIn(), env, TfmMain::StartOptions{true});
        window->CreateDialogs();
        window->show();
    }

    // Starts the window against a listening processor and waits until it is
    // online, has read the scene (the level requests start after the read)
    // and has closed its progress dialog. Call inside ASSERT_NO_FATAL_FAILURE.
    void startAndWaitForRead()
    {
        start();
        ASSERT_TRUE(WaitUntil([&] { return online(); }, 4000));
        ASSERT_TRUE(WaitUntil([&] { return fake.receivedCodes().contains(CmdReadLevels); }, 5000));
        ASSERT_TRUE(WaitUntil([&] { return !window->fmProcess()->isVisible(); }, 2000));
    }

    // Starts the window with `portLocation` as the only serial port and no
    // processor on the network, and waits until it is online over it. The
    // serial connect request has 100 ms for its answer, which a busy machine
    // can miss: the scan then runs again, as a user would start it. Call
    // inside ASSERT_NO_FATAL_FAILURE.
    void startOverSerial(const QString &portLocation)
    {
        env.serialPorts = {SerialPortEntry{QStringLiteral("ttyFAKE0"), portLocation}};
        start(false);
        for (int scan = 1; scan < 3 && !online(); ++scan) {
            WaitUntil([&] { return online() || window->fmNetwork()->ScanText() == "No Device found."; }, 8000);
            if (online())
                break;
            Settle(300); // a late answer to the missed request must not meet the next scan
            window->fmNetwork()->findChild<QPushButton *>("btnOK")->click();
        }
        ASSERT_TRUE(WaitUntil([&] { return online(); }, 8000))
            << window->fmNetwork()->ScanText().toStdString() << " " << window->fmNetwork()->StepText().toStdString()
            << ", " << fake.receivedCount() << " requests";
    }

    ~EditorRig()
    {
        if (window) {
            window->SetQuitFlag(1);
            window->close();
        }
    }

    QString label(const char *name) const
    {
        if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(name)))
            return label->text();
        if (auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name)))
            return button->text();
        return {};
    }

    bool online() const { return label("rzbMenuLink") == QLatin1String("OnLine"); }

    // Codes of the requests the fake received, in order.
    QList<int> codes() const
    {
        QList<int> list;
        for (std::uint8_t code : fake.receivedCodes())
            list << code;
        return list;
    }
};

} // namespace marlo::test
