/*
 * Tests how LUnitControl assembles upload replies: scene blocks fill a buffer that is decoded into
 * the image only once the final block completes a whole upload, while preset blocks go to numbered
 * slots. Block builds each reply payload as a block index byte followed by that block's slice of a
 * generated stream. Later tests check the preset flag, unit info and preset name replies by their
 * exact lengths, the preset name rows sent to the host, and which settings a channel copy carries.
 */
#include "model/LUnitControl.h"

#include "HexBytes.h"
#include "support/model/RecordingUnitHost.h"

#include <gtest/gtest.h>

#include <functional>

namespace marlo {
namespace {

using test::Hex;
using test::RecordingUnitHost;

// A 750-byte stream whose bytes differ from the defaults everywhere.
QByteArray Stream(int seed)
{
    QByteArray stream(UploadBufferSize, '\0');
    for (int i = 0; i < UploadBufferSize; ++i)
        stream[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return stream;
}

QByteArray Block(const QByteArray& stream, int block, int dataBytes = UploadBlockSize)
{
    // Block b takes the stream bytes from b times the block size onward, so block 3 covers bytes
    // 150 to 199; a dataBytes value below the block size gives a short block.
    QByteArray payload(1, static_cast<char>(block));
    payload.append(stream.mid(block * UploadBlockSize, dataBytes));
    return payload;
}

// Copies stream bytes first through end - 1 into the same offsets of a copy of base, which is what
// a decoded upload must leave.
ParameterImage ImageWithStream(const ParameterImage& base, const QByteArray& stream, int first, int end)
{
    ParameterImage image = base;
    image.SetBytes(first, stream.constData() + first, end - first);
    return image;
}

TEST(LUnitControlUploadTest, SceneBlocksReplaceImageBytesTwoOnward)
{
    LUnitControl model;
    ParameterImage start = DefaultImage;
    // Bytes 0 and 1 are given non-default values so the final check shows that they survive the
    // decode.
    start.SetByte(0, 0xA5);
    start.SetByte(1, 0x5A);
    model.SetImage(start);
    const QByteArray stream = Stream(3);
    for (int b = 0; b < UploadBlockCount; ++b) {
        const bool decoded = model.AssembleUpload(Block(stream, b));
        // Only the last block, 14, triggers the decode; until then the image must stay as it was
        // loaded.
        EXPECT_EQ(decoded, b == 14) << b;
        if (b < 14) {
            EXPECT_EQ(model.GetImage(), start) << "decoded early at block " << b;
        }
    }
    // The image takes the stream bytes from offset 2 to the end, each at its own offset.
    EXPECT_EQ(model.GetImage(), ImageWithStream(start, stream, 2, ImageSize));
}

TEST(LUnitControlUploadTest, AnIncompleteUploadDecodesNothing)
{
    const QByteArray earlier = Stream(1);
    const QByteArray later = Stream(2);
    const struct {
        const char* name;
        std::function<void(LUnitControl&)> blocks;
    } cases[] = {
        {"a block never arrived",
         [&](LUnitControl& m) {
             for (int b = 0; b < UploadBlockCount; ++b)
                 if (b != 5)
                     m.AssembleUpload(Block(later, b));
         }},
        {"block 14 alone", [&](LUnitControl& m) { m.AssembleUpload(Block(later, 14)); }},
        {"a short block", [&](LUnitControl& m) {
             for (int b = 0; b < UploadBlockCount; ++b)
                 m.AssembleUpload(Block(later, b, b == 9 ? 20 : UploadBlockSize));
         }},
        {"a preset block in the middle", [&](LUnitControl& m) {
             for (int b = 0; b < UploadBlockCount; ++b) {
                 // Block 7 goes to the preset path, so the scene upload misses it.
                 if (b == 7)
                     m.StorePresetUpload(1, Block(later, b));
                 else
                     m.AssembleUpload(Block(later, b));
             }
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LUnitControl model;
        // An earlier whole upload leaves its bytes in the buffer; they must
        // not stand in for the missing ones.
        for (int b = 0; b < UploadBlockCount; ++b)
            model.AssembleUpload(Block(earlier, b));
        const ParameterImage before = model.GetImage();
        c.blocks(model);
        // In every case the image must stay the same: a gap, a lone final block, a short block or
        // a preset block breaks the upload.
        EXPECT_EQ(model.GetImage(), before);
    }
}

TEST(LUnitControlUploadTest, BadBlocksStayInsideTheBuffer)
{
    LUnitControl model;
    const QByteArray stream = Stream(4);
    // An empty payload, block index 15 and index 255 are all outside the 15 blocks and must be
    // refused.
    EXPECT_FALSE(model.AssembleUpload(QByteArray()));
    EXPECT_FALSE(model.AssembleUpload(Hex("0F 01 02 03")));  // block 15
    EXPECT_FALSE(model.AssembleUpload(Hex("FF 01 02 03")));
    // A block with 51 data bytes keeps the first 50.
    for (int b = 0; b < UploadBlockCount; ++b) {
        QByteArray payload = Block(stream, b);
        payload.append(static_cast<char>(0xEE));
        model.AssembleUpload(payload);
    }
    // The extra 0xEE bytes are dropped, so the result equals a clean upload of the same stream.
    EXPECT_EQ(model.GetImage(), ImageWithStream(DefaultImage, stream, 2, ImageSize));
}

TEST(LUnitControlUploadTest, PresetBlocksFillOnlyTheirSlot)
{
    LUnitControl model;
    const QByteArray stream = Stream(9);
    for (int b = 0; b < UploadBlockCount; ++b)
        EXPECT_EQ(model.StorePresetUpload(2, Block(stream, b)), b == 14);
    const PresetSlot* slot = model.GetPresetSlot(2);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->SlotNumber, 2);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(slot->Image.data()), PresetSlotImageBytes),
              stream.left(PresetSlotImageBytes));
    // A slot that was not filled keeps SlotNumber 0, and the scene image is untouched.
    EXPECT_EQ(model.GetPresetSlot(1)->SlotNumber, 0);
    EXPECT_EQ(model.GetImage(), DefaultImage);
    // Slot numbers run from 1 to 20: 21 and 0 are refused and have no slot.
    EXPECT_FALSE(model.StorePresetUpload(21, Block(stream, 0)));
    EXPECT_FALSE(model.StorePresetUpload(0, Block(stream, 14)));
    EXPECT_EQ(model.GetPresetSlot(0), nullptr);
    EXPECT_EQ(model.GetPresetSlot(21), nullptr);
}

TEST(LUnitControlUploadTest, FlagsInfoAndNamesNeedWholeReplies)
{
    LUnitControl model;
    QByteArray flags = Hex("FF 00 FE");
    flags.append(17, static_cast<char>(0xFF));
    // Flag replies must be 20 bytes long; the 19-byte reply is refused and leaves preset 0 unused.
    EXPECT_FALSE(model.StorePresetFlags(flags.left(19)));
    EXPECT_FALSE(model.IsPresetUsed(0));
    EXPECT_TRUE(model.StorePresetFlags(flags));
    // Byte 2 holds FE yet reads as unused, so not every non-zero flag byte counts as used.
    const bool expected[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(model.IsPresetUsed(i), expected[i]) << i;
    EXPECT_TRUE(model.IsPresetUsed(19));
    model.MarkPresetUsed(1);
    EXPECT_TRUE(model.IsPresetUsed(1));

    const QByteArray info = Hex("00 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 01 02");
    // Unit info must be exactly 18 bytes long, so both 17 and 19 bytes are refused.
    EXPECT_FALSE(model.StoreUnitInfo(info.left(17)));
    EXPECT_FALSE(model.StoreUnitInfo(info + Hex("03")));
    EXPECT_EQ(model.GetUnitInfo()[1], 0);
    EXPECT_TRUE(model.StoreUnitInfo(info));
    EXPECT_EQ(model.GetUnitInfo()[17], 0x02);

    // Preset names must be 14 bytes long; a shorter name is refused and the default name stays.
    EXPECT_FALSE(model.StorePresetName("Short"));
    EXPECT_EQ(model.GetPresetName(), QByteArray("Default Preset"));
    EXPECT_TRUE(model.StorePresetName("Live Show     "));
    EXPECT_EQ(model.GetPresetName(), QByteArray("Live Show     "));
}

TEST(LUnitControlUploadTest, PresetNamesGoToBothLists)
{
    RecordingUnitHost host;
    LUnitControl model(&host);
    const QByteArray reply = Hex("04 41 42 43 44 00 00 00 00 00 00 00 00 00 00");
    // An index byte of 4 yields recall row 5 and store row 4, each showing the 14-byte name with
    // its NULs as blanks.
    EXPECT_TRUE(model.ShowPresetNameReply(reply));
    ASSERT_EQ(host.Rows.size(), 2u);
    EXPECT_EQ(host.Rows[0].List, PresetList::Recall);
    EXPECT_EQ(host.Rows[0].Index, 5);
    EXPECT_EQ(host.Rows[0].Name, QStringLiteral("ABCD          "));
    EXPECT_EQ(host.Rows[1].List, PresetList::Store);
    EXPECT_EQ(host.Rows[1].Index, 4);
    EXPECT_EQ(host.Rows[1].Name, host.Rows[0].Name);

    host.Clear();
    // 0x14 is index 20, which is past the list, and a 14-byte reply lacks one name byte; neither
    // reaches the host.
    EXPECT_FALSE(model.ShowPresetNameReply(Hex("14 41 42 43 44 00 00 00 00 00 00 00 00 00 00"))); // index 20
    EXPECT_FALSE(model.ShowPresetNameReply(reply.left(14)));
    EXPECT_FALSE(model.ShowPresetNameReply({}));
    EXPECT_TRUE(host.Rows.empty());

    model.ResetPresetNames();
    // Resetting sends 20 pairs: recall row r, then store row r - 1, each with the default name.
    ASSERT_EQ(host.Rows.size(), 40u);
    for (int r = 1; r <= 20; ++r) {
        EXPECT_EQ(host.Rows[2 * (r - 1)].Index, r);
        EXPECT_EQ(host.Rows[2 * (r - 1) + 1].Index, r - 1);
        EXPECT_EQ(host.Rows[2 * (r - 1)].Name, QStringLiteral("Default Preset"));
    }
}

TEST(LUnitControlUploadTest, ChannelCopyTakesProcessingSettingsOnly)
{
    LUnitControl model;
    ParameterImage image = DefaultImage;
    image.SetWord(ImageOffset::InputMuteMask, 0x0001);
    image.SetWord(ImageOffset::InputPeqBypass, 0x0001);
    image.SetWord(ImageOffset::GeqBypass, 0x0002);
    image.SetWord(GeqBandOffset(0, 5), 200);
    image.SetWord(BandBypassOffset(0), 0x0081);
    image.SetWord(GainOffset(0), 111);
    image.SetWord(LinkMaskOffset(0), 3);
    image.SetWord(LinkMaskOffset(1), 0);
    image.SetBytes(NameOffset(0), "Kick", 4);
    model.SetImage(image);
    // Channel 0's processing settings go to channel 1, while channel 1 keeps its own name and link
    // mask.
    model.CopyChannelSettings(0, 1);
    EXPECT_TRUE(model.IsMuted(1));
    // Channel 0's bypass bit is copied into channel 1's bit and channel 0's own bit stays set,
    // giving 3.
    EXPECT_EQ(model.GetPeqBypassMask(1), 3);
    EXPECT_EQ(model.GetGeqBand(1, 5), 200);
    EXPECT_EQ(model.GetGain(1), 111);
    EXPECT_TRUE(model.IsBandBypassed(1, 7));
    EXPECT_EQ(model.GetName(1), QByteArray("InB\0\0\0\0\0", 8));
    EXPECT_EQ(model.GetLink(1), 0);
    EXPECT_EQ(model.GetGeqBypassMask(), 2); // the target's graphic-EQ bypass bit stays

    ParameterImage outputs = DefaultImage;
    outputs.WriteComp(CompOffset(2), CompParams{5, 10, 100, 3, 150});
    outputs.WriteLimit(LimitOffset(2), LimitParams{7, 70, 2, 160});
    outputs.SetWord(ImageOffset::OutputMuteMask, 0x0008); // Out4 muted, Out1 not
    model.SetImage(outputs);
    // Out1's compressor, limiter and unmuted state go to Out4, while Out4 keeps its name and link
    // mask.
    model.CopyChannelSettings(2, 5);
    EXPECT_EQ(model.GetComp(5), (CompParams{5, 10, 100, 3, 150}));
    EXPECT_EQ(model.GetLimit(5), (LimitParams{7, 70, 2, 160}));
    EXPECT_FALSE(model.IsMuted(5));
    EXPECT_EQ(model.GetMatrix(5), 2);
    EXPECT_EQ(model.GetMix(5, 0), 280);
    EXPECT_EQ(model.GetLink(5), 8);
    EXPECT_EQ(model.GetName(5), QByteArray("Out4\0\0\0\0", 8));
}

} // namespace
} // namespace marlo
