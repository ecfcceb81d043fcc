/*
 * Checks the connect scan's step plan and how each step ends, using a fake host that records every
 * open, close and scan end in one log, and a recording UI. The test drives the scan by firing its
 * timers by hand. A run timer opens the step's link, the watchdog fails it, and the connect timer
 * moves on to the next step or ends the scan. The cases show USB tried when a HID device is
 * present, TCP when there is none but the host has an IP, and then every serial port. The ending
 * cases check that no timer left behind can open another port.
 */
#include "RecordingUi.h"
#include "link/session/ConnectScan.h"

#include <gtest/gtest.h>

namespace marlo::test {
namespace {

// Answers the scan's questions from plain fields and appends one entry per action to log, so a
// test can read the exact sequence of opens, closes and the scan's end.
class FakeScanHost : public ConnectScanHost {
public:
    bool hid = false;
    bool ip = false;
    QStringList ports;
    QStringList log;
    QString comPort;

    bool HasHidDevice() const override { return hid; }
    bool HasDeviceIp() const override { return ip; }
    void SetComPortName(const QString& name) override { comPort = name; }
    void OpenUsbLink() override { log << "OpenUsb"; }
    void OpenNetLink() override { log << "OpenNet"; }
    // Logs the port set last through SetComPortName, so the entry shows which port the scan chose
    // for this step.
    void OpenCommLink() override { log << "OpenComm " + comPort; }
    void CloseLink() override { log << "CloseLink"; }
    void PrepareNetScan() override { log << "PrepareNetScan"; }
    QStringList SerialPortNames() const override { return ports; }
    void ScanEnded() override { log << "ScanEnded"; }
};

// The scan is declared last, so the host and UI it is given are already built when it is, since
// members are initialised in declaration order.
struct Fixture {
    FakeScanHost host;
    RecordingUi ui;
    ConnectScan scan{host, ui};

