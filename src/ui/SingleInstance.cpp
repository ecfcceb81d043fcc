/*
 * Keeps one running copy per user with a lock file and a local socket in the same folder. The copy
 * that takes the lock listens on the socket. A later copy fails the lock, sends one "raise" line
 * to that socket and gives up. Each such line read on the listening side emits raiseRequested.
 */
#include "SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace marlo {

namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
constexpr int kTalkTimeoutMs = 1000;

} // namespace

SingleInstance::SingleInstance(const QString &key, const QString &folder, QObject *parent)
    : QObject(parent)
{
    QString dir = folder;
    // The folder comes from the argument, then the user's runtime folder, then the temporary
    // folder.
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_lockPath = QDir(dir).filePath(key + QStringLiteral(".lock"));
    m_serverName = QDir(dir).filePath(key + QStringLiteral(".socket"));
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

bool SingleInstance::tryBecomePrimary()
{
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // A lock left by a crashed copy is taken over: QLockFile checks whether its
    // process still runs.
    m_lock->setStaleLockTime(0);
    // A zero timeout tries the lock once without waiting.
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(kTalkTimeoutMs)) {
            socket.write(kRaiseRequest);
            socket.waitForBytesWritten(kTalkTimeoutMs);
            socket.disconnectFromServer();
        }
        // Returns false even when no first copy answered within the timeout.
        return false;
    }

    // The lock is ours, so any socket file left behind belongs to no one.
    QLocalServer::removeServer(m_serverName);
    m_server = new QLocalServer(this);
    // Only the same user may connect to the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    m_server->listen(m_serverName);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Each client socket deletes itself once it disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto readRequests = [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() == kRaiseRequest)
                    emit raiseRequested();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequests);
        // Lines that arrived before the readyRead connection are read at once; a line not yet
        // ended by a newline waits for more data.
        readRequests();
    }
}

} // namespace marlo
