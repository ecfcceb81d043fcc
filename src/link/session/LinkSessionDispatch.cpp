#include "link/session/LinkSession.h"

#include "link/session/LevelMeters.h"
#include "link/session/LinkSessionTiming.h"
#include "link/session/LinkSessionUi.h"
#include "model/CommandCodes.h"
#include "model/UnitFile.h"

namespace marlo {

using namespace session_timing;

namespace {

// A unit download writes the unit information back from byte 1: byte 0 is
// the processor's own and is never written.
constexpr quint16 UnitHeaderWriteAddress = 1;
constexpr quint8 UnitHeaderWriteCount = UnitHeaderSize - UnitHeaderWriteAddress;

}  // namespace

bool LinkSession::IsCurrentLink(quint32 serial) const
{
    for (const auto* member : {&FCommLink, &FUsbLink, &FNetLink})
        if (*member && (*member)->Serial() == serial)
            return true;
    return false;
}

bool LinkSession::HasQueuedFrames() const
{
    const SessionLink* link = ActiveLink();
    return link && link->QueuedCount() > 0;
}

void LinkSession::OnDeviceReply(quint32 linkSerial, const QByteArray& frame)
{
    // A frame of a link already closed (still draining, or delivered late)
    // belongs to a connection that is over.
    if (!IsCurrentLink(linkSerial))
        return;
    const LCmd reply(frame, FrameMode::Framed);
    if (!reply.IsValid())
        return;  // a bad frame carries no sender: it neither dispatches nor ends a scan step
    if (reply.GetId() != Id()) {
        // Another processor answered: during a scan that ends the step.
        tmComScan.start();
        return;
    }
    const QByteArray payload = reply.GetPayload();
    // The file's commands are answered one by one: each answer is a step.
    if (FSequence == Sequence::PresetLoad)
        NoteProgress();
    switch (reply.GetCode()) {
    case RspAck:
        ContinueTransfer();
        break;
    case RspConnect:
        OnConnectReply();
        break;
    case RspIdentify:
        fmNetwork.SetLinkResult(true);
        OnIdentifyReply(payload);
        break;
    case RspCurrentPreset:
        if (!payload.isEmpty())
            OnCurrentPresetReply(static_cast<quint8>(payload[0]));
        break;
    case RspEepromData:
        OnEepromReply(payload);
        break;
    case RspPresetFlags:
        OnUploadStartReply(payload);
        break;
    case RspSceneBlock:
        OnSceneBlockReply(payload);
        break;
    case RspDownloadBlock:
        OnDownloadBlockReply(payload);
        break;
    case RspPresetBlock:
        OnPresetBlockReply(payload);
        break;
    case RspPresetName:
        OnPresetNameReply(payload);
        break;
    case RspLockStatus:
        OnLockStatusReply(payload);
        break;
    case RspPassResult:
        // Byte 0 is the kind of password; only the operation lock's has a dialog.
        if (payload.size() >= 2 && payload[0] == OperationLockKind)
            FUi.SetPassReplyState(static_cast<quint8>(payload[1]));
        break;
    case RspLevels:
        if (payload.size() < LevelReplySize)
            break;
        OnLevelReply(payload);
        // The commands of a loaded preset file went out ahead of this poll:
        // its answer ends that file's transfer.
        if (FPostLoadState == PostLoadPending) {
            Send(CmdKeepAlive, false);
            EndPostLoad();
        }
        break;
    default:
        break;
    }
}

// An acknowledgement carries nothing of its own: FTransferState says which
// step it finishes and what follows.
void LinkSession::ContinueTransfer()
{
    switch (FTransferState) {
    case TransferRecall:
    case TransferPresetRead:
        // The recalled preset arrives as the scene; a selected one as a stored
        // preset. Setting the time-out also notes the step.
        SetLinkTimeout(ReplyTimeoutMs);
        if (FTransferState == TransferRecall)
            AskFor(CmdReadSceneBlock, 0, RspSceneBlock);
        else
            AskFor(CmdReadPresetBlock, 0, RspPresetBlock);
        FTransferState = TransferIdle;
        break;
    case TransferStore:
        SetLinkTimeout(PresetMemoryTimeoutMs);
        SendByte(CmdStorePreset, static_cast<quint8>(FCurrentPreset & 0xFF));
        FProgressPosition = 1;
        FUi.SetProgressPosition(1);
        FTransferState = TransferStoreEnd;
        break;
    case TransferFactoryReset:
    case TransferResync:
        SetLinkTimeout(ReplyTimeoutMs);
        FTransferState = TransferIdle;
        StartFullRead(true);
        break;
    case TransferUnitRecord:
        FTransferState = TransferIdle;
        DownloadNextUnitRecord();
        break;
    case TransferLockPrompt:
        FTransferState = TransferIdle;
        break;
    case TransferIdle:
        // The keep-alive queued behind a loaded preset's commands is the last
        // request: its acknowledgement comes when nothing is left queued.
        if (FPostLoadState == PostLoadPending && !HasQueuedFrames())
            EndPostLoad();
        break;
    case TransferStoreEnd: {
        FUi.SetProgressPosition(FProgressMax);
        Send(CmdKeepAlive, false);
        FUi.CloseProgress();
        tmInLevelDet.start();
        FTransferState = TransferIdle;
        // EndSequence forgets the slot; the window hears of it after.
        const int index = FStoreIndex;
        const QByteArray name = FStoreName;
        EndSequence();
        if (index >= 0)
            FUi.PresetStored(index, name);
        break;
    }
    case TransferUnitHeader:
        NoteProgress();
        FTransferState = TransferUnitRecord;
        SendCommand(CM_MCS_WRITE_EEPROM(Id(), UnitHeaderWriteAddress, UnitHeaderWriteCount,
                                        DownloadHeaderBytes(FUnitRecords)),
                    true);
        break;
    default:
        break;
    }
}

}  // namespace marlo
