// Received frames and the model's reply handlers: whatever a peer sends must
// be refused or handled without reading or writing out of bounds.
#include "model/LCmd.h"
#include "model/LUnitControl.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
class SilentHost : public marlo::LUnitHost {
public:
    bool IsUpdating() const override { return false; }
    int GetDeviceId() const override { return 1; }
    void SendCommand(const marlo::LCmd& cmd, bool, marlo::FrameMode mode) override { (void)marlo::EncodeFrame(cmd, mode); }
    void MarkCurveDirty(int) override {}
    void SetPresetName(marlo::PresetList, int, const QString&) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const marlo::LCmd cmd(bytes, marlo::FrameMode::Framed);
    if (!cmd.IsValid())
        return 0;
    // A valid frame encodes back to itself apart from source and check.
    QByteArray again = marlo::EncodeFrame(cmd);
    if (again.size() != bytes.size())
        std::abort();

    static SilentHost host;
    static marlo::LUnitControl model(&host);
    const QByteArray& payload = cmd.GetPayload();
    switch (cmd.GetCode()) {
    case marlo::RspSceneBlock:
        model.AssembleUpload(payload);
        break;
    case marlo::RspPresetBlock:
        model.StorePresetUpload(1 + cmd.GetId() % 20, payload);
        break;
    case marlo::RspPresetName:
        model.ShowPresetNameReply(payload);
        break;
    case marlo::RspPresetFlags:
        model.StorePresetFlags(payload);
        break;
    case marlo::RspEepromData:
        model.StoreUnitInfo(payload);
        break;
    default:
        model.StorePresetName(payload);
        break;
    }
    return 0;
}
