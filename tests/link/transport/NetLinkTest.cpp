#include "link/transport/LClientSocket.h"
#include "link/transport/LNetProc.h"
#include "model/LCmd.h"
#include "support/FakeTcpServer.h"

#include "LinkTestSupport.h"
#include "TestFrames.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace marlo {
namespace {

using test::Hex;
using test::MakeFrame;
using test::Pump;
using test::WaitUntil;

QByteArray Request(std::uint8_t code) { return EncodeFrame(LCmd(1, code)); }

// A TCP link to the fake processor on 127.0.0.1.
class NetLinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.listen());
    env.tcpPort = server.port();
    socket.SetAddress(QStringLiteral("192.168.1.101"));
    socket.SetActive(true);
    ASSERT_TRUE(WaitUntil([&] { return server.hasClient(); }));
    link = std::make_unique<LNetProc>(socket, sink);
    ASSERT_TRUE(link->Open());
  }
  void TearDown() override {
    if (link) link->Close();
  }

  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  FakeProcessor fake;
  FakeTcpServer server{fake};
  LClientSocket socket{env, sink};
  std::unique_ptr<LNetProc> link;
};

TEST_F(NetLinkTest, ConnectsThroughTheInjectedConnectorAndExchangesFrames) {
  EXPECT_EQ(env.connectedTo, "192.168.1.101");
  EXPECT_EQ(env.requestedPort, 9761);
  EXPECT_EQ(socket.RemoteAddress(), "127.0.0.1");

  link->SendFrame(Request(CmdConnect), true);
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
  EXPECT_EQ(sink.frames[0], Hex("100201000110100311"));
  EXPECT_EQ(sink.serials[0], link->Serial());
  EXPECT_FALSE(link->IsBusy());
  EXPECT_TRUE(sink.traffic.contains("NET W 10 02 00 01 01 10 10 03 11 "));
  EXPECT_TRUE(sink.traffic.contains("NET R 10 02 01 00 01 10 10 03 11 "));
  EXPECT_EQ(socket.LastNetFrame(), Request(CmdConnect));
}

// One request in flight; the rest follow one by one, each after the previous reply was handled,
// and a burst for one target costs one entry.
TEST_F(NetLinkTest, SendsQueuedRequestsOneAfterAnotherAfterEachReply) {
  std::vector<int> queuedAtDelivery;
  sink.onFrame = [&](const QByteArray&) { queuedAtDelivery.push_back(link->QueuedCount()); };
  link->SendFrame(Request(CmdIdentify));
  link->SendFrame(EncodeFrame(CM_MCS_GAIN(1, 0, 100)));
  link->SendFrame(EncodeFrame(CM_MCS_GAIN(1, 0, 200)));
  link->SendFrame(EncodeFrame(CM_MCS_GAIN(1, 1, 100)));
  EXPECT_EQ(link->QueuedCount(), 2);
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 3; }));
  EXPECT_TRUE(WaitUntil([&] { return !link->IsBusy(); }));
  const QList<ReceivedFrame> got = fake.received();
  ASSERT_EQ(got.size(), 3);
  EXPECT_EQ(got[0].code, CmdIdentify);
  EXPECT_EQ(got[1].bytes, EncodeFrame(CM_MCS_GAIN(1, 0, 200)));
  EXPECT_EQ(got[2].bytes, EncodeFrame(CM_MCS_GAIN(1, 1, 100)));
  EXPECT_EQ(queuedAtDelivery, (std::vector<int>{2, 1, 0}));  // the next goes only after the handler
}

