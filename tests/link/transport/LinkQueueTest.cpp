/*
 * Tests LinkQueue, which keeps one request in flight and holds later ones back. A newer frame for
 * the same target replaces the newest waiting entry unless coalescing is off. Each case runs a
 * list of steps: Submit returns a frame only when the link is idle and it goes out at once, and
 * Next stands for a reply and returns the following queued frame, if any. The frames returned,
 * what still waits and the busy flag are then compared with the case.
 */
#include "link/transport/LinkQueue.h"

#include "TestFrames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace marlo {
namespace {

using test::MakeFrame;

// One step: hand over a frame (optionally without coalescing), or answer the request in flight.
struct Step {
  // A Reply step carries no frame; only Submit steps use frame and noCoalesce.
  enum Kind { Submit, Reply } kind;
  QByteArray frame;
  bool noCoalesce = false;
};
Step Sub(const QByteArray& f, bool noCoalesce = false) { return {Step::Submit, f, noCoalesce}; }
Step Rep() { return {Step::Reply, {}, false}; }

struct QueueCase {
  std::string name;
  std::vector<Step> steps;
  std::vector<QByteArray> sent;    // frames that went out, in order
  std::vector<QByteArray> queued;  // what waits at the end
  // Whether a request is still in flight after the last step.
  bool busy;
};
void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }


// As the cases expect, the first payload byte selects the channel, 0x33 adds the band, 0x41 the
// mix source and 0x48 the channel with band 3. The "b" variants differ only in value bytes, so
// they share a target with their plain forms. 0x39 and 0x40 coalesce by code alone, so Mode1 and
// Mode3 share a target.
const QByteArray GainIn0 = MakeFrame(0x34, {0, 0x18, 0x01});
const QByteArray GainIn0b = MakeFrame(0x34, {0, 0x20, 0x01});
const QByteArray GainIn1 = MakeFrame(0x34, {1, 0x18, 0x01});
const QByteArray MuteIn0 = MakeFrame(0x35, {0, 1});
const QByteArray MuteIn0b = MakeFrame(0x35, {0, 0});
const QByteArray LinkA = MakeFrame(0x3B, {0, 3});
const QByteArray LinkB = MakeFrame(0x3B, {2, 0x0F});
const QByteArray Peq2b0 = MakeFrame(0x33, {2, 0, 0x78, 0, 0x1F, 0, 0x23, 0, 0});
const QByteArray Peq2b0b = MakeFrame(0x33, {2, 0, 0x70, 0, 0x1F, 0, 0x23, 0, 0});
const QByteArray Peq2b1 = MakeFrame(0x33, {2, 1, 0x78, 0, 0x1F, 0, 0x23, 0, 0});
const QByteArray Mix2s0 = MakeFrame(0x41, {2, 0, 0x18, 1});
const QByteArray Mix2s1 = MakeFrame(0x41, {2, 1, 0x18, 1});
const QByteArray Geq0b3 = MakeFrame(0x48, {0, 3, 0x78, 0});
const QByteArray Geq1b3 = MakeFrame(0x48, {1, 3, 0x78, 0});
const QByteArray Levels = MakeFrame(0x40);
const QByteArray Mode1 = MakeFrame(0x39, {1, 0});
const QByteArray Mode3 = MakeFrame(0x39, {3, 5});

class LinkQueueTest : public ::testing::TestWithParam<QueueCase> {};

TEST_P(LinkQueueTest, SendsQueuesAndCoalesces) {
  const QueueCase& c = GetParam();
  LinkQueue q;
  std::vector<QByteArray> sent;
  for (const Step& s : c.steps) {
    // Either call yields a frame only when that frame goes out now; an empty result means it was
    // queued, merged, or nothing was waiting.
    auto out = s.kind == Step::Submit ? q.Submit(s.frame, s.noCoalesce) : q.Next();
    if (out) sent.push_back(*out);
  }
  EXPECT_EQ(sent, c.sent);
  std::vector<QByteArray> queued;
  // Read oldest first; the frame in flight is never among them, e.g. in
  // NoCoalesceIsNeverReplacedAndClosesTheSlot the first LinkA went out and the two later LinkA
  // frames wait separately.
  for (int i = 0; i < q.Count(); ++i) queued.push_back(q.At(i));
  EXPECT_EQ(queued, c.queued);
  EXPECT_EQ(q.IsBusy(), c.busy);
}

