#include "link/transport/RetryPolicy.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace marlo {
namespace {

using Kind = RetryPolicy::Kind;
using Action = RetryPolicy::Action;

// Time in reply time-outs: a request is written at tick 0 and never answered; each later tick is
// one time-out. Records the ticks of every write and of the no-reply error.
struct Timeline {
  std::vector<int> writes;
  int error = -1;
};

Timeline RunUnanswered(Kind kind, int retryLimit, int extraResends, int ticks = 20) {
  RetryPolicy p(kind);
  p.SetExtraResends(extraResends);
  Timeline t;
  p.OnSend();
  t.writes.push_back(0);
  for (int tick = 1; tick <= ticks && t.error < 0; ++tick) {
    const Action a = p.OnTimeout(retryLimit);
    if (a == Action::Resend) t.writes.push_back(tick);
    if (a == Action::ReportNoReply) t.error = tick;
  }
  return t;
}

struct RetryCase {
  std::string name;
  Kind kind;
  int retryLimit;
  int extraResends;
  std::vector<int> writes;
  int error;
};
void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }


class RetryTimelineTest : public ::testing::TestWithParam<RetryCase> {};

TEST_P(RetryTimelineTest, WritesThenReportsNoReply) {
  const RetryCase& c = GetParam();
  const Timeline t = RunUnanswered(c.kind, c.retryLimit, c.extraResends);
  EXPECT_EQ(t.writes, c.writes);
  EXPECT_EQ(t.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RetryTimelineTest,
    ::testing::Values(RetryCase{"NetLimit2", Kind::Net, 2, 0, {0, 1, 2}, 3},
                      RetryCase{"NetLimit0", Kind::Net, 0, 0, {0}, 1},
                      RetryCase{"UsbLimit1GrantsFourSilentTimeouts", Kind::Usb, 1, 0, {0, 1}, 6},
                      RetryCase{"UsbConnectStep", Kind::Usb, 3, 0, {0, 1, 2, 3}, 8},
                      RetryCase{"SerialExtraResendIsUncounted", Kind::Serial, 1, 1, {0, 1, 2}, 3},
                      RetryCase{"SerialConnectStep", Kind::Serial, 0, 0, {0}, 1},
                      RetryCase{"ExtraResendsOnlyCountOnSerial", Kind::Net, 1, 3, {0, 1}, 2}),
    [](const auto& info) { return info.param.name; });

// Time-outs with nothing pending neither write nor count: an answered request is never written
// again, and an idle link never reports a missing reply.
TEST(RetryPolicyTest, OnlyAPendingRequestIsResentOrCounted) {
  for (Kind kind : {Kind::Net, Kind::Usb, Kind::Serial}) {
    SCOPED_TRACE(static_cast<int>(kind));
    RetryPolicy p(kind);
    p.SetExtraResends(2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.OnTimeout(0), Action::Nothing) << "never sent, tick " << i;

    p.OnSend();
    p.OnAnswered();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.OnTimeout(0), Action::Nothing) << "answered, tick " << i;

    // After an error the request is no longer pending either.
    p.SetExtraResends(0);
    p.OnSend();
    Action last = Action::Nothing;
    for (int i = 0; i < 10 && last != Action::ReportNoReply; ++i) last = p.OnTimeout(0);
    ASSERT_EQ(last, Action::ReportNoReply);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(p.OnTimeout(0), Action::Nothing) << "after the error, tick " << i;
  }
}

// A new request restarts the count: two time-outs, then a send, gives the full retry budget again.
TEST(RetryPolicyTest, ASendRestartsTheCount) {
  RetryPolicy p(Kind::Net);
  p.OnSend();
  EXPECT_EQ(p.OnTimeout(2), Action::Resend);
  EXPECT_EQ(p.OnTimeout(2), Action::Resend);
  p.OnSend();
  EXPECT_EQ(p.OnTimeout(2), Action::Resend);
  EXPECT_EQ(p.OnTimeout(2), Action::Resend);
  EXPECT_EQ(p.OnTimeout(2), Action::ReportNoReply);
}

}  // namespace
}  // namespace marlo
