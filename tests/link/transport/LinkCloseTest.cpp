#include "link/transport/LClientSocket.h"
#include "link/transport/LCommProc.h"
#include "link/transport/LHidController.h"
#include "link/transport/LNetProc.h"
#include "link/transport/LUsbProc.h"
#include "model/LCmd.h"
#include "support/FakeHidEndpoint.h"
#include "support/FakePtyEndpoint.h"
#include "support/FakeTcpServer.h"

#include "LinkTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>

namespace marlo {
namespace {

using test::Pump;
using test::WaitUntil;

enum class Wire { Tcp, Serial, Usb };
void PrintTo(Wire w, std::ostream* os) { *os << (w == Wire::Tcp ? "Tcp" : w == Wire::Serial ? "Serial" : "Usb"); }

QByteArray Request(std::uint8_t code) { return EncodeFrame(LCmd(1, code)); }

// Each kind of link against the fake processor, made the way the window makes it.
class LinkCloseTest : public ::testing::TestWithParam<Wire> {
protected:
  std::unique_ptr<LinkProc> MakeOpenLink() {
    switch (GetParam()) {
      case Wire::Tcp: {
        if (!server.listen()) return nullptr;
        env.tcpPort = server.port();
        socket.SetActive(true);
        if (!WaitUntil([&] { return server.hasClient(); })) return nullptr;
        auto link = std::make_unique<LNetProc>(socket, sink);
        return link->Open() ? std::move(link) : nullptr;
      }
      case Wire::Serial: {
        if (!pty.open()) return nullptr;
        env.serialPorts = {{QStringLiteral("pts"), pty.slavePath()}};
        auto link = std::make_unique<LCommProc>(env, pty.slavePath(), 115200, sink);
        return link->Open() ? std::move(link) : nullptr;
      }
      case Wire::Usb: {
        controller.Enumerate();
        auto link = std::make_unique<LUsbProc>(controller, sink);
        return link->Open() ? std::move(link) : nullptr;
      }
    }
    return nullptr;
  }
  void TearDown() override { controller.CheckIn(); }

  test::RecordingSink sink;
  test::LoopbackEnvironment env;
  FakeProcessor fake;
  FakeTcpServer server{fake};
  FakePtyEndpoint pty{fake};
  FakeHidEndpoint usb{fake, env.hid};
  LClientSocket socket{env, sink};
  LHidController controller{env.hid, sink};
};

// The reply handler closes and deletes its link while a second reply is on its way and a request
// waits in the queue: Close returns at once, the queued request never goes out, and nothing more
// is delivered or reported (the worker and the late reply never reach the freed link).
TEST_P(LinkCloseTest, HandlerClosesAndDeletesItsLink) {
  fake.inject(FakeFault::duplicate().onCode(CmdLockStatus));
  std::unique_ptr<LinkProc> link = MakeOpenLink();
  ASSERT_TRUE(link);
  qint64 closeMs = -1;
  sink.onFrame = [&](const QByteArray&) {
    QElapsedTimer t;
    t.start();
    link->Close();
    link.reset();
    closeMs = t.elapsed();
    sink.onFrame = nullptr;
  };
  link->SendFrame(Request(CmdLockStatus));
  link->SendFrame(Request(CmdIdentify));
  ASSERT_TRUE(WaitUntil([&] { return !link; }));
  EXPECT_LT(closeMs, 1000);
  Pump(150);
  EXPECT_EQ(sink.frames.size(), 1u);
  EXPECT_TRUE(sink.errors.empty());
  EXPECT_EQ(fake.receivedCodes(), (QList<std::uint8_t>{CmdLockStatus}));
}

INSTANTIATE_TEST_SUITE_P(Wires, LinkCloseTest, ::testing::Values(Wire::Tcp, Wire::Serial, Wire::Usb),
                         [](const auto& info) {
                           std::ostringstream os;
                           PrintTo(info.param, &os);
                           return os.str();
                         });

}  // namespace
}  // namespace marlo
