#include "link/session/LinkSession.h"

#include "link/session/LevelMeters.h"
#include "link/session/LinkSessionUi.h"
#include "model/CommandCodes.h"

namespace marlo {

void LinkSession::tmInLevelDetTimer()
{
    // Coalescing: a poll still queued is not worth a second one.
    Send(CmdReadLevels, false);
}

void LinkSession::OnLevelReply(const QByteArray& payload)
{
    const auto reading = DecodeLevels(payload);
    if (!reading)
        return;
    MeterPages pages;
    pages.GateChannel = FUi.GatePageChannel();
    pages.CompChannel = FUi.CompPageChannel();
    pages.LimitChannel = FUi.LimitPageChannel();
    pages.CompRatioPosition = [this](int channel) { return FUi.CompRatioPosition(channel); };
    for (const auto& [name, position] : LevelMeterWrites(*reading, pages))
        if (!FUi.SetMeterPosition(name, position))
            return;  // a missing meter ends this reply's update
}

void LinkSession::ResetLevelMeters()
{
    for (const QString& name : LevelMeterResetNames())
        if (!FUi.SetMeterPosition(name, 0))
            return;
}

// A transfer has the link to itself, and the meters must not freeze on the
// last levels meanwhile.
void LinkSession::PauseLevelPolling()
{
    tmInLevelDet.stop();
    ResetLevelMeters();
}

}  // namespace marlo
