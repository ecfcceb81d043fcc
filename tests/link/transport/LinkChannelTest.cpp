#include "link/transport/LinkChannel.h"
#include "link/transport/LinkTiming.h"

#include <gtest/gtest.h>

#include <memory>

namespace marlo {
namespace {

class NullWire : public LinkWire {
public:
  QString Write(const QByteArray&) override { return {}; }
};

// Bytes the worker has not taken yet are bounded; the excess is dropped and counted, whatever
// the chunk sizes.
TEST(LinkChannelTest, PendingReceiveBytesAreBounded) {
  struct Case {
    int chunk;
    int chunks;
  } cases[] = {{100, 700}, {1, 70000}, {65536, 1}, {70000, 1}, {64 * 1024 - 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chunk);
    LinkChannel channel(RetryPolicy::Kind::Net, std::make_shared<NullWire>(), nullptr, 1);
    const QByteArray bytes(c.chunk, 'x');
    for (int i = 0; i < c.chunks; ++i) channel.Receive(bytes);
    const qint64 total = static_cast<qint64>(c.chunk) * c.chunks;
    const qint64 kept = total < LinkTiming::MaxPendingReceive ? total : LinkTiming::MaxPendingReceive;
    EXPECT_EQ(channel.DroppedReceiveBytes(), total - kept);
  }
}

}  // namespace
}  // namespace marlo
