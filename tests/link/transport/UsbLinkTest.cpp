#include "link/transport/LHidController.h"
#include "link/transport/LUsbProc.h"
#include "link/transport/TrafficLine.h"
#include "model/LCmd.h"
#include "support/FakeHidEndpoint.h"

#include "LinkTestSupport.h"
#include "TestFrames.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <ostream>

namespace marlo {
namespace {

using test::Hex;
using test::Pump;
using test::WaitUntil;

const QString DevicePath = QStringLiteral("/dev/hidraw-fake0");
QByteArray Request(std::uint8_t code) { return EncodeFrame(LCmd(1, code)); }

// The USB link through the fake HID backend to the fake processor.
class UsbLinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    controller.Enumerate();
    ASSERT_TRUE(controller.HasDevice());
    link = std::make_unique<LUsbProc>(controller, sink);
    ASSERT_TRUE(link->Open());
  }
  void TearDown() override {
    if (link) link->Close();
    controller.CheckIn();
  }

  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  FakeProcessor fake;
  FakeHidEndpoint endpoint{fake, env.hid, DevicePath};
  LHidController controller{env.hid, sink};
  std::unique_ptr<LUsbProc> link;
};

// Each frame is one 64-byte output report behind report ID 0; each input report carries one frame,
// of which only the frame's bytes are handed on.
TEST_F(UsbLinkTest, OneReportPerFrame) {
  link->SendFrame(Request(CmdIdentify));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
  EXPECT_EQ(sink.frames[0], Hex("100201000B134D61726C6F2056303230100301"));
  const auto reports = env.hid.WrittenReports(DevicePath);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].size(), 64);
  EXPECT_EQ(reports[0].left(10), QByteArray(1, '\0') + Request(CmdIdentify));
  EXPECT_TRUE(sink.traffic.contains("USB W 00  10 02 00 01 01 13 10 03 12 "));
  EXPECT_TRUE(sink.traffic.contains("USB R 00  10 02 01 00 0B 13 4D 61 72 6C 6F 20 56 30 32 30 10 03 01 "));
}

// A report of 64 bytes whose byte 4 is 5 carries 13 bytes; one shorter than its frame carries what
// it holds, and the rest comes in the next report.
TEST_F(UsbLinkTest, InputReportsAreCutToTheirFrame) {
  link->SetReplyTimeout(60000);
  link->SendFrame(Request(CmdReadLevels));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
  const QByteArray reply = test::MakeFrame(RspCurrentPreset, {1, 2, 3, 4}, 1, true);
  ASSERT_EQ(reply.size(), 13);
  QByteArray report = reply + QByteArray(64 - reply.size(), char(0x10));  // padding that looks like a frame start
  env.hid.PushInputReport(DevicePath, report);
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 2; }));
  EXPECT_EQ(sink.frames[1], reply);
  EXPECT_TRUE(sink.traffic.contains(TrafficLine(UsbReadPrefix(0), reply)));

  env.hid.PushInputReport(DevicePath, reply.left(7));
  env.hid.PushInputReport(DevicePath, reply.mid(7));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 3; }));
  EXPECT_EQ(sink.frames[2], reply);
}

// With retry limit L the request is written L + 1 times and error 0 follows the (L + 5)-th time-out.
TEST_F(UsbLinkTest, DroppedReplyGetsSilentGraceBeforeTheError) {
  fake.inject(FakeFault::drop().onCode(CmdConnect).always());
  link->SetReplyTimeout(25);
  link->SetRetryLimit(1);
  QElapsedTimer t;
  t.start();
  link->SendFrame(Request(CmdConnect), true);
  ASSERT_TRUE(WaitUntil([&] { return !sink.errors.empty(); }));
  EXPECT_GE(t.elapsed(), 6 * 25 - 5);
  EXPECT_EQ(sink.errors[0].code, LinkErrorNoReply);
  EXPECT_EQ(sink.errors[0].id, 1);
  Pump(100);
  EXPECT_EQ(env.hid.WrittenReports(DevicePath).size(), 2u);
  EXPECT_EQ(sink.errors.size(), 1u);
}

