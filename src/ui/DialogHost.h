#pragma once

#include "link/dialogs/LanguageLookup.h"
#include "model/LCmd.h"

#include <QByteArray>

namespace marlo {

// What the preset, channel-name, copy, test-signal and factory-reset dialogs
// need of the main window. The window implements it; tests put a recorder in
// its place and read what the dialogs asked for.
class DialogHost : public virtual LanguageLookup
{
public:
    // ---- presets: the link session's transfers; without a processor they
    // say "connect first" and change nothing ----
    // User preset index 0..19, name 14 bytes blank padded.
    virtual void StorePreset(int index, const QByteArray &name) = 0;
    // 0 = F00, 1..20 = U01..U20.
    virtual void RecallPreset(int preset) = 0;

    // ---- channel names: 8 bytes, NUL padded ----
    virtual QByteArray GetChannelName(int channel) const = 0;
    // Shows the name on the block diagram and the page button's hint, stores
    // it for this channel only and sends it.
    virtual void SetChannelName(int channel, const QByteArray &name) = 0;

    // ---- channel copy (both channels of one kind) ----
    virtual void CopyChannel(int source, int target, bool refresh) = 0;

    // ---- test signal ----
    // True while the window writes its controls from the image.
    virtual bool IsUpdating() const = 0;
    virtual int GetDeviceId() const = 0;
    virtual void SendCommand(const LCmd &cmd, bool noCoalesce, FrameMode mode) = 0;

    // ---- factory reset ----
    virtual void StartFactoryReset() = 0;
};

} // namespace marlo
