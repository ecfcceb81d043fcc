/*
 * Runs the connect scan as a chain of steps driven by timers. Each step shows what it tries,
 * updates the progress, points the host at a link, arms a watchdog and starts a short timer that
 * opens the link outside the caller. The host reports through SetLinkResult, ReportOpenFailure or
 * ReportLinkBroken. The result or the watchdog starts tmConnect, whose handler closes the dialog
 * on success, moves to the next serial port, or ends the scan. Steps count from 1, with one
 * leading extra step when USB or TCP is tried.
 */
#include "link/session/ConnectScan.h"

#include "link/session/LinkSessionUi.h"
#include "link/session/SelfStoppingTimer.h"

#include <QRegularExpression>
#include <algorithm>

namespace marlo {

ConnectScan::ConnectScan(ConnectScanHost& host, LinkSessionUi& ui, QObject* parent)
    : QObject(parent), FHost(host), FUi(ui)
{
    InitTimer(tmWatchDog, ComWatchDogMs);
    InitTimer(tmConnect, StepTimerMs);
    InitTimer(tmRunUsbConnect, StepTimerMs);
    InitTimer(tmRunNetConnect, StepTimerMs);
    InitTimer(tmRunComConnect, StepTimerMs);
    InitTimer(tmLinkBroken, StepTimerMs);
    connect(&tmWatchDog, &QTimer::timeout, this, &ConnectScan::tmWatchDogTimer);
    connect(&tmConnect, &QTimer::timeout, this, &ConnectScan::tmConnectTimer);
    connect(&tmRunUsbConnect, &QTimer::timeout, this, &ConnectScan::tmRunUsbConnectTimer);
    connect(&tmRunNetConnect, &QTimer::timeout, this, &ConnectScan::tmRunNetConnectTimer);
    connect(&tmRunComConnect, &QTimer::timeout, this, &ConnectScan::tmRunComConnectTimer);
    connect(&tmLinkBroken, &QTimer::timeout, this, &ConnectScan::tmLinkBrokenTimer);
}

QString ConnectScan::Text(const char* key) const
{
    return FUi.GetLanguageText(QString::fromLatin1(key));
}

QStringList ConnectScan::SortPortNames(const QStringList& names)
{
    static const QRegularExpression trailingNumber(QStringLiteral("(\\d+)$"));
    struct Entry {
        QString name;
        QString stem;
        qint64 number;
        bool hasNumber;
    };
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (const QString& name : names) {
        const auto m = trailingNumber.match(name);
        bool ok = false;
        // Only the first nine digits are read, which always fits a qint64. With no trailing
        // digits, ok stays false and the name sorts as unnumbered.
        const qint64 n = m.hasMatch() ? m.captured(1).left(9).toLongLong(&ok) : 0;
        entries.push_back({name, ok ? name.left(m.capturedStart(1)) : name, n, ok});
    }
    // Numbered names come first, by stem and then by number. Unnumbered names compare equal, so
    // the stable sort keeps their given order: COM12, ttyUSB0, COM3 and modem become COM3, COM12,
    // ttyUSB0, modem.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.hasNumber != b.hasNumber)
            return a.hasNumber;
        if (!a.hasNumber)
            return false;
        if (a.stem != b.stem)
            return a.stem < b.stem;
        return a.number < b.number;
    });
    QStringList sorted;
    for (const Entry& e : entries)
        sorted << e.name;
    return sorted;
}

void ConnectScan::btnOKClick()
{
    FHost.PrepareNetScan();
    StartScan();
}

void ConnectScan::btnIdClick()
{
    FUi.ShowNetworkSetup();
}

void ConnectScan::btnExitClick()
{
    FUi.SetLinkControlsEnabled(true);
    FUi.CloseScanDialog();
    DialogClosed();
}

void ConnectScan::DialogClosed()
{
    StopStepTimers();
    tmConnect.stop();
    FHost.ScanEnded();
}

void ConnectScan::StopStepTimers()
{
    tmWatchDog.stop();
    tmRunUsbConnect.stop();
    tmRunNetConnect.stop();
    tmRunComConnect.stop();
}

void ConnectScan::StartScan()
{
    // A rescan started during a step would otherwise leave that step's timers firing into the new
    // scan.
    StopStepTimers();
    tmConnect.stop();
    // Only an answer within this scan counts: a connection that the lock
    // dialogs ended leaves the flag set, and a step that nobody answers must
    // not pass for a processor found.
    FLinkEstablished = false;
    FExtraSteps = 0;
    FScanStep = 0;
    FUi.SetScanButtonsEnabled(false);
    FPorts = SortPortNames(FHost.SerialPortNames());

    // USB and TCP exclude each other: with a HID device present, the address is never tried.
    // Either one takes step 1 and shifts the ports on by one, so a HID device and two ports give
    // the steps USB, port 1 and port 2, out of 3.
    if (FHost.HasHidDevice()) {
        FExtraSteps = 1;
        FScanStep = 1;
        StartStep(StepKind::Usb);
    } else if (FHost.HasDeviceIp()) {
        FExtraSteps = 1;
        FScanStep = 1;
        StartStep(StepKind::Net);
    } else if (!FPorts.isEmpty()) {
        FScanStep = 1;
        StartStep(StepKind::Com);
    } else {
        // Nothing to try: the step timer ends the scan as if every step had failed.
        ShowNoDeviceText();
        tmConnect.start();
    }
}

