#pragma once
// What linking, copying and naming channels need of the main window beyond
// the editors' host: the connection, and the refresh of every control.
#include "model/LCmd.h"

namespace marlo {

class LinkEditorHost
{
public:
    // A processor is connected: changes go to it and it is read back.
    virtual bool IsConnected() const = 0;
    virtual int GetDeviceId() const = 0;
    virtual void SendCommand(const LCmd &cmd, bool noCoalesce, FrameMode mode) = 0;
    // Sends `request` never coalesced with level polling stopped; its
    // acknowledgement starts the full read. Nothing without a link.
    virtual void RequestResync(const LCmd &request) = 0;
    // The keyboard focus goes to the connect button.
    virtual void FocusLinkButton() = 0;
    // Every control from the image; the caller holds the update guard.
    virtual void RefreshControlsFromImage() = 0;

protected:
    ~LinkEditorHost() = default;
};

} // namespace marlo
