#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace marlo {

class LinkSessionUi;

// What the scan needs of the owner of the links (LinkSession).
class ConnectScanHost {
public:
    virtual ~ConnectScanHost() = default;
    virtual bool HasHidDevice() const = 0;
    virtual bool HasDeviceIp() const = 0;
    virtual void SetComPortName(const QString& name) = 0;
    virtual void OpenUsbLink() = 0;
    virtual void OpenNetLink() = 0;
    virtual void OpenCommLink() = 0;
    virtual void CloseLink() = 0;
    virtual void PrepareNetScan() = 0;
    virtual QStringList SerialPortNames() const = 0;
    // The scan will open nothing more: it found a processor, gave up, or the
    // user left it. Lets the host release what it prepared for the scan.
    virtual void ScanEnded() = 0;
};

// The logic of the connect-scan dialog (fmNetwork): tries USB when a HID device
// is present, else TCP when a device address is set, then every serial port,
// each for a bounded time, and closes the dialog when a processor answers.
// The dialog widget only shows what this class tells it through LinkSessionUi
// and forwards its buttons to btnOKClick, btnIdClick and btnExitClick.
class ConnectScan : public QObject {
    Q_OBJECT
public:
    static constexpr int UsbWatchDogMs = 6000;
    static constexpr int NetWatchDogMs = 2000;
    static constexpr int ComWatchDogMs = 10000;
    static constexpr int StepTimerMs = 100;

    ConnectScan(ConnectScanHost& host, LinkSessionUi& ui, QObject* parent = nullptr);

    void StartScan();
    void SetLinkResult(bool established);
    // The connection ended (lost, closed after a mismatch or a download): the
    // current step, if any, is over and its timers are stopped.
    void ReportLinkBroken();
    // A serial port could not be opened: shows "Link Broken" like
    // ReportLinkBroken, but the step's watchdog keeps running so the scan
    // still moves on to the next port.
    void ReportOpenFailure();
    bool IsLinkEstablished() const { return FLinkEstablished; }

    // Dialog buttons and events.
    void btnOKClick();
    void btnIdClick();
    void btnExitClick();
    // The dialog was closed or hidden by any means: nothing of this scan may run later.
    void DialogClosed();

    // Timer handlers (public so tests can drive them without waiting).
    void tmConnectTimer();
    void tmWatchDogTimer();
    void tmRunUsbConnectTimer();
    void tmRunNetConnectTimer();
    void tmRunComConnectTimer();
    void tmLinkBrokenTimer();

    // Sorts port names by the number they carry (COM3 before COM12, ttyUSB2
    // before ttyUSB10); names without a number keep their order after the others.
    static QStringList SortPortNames(const QStringList& names);

    int ScanStep() const { return FScanStep; }
    int ExtraSteps() const { return FExtraSteps; }
    int StepCount() const { return static_cast<int>(FPorts.size()) + FExtraSteps; }
    const QStringList& Ports() const { return FPorts; }
    QTimer& WatchDogTimer() { return tmWatchDog; }
    QTimer& ConnectTimer() { return tmConnect; }
    QTimer& RunUsbConnectTimer() { return tmRunUsbConnect; }
    QTimer& RunNetConnectTimer() { return tmRunNetConnect; }
    QTimer& RunComConnectTimer() { return tmRunComConnect; }
    QTimer& LinkBrokenTimer() { return tmLinkBroken; }

private:
    enum class StepKind { Usb, Net, Com };
    void StartStep(StepKind kind);
    void StopStepTimers();
    void ShowNoDevice();
    void ShowNoDeviceText();
    QString Text(const char* key) const;

    ConnectScanHost& FHost;
    LinkSessionUi& FUi;
    bool FLinkEstablished = false;
    int FScanStep = 0;
    int FExtraSteps = 0;
    QStringList FPorts;  // cbCOM

    QTimer tmWatchDog;
    QTimer tmConnect;
    QTimer tmRunUsbConnect;
    QTimer tmRunNetConnect;
    QTimer tmRunComConnect;
    QTimer tmLinkBroken;
};

}  // namespace marlo