    // Fires whichever run timer is armed; returns the step's watchdog interval.
    int RunArmedStep()
    {
        // The interval is read before the step runs, so it is the watchdog armed for this step,
        // and -1 marks a step with no watchdog running. Only the first armed run timer fires,
        // checked in the order USB, TCP, serial.
        const int watchdog = scan.WatchDogTimer().isActive() ? scan.WatchDogTimer().interval() : -1;
        if (scan.RunUsbConnectTimer().isActive())
            scan.tmRunUsbConnectTimer();
        else if (scan.RunNetConnectTimer().isActive())
            scan.tmRunNetConnectTimer();
        else if (scan.RunComConnectTimer().isActive())
            scan.tmRunComConnectTimer();
        return watchdog;
    }
    // True while the scan still has a step pending or running; the plan loop stops once this turns
    // false.
    bool AnyStepTimerActive()
    {
        return scan.WatchDogTimer().isActive() || scan.RunUsbConnectTimer().isActive()
            || scan.RunNetConnectTimer().isActive() || scan.RunComConnectTimer().isActive();
    }
};

// One row of the plan table: which links the host offers, which ports it lists, and the expected
// trace of each step.
struct PlanCase {
    const char* name;
    bool hid;
    bool ip;
    QStringList ports;
    // per step: what was opened, the step text, the watchdog in ms
    QStringList opened;
    QStringList stepTexts;
    QList<int> watchdogs;
};

// Every step fails by its watchdog; the scan walks USB or TCP first, then the
// serial ports in the order of their numbers, and ends with "No Device found.".
TEST(ConnectScanTest, WalksTheStepsInOrderAndEndsWithNoDevice)
{
    // The first case shows USB taking the place of TCP when both are present. The watchdog lengths
    // differ by kind: 6000 ms for USB, 2000 ms for TCP and 10000 ms for each port.
    const QList<PlanCase> cases = {
        {"usb then ports; tcp skipped", true, true, {"COM3", "COM1"},
         {"OpenUsb", "OpenComm COM1", "OpenComm COM3"}, {"1/3", "2/3", "3/3"}, {6000, 10000, 10000}},
        {"tcp alone", false, true, {}, {"OpenNet"}, {"1/1"}, {2000}},
        {"ports only, numeric order", false, false, {"COM10", "COM3", "COM1"},
         {"OpenComm COM1", "OpenComm COM3", "OpenComm COM10"}, {"1/3", "2/3", "3/3"}, {10000, 10000, 10000}},
        {"tcp then ports", false, true, {"ttyUSB1", "ttyUSB0"},
         {"OpenNet", "OpenComm ttyUSB0", "OpenComm ttyUSB1"}, {"1/3", "2/3", "3/3"}, {2000, 10000, 10000}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.host.hid = c.hid;
        f.host.ip = c.ip;
        f.host.ports = c.ports;
        // The OK button prepares the network scan before any step is armed.
        f.scan.btnOKClick();
        EXPECT_EQ(f.host.log.value(0), "PrepareNetScan");
        QStringList opened, steps;
        QList<int> watchdogs;
        // Each pass runs one step, fails it by its watchdog, then fires the connect timer to
        // advance. The guard of ten ends the loop should the scan keep arming steps.
        for (int guard = 0; guard < 10 && f.AnyStepTimerActive(); ++guard) {
            steps << f.ui.scanStepText;
            // Only the entries logged after this point count as what this step opened.
            const int before = static_cast<int>(f.host.log.size());
            watchdogs << f.RunArmedStep();
            opened << f.host.log.mid(before);
            f.scan.tmWatchDogTimer();
            // A watchdog failure must arm the connect timer, and firing that timer is what
            // advances the scan here.
            ASSERT_TRUE(f.scan.ConnectTimer().isActive());
            f.scan.tmConnectTimer();
        }
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(steps, c.stepTexts);
        EXPECT_EQ(watchdogs, c.watchdogs);
        EXPECT_EQ(f.ui.scanText, "SID_NO_DEVICE");
        // Once the scan ends, the step counter is blanked, and that blanking, made with empty
        // text, is the last UI call.
        EXPECT_EQ(f.ui.scanStepText, "");
        EXPECT_EQ(f.ui.calls.last(), "SetScanStepText ");
        EXPECT_TRUE(f.ui.calls.contains("SetScanButtonsEnabled 1"));
        EXPECT_EQ(f.host.log.last(), "ScanEnded");
    }
}

TEST(ConnectScanTest, NothingToTryEndsAtOnce)
{
    Fixture f;
    // With no HID device, no IP and no ports the plan is empty, so the scan says there is no
    // device at once and arms no step.
    f.scan.StartScan();
    EXPECT_FALSE(f.AnyStepTimerActive());
    EXPECT_EQ(f.ui.scanText, "SID_NO_DEVICE");
    // The buttons come back when the connect timer fires, as they do after a full scan.
    f.scan.tmConnectTimer();
    EXPECT_TRUE(f.ui.calls.contains("SetScanButtonsEnabled 1"));
    EXPECT_FALSE(f.host.log.contains("OpenNet"));
}

TEST(ConnectScanTest, SortsPortNamesByTheirNumber)
{
    // Ports sort by the number in their name, so COM10 comes after COM3 instead of before it as
    // text order would put it.
    EXPECT_EQ(ConnectScan::SortPortNames({"COM10", "COM3", "COM1"}), QStringList({"COM1", "COM3", "COM10"}));
    EXPECT_EQ(ConnectScan::SortPortNames({"ttyUSB10", "ttyS1", "ttyUSB2", "ttyS0"}),
              QStringList({"ttyS0", "ttyS1", "ttyUSB2", "ttyUSB10"}));
    // A name without a number does not stop the scan; it goes last.
    EXPECT_EQ(ConnectScan::SortPortNames({"modem", "COM2", "COMx", "COM1"}),
              QStringList({"COM1", "COM2", "modem", "COMx"}));
}

// A step that ended early (answer, lost link, closed dialog) leaves no timer
// that could later open the next port of a finished scan.
TEST(ConnectScanTest, AFinishedStepLeavesNoTimerThatOpensAnotherPort)
{
    struct Case {
        const char* name;
        std::function<void(Fixture&)> end;
    };
    // Each case ends the first step (USB) in a different way while COM1 and COM2 are still
    // waiting.
    const QList<Case> cases = {
        {"answered", [](Fixture& f) { f.scan.SetLinkResult(true); f.scan.tmConnectTimer(); }},
        {"answered, then the link broke", [](Fixture& f) {
             f.scan.SetLinkResult(true);
             f.scan.ReportLinkBroken();
         }},
        {"dialog closed", [](Fixture& f) { f.scan.DialogClosed(); }},
        {"demo", [](Fixture& f) { f.scan.btnExitClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.host.hid = true;
        f.host.ports = {"COM1", "COM2"};
        f.scan.StartScan();
        f.RunArmedStep();
        c.end(f);
        EXPECT_FALSE(f.AnyStepTimerActive());
        const auto before = f.host.log.size();
        // A connect timer left armed by the ending is fired, to show that it opens nothing.
        if (f.scan.ConnectTimer().isActive())
            f.scan.tmConnectTimer();
        for (const QString& entry : f.host.log.mid(before))
            EXPECT_FALSE(entry.startsWith("Open")) << entry.toStdString();
        EXPECT_TRUE(f.host.log.contains("ScanEnded"));
    }
}

// A connection ended by the lock dialogs is never reported as broken: the
// next scan must still not take a step that nobody answered for a success.
TEST(ConnectScanTest, ANewScanOwesNothingToTheLastConnection)
{
    // The first scan succeeds on USB and leaves the scan marked as established.
    Fixture f;
    f.host.hid = true;
    f.host.ports = {"COM1"};
    f.scan.StartScan();
    f.RunArmedStep();
    f.scan.SetLinkResult(true);
    f.scan.tmConnectTimer();
    ASSERT_TRUE(f.scan.IsLinkEstablished());

    // A new scan clears that mark; otherwise the failed USB step below would be taken for a
    // success and would close the dialog.
    f.scan.btnOKClick();
    EXPECT_FALSE(f.scan.IsLinkEstablished());
    f.RunArmedStep();
    f.ui.calls.clear();
    const auto before = f.host.log.size();
    f.scan.tmWatchDogTimer();
    f.scan.tmConnectTimer();
    EXPECT_FALSE(f.ui.calls.contains("CloseScanDialog"));
    f.RunArmedStep();
    // The next step closes the failed USB link before opening the port, and so shows as step 2 of
    // 2.
    EXPECT_EQ(f.host.log.mid(before), QStringList({"CloseLink", "OpenComm COM1"}));
    EXPECT_EQ(f.ui.scanStepText, "2/2");
}

TEST(ConnectScanTest, AFailedOpenMovesOnWhenItsWatchdogFires)
{
    Fixture f;
    f.host.ports = {"COM1", "COM2"};
    f.scan.StartScan();
    f.RunArmedStep();
    // A failed open reports a broken link through its own timer but leaves the step's watchdog
    // running; the scan moves on only when the watchdog fires.
    f.scan.ReportOpenFailure();
    ASSERT_TRUE(f.scan.LinkBrokenTimer().isActive());
    f.scan.tmLinkBrokenTimer();
    EXPECT_EQ(f.ui.scanText, "SID_LINK_BROKEN");
    ASSERT_TRUE(f.scan.WatchDogTimer().isActive());
    f.scan.tmWatchDogTimer();
    f.scan.tmConnectTimer();
    f.RunArmedStep();
    EXPECT_EQ(f.host.log.last(), "OpenComm COM2");
    // The scan text names the port being tried, here the second.
    EXPECT_EQ(f.ui.scanText, "SID_SCANCOM2 ......");
}

TEST(ConnectScanTest, AFailedStepMovesOnAtOnceAndSuccessClosesTheDialog)
{
    Fixture f;
    f.host.ip = true;
    f.host.ports = {"COM1"};
    f.ui.scanVisible = true;
    f.scan.StartScan();
    f.RunArmedStep();
    // A step that reports failure stops its watchdog and moves on when the next connect timer
    // fires, after closing the failed link.
    f.scan.SetLinkResult(false);
    EXPECT_FALSE(f.scan.WatchDogTimer().isActive());
    f.scan.tmConnectTimer();
    EXPECT_EQ(f.host.log.mid(0, 2), QStringList({"OpenNet", "CloseLink"}));
    f.RunArmedStep();
    // The serial step succeeds: the scan dialog is hidden and the scan ends.
    f.scan.SetLinkResult(true);
    f.scan.tmConnectTimer();
    EXPECT_FALSE(f.ui.scanVisible);
    EXPECT_TRUE(f.scan.IsLinkEstablished());
    EXPECT_EQ(f.host.log.last(), "ScanEnded");
}

}  // namespace
}  // namespace marlo::test