// Trace of the first case: GainIn0 goes out on an idle link, MuteIn0 waits, and MuteIn0b replaces
// it. The first reply sends MuteIn0b, and the second finds nothing, leaving the link idle.
// OnlyTheNewestEntryIsReplaced shows that GainIn0b cannot reach GainIn0 past the newer MuteIn0.
// TheEntryBeingSentIsNoLongerReplaced shows that once a reply has sent GainIn0, GainIn0b queues
// anew.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkQueueTest,
    ::testing::Values(
        QueueCase{"IdleSendsAtOnceThenSameTargetReplacesOpenSlot",
                  {Sub(GainIn0), Sub(MuteIn0), Sub(MuteIn0b), Rep(), Rep()},
                  {GainIn0, MuteIn0b}, {}, false},
        QueueCase{"LastReplyLeavesTheLinkIdle", {Sub(GainIn0), Rep()}, {GainIn0}, {}, false},
        QueueCase{"NoCoalesceIsNeverReplacedAndClosesTheSlot",
                  {Sub(LinkA), Sub(GainIn0), Sub(LinkA, true), Sub(LinkA)}, {LinkA}, {GainIn0, LinkA, LinkA}, true},
        QueueCase{"NoCoalesceBetweenTwoOfTheSameTarget",
                  {Sub(GainIn0), Sub(Peq2b0), Sub(Peq2b0b, true), Sub(Peq2b0)}, {GainIn0}, {Peq2b0, Peq2b0b, Peq2b0}, true},
        QueueCase{"AnotherChannelIsNotReplaced", {Sub(Levels), Sub(GainIn0), Sub(GainIn1)}, {Levels}, {GainIn0, GainIn1}, true},
        QueueCase{"SameChannelIsReplaced", {Sub(Levels), Sub(GainIn0), Sub(GainIn0b)}, {Levels}, {GainIn0b}, true},
        QueueCase{"AnotherBandIsNotReplaced", {Sub(Levels), Sub(Peq2b0), Sub(Peq2b1)}, {Levels}, {Peq2b0, Peq2b1}, true},
        QueueCase{"SameBandIsReplaced", {Sub(Levels), Sub(Peq2b0), Sub(Peq2b0b)}, {Levels}, {Peq2b0b}, true},
        QueueCase{"AnotherMixSourceIsNotReplaced", {Sub(Levels), Sub(Mix2s0), Sub(Mix2s1)}, {Levels}, {Mix2s0, Mix2s1}, true},
        QueueCase{"AnotherGraphicChannelIsNotReplaced", {Sub(Levels), Sub(Geq0b3), Sub(Geq1b3)}, {Levels}, {Geq0b3, Geq1b3}, true},
        QueueCase{"LinkMasksOfTwoChannelsBothGo", {Sub(Levels), Sub(LinkA), Sub(LinkB)}, {Levels}, {LinkA, LinkB}, true},
        QueueCase{"UnaddressedCommandsCoalesceByCode", {Sub(GainIn0), Sub(Mode1), Sub(Mode3), Sub(Levels), Sub(Levels)},
                  {GainIn0}, {Mode3, Levels}, true},
        QueueCase{"OnlyTheNewestEntryIsReplaced", {Sub(Levels), Sub(GainIn0), Sub(MuteIn0), Sub(GainIn0b)},
                  {Levels}, {GainIn0, MuteIn0, GainIn0b}, true},
        QueueCase{"TheEntryBeingSentIsNoLongerReplaced", {Sub(Levels), Sub(GainIn0), Rep(), Sub(GainIn0b)},
                  {Levels, GainIn0}, {GainIn0b}, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace marlo