// A reply split across reads, and two replies in one read, arrive whole and in order.
TEST_F(NetLinkTest, SplitAndJoinedRepliesArriveWhole) {
  fake.inject(FakeFault::split(3, 30).onCode(CmdIdentify));
  fake.inject(FakeFault::duplicate().onCode(CmdLockStatus));
  link->SendFrame(Request(CmdIdentify));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
  EXPECT_EQ(sink.frames[0], Hex("100201000B134D61726C6F2056303230100301"));
  link->SendFrame(Request(CmdLockStatus));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 3; }));
  EXPECT_EQ(sink.frames[1], sink.frames[2]);
  EXPECT_EQ(static_cast<quint8>(sink.frames[1][5]), RspLockStatus);
  // The split reply's first 3 bytes began a frame: nothing was written again.
  EXPECT_FALSE(sink.traffic.join('\n').contains("NET RW"));
  EXPECT_EQ(fake.receivedCount(), 2);
}

// An unanswered request is written 1 + limit times, then error 0 names its device; the request is
// then no longer pending, so nothing more goes out.
TEST_F(NetLinkTest, DroppedReplyIsResentThenReported) {
  fake.inject(FakeFault::drop().onCode(CmdIdentify).always());
  link->SetReplyTimeout(40);
  link->SetRetryLimit(2);
  link->SendFrame(Request(CmdIdentify));
  ASSERT_TRUE(WaitUntil([&] { return !sink.errors.empty(); }));
  EXPECT_EQ(sink.errors[0].code, LinkErrorNoReply);
  EXPECT_EQ(sink.errors[0].id, 1);
  EXPECT_EQ(sink.errors[0].serial, link->Serial());
  Pump(200);
  EXPECT_EQ(fake.receivedCount(), 3);
  EXPECT_EQ(sink.errors.size(), 1u);
  EXPECT_TRUE(link->IsBusy());  // nothing goes out until some frame arrives
}

// A request that got its reply is never written again, and idle time-outs report nothing.
TEST_F(NetLinkTest, AnsweredRequestIsNotResent) {
  // The exchange runs on the normal time-out, so a busy machine cannot make the reply late; the
  // short one applies from the worker's next wait, which a frame from the processor starts.
  link->SendFrame(Request(CmdLockStatus));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
  link->SetReplyTimeout(20);
  fake.sendUnsolicited(RspAck, {}, &server);
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 2; }));
  Pump(200);
  EXPECT_EQ(fake.receivedCount(), 1);
  EXPECT_TRUE(sink.errors.empty());
}

// The keep-alive goes out only on an idle, unsuspended link, addressed to the keep-alive ID, and
// leaves its long reply time-out behind.
TEST_F(NetLinkTest, KeepAliveOnlyWhenIdle) {
  fake.inject(FakeFault::delay(300).onCode(CmdIdentify));
  link->SetKeepAliveId(7);
  link->SendFrame(Request(CmdIdentify));
  link->SendFrame(Request(CmdLockStatus));
  link->KeepAliveTimer();  // busy, one queued
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 2; }));
  ASSERT_TRUE(WaitUntil([&] { return !link->IsBusy(); }));
  link->SetKeepAliveSuspended(true);
  link->KeepAliveTimer();
  Pump(50);
  EXPECT_EQ(fake.receivedCount(), 2);
  EXPECT_EQ(link->GetReplyTimeout(), 800);

  link->SetKeepAliveSuspended(false);
  link->KeepAliveTimer();
  ASSERT_TRUE(fake.waitForFrames(3));
  EXPECT_EQ(fake.received().last().bytes, EncodeFrame(LCmd(7, CmdKeepAlive)));
  EXPECT_EQ(link->GetReplyTimeout(), 5000);
}

// A handler that closes and deletes its link while more replies wait: no deadlock, no use of the
// freed link, nothing delivered afterwards.
TEST_F(NetLinkTest, HandlerMayCloseAndDeleteTheLink) {
  fake.inject(FakeFault::duplicate().onCode(CmdLockStatus));
  sink.onFrame = [&](const QByteArray&) {
    link->Close();
    link.reset();
  };
  link->SendFrame(Request(CmdLockStatus));
  ASSERT_TRUE(WaitUntil([&] { return !link; }));
  Pump(100);
  EXPECT_EQ(sink.frames.size(), 1u);
}

