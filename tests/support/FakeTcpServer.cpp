/*
 * Serves a FakeProcessor to one TCP client at a time, forwarding its bytes to receive() and
 * writing back the replies addressed to this server. A newer connection replaces the current
 * client, which is detached, aborted and deleted; every new connection and every disconnect of the
 * current client resets the processor's link state. dropClient() answers a close fault by flushing
 * and disconnecting gracefully.
 */
#include "support/FakeTcpServer.h"

#include "support/FakeProcessor.h"

namespace marlo {

FakeTcpServer::FakeTcpServer(FakeProcessor& processor, QObject* parent) : QObject(parent), m_processor(&processor)
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeTcpServer::onNewConnection);
    connect(m_processor, &FakeProcessor::bytesOut, this, [this](const QByteArray& bytes, const QObject* to) {
        if (to == this)
            write(bytes);
    });
    connect(m_processor, &FakeProcessor::closeRequested, this, [this](const QObject* to) {
        if (to == this)
            dropClient();
    });
}

FakeTcpServer::~FakeTcpServer()
{
    // abort() ends the connection at once without flushing pending data.
    if (m_client)
        m_client->abort();
}

bool FakeTcpServer::listen(const QHostAddress& address, quint16 port)
{
    return m_server.listen(address, port);
}

bool FakeTcpServer::hasClient() const
{
    return m_client && m_client->state() == QAbstractSocket::ConnectedState;
}

void FakeTcpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        if (m_client) {
            // Removing this object's connections silences the old socket's readyRead and
            // disconnected handlers, so its late signals cannot reset the new link.
            m_client->disconnect(this);
            m_client->abort();
            m_client->deleteLater();
        }
        m_client = socket;
        // Counts every accepted connection, replacements included.
        ++m_connections;
        if (m_processor)
            m_processor->resetLink(this);
        // Split replies must leave as separate segments.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Bytes from a socket that is no longer the current client are left unread.
            if (socket == m_client)
                if (m_processor)
                    m_processor->receive(socket->readAll(), this);
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            if (socket == m_client) {
                if (m_processor)
                    m_processor->resetLink(this);
                emit clientDisconnected();
            }
            // Runs for any socket still connected to this object; deleteLater avoids deleting it
            // inside its own signal.
            socket->deleteLater();
        });
        emit clientConnected();
    }
}

void FakeTcpServer::write(const QByteArray& bytes)
{
    // Replies written while no client is connected are dropped.
    if (hasClient()) {
        m_client->write(bytes);
        m_client->flush();
    }
}

void FakeTcpServer::dropClient()
{
    if (!m_client)
        return;
    // Whatever was written goes out first, then the connection ends.
    m_client->flush();
    m_client->disconnectFromHost();
}

} // namespace marlo