// A read that fails for another reason than an unplug leaves the device checked out and heard: the
// next reply still arrives. A failure gives at most one message per link; a wait cut short by a
// signal gives none.
TEST_F(UsbLinkTest, FailedReadsLeaveTheDeviceHeard) {
  struct Case {
    int error;
    int messages;
  } cases[] = {{EPROTO, 1}, {EINTR, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    link->Close();
    ASSERT_TRUE(link->Open());  // a new link: its own message budget
    sink.frames.clear();
    QSignalSpy errors(&controller, &LHidController::ReadError);
    for (int i = 0; i < 2; ++i) {
      env.hid.InjectReadError(DevicePath, c.error);
      Pump(150);  // the reader pauses after a failure
    }
    link->SendFrame(Request(CmdIdentify));
    ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
    EXPECT_EQ(static_cast<quint8>(sink.frames[0][5]), RspIdentify);
    EXPECT_EQ(errors.count(), c.messages);
    EXPECT_TRUE(controller.HasDevice());
  }
}

// A frame that does not fit behind the report ID is not written (and the monitor says so).
TEST(UsbReportLengthTest, FrameTooLongForTheReportIsRefused) {
  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  env.hid.AddDevice({DevicePath, 0x0168, 0x0821, 32});
  LHidController controller{env.hid, sink};
  controller.Enumerate();
  LUsbProc link(controller, sink);
  ASSERT_TRUE(link.Open());
  link.SetReplyTimeout(60000);
  const QByteArray download = EncodeFrame(CM_MCS_DOWNLOAD(1, 3, 7, 50, QByteArray(50, 'd')));
  ASSERT_EQ(download.size(), 61);
  link.SendFrame(download, true);
  ASSERT_TRUE(WaitUntil([&] { return !sink.traffic.isEmpty(); }));
  EXPECT_TRUE(sink.traffic[0].startsWith("USB W 00  10 02 00 01 35 25 07 03 "));
  EXPECT_TRUE(sink.traffic[0].endsWith("(not sent: longer than the 32-byte report)"));
  EXPECT_TRUE(env.hid.WrittenReports(DevicePath).empty());
  link.Close();
  controller.CheckIn();
}

// Enumeration keeps the first matching device and leaves every other one alone.
TEST(HidControllerTest, KeepsTheFirstMatchingDevice) {
  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  env.hid.AddDevice({QStringLiteral("/dev/hidraw-other"), 0x0168, 0x0822});
  env.hid.AddDevice({QStringLiteral("/dev/hidraw-a")});
  env.hid.AddDevice({QStringLiteral("/dev/hidraw-b")});
  LHidController controller{env.hid, sink};
  QSignalSpy checkedOut(&controller, &LHidController::DeviceCheckedOut);
  controller.Enumerate();
  controller.Enumerate();
  EXPECT_TRUE(controller.HasDevice());
  EXPECT_EQ(checkedOut.count(), 1);
  EXPECT_EQ(env.hid.OpenCount(QStringLiteral("/dev/hidraw-a")), 1);
  EXPECT_EQ(env.hid.OpenCount(QStringLiteral("/dev/hidraw-b")), 0);
  EXPECT_EQ(env.hid.OpenCount(QStringLiteral("/dev/hidraw-other")), 0);
  controller.CheckIn();
  EXPECT_FALSE(controller.HasDevice());
}

// With no hot-plug events, a timer re-enumerates: the device going and coming back is noticed
// without anyone asking.
TEST(HidControllerTest, WatchingNoticesUnplugAndReturn) {
  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  env.hid.AddDevice({DevicePath});
  LHidController controller{env.hid, sink};
  QSignalSpy checkedOut(&controller, &LHidController::DeviceCheckedOut);
  QSignalSpy unplugged(&controller, &LHidController::DeviceUnplugged);
  controller.WatchDevices(10);
  ASSERT_TRUE(WaitUntil([&] { return checkedOut.count() == 1; }));
  env.hid.Unplug(DevicePath);
  ASSERT_TRUE(WaitUntil([&] { return unplugged.count() == 1; }));
  EXPECT_FALSE(controller.HasDevice());
  env.hid.AddDevice({DevicePath});
  ASSERT_TRUE(WaitUntil([&] { return checkedOut.count() == 2; }));
  EXPECT_TRUE(controller.HasDevice());
  controller.WatchDevices(0);
  controller.CheckIn();
}

// How the device going away, or a read failing, reaches the window: a read error that means
// "gone" takes the unplug path without a message; another error gives one message per link.
struct UnplugCase {
  const char* name;
  int readError;   // 0: the device leaves the enumeration instead
  bool withLink;
  int unplugs;
  int messages;
};
void PrintTo(const UnplugCase& c, std::ostream* os) { *os << c.name; }

class HidUnplugTest : public ::testing::TestWithParam<UnplugCase> {};

TEST_P(HidUnplugTest, ReportsOnce) {
  const UnplugCase& c = GetParam();
  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  env.hid.AddDevice({DevicePath});
  LHidController controller{env.hid, sink};
  QSignalSpy unplugged(&controller, &LHidController::DeviceUnplugged);
  QSignalSpy errors(&controller, &LHidController::ReadError);
  controller.Enumerate();
  ASSERT_TRUE(controller.HasDevice());
  LUsbProc link(controller, sink);
  if (c.withLink) {
    ASSERT_TRUE(link.Open());
  }

  if (c.readError != 0) {
    env.hid.InjectReadError(DevicePath, c.readError);
  } else {
    env.hid.Unplug(DevicePath);
    controller.Enumerate();
  }
  ASSERT_TRUE(WaitUntil([&] { return unplugged.count() + errors.count() > 0; }));
  Pump(50);
  if (c.unplugs == 1) {
    EXPECT_EQ(unplugged[0][0].toBool(), c.withLink);
    EXPECT_FALSE(controller.HasDevice());
  }
  if (c.messages == 1) {
    EXPECT_TRUE(errors[0][0].toString().startsWith("READ ERROR: "));
    EXPECT_TRUE(controller.HasDevice());
  }
  if (c.withLink && c.unplugs == 1) {
    // After the unplug, nothing is written until the link is closed.
    link.SendFrame(Request(CmdConnect));
    Pump(50);
    EXPECT_TRUE(env.hid.WrittenReports(DevicePath).empty());
  }
  if (c.readError == 0) controller.Enumerate();  // a second look finds nothing new to report
  Pump(20);
  EXPECT_EQ(unplugged.count(), c.unplugs);
  EXPECT_EQ(errors.count(), c.messages);
  link.Close();
  controller.CheckIn();
}

INSTANTIATE_TEST_SUITE_P(Cases, HidUnplugTest,
                         ::testing::Values(UnplugCase{"GoneFromEnumeration", 0, true, 1, 0},
                                           UnplugCase{"GoneWithoutALink", 0, false, 1, 0},
                                           UnplugCase{"ReadFailsWithNoDevice", ENODEV, true, 1, 0},
                                           UnplugCase{"ReadFailsWithIoError", EIO, true, 1, 0},
                                           UnplugCase{"OtherReadErrorShowsOneMessage", EPROTO, true, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A write stuck in the USB core does not hold Close past its wait: error 5 comes with the link's
// serial number, and the stuck worker finishes later without touching the deleted link.
TEST(UsbCloseTest, StuckWriteGivesErrorFiveAndNoUseAfterFree) {
  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  env.hid.AddDevice({DevicePath});
  LHidController controller{env.hid, sink};
  controller.Enumerate();
  auto* link = new LUsbProc(controller, sink);  // no parent: the report goes through the controller
  ASSERT_TRUE(link->Open());
  link->SetStopWait(100);
  const quint32 serial = link->Serial();
  env.hid.BlockWrites(true);
  link->SendFrame(Request(CmdConnect));
  Pump(30);
  QElapsedTimer t;
  t.start();
  // The worker is inside the write: the UI thread still hands over and queues without waiting.
  link->SendFrame(Request(CmdIdentify));
  link->SendFrame(Request(CmdLockStatus));
  EXPECT_EQ(link->QueuedCount(), 2);
  link->Close();
  EXPECT_LT(t.elapsed(), 2000);
  delete link;
  env.hid.BlockWrites(false);
  ASSERT_TRUE(WaitUntil([&] { return !sink.errors.empty(); }));
  EXPECT_EQ(sink.errors[0].code, LinkErrorStopTimeout);
  EXPECT_EQ(sink.errors[0].id, 0);
  EXPECT_EQ(sink.errors[0].serial, serial);
  ASSERT_TRUE(WaitUntil([&] { return env.hid.WrittenReports(DevicePath).size() == 1; }));
  Pump(50);
  EXPECT_TRUE(sink.traffic.isEmpty());  // the late write's line had nowhere to go
  controller.CheckIn();
}

}  // namespace
}  // namespace marlo
