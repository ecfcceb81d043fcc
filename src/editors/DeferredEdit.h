#pragma once
// The edit a deferred redraw timer will apply when it fires. Each timer has a
// holder of its own, so edits that wait on different timers within one turn
// of the message loop never overwrite one another (a crossover step must not
// be read back as a band's Q by the equaliser's timer). Within one timer the
// last edit of the turn wins: any number of steps lead to one redraw, from
// the last values.
#include "widgets/DeferredRedrawTimer.h"

#include <optional>
#include <utility>

namespace marlo {

template <class Record>
class DeferredEdit
{
public:
    // Keeps `record` for the next firing of `timer` and enables it. Without a
    // timer nothing is kept (the caller's handler ends quietly).
    bool Post(DeferredRedrawTimer *timer, Record record)
    {
        if (!timer)
            return false;
        m_pending = std::move(record);
        timer->SetEnabled(true);
        return true;
    }

    // The edit waiting for the timer, to amend in place before it fires.
    Record *Pending() { return m_pending ? &*m_pending : nullptr; }

    // Called by the timer's handler: hands over the waiting edit, if any, and
    // leaves nothing waiting.
    std::optional<Record> Take() { return std::exchange(m_pending, std::nullopt); }

    // Forgets a waiting edit (the values it would apply are gone).
    void Drop() { m_pending.reset(); }

private:
    std::optional<Record> m_pending;
};

} // namespace marlo
