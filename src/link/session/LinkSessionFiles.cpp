#include "link/session/LinkSession.h"

#include "link/session/LinkSessionUi.h"
#include "model/CommandCodes.h"
#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "model/UnitFile.h"

namespace marlo {

void LinkSession::SavePresetFile()
{
    const QString chosen = FUi.GetSavePresetFileName();
    if (chosen.isEmpty())
        return;
    const FileResult result = ::marlo::SavePresetFile(chosen, FUnitControl);
    if (result.Ok())
        return;
    if (result.Detail.isEmpty())
        FUi.ShowMessage(result.ErrorKey);
    else
        FUi.ShowMessageDetail(result.ErrorKey, result.Detail);
}

void LinkSession::OpenPresetFile()
{
    const QString path = FUi.GetOpenPresetFileName();
    if (path.isEmpty())
        return;
    FUi.ResetPeqDisplays();
    const FileResult result = ::marlo::OpenPresetFile(path, FUnitControl);
    if (!result.Ok()) {
        FUi.ShowMessage(result.ErrorKey);
        return;
    }
    RefreshControls();
    // Loading sent the preset to a connected processor; the next level reply
    // ends that transfer (the dispatcher closes the progress then).
    FPostLoadState = PostLoadPending;
    if (IsLinkUp()) {
        // Level polling may not run (a handshake that stopped short): the
        // reply to this keep-alive, queued behind the file's commands, ends
        // the transfer as well, and the stall watchdog ends one that stops.
        Send(CmdKeepAlive, true);
        BeginSequence(Sequence::PresetLoad);
        FUi.SetProgressStatus(QStringLiteral("SID_LOAD_PRESET"));
        FUi.SetProgressPosition(0);
        FUi.ShowProgressModal();
    }
}

void LinkSession::EndPostLoad()
{
    FPostLoadState = 0;
    if (FSequence == Sequence::PresetLoad)
        EndSequence();
    FUi.CloseProgress();
}

// The end of a unit upload: the presets read are saved as a unit file, then
// the polling comes back a while later.
void LinkSession::tmUploadTimer()
{
    if (!tmUpload.isActive())
        return;
    tmUpload.stop();
    const QString chosen = FUi.GetSaveUnitFileName();
    if (!chosen.isEmpty()) {
        const FileResult result = ::marlo::WriteUnitFile(chosen, FUnitControl);
        if (!result.Ok())
            FUi.ShowMessage(result.ErrorKey);
    }
    tmInLevelDet.stop();
    tmLevelResume.start();
}

}  // namespace marlo
