/*
 * Checks the helpers behind the traffic monitor and the USB report path. It covers how bytes
 * become one hex line with a direction prefix, how much of an input report belongs to the frame at
 * its start, how a frame is padded into an output report, and how the output report length is read
 * from a HID report descriptor. Each table-driven suite keeps its expected values beside a case
 * name, which serves as both the printed parameter and the test name.
 */
#include "link/transport/HidReportDescriptor.h"
#include "link/transport/LUsbProc.h"
#include "link/transport/TrafficLine.h"
#include "model/LCmd.h"

#include "TestFrames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace marlo {
namespace {

using test::Hex;

// One monitor-line case: received picks ReceivedTrafficLine over TrafficLine for the same prefix
// and bytes.
struct LineCase {
  std::string name;
  QString prefix;
  QByteArray bytes;
  bool received;
  QString line;
};
// Lets gtest print a failing parameter by its name instead of dumping the byte arrays.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }


class TrafficLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TrafficLineTest, Formats) {
  const LineCase& c = GetParam();
  EXPECT_EQ(c.received ? ReceivedTrafficLine(c.prefix, c.bytes) : TrafficLine(c.prefix, c.bytes), c.line);
}

// USB prefixes carry the report ID, so those lines have two spaces before the frame. A received
// frame with a wrong check byte gets a note with the expected value. Bytes too few for a whole
// frame get no note.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrafficLineTest,
    ::testing::Values(
        LineCase{"KeepAliveWrittenOverTcp", "NET W ", EncodeFrame(LCmd(1, CmdKeepAlive)), false, "NET W 10 02 00 01 01 12 10 03 13 "},
        LineCase{"UsbWriteCarriesTheReportId", UsbWritePrefix(0), Hex("100201000101100300"), false,
                 "USB W 00  10 02 01 00 01 01 10 03 00 "},
        LineCase{"GoodFrameRead", UsbReadPrefix(0), Hex("100201000101100300"), true,
                 "USB R 00  10 02 01 00 01 01 10 03 00 "},
        LineCase{"BadCheckByteIsShown", "COM R ", Hex("100201000101100377"), true,
                 "COM R 10 02 01 00 01 01 10 03 77 (check byte mismatch: expected 00)"},
        LineCase{"PartOfAFrameHasNoCheckNote", "NET R ", Hex("1002010001"), true, "NET R 10 02 01 00 01 "}),
    [](const auto& info) { return info.param.name; });

// A length byte of 5 gives 13: that byte plus 8 bytes of framing around it. The result never
// exceeds the bytes given, and with no length byte yet, as with three bytes or none, it is simply
// the count present.
TEST(LeadingFrameLengthTest, BoundedByTheBytesPresent) {
  QByteArray report(64, '\0');
  report.replace(0, 5, Hex("1002010005"));
  EXPECT_EQ(LeadingFrameLength(report), 13);            // byte 4 = 5: 13 bytes of 64
  EXPECT_EQ(LeadingFrameLength(report.left(10)), 10);   // the frame is longer than the report
  EXPECT_EQ(LeadingFrameLength(Hex("100201")), 3);      // no length byte yet
  EXPECT_EQ(LeadingFrameLength(QByteArray()), 0);
}

// Byte 0 is report ID 0, the frame follows and zeros fill the rest. A 61-byte frame needs 62 bytes
// with the ID, so a 61- or 32-byte report gets an empty array, which is how a refusal shows.
TEST(OutputReportTest, PadsBehindReportIdAndRefusesWhatDoesNotFit) {
  const QByteArray frame = EncodeFrame(LCmd(1, CmdKeepAlive));
  const QByteArray report = BuildOutputReport(frame, 64);
  ASSERT_EQ(report.size(), 64);
  EXPECT_EQ(report[0], 0);
  EXPECT_EQ(report.mid(1, frame.size()), frame);
  EXPECT_EQ(report.mid(1 + frame.size()), QByteArray(64 - 1 - frame.size(), '\0'));

  const QByteArray download(61, 'd');
  EXPECT_EQ(BuildOutputReport(download, 62).size(), 62);
  EXPECT_TRUE(BuildOutputReport(download, 61).isEmpty());
  EXPECT_TRUE(BuildOutputReport(download, 32).isEmpty());
}

// Expected lengths count one byte for the report ID on top of the largest output report, so 64
// data bytes give 65. A length of 0 stands for no output report, or for sizes that are not
// believed.
struct DescriptorCase {
  std::string name;
  QByteArray descriptor;
  int length;
};
void PrintTo(const DescriptorCase& c, std::ostream* os) { *os << c.name; }


class ReportDescriptorTest : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(ReportDescriptorTest, OutputLength) {
  EXPECT_EQ(OutputReportLengthFromDescriptor(GetParam().descriptor), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportDescriptorTest,
    ::testing::Values(
        // Vendor page, 64-byte input and output reports without report IDs.
        DescriptorCase{"Unnumbered64", Hex("0600FF0901A10109017508954081020902750895409102C0"), 65},
        DescriptorCase{"InputOnly", Hex("0600FF0901A1010901750895408102C0"), 0},
        DescriptorCase{"LargestNumberedReport", Hex("0600FF0901A101850109017508952091028502950891020902C0"), 33},
        DescriptorCase{"PushPopRestoresTheSize", Hex("0600FF0901A10175089510A475019501B49102C0"), 17},
        DescriptorCase{"TruncatedItemStops", Hex("0600FF0901A10175089540910296"), 65},
        DescriptorCase{"LargestReportHidrawMoves", Hex("0600FF0901A101750896001091020902C0"), 4097},
        DescriptorCase{"CountBeyondAnyReportIsNotTrusted", Hex("0600FF0901A101750897FFFFFFFF9102C0"), 0},
        DescriptorCase{"OverflowingProductIsNotTrusted", Hex("0600FF0901A10177FFFFFFFF97FFFFFFFF9102C0"), 0},
        DescriptorCase{"ManyItemsAddingUpBeyondAReport", Hex("0600FF0901A10175089600109102910291029102C0"), 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace marlo
