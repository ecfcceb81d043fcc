#pragma once
// Sets the update guard for a block of control writes and clears it on every
// way out. It never restores an earlier state: a guard found set is cleared
// all the same, so no path can leave the editors deaf.
#include "editors/EditorHost.h"

namespace marlo {

class UpdateGuard
{
public:
    explicit UpdateGuard(EditorHost &host) : m_host(host) { m_host.SetUpdating(true); }
    ~UpdateGuard() { m_host.SetUpdating(false); }
    UpdateGuard(const UpdateGuard &) = delete;
    UpdateGuard &operator=(const UpdateGuard &) = delete;

private:
    EditorHost &m_host;
};

} // namespace marlo