// Closing at every stage of an exchange, many times over, never hangs, and a closed link neither
// sends nor reports.
TEST_F(NetLinkTest, CloseAtAnyMomentIsPromptAndFinal) {
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    if (!link->IsOpen()) {
      ASSERT_TRUE(link->Open());
    }
    link->SetReplyTimeout(5);
    link->SetRetryLimit(0);
    link->SendFrame(Request(CmdIdentify));
    link->SendFrame(Request(CmdLockStatus));
    Pump(round % 7);
    QElapsedTimer t;
    t.start();
    link->Close();
    EXPECT_LT(t.elapsed(), 1000);
    const size_t frames = sink.frames.size();
    const size_t errors = sink.errors.size();
    link->SendFrame(Request(CmdConnect));
    Pump(5);
    EXPECT_EQ(sink.frames.size(), frames);
    EXPECT_EQ(sink.errors.size(), errors);
  }
}

// A raw peer, for what the fake processor never does on its own.
class RawPeerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    env.tcpPort = server.serverPort();
    socket.SetActive(true);
    ASSERT_TRUE(WaitUntil([&] { return server.hasPendingConnections(); }));
    peer = server.nextPendingConnection();
    peer->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  }
  QByteArray PeerReads(int bytes) {
    QByteArray got;
    WaitUntil([&] {
      got += peer->readAll();
      return got.size() >= bytes;
    });
    return got;
  }
  void PeerWrites(const QByteArray& bytes) {
    peer->write(bytes);
    peer->flush();
  }

  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  QTcpServer server;
  QTcpSocket* peer = nullptr;
  LClientSocket socket{env, sink};
};

// A short read that neither completes nor starts a frame asks for the last frame again; any other
// read goes to the link whole, and without a link nothing is written back.
TEST_F(RawPeerTest, ShortReadsAndResends) {
  LNetProc link(socket, sink);
  ASSERT_TRUE(link.Open());
  link.SetReplyTimeout(60000);  // no resend by time-out may blur the picture
  const QByteArray request = Request(CmdIdentify);
  link.SendFrame(request);
  ASSERT_EQ(PeerReads(request.size()), request);

  PeerWrites(Hex("AA55"));
  EXPECT_EQ(PeerReads(request.size()), request);
  EXPECT_TRUE(WaitUntil([&] { return sink.traffic.contains("NET RW 10 02 00 01 01 13 10 03 12 "); }));

  // One and a half frames in one read: the line shows the first frame, the link gets every byte.
  const QByteArray ack = MakeFrame(RspAck, {}, 1, true);
  const QByteArray ident = MakeFrame(RspIdentify, {'M', 'a', 'r', 'l', 'o'}, 1, true);
  PeerWrites(ack + ident.left(5));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 1; }));
  EXPECT_TRUE(sink.traffic.contains("NET R 10 02 01 00 01 01 10 03 00 "));
  PeerWrites(ident.mid(5));
  ASSERT_TRUE(WaitUntil([&] { return sink.frames.size() == 2; }));
  EXPECT_EQ(sink.frames[1], ident);
  Pump(50);
  EXPECT_EQ(peer->bytesAvailable(), 0);

  link.Close();
  PeerWrites(Hex("AA55"));
  Pump(100);
  EXPECT_EQ(peer->readAll(), QByteArray());
}

// The copy kept for resending never holds a frame it could not hold whole.
TEST_F(RawPeerTest, LastFrameCopyIsBounded) {
  LNetProc link(socket, sink);
  ASSERT_TRUE(link.Open());
  link.SetReplyTimeout(60000);
  const QByteArray big = EncodeFrame(CM_MCS_WRITE_EEPROM(1, 0, 70, QByteArray(70, 'e')));
  link.SendFrame(big, true);
  EXPECT_EQ(PeerReads(big.size()), big);
  EXPECT_TRUE(socket.LastNetFrame().isEmpty());
  PeerWrites(Hex("AA"));
  Pump(100);
  EXPECT_EQ(peer->bytesAvailable(), 0);
}

}  // namespace
}  // namespace marlo
