/*
 * Checks how texts become fixed-length GBK byte fields for the processor and how they are read
 * back; each case gives the field size and pad byte, and encoding cuts or pads to exactly that
 * size.
 */
#include "model/DeviceText.h"

#include "HexBytes.h"

#include <gtest/gtest.h>

namespace marlo {
namespace {

using test::Hex;
using test::ToHex;

TEST(DeviceTextTest, TextsBecomeFixedLengthGbkBytes)
{
    const struct {
        const char* name;
        QString text;
        int size;
        char pad;
        const char* bytes;
    } cases[] = {
        {"channel name", QStringLiteral("InA"), 8, '\0', "49 6E 41 00 00 00 00 00"},
        {"preset name", QStringLiteral("Live"), 14, ' ', "4C 69 76 65 20 20 20 20 20 20 20 20 20 20"},
        {"long text is cut", QStringLiteral("ABCDEFGHIJ"), 8, '\0', "41 42 43 44 45 46 47 48"},
        {"Chinese in GBK", QStringLiteral("中文"), 8, '\0', "D6 D0 CE C4 00 00 00 00"},
        // A double-byte character that does not fit whole is left out.
        {"no half character", QStringLiteral("ABCDEFG中"), 8, '\0', "41 42 43 44 45 46 47 00"},
        {"unmappable becomes ?", QStringLiteral("A\u0E01B"), 8, '\0', "41 3F 42 00 00 00 00 00"},
        {"character outside the BMP", QString::fromUtf8("A\xF0\x9F\x8E\xB5" "B"), 4, '\0', "41 3F 42 00"},
        {"password padded", QStringLiteral("12"), 4, '\0', "31 32 00 00"},
        {"password cut", QStringLiteral("123456"), 4, '\0', "31 32 33 34"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hex strings are compared rather than byte arrays so that a failure prints readable
        // bytes.
        EXPECT_EQ(ToHex(EncodeDeviceText(c.text, c.size, c.pad)), ToHex(Hex(c.bytes)));
    }
    // The named encoders fix the sizes: channel names take 8 bytes, preset names 14 bytes padded
    // with blanks, and passwords 4 bytes padded with NULs.
    EXPECT_EQ(EncodeChannelName(QStringLiteral("Out1")).size(), 8);
    EXPECT_EQ(EncodePresetName(QStringLiteral("x")), QByteArray("x             "));
    EXPECT_EQ(EncodePassword(QStringLiteral("9")), QByteArray("9\0\0\0", 4));
}

TEST(DeviceTextTest, ReceivedBytesDecodeUpToTheFirstNul)
{
    EXPECT_EQ(DecodeDeviceText(Hex("49 6E 41 00 00 00 00 00")), QStringLiteral("InA"));
    // Decoding stops at the first NUL, so the 41 after it is dropped.
    EXPECT_EQ(DecodeDeviceText(Hex("D6 D0 CE C4 00 41 00 00")), QStringLiteral("中文"));
    // With no NUL in the field, all eight bytes are kept.
    EXPECT_EQ(DecodeDeviceText(Hex("41 42 43 44 45 46 47 48")), QStringLiteral("ABCDEFGH"));
    // A round trip through the channel-name encoder gives the GBK text back.
    EXPECT_EQ(DecodeDeviceText(EncodeChannelName(QStringLiteral("低音"))), QStringLiteral("低音"));
}

} // namespace
} // namespace marlo
