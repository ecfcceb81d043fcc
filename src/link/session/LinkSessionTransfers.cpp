#include "link/session/LinkSession.h"

#include "link/session/LinkSessionTiming.h"
#include "link/session/LinkSessionUi.h"
#include "model/CommandCodes.h"
#include "model/DeviceText.h"
#include "model/LUnitControl.h"

#include <algorithm>

namespace marlo {

using namespace session_timing;

namespace {

// Scene, stored-preset and download images travel in blocks 0..14; the reply
// to the last block ends the image.
constexpr int LastUploadBlock = UploadBlockCount - 1;
constexpr int LastDownloadBlock = DownloadBlockCount - 1;

// Preset numbers: 0 is F00 (the factory preset), 1..20 the stored U01..U20.
constexpr int LastPresetNumber = PresetSlotCount;
// A preset-name reply: the row index, then the name.
constexpr int PresetNameReplySize = 1 + DevicePresetNameLength;
// FPresetCursor of an upload before a stored slot is found.
constexpr int NoPresetSlot = 255;
// A store shows two steps: the name sent, the preset stored.
constexpr int StoreProgressSteps = 2;

// The number a block reply is awaited by. A number past the last block was
// never asked for, so it is no duplicate of a request: it is taken as the last
// block, which ends the image.
int AskedBlock(int block, int lastBlock)
{
    return block > lastBlock ? AwaitedReply::AnyNumber : block;
}

}  // namespace

// ---------------------------------------------------------------------------
// Bookkeeping shared by every sequence

void LinkSession::BeginSequence(Sequence sequence)
{
    FSequence = sequence;
    FAwaited.Clear();
    NoteProgress();
}

void LinkSession::NoteProgress()
{
    if (FSequence == Sequence::None)
        return;
    // The link's own time-out, not the one last set here: its keep-alive
    // raises it while idle, and a bound shorter than the link's resend would
    // give up a read that the resend recovers.
    tmTransferWatch.setInterval(StallBoundMs(ActiveReplyTimeout()));
    tmTransferWatch.start();
}

void LinkSession::EndSequence()
{
    FSequence = Sequence::None;
    FAwaited.Clear();
    tmTransferWatch.stop();
    tmProcessShow.stop();
    FStoreIndex = -1;
}

// A sequence that stopped short: the window must not stay disabled behind a
// progress dialog that nothing closes.
void LinkSession::FailTransfer()
{
    const Sequence failed = FSequence;
    EndSequence();
    FTransferState = TransferIdle;
    FPostLoadState = 0;
    FUi.CloseProgress();
    FUi.HideProgress();
    if (failed == Sequence::UnitDownload) {
        FUi.SetProgressStatus(QString());
        FUi.SetMainWindowEnabled(true);
    }
    FUi.SetLinkControlsEnabled(true);
    if (failed == Sequence::FullRead || failed == Sequence::Recall) {
        // The scene was not read: online, the window would show and edit an
        // image that is not the processor's.
        DropConnection();
        return;
    }
    if (FConnected)
        tmInLevelDet.start();
    FUi.ShowMessage(QStringLiteral("SID_LINK_BROKEN"));
}

void LinkSession::tmTransferWatchTimer()
{
    tmTransferWatch.stop();
    if (FSequence != Sequence::None)
        FailTransfer();
}

bool LinkSession::RequireConnection()
{
    if (IsLinkUp())
        return true;
    FUi.ShowMessage(QStringLiteral("SID_INFO_CON_FIRST"));
    return false;
}

void LinkSession::StartProgress(int max)
{
    FProgressPosition = 0;
    FProgressMax = max;
    FUi.SetProgressPosition(0);
    FUi.SetProgressMax(max);
}

// With updating on, writing the controls sends nothing back to the processor.
void LinkSession::RefreshControls()
{
    FUi.SetUpdating(true);
    FUi.RefreshControlsFromImage();
    FUi.SetUpdating(false);
}

// ---------------------------------------------------------------------------
// Full read: preset flags, current preset, the 20 names, the scene's 15 blocks

void LinkSession::StartFullRead(bool noCoalesce)
{
    BeginSequence(Sequence::FullRead);
    FAwaited.Expect(RspPresetFlags);
    Send(CmdReadPresetFlags, noCoalesce);
}

void LinkSession::tmProcessShowTimer()
{
    tmProcessShow.stop();
    // Only while the read still runs: a read that ended (or broke) within the
    // delay would otherwise leave a modal dialog that nothing closes.
    if (FSequence == Sequence::FullRead)
        FUi.ShowProgressModal();
}

void LinkSession::OnUploadStartReply(const QByteArray& payload)
{
    if (payload.size() < PresetSlotCount)
        return;
    if (FSequence != Sequence::None && FSequence != Sequence::FullRead)
        return;  // another transfer is running; this reply is not its
    // The flags answered twice must not start the names over.
    if (FSequence == Sequence::FullRead && !FAwaited.Awaits(RspPresetFlags))
        return;
    if (FSequence != Sequence::FullRead)
        BeginSequence(Sequence::FullRead);
    FAwaited.Expect(RspCurrentPreset);
    Send(CmdGetCurrentPreset);
    FUnitControl.StorePresetFlags(payload);
    FUnitControl.ResetPresetNames();
    FUi.SetProgressStatus(QStringLiteral("SID_UPLOAD_PARAMETER"));
    StartProgress(UploadBlockCount);
    tmProcessShow.start();
}

void LinkSession::OnCurrentPresetReply(quint8 preset)
{
    // Read replies lead a read on only while one runs: a late or repeated
    // reply must not start a read of its own.
    if (FSequence != Sequence::FullRead || !FAwaited.Awaits(RspCurrentPreset))
        return;
    NoteProgress();
    if (preset <= LastPresetNumber)
        FCurrentPreset = preset;
    AskFor(CmdReadPresetName, 0, RspPresetName);
}

void LinkSession::OnPresetNameReply(const QByteArray& payload)
{
    if (payload.size() < PresetNameReplySize)
        return;
    const int row = static_cast<quint8>(payload[0]);
    if (row >= PresetSlotCount || FSequence != Sequence::FullRead || !FAwaited.Awaits(RspPresetName, row))
        return;
    NoteProgress();
    FUnitControl.ShowPresetNameReply(payload);
    if (row + 1 == FCurrentPreset)
        FUnitControl.StorePresetName(payload.mid(1, DevicePresetNameLength));
    if (row + 1 < PresetSlotCount)
        AskFor(CmdReadPresetName, static_cast<quint8>(row + 1), RspPresetName);
    else
        AskFor(CmdReadSceneBlock, 0, RspSceneBlock);
}

// Also the blocks of a recall: the recalled preset becomes the scene.
void LinkSession::OnSceneBlockReply(const QByteArray& payload)
{
    if (payload.isEmpty() || (FSequence != Sequence::FullRead && FSequence != Sequence::Recall))
        return;
    const int block = static_cast<quint8>(payload[0]);
    if (!FAwaited.Awaits(RspSceneBlock, AskedBlock(block, LastUploadBlock)))
        return;
    const bool complete = FUnitControl.AssembleUpload(payload);
    NoteProgress();
    if (block < LastUploadBlock) {
        AskFor(CmdReadSceneBlock, static_cast<quint8>(block + 1), RspSceneBlock);
        FUi.SetProgressPosition(block);
        return;
    }
    if (!complete) {
        // The read ended without the whole scene: the controls must not show
        // a half-read image as if it were the processor's.
        FailTransfer();
        return;
    }
    FUi.SetProgressPosition(UploadBlockCount);
    Send(CmdKeepAlive, false);
    FUi.CloseProgress();
    EndSequence();
    FUi.HideGeqPendingBand();
    RefreshControls();
    tmInLevelDet.start();
    FUi.SetLinkControlsEnabled(true);
    FUi.SetLinkButtonDown(false);
    FUi.SetLinkButtonDown(true);
}

// ---------------------------------------------------------------------------
// Recall, store, factory reset, resync: each waits for RspAck (ContinueTransfer)

void LinkSession::RecallPreset(int n)
{
    if (n < 0 || n > LastPresetNumber)
        return;
    if (!RequireConnection())
        return;
    FTransferState = TransferRecall;
    PauseLevelPolling();
    SetLinkTimeout(PresetMemoryTimeoutMs);
    FCurrentPreset = n;
    BeginSequence(Sequence::Recall);
    SendByte(CmdRecallPreset, static_cast<quint8>(n));
    FUi.SetProgressStatus(QStringLiteral("SID_LOAD_PRESET"));
    StartProgress(UploadBlockCount);
    FUi.ShowProgressModal();
}

void LinkSession::StorePreset(int index, const QByteArray& name)
{
    if (index < 0 || index >= PresetSlotCount)
        return;
    if (!RequireConnection())
        return;
    const QByteArray deviceName = name.left(DevicePresetNameLength).leftJustified(DevicePresetNameLength, ' ');
    FTransferState = TransferStore;
    PauseLevelPolling();
    FCurrentPreset = index + 1;
    FUnitControl.MarkPresetUsed(index);
    FUnitControl.StorePresetName(deviceName);
    FUi.SetPresetLabels(QStringLiteral("U%1").arg(index + 1, 2, 10, QLatin1Char('0')), DecodeDeviceText(deviceName));
    SetLinkTimeout(PresetMemoryTimeoutMs);
    BeginSequence(Sequence::Store);
    FStoreIndex = index;
    FStoreName = deviceName;
    SendCommand(CM_MCS_PRESETNAME(Id(), FUnitControl.GetPresetName()), true);
    FUi.SetProgressStatus(QStringLiteral("SID_STORE_PRESET"));
    StartProgress(StoreProgressSteps);
    FUi.ShowProgressModal();
}

void LinkSession::StartFactoryReset()
{
    if (!RequireConnection())
        return;
    FTransferState = TransferFactoryReset;
    PauseLevelPolling();
    SetLinkTimeout(PresetMemoryTimeoutMs);
    BeginSequence(Sequence::FactoryReset);
    Send(CmdFactoryReset);
}

void LinkSession::RequestResync(const LCmd& request)
{
    if (!IsLinkUp())
        return;
    tmInLevelDet.stop();
    FTransferState = TransferResync;
    BeginSequence(Sequence::Resync);
    SendCommand(request, true);
}

// ---------------------------------------------------------------------------
// Unit upload: unit information, then each stored preset's 15 blocks

void LinkSession::UploadUnitPresets()
{
    if (!RequireConnection())
        return;
    FPresetCursor = NoPresetSlot;
    int used = 0;
    for (int k = 0; k < PresetSlotCount; ++k) {
        if (!FUnitControl.IsPresetUsed(k))
            continue;
        if (used == 0)
            FPresetCursor = k + 1;
        ++used;
    }
    if (used == 0) {
        FUi.ShowMessage(QStringLiteral("SID_INFO_NO_SAVE_EXIST"));
        return;
    }
    PauseLevelPolling();
    BeginSequence(Sequence::UnitUpload);
    FAwaited.Expect(RspEepromData);
    SendCommand(CM_MCS_READ_EEPROM(Id(), 0, UnitInfoSize), true);
    StartProgress(used);
    FUi.SetProgressStatus(QStringLiteral("SID_UPLOAD_PRESET"));
    FUi.ShowProgressModal();
}

void LinkSession::OnEepromReply(const QByteArray& payload)
{
    // Only the upload asks for these bytes; an unasked reply starts nothing.
    if (FSequence != Sequence::UnitUpload || !FAwaited.Awaits(RspEepromData))
        return;
    if (!FUnitControl.StoreUnitInfo(payload))
        return;
    NoteProgress();
    RequestPresetRead(FPresetCursor);
}

// The processor acknowledges the selection (TransferPresetRead); the block reads follow.
void LinkSession::RequestPresetRead(int slot)
{
    FTransferState = TransferPresetRead;
    // No block is awaited until the selection is acknowledged (FTransferState
    // leads acknowledgements on): neither the unit information nor the last
    // slot's last block, answered twice, may step again.
    FAwaited.Expect(RspAck);
    SendByte(CmdSelectPreset, static_cast<quint8>(slot));
}

void LinkSession::OnPresetBlockReply(const QByteArray& payload)
{
    if (payload.isEmpty() || FSequence != Sequence::UnitUpload)
        return;
    const int block = static_cast<quint8>(payload[0]);
    // A duplicate of a slot's last block would skip the next stored slot.
    if (!FAwaited.Awaits(RspPresetBlock, AskedBlock(block, LastUploadBlock)))
        return;
    const bool complete = FUnitControl.StorePresetUpload(FPresetCursor, payload);
    NoteProgress();
    if (block < LastUploadBlock) {
        AskFor(CmdReadPresetBlock, static_cast<quint8>(block + 1), RspPresetBlock);
        return;
    }
    if (!complete) {
        FailTransfer();
        return;
    }
    do {
        ++FPresetCursor;
    } while (FPresetCursor <= PresetSlotCount && !FUnitControl.IsPresetUsed(FPresetCursor - 1));
    if (FPresetCursor <= PresetSlotCount) {
        FUi.SetProgressPosition(++FProgressPosition);
        RequestPresetRead(FPresetCursor);
        return;
    }
    Send(CmdKeepAlive, false);
    FUi.CloseProgress();
    EndSequence();
    // The file dialog opens from the timer, not from inside this reply.
    tmUpload.start();
    tmInLevelDet.start();
}

// ---------------------------------------------------------------------------
// Unit download: factory reset, unit information, then each used record's
// 15 blocks; the processor restarts at the end

void LinkSession::OpenUnitFile()
{
    if (!RequireConnection())
        return;
    const QString path = FUi.GetOpenUnitFileName();
    if (path.isEmpty())
        return;
    // The whole file is checked before anything reaches the processor: the
    // download starts by erasing every preset there.
    ::marlo::FUnitRecords records;
    const FileResult result = ReadUnitFile(path, records);
    if (!result.Ok()) {
        FUi.ShowMessage(result.ErrorKey);
        return;
    }
    FUnitRecords = records;
    FUnitCursor = 1;
    const int used = UsedEntryCount(FUnitRecords);

    PauseLevelPolling();
    SetLinkTimeout(PresetMemoryTimeoutMs);
    FTransferState = TransferUnitHeader;
    BeginSequence(Sequence::UnitDownload);
    FRecordsSent = 0;
    Send(CmdFactoryReset);
    FUi.SetMainWindowEnabled(false);
    FUi.SetProgressStatus(QStringLiteral("SID_DOWNLOAD_PRESET"));
    StartProgress(used);
    FUi.ShowProgress();
}

void LinkSession::SendDownloadBlock(int block)
{
    const UnitEntry& entry = FUnitRecords.Entries[FUnitCursor - 1];
    FDownloadBlock = DownloadBlock(entry, block);
    FAwaited.Expect(RspDownloadBlock, block);
    SendCommand(CM_MCS_DOWNLOAD(Id(), static_cast<quint8>(EntryPresetIndex(entry)), static_cast<quint8>(block),
                                DownloadBlockSize, FDownloadBlock),
                true);
}

void LinkSession::DownloadNextUnitRecord()
{
    if (FSequence != Sequence::UnitDownload)
        return;
    NoteProgress();
    while (FUnitCursor <= PresetSlotCount) {
        if (IsEntryUsed(FUnitRecords.Entries[FUnitCursor - 1])) {
            SendDownloadBlock(0);
            return;
        }
        ++FUnitCursor;
    }
    FinishUnitDownload();
}

void LinkSession::OnDownloadBlockReply(const QByteArray& payload)
{
    if (payload.isEmpty() || FSequence != Sequence::UnitDownload || FUnitCursor > PresetSlotCount)
        return;
    const int block = static_cast<quint8>(payload[0]);
    // A duplicate of a record's last block would pass over the next record.
    if (!FAwaited.Awaits(RspDownloadBlock, AskedBlock(block, LastDownloadBlock)))
        return;
    NoteProgress();
    if (block < LastDownloadBlock) {
        SendDownloadBlock(block + 1);
        return;
    }
    ++FRecordsSent;
    FUi.SetProgressPosition(std::min(FRecordsSent, FProgressMax));
    ++FUnitCursor;
    if (FUnitCursor <= PresetSlotCount)
        DownloadNextUnitRecord();
    else
        FinishUnitDownload();
}

// The processor restarts to take the new presets in, which ends this connection.
void LinkSession::FinishUnitDownload()
{
    EndSequence();
    FUi.HideProgress();
    FUi.SetProgressStatus(QString());
    FUi.SetMainWindowEnabled(true);
    FUi.FocusMainWindow();
    SendCommand(CM_MCS_MCU_RESET(Id()), true);
    tmDisconnect.start();
}

}  // namespace marlo
