#pragma once

#include "link/session/AwaitedReply.h"
#include "link/session/ConnectScan.h"
#include "link/session/LevelMeters.h"
#include "link/session/SessionLink.h"
#include "model/Constants.h"
#include "model/LCmd.h"
#include "model/UnitFile.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

namespace marlo {

class LUnitControl;
class LinkSessionUi;

// Which step an acknowledgement (RspAck) continues.
enum TransferState : int {
    TransferIdle = 0,
    TransferRecall = 1,
    TransferStore = 2,
    TransferFactoryReset = 3,
    TransferPresetRead = 4,
    TransferUnitRecord = 5,
    TransferResync = 6,
    TransferLockPrompt = 8,
    TransferStoreEnd = 9,
    TransferUnitHeader = 10,
};

// The main window's connection to the processor: the three links, the send
// path and the reply dispatcher, the connect handshake, the transfer
// sequences, the level polling and the preset and unit files of the File
// menu. It owns no widget: it reaches the window through LinkSessionUi, and
// the window owns it. Everything runs on the UI thread.
//
// The window's part: build it with the model and a LinkFactory (production:
// TransportLinks over the machine's TransportEnvironment, then Bind), route
// the model's host calls SendCommand and GetDeviceId here, forward the scan
// dialog's buttons to Scan(), call Scan().DialogClosed() should that dialog
// close other than through the session, and CloseAllLinks() at shut-down.
//
// One class, defined by concern across these files:
//   LinkSession.cpp           construction, device identity, send path
//   LinkSessionDispatch.cpp   reply dispatcher and the RspAck continuation
//   LinkSessionConnect.cpp    links, connect handshake, link timers, lock
//   LinkSessionTransfers.cpp  full read, recall, store, reset, resync,
//                             unit upload and download, stall watchdog
//   LinkSessionFiles.cpp      preset files and the unit file of an upload
//   LinkSessionLevels.cpp     level polling and the meters
class LinkSession : public QObject, private ConnectScanHost {
    Q_OBJECT
public:
    static constexpr quint16 NetPort = 9761;
    // FPostLoadState after a preset file was loaded: the next level reply, or
    // the reply to the keep-alive queued behind the file's commands, closes
    // its progress dialog.
    static constexpr int PostLoadPending = 12;

    LinkSession(LUnitControl& model, LinkSessionUi& ui, LinkFactory& links, QObject* parent = nullptr);
    ~LinkSession() override;

    // ---- send path and dispatcher -------------------------------------------
    void SendCommand(const LCmd& cmd, bool noCoalesce, FrameMode mode = FrameMode::Framed);
    // A complete frame received on the link with the given serial number.
    void OnDeviceReply(quint32 linkSerial, const QByteArray& frame);
    // A failure reported by the link with the given serial number.
    void OnLinkStatus(int code, int deviceId, quint32 linkSerial);

    // ---- device identity ----------------------------------------------------
    int GetDeviceId() const { return FDeviceId; }
    void SetDeviceId(int id);
    quint32 GetDeviceIp() const { return FDeviceIp; }
    void SetDeviceIp(quint32 address) { FDeviceIp = address; }
    // The ID/IP dialog's Set while not connected: stores the address and
    // points the TCP socket at it (it starts connecting).
    void ApplyDeviceIp(quint32 address);
    static QString IpText(quint32 address);
    void SetAutoIp(int flag) { FAutoIp = flag; }
    bool HasHidDevice() const override;
    bool HasDeviceIp() const override { return FDeviceIp != 0; }
    void SetComPortName(const QString& name) override { FComPortName = name; }
    QString GetComPortName() const { return FComPortName; }
    bool IsConnected() const { return FConnected != 0; }
    bool IsOnline() const { return FOnline != 0; }
    bool IsLinkOpening() const { return FLinkOpening != 0; }

    // ---- links --------------------------------------------------------------
    void OpenCommLink() override;
    void OpenUsbLink() override;
    void OpenNetLink() override;
    void CloseLink() override;
    void PrepareNetScan() override;
    // Shut-down: closes every link at once and sends nothing.
    void CloseAllLinks();
    bool HasLink() const { return ActiveLink() != nullptr; }
    // A request handed to the active link has not been answered yet, or waits in its queue.
    bool IsSendPending() const;
    void SetLinkTimeout(int ms);
    // The active link's reply time-out as the link has it now (its keep-alive
    // raises it); the reply time-out of the sequences when there is no link.
    int ActiveReplyTimeout() const;
    void SetLinkRetryLimit(int limit);
    void SetLinkKeepAliveSuspended(bool suspended);
    void SetExtraResends(int count);  // serial link only (page changes)
    SessionLink* CommLink() const { return FCommLink.get(); }
    SessionLink* UsbLink() const { return FUsbLink.get(); }
    SessionLink* NetLink() const { return FNetLink.get(); }

