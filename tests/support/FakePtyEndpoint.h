#pragma once

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace marlo {

class FakeProcessor;

// Puts a FakeProcessor on the master side of a pseudo-terminal; the serial
// link opens slavePath() as if it were a COM port. The line is raw, so the
// bytes 0x11, 0x13 and 0x0D pass untouched both ways.
//
// The endpoint keeps a descriptor of the slave open for its whole life:
// without one, reading the master fails between two opens by the link.
//
// A serial line has no connection to drop: a "close the connection" fault
// hangs the terminal up (the master is closed) and the link sees its port
// fail; open() again gives a new slave path.
class FakePtyEndpoint : public QObject {
    Q_OBJECT
public:
    explicit FakePtyEndpoint(FakeProcessor& processor, QObject* parent = nullptr);
    ~FakePtyEndpoint() override;

    bool open();
    bool isOpen() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    void hangUp();

private:
    void readMaster();
    void write(const QByteArray& bytes);

    // Either side may go first when a test ends.
    QPointer<FakeProcessor> m_processor;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace marlo
