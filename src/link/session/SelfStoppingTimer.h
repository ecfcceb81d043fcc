#pragma once

#include <QTimer>

namespace marlo {

// The session's and the scan's timers are never Qt single-shots: a one-shot
// handler stops its timer first, so a handler called while its timer is
// already stopped can tell (tests call handlers directly, and tmUploadTimer
// ignores a late call). The repeating ones simply never stop themselves.
inline void InitTimer(QTimer& timer, int intervalMs)
{
    timer.setSingleShot(false);
    timer.setInterval(intervalMs);
}

}  // namespace marlo