    // ---- HID device events (from the HID layer) -----------------------------
    void HidDeviceArrived();
    void HidDeviceUnplugged();

    // ---- link button, menu and scan -----------------------------------------
    void rzbMenuLinkClick();
    void ConnectedClick() { rzbMenuLinkClick(); }
    // Arms the one-shot connect 300 ms after start-up.
    void EnableStartConnect() { tmStartConnect.start(); }
    ConnectScan& Scan() { return fmNetwork; }

    // ---- transfer sequences -------------------------------------------------
    void RecallPreset(int n);
    void StorePreset(int index, const QByteArray& name);
    void StartFactoryReset();
    // Channel copy and link change while connected: sends `request` (CmdCopyChannel
    // or CmdKeepAlive); its acknowledgement starts the full read.
    void RequestResync(const LCmd& request);

    // ---- operation lock -----------------------------------------------------
    void SubmitPassword(const QByteArray& password);
    // Sends CmdReadPresetFlags after an accepted password: the full read follows.
    void ReadAfterUnlock();
    // Sends the new operation-lock password. False (and the window told to
    // connect first) when no processor is connected.
    bool SetOperationLock(const QByteArray& password);

    // ---- File menu ----------------------------------------------------------
    void OpenPresetFile();
    void SavePresetFile();
    void UploadUnitPresets();
    void OpenUnitFile();

    // ---- level polling ------------------------------------------------------
    void ResetLevelMeters();
    void StartLevelPolling() { tmInLevelDet.start(); }
    void StopLevelPolling() { tmInLevelDet.stop(); }
    bool IsLevelPolling() const { return tmInLevelDet.isActive(); }

    // ---- state for the window and tests -------------------------------------
    int GetTransferState() const { return FTransferState; }
    int GetCurrentPreset() const { return FCurrentPreset; }
    int GetPresetCursor() const { return FPresetCursor; }
    int GetUnitCursor() const { return FUnitCursor; }
    int GetPostLoadState() const { return FPostLoadState; }
    bool IsTransferRunning() const { return FSequence != Sequence::None; }

    // ---- timers: handlers public so tests drive them without waiting --------
    void tmStartConnectTimer();
    void tmDisconnectTimer();
    void tmComScanTimer();
    void tmLinkBrokenTimer();
    void tmLockPromptTimer();
    void tmProcessShowTimer();
    void tmUploadTimer();
    void tmInLevelDetTimer();
    void tmTransferWatchTimer();
    void tmHandshakeWatchTimer();

    QTimer& StartConnectTimer() { return tmStartConnect; }
    QTimer& DisconnectTimer() { return tmDisconnect; }
    QTimer& ComScanTimer() { return tmComScan; }
    QTimer& LinkBrokenTimer() { return tmLinkBroken; }
    QTimer& LockPromptTimer() { return tmLockPrompt; }
    QTimer& ProcessShowTimer() { return tmProcessShow; }
    QTimer& UploadTimer() { return tmUpload; }
    QTimer& LevelTimer() { return tmInLevelDet; }
    QTimer& TransferWatchTimer() { return tmTransferWatch; }
    QTimer& HandshakeWatchTimer() { return tmHandshakeWatch; }

private:
    // Which multi-step transfer runs; the stall watchdog and the reply
    // handlers use it to tell an expected reply from a late or unasked one.
    enum class Sequence { None, FullRead, Recall, Store, UnitUpload, UnitDownload, FactoryReset, Resync, PresetLoad };
    // The kind of password that the operation lock's submit and result carry.
    static constexpr quint8 OperationLockKind = 0;

    // ---- send path (LinkSession.cpp) ----------------------------------------
    SessionLink* ActiveLink() const;
    std::unique_ptr<SessionLink>* ActiveMember();  // the member holding ActiveLink(), or null
    quint8 Id() const { return static_cast<quint8>(FDeviceId & 0xFF); }
    void Send(quint8 code, bool noCoalesce = true);
    void SendByte(quint8 code, quint8 b0);
    // Sends a sequence's request for item `number` and awaits the reply
    // `replyCode` numbered the same.
    void AskFor(quint8 code, quint8 number, quint8 replyCode);

    // ---- dispatcher (LinkSessionDispatch.cpp) -------------------------------
    bool IsCurrentLink(quint32 serial) const;  // one of the three members, not a retired link
    bool HasQueuedFrames() const;              // the active link has requests waiting behind the one answered
    void ContinueTransfer();

