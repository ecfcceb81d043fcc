#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace marlo {

class FakeProcessor;

// Puts a FakeProcessor on a TCP port. The processor serves one client at a
// time: a new connection replaces the old one, which is closed.
//
//   FakeProcessor fake;
//   FakeTcpServer server(fake);
//   ASSERT_TRUE(server.listen());              // 127.0.0.1, ephemeral port
//   connector.connectTo(QHostAddress::LocalHost, server.port());
class FakeTcpServer : public QObject {
    Q_OBJECT
public:
    explicit FakeTcpServer(FakeProcessor& processor, QObject* parent = nullptr);
    ~FakeTcpServer() override;

    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    QString errorString() const { return m_server.errorString(); }
    QHostAddress address() const { return m_server.serverAddress(); }
    quint16 port() const { return m_server.serverPort(); }

    bool hasClient() const;
    int connectionCount() const { return m_connections; }
    // Drops the current client, as a processor that goes away does.
    void dropClient();

signals:
    void clientConnected();
    void clientDisconnected();

private:
    void onNewConnection();
    void write(const QByteArray& bytes);

    // Either side may go first when a test ends.
    QPointer<FakeProcessor> m_processor;
    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    int m_connections = 0;
};

} // namespace marlo
