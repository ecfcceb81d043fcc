/*
 * Tests the fixed byte layout of the default parameter image and how LUnitControl reads it. The
 * first test compares sampled fields of DefaultImage with expected hex at their offsets, requires
 * every byte from 696 on to be zero, counts the non-zero bytes and takes a CRC-32 over the whole
 * image. The second checks that a new model reports those defaults through its typed getters and
 * starts its preset slots and unit info zeroed. The last two change single words in a copy, hand
 * it over with SetImage, and check the getters and out-of-range accesses.
 */
#include "model/LUnitControl.h"
#include "model/ParameterImage.h"

#include "HexBytes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marlo {
namespace {

using test::Hex;
using test::ToHex;

// Copies size bytes starting at offset into a QByteArray so they can be compared as hex; no bound
// is checked here, so the caller keeps offset + size inside the image.
QByteArray ImageBytes(const ParameterImage& image, int offset, int size)
{
    return QByteArray(reinterpret_cast<const char*>(image.Bytes.data()) + offset, size);
}

TEST(ParameterImageTest, DefaultImageHoldsTheDefaultsAtTheirOffsets)
{
    // Each case names a field, its byte offset in the image and the bytes expected there.
    const struct {
        const char* field;
        int offset;
        const char* bytes;
    } cases[] = {
        {"used marker and reserved", 0, "00 00"},
        {"preset name", 2, "44 65 66 61 75 6C 74 20 50 72 65 73 65 74"},
        {"InA name", 16, "49 6E 41 00 00 00 00 00"},
        {"InA gate", 24, "00 00 63 00 63 00 00 00"},
        {"InA geq band 0", 32, "78 00"},
        {"InA geq band 30", 92, "78 00"},
        {"InA peq band 0", 94, "78 00 29 00 23 00"},
        {"InA peq band 7", 136, "78 00 0E 01 23 00"},
        {"InA crossover", 142, "00 00 2C 01 00 00"},
        {"InA gain, polarity, delay, link", 148, "18 01 00 00 00 00 01 00"},
        {"InB name", 156, "49 6E 42 00 00 00 00 00"},
        {"InB link", 294, "02 00"},
        {"Out1 name", 296, "4F 75 74 31 00 00 00 00"},
        {"Out1 matrix and mix", 304, "01 00 18 01 18 01"},
        {"Out1 crossover", 310, "00 00 2C 01 00 00"},
        {"Out1 peq band 0", 316, "78 00 1F 00 23 00"},
        {"Out1 comp", 370, "00 00 31 00 F3 01 00 00 DC 00"},
        {"Out1 limit", 380, "31 00 F3 01 00 00 DC 00"},
        {"Out1 gain, polarity, delay, link", 388, "18 01 00 00 00 00 01 00"},
        {"Out2 matrix", 404, "02 00"},
        {"Out3 matrix", 504, "01 00"},
        {"Out4 name", 596, "4F 75 74 34 00 00 00 00"},
        {"Out4 matrix", 604, "02 00"},
        {"Out4 peq band 8", 664, "78 00 1D 01 23 00"},
        {"Out4 link", 694, "08 00"},
    };
    // The length compared comes from the expected hex, so each case checks exactly as many bytes
    // as it lists.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QByteArray expected = Hex(c.bytes);
        EXPECT_EQ(ToHex(ImageBytes(DefaultImage, c.offset, static_cast<int>(expected.size()))), ToHex(expected));
    }
    // Out4 link at 694..695 is the last field the defaults fill; everything after it must stay
    // zero.
    EXPECT_TRUE(std::all_of(DefaultImage.Bytes.begin() + 696, DefaultImage.Bytes.end(), [](auto b) { return b == 0; }));
    // Counting the non-zero bytes catches a stray default written into a gap that none of the
    // sampled offsets covers.
    EXPECT_EQ(std::count_if(DefaultImage.Bytes.begin(), DefaultImage.Bytes.end(), [](auto b) { return b != 0; }), 346);
    // Pins every byte at once; the offsets above say where a change is.
    EXPECT_EQ(test::Crc32(DefaultImage.Bytes.data(), DefaultImage.Bytes.size()), 0xDA90E97Eu);
}

