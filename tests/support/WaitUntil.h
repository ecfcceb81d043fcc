#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace marlo::test {

// Runs the calling thread's event loop until `done` holds or `ms` have
// passed. Polls finely, since the full-read benchmark measures through it;
// the bound only ends a failing test, no test relies on it for timing.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!done())
            QThread::usleep(200);
    }
    return true;
}

} // namespace marlo::test
