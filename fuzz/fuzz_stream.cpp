// The byte stream a link receives, as a processor or a noisy serial line can
// send it: cut into chunks of any size, assembled into frames the way a
// link's worker does, and handed to the session's reply dispatcher in
// whichever state the session is in (handshake, read, recall, store, upload,
// a loaded preset waiting). Time passes between chunks now and then, so the
// watchdogs and the polling run too. Nothing may crash, read out of bounds
// or make the assembler hand over something that is not a whole frame.
//
// Input: byte 0 picks the session's state; then each chunk is one control
// byte (bits 0..5: the chunk's size - 1, bit 6: the armed timers fire,
// bit 7: the calls queued meanwhile run) followed by its bytes.
#include "link/session/LinkSession.h"
#include "link/session/LinkSessionUi.h"
#include "link/session/SessionLink.h"
#include "link/transport/FrameAssembler.h"
#include "link/transport/LinkTiming.h"
#include "model/CommandCodes.h"
#include "model/LUnitControl.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace marlo;

class QuietLink : public SessionLink {
public:
    QuietLink(Kind kind, quint32 serial) : FKind(kind), FSerial(serial) {}
    Kind GetKind() const override { return FKind; }
    quint32 Serial() const override { return FSerial; }
    bool Open() override { return true; }
    void Close() override {}
    void SendFrame(const QByteArray& frame, bool) override
    {
        // Whatever the session sends must be a frame the link can carry.
        if (frame.size() < 8 || frame.size() > LinkTiming::MaxFrame)
            std::abort();
    }
    void SetReplyTimeout(int ms) override { FTimeout = ms; }
    int ReplyTimeout() const override { return FTimeout; }
    void SetRetryLimit(int) override {}
    void SetKeepAliveSuspended(bool) override {}
    void SetKeepAliveId(int) override {}
    bool IsIdle() const override { return true; }
    int QueuedCount() const override { return 0; }

private:
    Kind FKind;
    quint32 FSerial;
    int FTimeout = 1000;
};

class QuietLinks : public LinkFactory {
public:
    std::unique_ptr<SessionLink> CreateCommLink(const QString&) override { return Make(SessionLink::Kind::Comm); }
    std::unique_ptr<SessionLink> CreateUsbLink() override { return Make(SessionLink::Kind::Usb); }
    std::unique_ptr<SessionLink> CreateNetLink(const QString&, quint16) override
    {
        return Make(SessionLink::Kind::Net);
    }
    QStringList SerialPortNames() const override { return {}; }
    bool HasHidDevice() const override { return false; }

private:
    std::unique_ptr<SessionLink> Make(SessionLink::Kind kind) { return std::make_unique<QuietLink>(kind, ++FSerial); }
    quint32 FSerial = 0;
};

// A window that shows nothing and answers every question with "cancelled".
class QuietUi : public LinkSessionUi {
public:
    QString GetLanguageText(const QString& key) const override { return key; }
    void ShowMessage(const QString&) override {}
    void SetProgressStatus(const QString&) override {}
    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    void ShowProgressModal() override {}
    void ShowProgress() override {}
    void HideProgress() override {}
    void CloseProgress() override {}
    void ShowScanDialog() override {}
    void CloseScanDialog() override {}
    void HideScanDialog() override {}
    bool IsScanDialogVisible() const override { return false; }
    void SetScanText(const QString&) override {}
    void SetScanStepText(const QString&) override {}
    void SetScanProgress(int, int) override {}
    void SetScanButtonsEnabled(bool) override {}
    void ShowNetworkSetup() override {}
    void SetLinkButtonCaption(const QString&) override {}
    void SetConnectMenuCaption(const QString&) override {}
    void SetLinkControlsEnabled(bool) override {}
    void SetLinkButtonDown(bool) override {}
    void SetInterfaceLabel(const QString&) override {}
    void RestoreWindowCaption() override {}
    void SetMainWindowEnabled(bool) override {}
    void FocusMainWindow() override {}
    void SetDeviceIdLabel(const QString&) override {}
    void SetPresetLabels(const QString&, const QString&) override {}
    void SetStatusText(const QString&) override {}
    QString StatusText() const override { return {}; }
    bool IsMainWindowVisible() const override { return true; }
    void ShowReadError(const QString&) override {}
    void ShowUnlockDialog() override {}
    void SetPassReplyState(quint8) override {}
    void PresetStored(int, const QByteArray&) override {}
    void SetUpdating(bool) override {}
    void RefreshControlsFromImage() override {}
    void ResetPeqDisplays() override {}
    void HideGeqPendingBand() override {}
    bool SetMeterPosition(const QString&, int) override { return true; }
    int CompRatioPosition(int) const override { return 0; }
    int GatePageChannel() const override { return 0; }
    int CompPageChannel() const override { return 2; }
    int LimitPageChannel() const override { return 2; }
    QString GetOpenPresetFileName() override { return {}; }
    QString GetSavePresetFileName() override { return {}; }
    QString GetOpenUnitFileName() override { return {}; }
    QString GetSaveUnitFileName() override { return {}; }
    bool IsTrafficMonitorVisible() const override { return false; }
    void AppendTrafficLine(const QString&) override {}
};

class SessionHost : public LUnitHost {
public:
    LinkSession* session = nullptr;
    bool IsUpdating() const override { return false; }
    int GetDeviceId() const override { return 1; }
    void SendCommand(const LCmd& cmd, bool noCoalesce, FrameMode mode) override
    {
        if (session)
            session->SendCommand(cmd, noCoalesce, mode);
    }
    void MarkCurveDirty(int) override {}
    void SetPresetName(PresetList, int, const QString&) override {}
};

