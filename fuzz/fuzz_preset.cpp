// Preset files: the reader refuses what it cannot load, and whatever it
// accepts loads and replays within the image.
#include "model/LUnitControl.h"
#include "model/PresetFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
class CountingHost : public marlo::LUnitHost {
public:
    int Sent = 0;
    bool IsUpdating() const override { return false; }
    int GetDeviceId() const override { return 1; }
    void SendCommand(const marlo::LCmd& cmd, bool, marlo::FrameMode mode) override
    {
        if (marlo::EncodeFrame(cmd, mode).isEmpty())
            std::abort();
        ++Sent;
    }
    void MarkCurveDirty(int) override {}
    void SetPresetName(marlo::PresetList, int, const QString&) override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray body;
    if (!marlo::ParsePresetFile(bytes, body))
        return 0;
    CountingHost host;
    marlo::LUnitControl model(&host);
    if (!model.LoadImageAndSend(body) || host.Sent != 185)
        std::abort();
    // An accepted file round-trips.
    if (marlo::PresetFileBytes(model).mid(0, 726) != bytes.left(726))
        std::abort();
    return 0;
}