TEST(ParameterImageTest, ANewModelAnswersTheDefaults)
{
    // A model built without a host must start with an image equal to DefaultImage; the rest checks
    // what each getter decodes from it.
    const LUnitControl model;
    EXPECT_EQ(model.GetImage(), DefaultImage);
    // Expected link masks indexed by channel: the two inputs at 0 and 1, then the four outputs at
    // 2 to 5.
    const int links[] = {1, 2, 1, 2, 4, 8};
    for (int c = 0; c < ChannelCount; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(model.GetGain(c), 280);
        EXPECT_EQ(model.GetLink(c), links[c]);
        EXPECT_EQ(model.GetDelay(c), 0);
        EXPECT_FALSE(model.GetPolarity(c));
        EXPECT_FALSE(model.IsMuted(c));
        EXPECT_EQ(model.GetCrossover(c), (Crossover{0, 300, 0, 0}));
    }
    // Matrix, mix, compressor and limiter are read for output channels only, so this loop starts
    // at channel 2 and matrix[c - 2] indexes Out1 to Out4.
    const int matrix[] = {1, 2, 1, 2};
    for (int c = 2; c < ChannelCount; ++c) {
        EXPECT_EQ(model.GetMatrix(c), matrix[c - 2]);
        EXPECT_EQ(model.GetMix(c, 0), 280);
        EXPECT_EQ(model.GetMix(c, 1), 280);
        EXPECT_EQ(model.GetComp(c), (CompParams{0, 49, 499, 0, 220}));
        EXPECT_EQ(model.GetLimit(c), (LimitParams{49, 499, 0, 220}));
    }
    // GetPeqBand takes channel then band; channel 5 is Out4, and band 8 lies past the last input
    // band, 7, in the layout above.
    EXPECT_EQ(model.GetPeqBand(5, 8), (PeqBand{120, 285, 35, 0}));
    EXPECT_EQ(model.GetPeqBand(1, 0), (PeqBand{120, 41, 35, 0}));
    EXPECT_EQ(model.GetDefaultPeqBand(2, 4), (PeqBand{120, 158, 35, 0}));
    EXPECT_EQ(model.GetGate(1), (GateParams{0, 99, 99, 0}));
    EXPECT_EQ(model.GetDefaultGeqBand(0, 30), 120);
    // Names are fixed 8-byte fields padded with zeros, so the comparison includes the trailing
    // nulls; channel 3 is Out2.
    EXPECT_EQ(model.GetName(3), QByteArray("Out2\0\0\0\0", 8));
    EXPECT_EQ(model.GetPresetName(), QByteArray("Default Preset"));
    // Everything besides the image starts zeroed.
    for (int i = 0; i < PresetSlotCount; ++i) {
        // IsPresetUsed takes a 0-based index while GetPresetSlot is called with i + 1, so slots
        // are numbered from 1 there.
        EXPECT_FALSE(model.IsPresetUsed(i));
        EXPECT_EQ(model.GetPresetSlot(i + 1)->SlotNumber, 0);
    }
    for (auto b : model.GetUnitInfo())
        EXPECT_EQ(b, 0);
}

TEST(ParameterImageTest, GettersReadTheirOwnWords)
{
    // Starts from the defaults and changes one word per getter, so each expectation passes only if
    // that getter reads its own offset.
    ParameterImage image = DefaultImage;
    image.SetWord(706, 0x0004);               // Out2's band-bypass word
    image.SetWord(PolarityOffset(4), 5);     // any non-zero polarity is inverted
    image.SetWord(ImageOffset::OutputMuteMask, 0x0008);
    image.SetWord(ImageOffset::OutputPeqBypass, 0x0002);
    image.SetWord(ImageOffset::GeqBypass, 0x0001);
    image.SetWord(ImageOffset::WorkMode, 3);
    image.SetWord(ImageOffset::SineFrequency, 17);
    image.SetWord(ImageOffset::DelayUnit, 2);
    LUnitControl model;
    model.SetImage(image);
    // The word 0x0004 at 706 sets bit 2 for channel 3: band 2 of channel 3 reads bypassed, band 1
    // does not, and channel 4 stays clear at the same band.
    EXPECT_TRUE(model.IsBandBypassed(3, 2));
    EXPECT_FALSE(model.IsBandBypassed(3, 1));
    EXPECT_FALSE(model.IsBandBypassed(4, 2));
    EXPECT_TRUE(model.GetPolarity(4));
    // Mute mask 0x0008 is bit 3 and answers for channel 5, consistent with bit c - 2 per output;
    // input channel 1 is not muted.
    EXPECT_TRUE(model.IsMuted(5));
    EXPECT_FALSE(model.IsMuted(1));
    // The output PEQ bypass word comes back whole for channel 2 and as 0 for input channel 0.
    EXPECT_EQ(model.GetPeqBypassMask(2), 2);
    EXPECT_EQ(model.GetPeqBypassMask(0), 0);
    EXPECT_EQ(model.GetGeqBypassMask(), 1);
    EXPECT_EQ(model.GetWorkMode(), 3);
    EXPECT_EQ(model.GetSineFrequency(), 17);
    EXPECT_EQ(model.GetDelayUnit(), 2);
}

TEST(ParameterImageTest, AccessOutsideTheImageIsHarmless)
{
    ParameterImage image;
    // A word at ImageSize - 1 would need one byte past the end, so neither byte may be written;
    // SetByte at ImageSize or at -1 is ignored as well, leaving a default-constructed image.
    image.SetWord(ImageSize - 1, 0xFFFF); // would straddle the end
    image.SetByte(ImageSize, 1);
    image.SetByte(-1, 1);
    EXPECT_EQ(image, ParameterImage{});
    // Reads that would leave the image, including negative offsets, return 0.
    EXPECT_EQ(image.Word(ImageSize - 1), 0);
    EXPECT_EQ(image.Byte(-5), 0);
}

} // namespace
} // namespace marlo
