/*
 * Stands in for LUnitHost by storing what the parameter model asks of it in public vectors instead
 * of acting on it. A test then reads the commands it sent, the curves it marked dirty and the
 * preset rows it named. Updating and DeviceId are plain fields the test sets beforehand. Clear
 * empties the three records but leaves those two fields as they are.
 */
#pragma once

#include "model/LUnitHost.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace marlo::test {

// Records everything the parameter model asks of its host.
class RecordingUnitHost : public LUnitHost {
public:
    struct Sent {
        QByteArray Frame;
        bool NoCoalesce = false;
        FrameMode Mode = FrameMode::Framed;
        int Code = 0;
    };
    struct Row {
        PresetList List;
        int Index;
        QString Name;
    };

    bool Updating = false;
    int DeviceId = 1;
    std::vector<Sent> Commands;
    std::vector<int> DirtyCurves;
    std::vector<Row> Rows;

    bool IsUpdating() const override { return Updating; }
    int GetDeviceId() const override { return DeviceId; }
    void SendCommand(const LCmd& cmd, bool noCoalesce, FrameMode mode) override
    {
        // The frame is encoded at send time with the requested mode, and the command code is kept
        // beside the bytes for matching.
        Commands.push_back({EncodeFrame(cmd, mode), noCoalesce, mode, cmd.GetCode()});
    }
    void MarkCurveDirty(int channel) override { DirtyCurves.push_back(channel); }
    void SetPresetName(PresetList list, int row, const QString& name) override { Rows.push_back({list, row, name}); }

    void Clear()
    {
        Commands.clear();
        DirtyCurves.clear();
        Rows.clear();
    }
};

} // namespace marlo::test
