#pragma once

#include "link/dialogs/LanguageLookup.h"

namespace marlo {

// What the two operation-lock dialogs need of the main window.  Passwords are
// handed over as typed; the main window turns them into the four wire bytes.
class LockDialogHost : public virtual LanguageLookup
{
public:
    virtual bool IsConnected() const = 0;
    // CmdPassSubmit for the operation lock, never coalesced.
    virtual void SendPassSubmit(const QString &password) = 0;
    // CmdSetLock, never coalesced.
    virtual void SendSetLock(const QString &password) = 0;
    // CmdReadPresetFlags: starts the full read.
    virtual void SendReadPresetFlags() = 0;
    // A request is still waiting on the link (queued or not yet answered).
    virtual bool IsSendPending() const = 0;
    virtual void CloseLink() = 0;
    virtual void ShowInformation(const QString &key) = 0;
};

} // namespace marlo
