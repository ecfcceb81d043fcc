#pragma once

#include "link/session/LinkSession.h"
#include "model/LUnitHost.h"
#include "support/FakeProcessor.h"
#include "support/WaitUntil.h"

#include <QByteArray>
#include <QStringList>


namespace marlo::test {

// The model's way to the window: sends through the session like the window
// does, and records the preset-list rows it is given.
class TestHost : public LUnitHost {
public:
    LinkSession* session = nullptr;
    QStringList rows;
    bool IsUpdating() const override { return false; }
    int GetDeviceId() const override { return session ? session->GetDeviceId() : 1; }
    void SendCommand(const LCmd& cmd, bool noCoalesce, FrameMode mode) override
    {
        if (session)
            session->SendCommand(cmd, noCoalesce, mode);
    }
    void MarkCurveDirty(int) override {}
    void SetPresetName(PresetList list, int row, const QString& name) override
    {
        rows << QString("%1 %2 %3").arg(list == PresetList::Recall ? "recall" : "store").arg(row).arg(name);
    }
};

// A preset image whose bytes differ with their place and with `seed`, so a
// shifted, cut or mixed-up copy shows.
inline QByteArray ImagePattern(int seed)
{
    QByteArray image(FakeProcessor::ImageSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + seed) & 0x7F);
    return image;
}

}  // namespace marlo::test
