#include "link/transport/LCommProc.h"
#include "model/LCmd.h"
#include "support/FakePtyEndpoint.h"

#include "LinkTestSupport.h"
#include "TestFrames.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <ostream>

namespace marlo {
namespace {

using test::Hex;
using test::Pump;
using test::WaitUntil;

QByteArray Request(std::uint8_t code, std::uint8_t device = 1) { return EncodeFrame(LCmd(device, code)); }

// The serial link on the slave side of a pseudo-terminal, the fake processor on the master side.
class CommLinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pty.open());
    env.serialPorts = {{QStringLiteral("pts"), pty.slavePath()}};
    link = std::make_unique<LCommProc>(env, pty.slavePath(), 115200, sink);
    ASSERT_TRUE(link->Open());
  }
  void TearDown() override {
    if (link) link->Close();
  }

  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  FakeProcessor fake;
  FakePtyEndpoint pty{fake};
  std::unique_ptr<LCommProc> link;
};

// 0x11 and 0x13 are command codes, not flow control: both pass the line untouched both ways.
TEST_F(CommLinkTest, ExchangesFramesOnARawLine) {
  fake.setPlainReply(FakeProcessor::PlainReply::Ack);
  link->SendFrame(Request(CmdIdentify));
  link->SendFrame(Request(CmdDisconnect, BroadcastDeviceId), true);
  link->SendFrame(EncodeFrame(CM_MCS_CMD(1, CmdLink, 0x11, 0x13)), true);
  ASSERT_TRUE(WaitUntil([&] { return fake.receivedCount() == 3; }));
  EXPECT_EQ(sink.frames[0], Hex("100201000B134D61726C6F2056303230100301"));
  EXPECT_EQ(fake.receivedCodes(), (QList<std::uint8_t>{CmdIdentify, CmdDisconnect, CmdLink}));
  EXPECT_EQ(fake.received()[1].bytes, Hex("100200FF01111003EE"));
  EXPECT_EQ(fake.received()[2].bytes, EncodeFrame(CM_MCS_CMD(1, CmdLink, 0x11, 0x13)));
  // Each request is logged once when handed over, each reply once when delivered.
  EXPECT_EQ(sink.traffic.filter("COM W ").size(), 3);
  EXPECT_TRUE(sink.traffic.contains("COM W 10 02 00 01 01 13 10 03 12 "));
  EXPECT_TRUE(sink.traffic.contains("COM R 10 02 01 00 0B 13 4D 61 72 6C 6F 20 56 30 32 30 10 03 01 "));
}

TEST_F(CommLinkTest, SplitAndNoisyRepliesArriveWhole) {
  fake.inject(FakeFault::split(2, 30).onCode(CmdIdentify));
  fake.inject(FakeFault::noise(Hex("5510")).onCode(CmdLockStatus));
  fake.inject(FakeFault::lenZero().onCode(CmdReadPresetFlags));
  link->SendFrame(Request(CmdIdentify));
  link->SendFrame(Request(CmdLockStatus));
  link->SendFrame(Request(CmdReadPresetFlags));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 3; }));
  EXPECT_EQ(static_cast<quint8>(sink.frames[0][5]), RspIdentify);
  EXPECT_EQ(static_cast<quint8>(sink.frames[1][5]), RspLockStatus);
  EXPECT_EQ(static_cast<quint8>(sink.frames[2][5]), RspPresetFlags);
  EXPECT_EQ(sink.frames[2].size(), 29);
}

struct SerialRetryCase {
  const char* name;
  int retryLimit;
  int extraResends;
  int writes;
};
void PrintTo(const SerialRetryCase& c, std::ostream* os) { *os << c.name; }

class CommRetryTest : public CommLinkTest, public ::testing::WithParamInterface<SerialRetryCase> {};

// Extra resends come on top of the retry limit, and only while the request is pending.
TEST_P(CommRetryTest, DroppedReplyIsResentThenReported) {
  const SerialRetryCase& c = GetParam();
  fake.inject(FakeFault::drop().onCode(CmdConnect).always());
  link->SetReplyTimeout(30);
  link->SetRetryLimit(c.retryLimit);
  link->SetExtraResends(c.extraResends);
  link->SendFrame(Request(CmdConnect), true);
  ASSERT_TRUE(WaitUntil([&] { return !sink.errors.empty(); }));
  EXPECT_EQ(sink.errors[0].code, LinkErrorNoReply);
  EXPECT_EQ(sink.errors[0].id, 1);
  EXPECT_EQ(sink.errors[0].serial, link->Serial());
  Pump(150);
  EXPECT_EQ(fake.receivedCount(), c.writes);
  EXPECT_EQ(sink.traffic.filter("COM W ").size(), 1);  // resends are not logged
}