    // ---- links and handshake (LinkSessionConnect.cpp) -----------------------
    void OpenLink(SessionLink::Kind kind);
    std::unique_ptr<SessionLink> CreateLink(SessionLink::Kind kind);
    std::unique_ptr<SessionLink>& Member(SessionLink::Kind kind);
    void ReleaseLink(std::unique_ptr<SessionLink>& member);  // closes at once
    void RetireLink(std::unique_ptr<SessionLink> link);      // closes once its frames have left
    void DrainRetiredLinks(bool force);
    void ClearConnectionFlags();
    bool IsLinkUp() const { return FConnected && HasLink(); }
    void ShowScanDialogLater();  // queued: never from inside a link's report
    // Ends a connection that can no longer be trusted: the link closed, the
    // window offline and the scan dialog showing "Link Broken".
    void DropConnection();
    void ScanEnded() override;
    QStringList SerialPortNames() const override;
    void OnConnectReply();
    void OnIdentifyReply(const QByteArray& payload);
    void OnLockStatusReply(const QByteArray& payload);
    // Arms the handshake watchdog for the step just taken.
    void WatchHandshake();

    // ---- transfer sequences (LinkSessionTransfers.cpp) ----------------------
    void BeginSequence(Sequence sequence);
    void NoteProgress();  // re-arms the stall watchdog
    void EndSequence();
    void FailTransfer();       // ends a stalled or broken sequence with a message
    bool RequireConnection();  // else tells the user to connect first
    void StartProgress(int max);
    void RefreshControls();  // controls from the image, sending nothing
    void StartFullRead(bool noCoalesce);
    void OnUploadStartReply(const QByteArray& payload);
    void OnCurrentPresetReply(quint8 preset);
    void OnPresetNameReply(const QByteArray& payload);
    void OnSceneBlockReply(const QByteArray& payload);
    void OnEepromReply(const QByteArray& payload);
    void RequestPresetRead(int slot);
    void OnPresetBlockReply(const QByteArray& payload);
    void DownloadNextUnitRecord();
    void SendDownloadBlock(int block);
    void OnDownloadBlockReply(const QByteArray& payload);
    void FinishUnitDownload();

    // ---- preset file load (LinkSessionFiles.cpp) ----------------------------
    void EndPostLoad();  // the loaded preset has reached the processor

    // ---- level polling (LinkSessionLevels.cpp) ------------------------------
    void OnLevelReply(const QByteArray& payload);
    void PauseLevelPolling();  // off, and the meters cleared, for a transfer

    // ---- collaborators ------------------------------------------------------
    LUnitControl& FUnitControl;
    LinkSessionUi& FUi;
    LinkFactory& FLinks;
    ConnectScan fmNetwork;

    // ---- links: the active one is serial, else USB, else TCP ----------------
    std::unique_ptr<SessionLink> FCommLink;
    std::unique_ptr<SessionLink> FUsbLink;
    std::unique_ptr<SessionLink> FNetLink;
    // Closed links still sending what was handed to them, each until its deadline.
    struct RetiredLink {
        std::unique_ptr<SessionLink> link;
        qint64 deadline;
    };
    std::vector<RetiredLink> FClosingLinks;

    // ---- device identity and connection state -------------------------------
    int FDeviceId = 1;
    quint32 FDeviceIp = DefaultDeviceIpValue;
    int FAutoIp = 0;
    QString FComPortName;
    quint8 FLinkOpening = 0;  // CmdConnect sent, RspConnect not yet received
    quint8 FConnected = 0;    // RspConnect received on the current link
    quint8 FOnline = 0;       // the identify reply named the right model and version

    // ---- transfer state -----------------------------------------------------
    int FTransferState = TransferIdle;
    int FCurrentPreset = 0;  // 0 = F00, 1..20 = U01..U20
    int FPresetCursor = 0;   // slot 1..20 being read for the unit file
    int FUnitCursor = 0;     // unit-file record 1..21 being written to the processor
    int FPostLoadState = 0;
    ::marlo::FUnitRecords FUnitRecords;  // the unit file being downloaded, with its header
    QByteArray FDownloadBlock;            // the data of the download block being sent
    Sequence FSequence = Sequence::None;
    AwaitedReply FAwaited;  // the reply that leads the running sequence on
    int FProgressMax = 0;
    int FProgressPosition = 0;
    int FRecordsSent = 0;
    int FStoreIndex = -1;  // the slot a running store reports to the window when done
    QByteArray FStoreName;

    // ---- timers (each one-shot by stopping itself, except the polling) ------
    QTimer tmStartConnect;
    QTimer tmDisconnect;
    QTimer tmComScan;
    QTimer tmLinkBroken;
    QTimer tmLockPrompt;
    QTimer tmProcessShow;
    QTimer tmUpload;
    QTimer tmInLevelDet;     // level polling, repeating
    QTimer tmTransferWatch;  // stall watchdog of a running sequence
    QTimer tmHandshakeWatch; // stall watchdog from CmdConnect until the full read starts
    QTimer tmLevelResume;    // polling back on a while after the unit file is saved
    QTimer tmDrain;          // polls the retired links until they are idle
};

}  // namespace marlo
