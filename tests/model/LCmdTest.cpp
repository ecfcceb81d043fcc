/*
 * Pins the wire format of records built by the CM_MCS_ types and of replies parsed by LCmd. An
 * encoded frame starts with 10 02 and carries two ID bytes, a length byte, the code and the
 * payload, then 10 03 and a check byte. Each encoding case compares the whole frame or, in
 * PayloadOnly mode, only the payload. Parsing tests feed bytes to the LCmd constructor and read
 * back the sender, code and payload, and the last test encodes a record and parses it again.
 */
#include "model/LCmd.h"

#include "HexBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace marlo {
namespace {

using test::Hex;
using test::ToHex;

// One encoding case: make builds the record when it is called, so each case constructs its own,
// and frame is the whole expected frame in hex.
struct EncodeCase {
    const char* name;
    std::function<LCmd()> make;
    const char* frame;
};

// Returns count bytes counting up from from, each narrowed to a char; Counting(1, 17) gives 01
// through 11.
QByteArray Counting(int from, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>(from + i));
    return bytes;
}

TEST(LCmdTest, EveryRecordEncodesToItsFrame)
{
    // Each expected frame has nine bytes of framing around the payload. For keep-alive, LEN 01
    // covers only the code byte, so LEN is the payload size plus one.
    const EncodeCase cases[] = {
        {"keep-alive", [] { return CM_MCS_CMD(1, CmdKeepAlive); }, "10 02 00 01 01 12 10 03 13"},
        {"gain InA 0 dB", [] { return CM_MCS_GAIN(1, 0, 280); }, "10 02 00 01 04 34 00 18 01 10 03 29"},
        {"peq Out1 band 0",
         [] { return CM_MCS_PEQ(1, 2, 0, PeqBand{120, 31, 35, 0}, 0); },
         "10 02 00 01 0A 33 02 00 78 00 1F 00 23 00 00 10 03 7F"},
        {"disconnect to any", [] { return CM_MCS_CMD(BroadcastDeviceId, CmdDisconnect); }, "10 02 00 FF 01 11 10 03 EE"},
        {"keep-alive to 250", [] { return CM_MCS_CMD(250, CmdKeepAlive); }, "10 02 00 FA 01 12 10 03 E8"},
        // End-marker bytes inside the payload are sent as they are.
        {"geq with 10 03 inside", [] { return CM_MCS_GEQ(1, 0, 16, 3); }, "10 02 00 01 05 48 00 10 03 00 10 03 5E"},
        {"no byte stuffing", [] { return CM_MCS_GAIN(0x10, 0x10, 0x110); }, "10 02 00 10 04 34 10 10 01 10 03 20"},
        {"preset name",
         [] { return CM_MCS_PRESETNAME(1, "Default Preset"); },
         "10 02 00 01 0F 26 44 65 66 61 75 6C 74 20 50 72 65 73 65 74 10 03 67"},
        {"preset name padded with blanks",
         [] { return CM_MCS_PRESETNAME(1, "AB"); },
         "10 02 00 01 0F 26 41 42 20 20 20 20 20 20 20 20 20 20 20 20 10 03 2A"},
        {"channel name padded with NUL",
         [] { return CM_MCS_CHANNEL_NAME(1, 0, "InA"); },
         "10 02 00 01 0A 3D 00 49 6E 41 00 00 00 00 00 10 03 51"},
        {"channel name cut to 8",
         [] { return CM_MCS_CHANNEL_NAME(1, 0, "InA45678XYZ"); },
         "10 02 00 01 0A 3D 00 49 6E 41 34 35 36 37 38 10 03 69"},
        {"gate", [] { return CM_MCS_GATE(1, 0, GateParams{0, 99, 99, 0}); },
         "10 02 00 01 0A 3E 00 00 00 63 00 63 00 00 00 10 03 34"},
        {"comp", [] { return CM_MCS_COMP(1, 2, CompParams{0, 49, 499, 0, 220}); },
         "10 02 00 01 0C 30 02 00 00 31 00 F3 01 00 00 DC 00 10 03 21"},
        {"limit", [] { return CM_MCS_LIMIT(1, 2, LimitParams{49, 499, 0, 220}); },
         "10 02 00 01 0A 3F 02 31 00 F3 01 00 00 DC 00 10 03 28"},
        {"low pass", [] { return CM_MCS_LOW_PASS(1, 0, 300, 0); }, "10 02 00 01 05 31 00 2C 01 00 10 03 19"},
        {"high pass", [] { return CM_MCS_HIGH_PASS(1, 0, 300, 0); }, "10 02 00 01 05 32 00 2C 01 00 10 03 1A"},
        {"read eeprom", [] { return CM_MCS_READ_EEPROM(1, 0, 18); }, "10 02 00 01 04 19 00 00 12 10 03 0F"},
        {"write eeprom",
         [] { return CM_MCS_WRITE_EEPROM(1, 1, 17, Counting(1, 17)); },
         "10 02 00 01 15 1A 01 00 11 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 10 03 1E"},
        {"pass submit", [] { return CM_MCS_PASS_SUBMIT(1, 0, "1234"); }, "10 02 00 01 06 2D 00 31 32 33 34 10 03 2F"},
        {"set lock", [] { return CM_MCS_SET_LOCK(1, "1234"); }, "10 02 00 01 05 2F 31 32 33 34 10 03 2E"},
        {"work mode sine 17", [] { return CM_MCS_WORK_MODE(1, 3, 17); }, "10 02 00 01 03 39 03 11 10 03 28"},
        {"copy channel", [] { return CM_MCS_CMD(1, CmdCopyChannel, 0, 1); }, "10 02 00 01 03 2A 00 01 10 03 28"},
        {"recall preset", [] { return CM_MCS_CMD(1, CmdRecallPreset, 3); }, "10 02 00 01 02 20 03 10 03 21"},
        {"mcu reset", [] { return CM_MCS_MCU_RESET(1); }, "10 02 00 01 01 04 10 03 05"},
        {"factory reset", [] { return CM_MCS_CMD(1, CmdFactoryReset); }, "10 02 00 01 01 23 10 03 22"},
        {"delay unit feet", [] { return CM_MCS_DELAYUNIT(1, 2); }, "10 02 00 01 02 15 02 10 03 15"},
        {"delay", [] { return CM_MCS_DELAY(1, 3, 96); }, "10 02 00 01 04 38 03 60 00 10 03 5F"},
        {"mix", [] { return CM_MCS_MIX(1, 2, 1, 280); }, "10 02 00 01 05 41 02 01 18 01 10 03 5E"},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Framed mode is passed explicitly, so the whole frame is compared, markers and check byte
        // included.
        EXPECT_EQ(ToHex(EncodeFrame(c.make(), FrameMode::Framed)), ToHex(Hex(c.frame)));
    }
}

