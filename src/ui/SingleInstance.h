#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

namespace marlo {

// Keeps one running copy of the editor per user.  The first copy holds a lock
// file and listens on a local socket; a later copy finds the lock taken, asks
// the first copy to raise its window and is told to end.  Both live in the
// user's runtime folder, so only a real running copy counts.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // key names the lock and the socket; folder defaults to the user's runtime folder.
    explicit SingleInstance(const QString &key, const QString &folder = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is now the running copy.  False when another
    // copy runs: it has then been asked to raise its window.
    bool tryBecomePrimary();

    QString lockPath() const { return m_lockPath; }
    QString serverName() const { return m_serverName; }

signals:
    // Another copy asked this one to show itself.
    void raiseRequested();

private:
    void acceptConnections();

    QString m_lockPath;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};

} // namespace marlo