// A reply of processor 1, built here so that the preamble does not lean on
// the code under test.
QByteArray Reply(quint8 code, const QByteArray& payload = {})
{
    QByteArray f;
    f.append(char(0x10)).append(char(0x02)).append(char(1)).append(char(0));
    f.append(char(payload.size() + 1)).append(char(code)).append(payload);
    f.append(char(0x10)).append(char(0x03));
    char x = 0;
    for (char c : f)
        x ^= c;
    return f.append(x);
}

quint32 ActiveSerial(const LinkSession& session)
{
    for (const SessionLink* link : {session.CommLink(), session.UsbLink(), session.NetLink()})
        if (link)
            return link->Serial();
    return 0;
}

void Deliver(LinkSession& session, const QByteArray& frame)
{
    session.OnDeviceReply(ActiveSerial(session), frame);
}

// Brings the session into one of its states with well-formed replies.
void Prepare(LinkSession& session, int state)
{
    session.OpenNetLink();
    if (state == 0)
        return;  // waiting for RspConnect
    Deliver(session, Reply(RspConnect));
    if (state == 1)
        return;  // waiting for the identify reply
    Deliver(session, Reply(RspIdentify, "Marlo V020"));
    if (state == 2)
        return;  // waiting for the lock status
    QByteArray lock(6, '\0');
    if (state == 3) {
        lock[5] = 1;  // the lock prompt
        Deliver(session, Reply(RspLockStatus, lock));
        return;
    }
    Deliver(session, Reply(RspLockStatus, lock));
    if (state == 4)
        return;  // the full read has begun
    QByteArray flags(20, '\0');
    flags[2] = char(0xFF);
    Deliver(session, Reply(RspPresetFlags, flags));
    Deliver(session, Reply(RspCurrentPreset, QByteArray(1, '\3')));
    for (int i = 0; i < 20; ++i)
        Deliver(session, Reply(RspPresetName, QByteArray(1, char(i)) + QByteArray(14, 'n')));
    for (int b = 0; b < 15; ++b)
        Deliver(session, Reply(RspSceneBlock, QByteArray(1, char(b)) + QByteArray(50, char(b))));
    switch (state) {
    case 6:
        session.RecallPreset(3);
        break;
    case 7:
        session.StorePreset(2, "fuzzed");
        break;
    case 8:
        session.UploadUnitPresets();
        break;
    case 9:
        session.StartFactoryReset();
        break;
    case 10:
        session.RequestResync(CM_MCS_CMD(1, CmdKeepAlive));
        break;
    default:
        break;  // 5: online and polling
    }
}
constexpr int StateCount = 11;

// The timers that are armed fire, as if their time had come.
void TimePasses(LinkSession& session)
{
    const struct {
        QTimer& timer;
        void (LinkSession::*handler)();
    } timers[] = {
        {session.TransferWatchTimer(), &LinkSession::tmTransferWatchTimer},
        {session.HandshakeWatchTimer(), &LinkSession::tmHandshakeWatchTimer},
        {session.LevelTimer(), &LinkSession::tmInLevelDetTimer},
        {session.ProcessShowTimer(), &LinkSession::tmProcessShowTimer},
        {session.LockPromptTimer(), &LinkSession::tmLockPromptTimer},
        {session.ComScanTimer(), &LinkSession::tmComScanTimer},
        {session.UploadTimer(), &LinkSession::tmUploadTimer},
        {session.DisconnectTimer(), &LinkSession::tmDisconnectTimer},
        {session.LinkBrokenTimer(), &LinkSession::tmLinkBrokenTimer},
    };
    for (const auto& t : timers)
        if (t.timer.isActive())
            (session.*t.handler)();
}

void CheckFrame(const QByteArray& frame)
{
    const int length = frame.size() > 4 ? static_cast<quint8>(frame[4]) : 0;
    if (frame.size() < 8 || frame[0] != 0x10 || frame[1] != 0x02 || length == 0 || frame.size() != length + 8
        || frame.size() > LinkTiming::MaxFrame)
        std::abort();
}

QCoreApplication& Application()
{
    static int argc = 1;
    static char name[] = "fuzz_stream";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Application();
    if (size == 0)
        return 0;
    QuietUi ui;
    QuietLinks links;
    SessionHost host;
    LUnitControl model(&host);
    LinkSession session(model, ui, links);
    host.session = &session;
    Prepare(session, data[0] % StateCount);

    FrameAssembler assembler;
    qint64 dropped = 0;
    std::size_t i = 1;
    while (i < size) {
        const std::uint8_t control = data[i++];
        const std::size_t end = std::min(size, i + (control & 0x3F) + 1);
        for (; i < end; ++i) {
            if (!assembler.Feed(static_cast<char>(data[i])))
                continue;
            CheckFrame(assembler.Frame());
            Deliver(session, assembler.Frame());
        }
        if (assembler.DroppedBytes() < dropped)
            std::abort();
        dropped = assembler.DroppedBytes();
        if (control & 0x40)
            TimePasses(session);
        if (control & 0x80)
            QCoreApplication::sendPostedEvents();
        // A link the stream closed is opened again, so the rest of the
        // stream meets a handshake.
        if (!session.HasLink())
            session.OpenNetLink();
    }
    return 0;
}