TEST(LCmdTest, FieldsAreReducedAsTheProcessorExpects)
{
    struct Case {
        const char* name;
        LCmd cmd;
        const char* payload;
    };
    // These cases look only at the payload, where arguments are narrowed: polarity is reduced to 0
    // or 1, mute and matrix keep one byte, and short data and passwords are padded to their fixed
    // counts.
    const Case cases[] = {
        {"polarity non-zero is sent as 1", CM_MCS_POLARITY(1, 0, 5), "00 01"},
        {"polarity 0x100 is still inverted", CM_MCS_POLARITY(1, 0, 0x100), "00 01"},
        {"polarity 0", CM_MCS_POLARITY(1, 4, 0), "04 00"},
        {"mute byte as given", CM_MCS_MUTE(1, 0, 5), "00 05"},
        {"matrix keeps the low byte", CM_MCS_MATRIX(1, 2, 0x0103), "02 03"},
        {"download: block before record", CM_MCS_DOWNLOAD(1, 3, 7, 2, Hex("AA BB")), "07 03 AA BB"},
        {"download: short data padded", CM_MCS_DOWNLOAD(1, 3, 7, 3, Hex("AA")), "07 03 AA 00 00"},
        {"short password NUL-padded", CM_MCS_SET_LOCK(1, "12"), "31 32 00 00"},
        {"long password cut", CM_MCS_SET_LOCK(1, "123456"), "31 32 33 34"},
        {"submit uses the same rule", CM_MCS_PASS_SUBMIT(1, 0, "12"), "00 31 32 00 00"},
        {"write eeprom pads to its count", CM_MCS_WRITE_EEPROM(1, 1, 3, Hex("01")), "01 00 03 01 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToHex(EncodeFrame(c.cmd, FrameMode::PayloadOnly)), ToHex(Hex(c.payload)));
    }
    // Called without a mode, the encoder gives the framed form here. 50 data bytes plus two header
    // bytes make a 52-byte payload; LEN 0x35 is 53 once the code is counted, and 52 plus nine
    // framing bytes is 61.
    const QByteArray download = EncodeFrame(CM_MCS_DOWNLOAD(1, 3, 7, 50, QByteArray(50, '\0')));
    EXPECT_EQ(download.size(), 61);
    EXPECT_EQ(static_cast<std::uint8_t>(download[4]), 0x35);
    // The last byte is the check byte, which is pinned here without being derived.
    EXPECT_EQ(static_cast<std::uint8_t>(download[60]), 0x14);
    // Three header bytes before the 17 data bytes give 20.
    EXPECT_EQ(CM_MCS_WRITE_EEPROM(1, 1, 17, Counting(1, 17)).GetPayload().size(), 20);
}

// Covers both encode modes, a mode outside the enum, and the one-byte limit on LEN.
TEST(LCmdTest, EncodeModesAndOversizedPayloads)
{
    const CM_MCS_GAIN gain(1, 0, 280);
    EXPECT_EQ(ToHex(EncodeFrame(gain, FrameMode::PayloadOnly)), "00 18 01");
    // A mode value outside the enum encodes to nothing rather than to some guessed layout.
    EXPECT_TRUE(EncodeFrame(gain, static_cast<FrameMode>(2)).isEmpty());

    // LEN is one byte: 254 payload bytes still fit, 255 would wrap it.
    const CM_MCS_DOWNLOAD fits(1, 0, 0, 252, {});
    // 252 data bytes plus two header bytes make a 254-byte payload; with the code, LEN is 255, the
    // most one byte holds.
    const QByteArray frame = EncodeFrame(fits);
    ASSERT_EQ(frame.size(), 254 + 9);
    EXPECT_EQ(static_cast<std::uint8_t>(frame[4]), 255);
    const CM_MCS_DOWNLOAD tooLong(1, 0, 0, 253, {});
    // One more data byte would make LEN 256, so the encoder returns an empty frame instead of a
    // wrapped length.
    EXPECT_TRUE(EncodeFrame(tooLong).isEmpty());
}

TEST(LCmdTest, GoodFramesParseWithSourceCodeAndPayload)
{
    struct Case {
        const char* name;
        const char* frame;
        int id;
        int code;
        const char* payload;
    };
    // In replies the third byte is the sender's ID and the fourth is 00, the reverse of the frames
    // that are sent; LEN still counts the code plus the payload.
    const Case cases[] = {
        {"ack", "10 02 01 00 01 01 10 03 00", 1, RspAck, ""},
        {"preset name", "10 02 01 00 10 29 04 41 42 43 44 00 00 00 00 00 00 00 00 00 00 10 03 39", 1, RspPresetName,
         "04 41 42 43 44 00 00 00 00 00 00 00 00 00 00"},
        {"lock status", "10 02 01 00 07 2C 00 00 00 00 00 01 10 03 2A", 1, RspLockStatus, "00 00 00 00 00 01"},
        {"identify", "10 02 01 00 0B 13 4D 61 72 6C 6F 20 56 30 32 30 10 03 01", 1, RspIdentify,
         "4D 61 72 6C 6F 20 56 30 32 30"},
        // The check byte is not verified: the processor's own checks may differ.
        {"wrong check byte", "10 02 07 00 01 01 10 03 55", 7, RspAck, ""},
        // 0x10 0x03 inside the payload does not end the frame early.
        {"end marker in payload", "10 02 01 00 03 24 10 03 10 03 00", 1, RspSceneBlock, "10 03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is parsed in Framed mode, which checks the markers and that LEN matches the
        // frame's length.
        const LCmd cmd(Hex(c.frame), FrameMode::Framed);
        EXPECT_TRUE(cmd.IsValid());
        EXPECT_EQ(cmd.GetId(), c.id);
        EXPECT_EQ(cmd.GetCode(), c.code);
        EXPECT_EQ(ToHex(cmd.GetPayload()), ToHex(Hex(c.payload)));
    }
}

TEST(LCmdTest, BadFramesAreReportedAndCarryNoSender)
{
    // A frame is rejected when either marker is wrong, when LEN is zero, or when LEN plus eight is
    // not the frame's size; empty and one-byte input fail too.
    const char* cases[] = {
        "10 02 01 00 01 01 10 04 00",       // wrong end marker
        "10 02 01 00 01 01 11 03 00",       // wrong end marker, first byte
        "11 02 01 00 01 01 10 03 00",       // wrong start
        "10 03 01 00 01 01 10 03 00",       // wrong start, second byte
        "10 02 01 00 00 10 03 00",          // LEN 0: 8 bytes
        "10 02 01 00 00 01 10 03 00",       // LEN 0 in 9 bytes
        "10 02 01 00 01 01 10",             // cut short
        "10 02 01 00 05 01 10 03 00",       // LEN says longer
        "10 02 01 00 01 01 10 03 00 00",    // LEN says shorter
        "10 02 01 00 FF 01 10 03 00",       // LEN 255 in 9 bytes
        "",
        "10",
    };
    for (const char* frame : cases) {
        SCOPED_TRACE(frame);
        const LCmd cmd(Hex(frame), FrameMode::Framed);
        EXPECT_FALSE(cmd.IsValid());
        // A rejected frame reports sender 0, whatever its third byte holds.
        EXPECT_EQ(cmd.GetId(), 0);
    }
    // A marker fault keeps the first byte as code, never a reply's code.
    const LCmd marker(Hex("10 02 01 00 01 01 10 04 00"), FrameMode::Framed);
    // 0x10 is the frame's first byte; once a marker is wrong, the byte at the code position is not
    // used.
    EXPECT_EQ(marker.GetCode(), 0x10);
}

TEST(LCmdTest, PayloadOnlyParseKeepsEveryByte)
{
    // PayloadOnly takes every byte as payload, even bytes that look like a start marker, and
    // leaves the ID and code at 0.
    const LCmd cmd(Hex("10 02 01"), FrameMode::PayloadOnly);
    EXPECT_TRUE(cmd.IsValid());
    EXPECT_EQ(cmd.GetId(), 0);
    EXPECT_EQ(cmd.GetCode(), 0);
    EXPECT_EQ(ToHex(cmd.GetPayload()), "10 02 01");
}

TEST(LCmdTest, EncodedFramesParseBack)
{
    // The parameters are chosen so that the payload holds 10 and 03 bytes, which checks that
    // neither encoding nor parsing treats them as markers.
    const LCmd sent = CM_MCS_PEQ(9, 5, 8, PeqBand{0x1010, 0x0310, 0x10, 0x03}, 1);
    QByteArray frame = EncodeFrame(sent);
    frame[2] = 9; // as if the processor answered from its own ID
    const LCmd back(frame, FrameMode::Framed);
    ASSERT_TRUE(back.IsValid());
    EXPECT_EQ(back.GetId(), 9);
    EXPECT_EQ(back.GetCode(), CmdPeq);
    // The parsed payload must equal the record's own payload byte for byte.
    EXPECT_EQ(back.GetPayload(), sent.GetPayload());
}

} // namespace
} // namespace marlo
