/*
 * Tests that FrameAssembler, fed one byte at a time, cuts framed replies out of a byte stream and
 * drops the noise around them. Each table case is fed once whole and once in three-byte slices
 * through a single assembler, and both must yield the same frames. A separate test checks the
 * longest legal frame and that endless input after a header keeps the held bytes bounded.
 */
#include "link/transport/FrameAssembler.h"

#include "TestFrames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace marlo {
namespace {

using test::Hex;
using test::MakeFrame;

// Calls Feed for each byte and collects Frame() whenever Feed reports a finished frame; the
// assembler keeps its state between calls, so a frame begun in one call can end in a later one.
std::vector<QByteArray> FeedAll(FrameAssembler& a, const QByteArray& bytes) {
  std::vector<QByteArray> frames;
  for (char b : bytes)
    if (a.Feed(b)) frames.push_back(a.Frame());
  return frames;
}

struct AssemblyCase {
  std::string name;
  QByteArray input;
  std::vector<QByteArray> frames;
  // Whether bytes of an unfinished frame are still held once all input is fed.
  bool inProgressAfter;
};
void PrintTo(const AssemblyCase& c, std::ostream* os) { *os << c.name; }


const QByteArray Ack = Hex("100201000101100300");
const QByteArray Identify = Hex("100201000B134D61726C6F2056303230100301");

class FrameAssemblerTest : public ::testing::TestWithParam<AssemblyCase> {};

// Fed byte by byte and in one piece the result is the same: chunk borders never matter.
TEST_P(FrameAssemblerTest, FindsFrames) {
  const AssemblyCase& c = GetParam();
  FrameAssembler whole;
  EXPECT_EQ(FeedAll(whole, c.input), c.frames);
  EXPECT_EQ(whole.InProgress(), c.inProgressAfter);

  FrameAssembler pieces;
  std::vector<QByteArray> frames;
  // Slices of three through the same assembler, e.g. the 9-byte Ack arrives as bytes 0-2, 3-5 and
  // 6-8; mid returns a shorter last slice when the size is not a multiple of three.
  for (int cut = 0; cut < c.input.size(); cut += 3) {
    for (const QByteArray& f : FeedAll(pieces, c.input.mid(cut, 3))) frames.push_back(f);
  }
  EXPECT_EQ(frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameAssemblerTest,
    ::testing::Values(
        AssemblyCase{"OneFrame", Ack, {Ack}, false},
        AssemblyCase{"NoiseAndARepeatedStartAreDropped", Hex("551010") + Ack.mid(1), {Ack}, false},
        AssemblyCase{"TwoFramesBackToBack", Ack + Identify, {Ack, Identify}, false},
        AssemblyCase{"PayloadMayHoldDleStx", MakeFrame(0x19, {0x10, 0x02, 0x10, 0x03}, 1, true),
                     {MakeFrame(0x19, {0x10, 0x02, 0x10, 0x03}, 1, true)}, false},
        AssemblyCase{"WrongCheckByteIsStillAFrame", Hex("100201000101100377"), {Hex("100201000101100377")}, false},
        AssemblyCase{"LengthZeroIsCorruptAndTheNextFrameIsFound", Hex("1002010000") + Ack, {Ack}, false},
        AssemblyCase{"PartialFrameStaysInProgress", Identify.left(7), {}, true}),
    [](const auto& info) { return info.param.name; });

// The longest legal frame (length byte 255) completes at 263 bytes and nothing grows beyond it.
TEST(FrameAssemblerBoundTest, LongestFrameCompletesAndGarbageStaysBounded) {
  // Length byte 0xFF: 6 header bytes, 254 payload bytes, DLE ETX and a check byte give 6 + 254 + 2
  // + 1 = 263.
  QByteArray big = Hex("10020100FF13");
  big.append(QByteArray(254, 'x'));
  big.append(Hex("1003"));
  big.append(char(0));
  ASSERT_EQ(big.size(), 263);
  FrameAssembler a;
  const auto frames = FeedAll(a, big);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].size(), 263);

  FrameAssembler g;
  // The same header followed by 100000 bytes and no end: whatever Frame() then holds must not
  // exceed the longest legal frame.
  FeedAll(g, Hex("10020100FF13") + QByteArray(100000, 'x'));
  EXPECT_LE(g.Frame().size(), 263);
}

}  // namespace
}  // namespace marlo
