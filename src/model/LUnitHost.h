#pragma once

#include "model/LCmd.h"

#include <QString>

namespace marlo {

// The two preset lists of the store and recall dialogs.
enum class PresetList { Recall, Store };

// What the parameter model needs of the main window. The window implements
// it; the model holds a plain pointer and never owns it.
class LUnitHost {
public:
    virtual ~LUnitHost() = default;
    // True while controls are written from the model: setters then store
    // without sending.
    virtual bool IsUpdating() const = 0;
    // Device ID 1..254; its low byte addresses every request.
    virtual int GetDeviceId() const = 0;
    // Hands one record to the active link. With noCoalesce the request is
    // always queued on its own; without it a queued request with the same
    // code may be replaced.
    virtual void SendCommand(const LCmd& cmd, bool noCoalesce, FrameMode mode) = 0;
    virtual void MarkCurveDirty(int channel) = 0;
    // Rewrites one row of a preset list: recall rows 0..20 (0 = F00), store
    // rows 0..19.
    virtual void SetPresetName(PresetList list, int row, const QString& name) = 0;
};

} // namespace marlo
