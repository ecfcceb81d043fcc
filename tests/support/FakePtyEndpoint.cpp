/*
 * Serves a FakeProcessor over the master side of a raw 115200-baud pseudo-terminal. The
 * constructor subscribes to the processor's bytesOut and closeRequested, keeping only those
 * addressed to this endpoint; open() creates the terminal, resets the processor's link state and
 * starts a read notifier whose readMaster() passes every chunk to receive(). hangUp() closes both
 * descriptors and resets the link again, and open() calls it first, so reopening never leaks
 * descriptors.
 */
#include "support/FakePtyEndpoint.h"

#include "support/FakeProcessor.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace marlo {

FakePtyEndpoint::FakePtyEndpoint(FakeProcessor& processor, QObject* parent) : QObject(parent), m_processor(&processor)
{
    connect(m_processor, &FakeProcessor::bytesOut, this, [this](const QByteArray& bytes, const QObject* to) {
        if (to == this)
            write(bytes);
    });
    connect(m_processor, &FakeProcessor::closeRequested, this, [this](const QObject* to) {
        if (to == this)
            hangUp();
    });
}

FakePtyEndpoint::~FakePtyEndpoint()
{
    hangUp();
}

bool FakePtyEndpoint::open()
{
    hangUp();
    termios raw{};
    cfmakeraw(&raw);
    cfsetispeed(&raw, B115200);
    cfsetospeed(&raw, B115200);
    char name[PATH_MAX] = {};
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        // openpty may have touched the outputs on failure, so both are set back to -1 to keep
        // isOpen() false.
        m_master = m_slave = -1;
        return false;
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slavePath = QString::fromLocal8Bit(name);
    // Drops any partial frame or scheduled reply left from a previous terminal.
    if (m_processor)
        m_processor->resetLink(this);
    m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &FakePtyEndpoint::readMaster);
    return true;
}

void FakePtyEndpoint::hangUp()
{
    // The notifier goes first so it never watches a descriptor that is already closed.
    m_notifier.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
    // The processor may already be gone when a test ends, hence the QPointer check.
    if (m_processor)
        m_processor->resetLink(this);
}

void FakePtyEndpoint::readMaster()
{
    char buffer[256];
    for (;;) {
        // Drains the master until read returns 0 or fails, since the notifier fires once per
        // readiness, not once per chunk.
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            if (m_processor)
                m_processor->receive(QByteArray(buffer, int(n)), this);
            // receive() may answer synchronously with a close fault, which hangs up and closes the
            // master; reading on would use a closed descriptor.
            if (m_master < 0)
                return;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return;
    }
}

void FakePtyEndpoint::write(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Nobody reads the slave: a real line would lose the bytes too.
        pollfd pfd{m_master, POLLOUT, 0};
        // On a full buffer waits up to 100 ms for room, then drops the rest of the write.
        if (n < 0 && errno == EAGAIN && ::poll(&pfd, 1, 100) > 0)
            continue;
        return;
    }
}

} // namespace marlo