INSTANTIATE_TEST_SUITE_P(Cases, CommRetryTest,
                         ::testing::Values(SerialRetryCase{"ConnectStep", 0, 0, 1},
                                           SerialRetryCase{"ExtraAndOneRetry", 1, 1, 3},
                                           SerialRetryCase{"TwoRetries", 2, 0, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// After a reply, a page change's extra resend finds nothing pending and writes nothing.
TEST_F(CommLinkTest, ExtraResendNeedsAPendingRequest) {
  // The exchange runs on the normal time-out, so a busy machine cannot make the reply late; the
  // short one applies from the worker's next wait, which a frame from the processor starts.
  link->SendFrame(Request(CmdLockStatus));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
  link->SetReplyTimeout(20);
  link->SetExtraResends(1);
  fake.sendUnsolicited(RspAck, {}, &pty);
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 2; }));
  Pump(150);
  EXPECT_EQ(fake.receivedCount(), 1);
  EXPECT_TRUE(sink.errors.empty());
}

TEST_F(CommLinkTest, KeepAliveLeavesTheSerialTimeout) {
  link->KeepAliveTimer();
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
  EXPECT_EQ(fake.receivedCodes(), (QList<std::uint8_t>{CmdKeepAlive}));
  EXPECT_EQ(link->GetReplyTimeout(), 2000);
}

// A line that hangs up (adapter pulled) ends the worker with error 6; later frames are dropped.
TEST_F(CommLinkTest, HangUpEndsTheWorker) {
  link->SendFrame(Request(CmdIdentify));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
  pty.hangUp();
  ASSERT_TRUE(WaitUntil([&] { return !sink.errors.empty(); }));
  EXPECT_EQ(sink.errors[0].code, LinkErrorWait);
  EXPECT_EQ(sink.errors[0].serial, link->Serial());
  EXPECT_TRUE(WaitUntil([&] { return !link->IsOpen(); }));
  link->SendFrame(Request(CmdLockStatus));
  EXPECT_EQ(sink.traffic.filter("COM W ").size(), 1);
  link->Close();
  EXPECT_EQ(sink.errors.size(), 1u);
}

TEST(CommOpenTest, RefusesWhatItCannotOpen) {
  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  FakeProcessor fake;
  FakePtyEndpoint pty{fake};
  ASSERT_TRUE(pty.open());
  env.serialPorts = {{QStringLiteral("pts"), pty.slavePath()}};
  struct Case {
    QString location;
    int baud;
    bool opens;
  } cases[] = {
      {pty.slavePath(), 115200, true},
      {pty.slavePath(), 1199, false},
      {pty.slavePath(), 128001, false},
      {QStringLiteral("/dev/not-a-listed-port"), 115200, false},
      {QString(), 115200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location.toStdString() + " " + std::to_string(c.baud));
    LCommProc link(env, c.location, c.baud, sink);
    EXPECT_EQ(link.Open(), c.opens);
    EXPECT_EQ(link.IsOpen(), c.opens);
    if (c.opens) {
      EXPECT_FALSE(link.Open());  // already open
    }
  }
}

// The port is set raw 8N1 at the asked speed with no flow control, and opened exclusively.
TEST(RawSerialPortTest, SetsARawLine) {
  FakeProcessor fake;
  FakePtyEndpoint pty{fake};
  ASSERT_TRUE(pty.open());
  const int fd = OpenRawSerialPort(pty.slavePath(), 115200);
  ASSERT_GE(fd, 0);
  termios tio{};
  ASSERT_EQ(tcgetattr(fd, &tio), 0);
  EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B115200));
  EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP), 0u);
  EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(tio.c_oflag & OPOST, 0u);
  EXPECT_EQ(OpenRawSerialPort(pty.slavePath(), 128000), -1);  // no such line speed
  ::close(fd);
}

}  // namespace
}  // namespace marlo