void ConnectScan::StartStep(StepKind kind)
{
    const int total = StepCount();
    FUi.SetScanProgress(FScanStep, total);
    FUi.SetScanStepText(QString::number(FScanStep) + QLatin1Char('/') + QString::number(total));
    // Each step opens its link from a timer, outside the caller's handler,
    // and is bounded by its watchdog.
    int watchDogMs = ComWatchDogMs;
    QTimer* open = &tmRunComConnect;
    switch (kind) {
    case StepKind::Usb:
        FUi.SetScanText(Text("SID_SCAN_USB"));
        watchDogMs = UsbWatchDogMs;
        open = &tmRunUsbConnect;
        break;
    case StepKind::Net:
        FUi.SetScanText(Text("SID_SCAN_NET"));
        watchDogMs = NetWatchDogMs;
        open = &tmRunNetConnect;
        break;
    case StepKind::Com: {
        // With one extra step, step 3 gives entry 2 and so FPorts[1]; without one, step 1 gives
        // FPorts[0].
        const int entry = FScanStep - FExtraSteps;  // 1-based
        const QString port = FPorts.value(entry - 1);
        FUi.SetScanText(Text("SID_SCAN") + port + QStringLiteral(" ......"));
        FHost.SetComPortName(port);
        break;
    }
    }
    // Bounds the step at 6 s for USB, 2 s for TCP and 10 s for a serial port.
    tmWatchDog.setInterval(watchDogMs);
    tmWatchDog.start();
    open->start();
}

void ConnectScan::SetLinkResult(bool established)
{
    FLinkEstablished = established;
    // The step is over either way; a watchdog left running would later start
    // the next step of a scan that has already ended.
    StopStepTimers();
    tmConnect.start();
}

void ConnectScan::ReportLinkBroken()
{
    // The connection is over, and with it this scan: nothing may go on to open
    // another port. The user starts a new scan from the dialog.
    StopStepTimers();
    tmConnect.stop();
    // Shares the Link Broken display, and clears FLinkEstablished on the way.
    ReportOpenFailure();
    FHost.ScanEnded();
}

void ConnectScan::ReportOpenFailure()
{
    FLinkEstablished = false;
    tmLinkBroken.start();
    FUi.CloseProgress();
}

void ConnectScan::tmWatchDogTimer()
{
    // A step nobody answered counts as failed; tmConnect then closes its link and moves on.
    tmWatchDog.stop();
    tmConnect.start();
}

void ConnectScan::tmConnectTimer()
{
    tmConnect.stop();
    if (FLinkEstablished) {
        FUi.CloseScanDialog();
        DialogClosed();
        return;
    }
    FHost.CloseLink();
    // Failing the last step ends the scan with the buttons enabled. With no steps at all,
    // FScanStep and StepCount are both 0, so the first pass ends here.
    if (FScanStep >= StepCount()) {
        ShowNoDevice();
        FHost.ScanEnded();
        return;
    }
    ++FScanStep;
    // Only step 1 can be USB or TCP, so every later step is a serial port.
    StartStep(StepKind::Com);
}

void ConnectScan::ShowNoDevice()
{
    StopStepTimers();
    FUi.SetScanButtonsEnabled(true);
    ShowNoDeviceText();
}

void ConnectScan::ShowNoDeviceText()
{
    const int total = StepCount();
    // With no step at all both values are 0.
    FUi.SetScanProgress(total, total);
    FUi.SetScanText(Text("SID_NO_DEVICE"));
    FUi.SetScanStepText(QString());
}

void ConnectScan::tmRunUsbConnectTimer()
{
    tmRunUsbConnect.stop();
    FHost.OpenUsbLink();
}

void ConnectScan::tmRunNetConnectTimer()
{
    tmRunNetConnect.stop();
    FHost.OpenNetLink();
}

void ConnectScan::tmRunComConnectTimer()
{
    tmRunComConnect.stop();
    FHost.OpenCommLink();
}

// Fires one step interval after a failure, so Link Broken replaces whatever the step had shown and
// the buttons come back.
void ConnectScan::tmLinkBrokenTimer()
{
    tmLinkBroken.stop();
    FUi.SetScanButtonsEnabled(true);
    FUi.SetScanText(Text("SID_LINK_BROKEN"));
    FUi.SetScanStepText(QString());
}

}  // namespace marlo
