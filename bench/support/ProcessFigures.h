#pragma once

// Figures a benchmark reads off its own process, the same way in the cold
// start and in the benchmark that launches it.
#include <QFile>
#include <QList>

#include <ctime>

namespace marlo::bench {

// Resident memory of this process in MB.
inline double ResidentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

// CLOCK_MONOTONIC, which two processes on one machine share: a launcher and
// the process it started can subtract each other's readings.
inline long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace marlo::bench
