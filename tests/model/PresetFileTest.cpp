/*
 * Tests building, saving and opening preset files and the command stream a load sends.
 * PresetFileBytes builds the whole file from a model; the checks show a 16-byte tag, the image
 * bytes 2 to 711, and two closing bytes, with the first 726 bytes equal to SerializeImage.
 * SavePresetFile refuses a scene with a step out of range and names that step, and OpenPresetFile
 * refuses a file with a wrong size, tag or range before storing or sending anything.
 * RecordingUnitHost captures the commands a model sends, so their counts, codes and frame bytes
 * can be checked.
 */
#include "model/LUnitControl.h"
#include "model/PresetFile.h"

#include "HexBytes.h"
#include "support/model/RecordingUnitHost.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>

namespace marlo {
namespace {

using test::Hex;
using test::RecordingUnitHost;
using test::ToHex;

// Returns an empty array when the file cannot be opened, so a missing file reads like an empty
// one.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from this helper, so a failed open is recorded while
// the calling test keeps running.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Drops the first five and last three bytes of a frame to leave the command body; frame 184 below
// is checked whole, with those framing bytes in place.
std::string Body(const QByteArray& frame) { return ToHex(frame.mid(5, frame.size() - 8)); }

TEST(PresetFileTest, TheDefaultPresetFileLayout)
{
    const LUnitControl model;
    const QByteArray file = PresetFileBytes(model);
    // 728 bytes are the 16 tag bytes, the 710 image bytes from offset 2 to 711, and 2 closing
    // bytes; a file offset is the image offset plus 14, e.g. InA gain at image 148 lands at 162.
    ASSERT_EQ(file.size(), 728);
    const struct {
        int offset;
        const char* bytes;
    } cases[] = {
        {0, "2A 2A 2A 2A 4D 61 72 6C 6F 56 30 32 30 2A 2A 2A"},
        {16, "44 65 66 61 75 6C 74 20 50 72 65 73 65 74"},
        {30, "49 6E 41 00"}, {170, "49 6E 42 00"}, {310, "4F 75 74 31"}, {610, "4F 75 74 34"},
        {162, "18 01"},       // InA gain: image offset + 14
        {708, "08 00"},       // Out4 link
        {710, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {726, "0D 0A"},
    };
    for (const auto& c : cases) {
        const QByteArray expected = Hex(c.bytes);
        EXPECT_EQ(ToHex(file.mid(c.offset, expected.size())), ToHex(expected)) << c.offset;
    }
    EXPECT_EQ(test::Crc32(file), 0x7CBDEBFAu);
    // SerializeImage gives everything but the two closing bytes.
    EXPECT_EQ(model.SerializeImage(), file.left(726));
}

TEST(PresetFileTest, SaveAndOpenRestoreTheFileFieldsOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LUnitControl source;
    // Edits reach gains, a PEQ band, a bypass word, the mute mask and the preset name, so the
    // round trip covers several regions of the body; the name is padded with spaces to its full 14
    // bytes.
    ParameterImage edited = DefaultImage;
    for (int c = 0; c < ChannelCount; ++c)
        edited.SetWord(GainOffset(c), static_cast<std::uint16_t>(100 + c));
    edited.WritePeqBand(PeqBandOffset(3, 4), PeqBand{200, 250, 90, 8});
    edited.SetWord(BandBypassOffset(5), 0x01FF);
    edited.SetWord(ImageOffset::OutputMuteMask, 0x000A);
    edited.SetBytes(ImageOffset::PresetName, "My Show       ", 14);
    source.SetImage(edited);
    const FileResult saved = SavePresetFile(dir.filePath("show"), source);
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Path, dir.filePath("show.prs"));
    // Saving again without an edit gives the same bytes.
    const QByteArray first = ReadAll(saved.Path);
    // Saving to the returned path, which already ends in .prs, must not add a second extension and
    // must reproduce the bytes exactly.
    ASSERT_TRUE(SavePresetFile(saved.Path, source).Ok());
    EXPECT_EQ(ReadAll(saved.Path), first);
    EXPECT_TRUE(first.endsWith("\r\n"));

    RecordingUnitHost host;
    LUnitControl target(&host);
    // The target holds 0xA5 in the two bytes before the body and in every byte from 712 on, so the
    // loop below can tell which bytes the open overwrote.
    ParameterImage before = DefaultImage;
    for (int i : {0, 1})
        before.SetByte(i, 0xA5);
    for (int i = 712; i < ImageSize; ++i)
        before.SetByte(i, 0xA5);
    target.SetImage(before);
    const FileResult opened = OpenPresetFile(saved.Path, target);
    ASSERT_TRUE(opened.Ok()) << opened.ErrorKey.toStdString();
    for (int i = 0; i < ImageSize; ++i) {
        // Only image bytes 2 to 711 come from the file; bytes 0, 1 and 712 onward keep the
        // target's 0xA5, so opening a file leaves them untouched.
        const bool fromFile = i >= 2 && i < 712;
        EXPECT_EQ(target.GetImage().Bytes[i], fromFile ? edited.Bytes[i] : 0xA5) << i;
    }
    // Opening sends as many commands as a direct load does in LoadSendsEveryParameterInOrder.
    EXPECT_EQ(host.Commands.size(), 185u);
}

TEST(PresetFileTest, RefusedFilesStoreAndSendNothing)
{
    QTemporaryDir dir;
    const QByteArray good = PresetFileBytes(LUnitControl());
    // Both builders copy the valid default file and patch one image offset, shifted by 14 to its
    // place in the file; withWord writes the low byte first.
    const auto withWord = [&good](int imageOffset, std::uint16_t value) {
        QByteArray bytes = good;
        bytes[imageOffset + 14] = static_cast<char>(value & 0xFF);
        bytes[imageOffset + 15] = static_cast<char>(value >> 8);
        return bytes;
    };
    const auto withByte = [&good](int imageOffset, std::uint8_t value) {
        QByteArray bytes = good;
        bytes[imageOffset + 14] = static_cast<char>(value);
        return bytes;
    };
    // tag0 and tag15 alter the first and the last tag byte, so a check covering only part of the
    // tag would let one of them through.
    QByteArray tag0 = good;
    tag0[0] = 'x';
    QByteArray tag15 = good;
    tag15[15] = 'x';
    // Apart from the size cases, each case changes exactly one field of the good file, so a
    // refusal can only come from that field.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"727 bytes", good.left(727)},
        {"729 bytes", good + "x"},
        {"empty", QByteArray()},
        {"tag byte 0", tag0},
        {"tag byte 15", tag15},
        {"Q step 101", withByte(PeqBandOffset(0, 0) + 4, 101)},
        {"PEQ type 9", withByte(PeqBandOffset(5, 8) + 5, 9)},
        {"slope 21", withByte(CrossoverOffset(2) + 4, 21)},
        {"frequency step 301", withWord(CrossoverOffset(1) + 2, 301)},
        {"band frequency 65535", withWord(PeqBandOffset(2, 0) + 2, 0xFFFF)},
        {"ratio 16", withWord(CompOffset(3), 16)},
        {"graphic EQ gain 241", withWord(GeqBandOffset(1, 30), 241)},
        {"gain 401", withWord(GainOffset(4), 401)},
        {"mix 281", withWord(MixOffset(5, 1), 281)},
        {"delay 65281", withWord(DelayOffset(0), 65281)},
        {"gate threshold 181", withWord(GateOffset(0) + 6, 181)},
        {"limiter knee 13", withWord(LimitOffset(2) + 4, 13)},
        {"compressor release 8", withWord(CompOffset(2) + 4, 8)},
        {"routing bit 2", withWord(MatrixOffset(2), 4)},
        // A link mask names channels of its own kind only.
        {"input link mask 0xFFFF", withWord(LinkMaskOffset(1), 0xFFFF)},
        {"input link mask bit 2", withWord(LinkMaskOffset(0), 4)},
        {"output link mask bit 4", withWord(LinkMaskOffset(3), 16)},
    };
    // Each bad file goes to a fresh model with its own recording host; the image must stay at the
    // defaults and nothing may be sent, so every check finishes before any byte is stored or sent.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("bad.prs");
        WriteAll(path, c.bytes);
        RecordingUnitHost host;
        LUnitControl model(&host);
        const FileResult result = OpenPresetFile(path, model);
        EXPECT_EQ(result.ErrorKey, KeyErrorFile);
        EXPECT_EQ(model.GetImage(), DefaultImage);
        EXPECT_TRUE(host.Commands.empty());
    }
    LUnitControl model;
    // A file that does not exist reports the same KeyErrorFile as a malformed one.
    EXPECT_EQ(OpenPresetFile(dir.filePath("missing.prs"), model).ErrorKey, KeyErrorFile);

    // The two bytes after the body are not examined.
    QByteArray anyEnd = good;
    // The size check still counts these two bytes: the 727-byte case above is refused.
    anyEnd[726] = 0;
    anyEnd[727] = 0;
    WriteAll(dir.filePath("end.prs"), anyEnd);
    EXPECT_TRUE(OpenPresetFile(dir.filePath("end.prs"), model).Ok());
}

// A file this editor writes always opens again: a scene with a step outside
// its range (as a processor may hold) is not written, and the message names
// the step; a scene at the edges of every range is written and reopens.
TEST(PresetFileTest, AStepOutOfRangeIsNotSavedAndIsNamed)
{
    // Each case writes one word into the defaults and saves; a non-empty named text is the exact
    // Detail expected, in the form channel, field, value and range, and the save must then fail
    // with KeyErrorSave and leave no file.
    const struct {
        int offset;
        std::uint16_t value;
        const char* named;  // empty: in range, saved
    } cases[] = {
        {GateOffset(0) + 4, 5, "InA gate hold 5 (9..998)"},
        {CompOffset(3), 16, "Out2 compressor ratio 16 (0..15)"},
        {PeqBandOffset(1, 2), 241, "InB PEQ band 3 gain 241 (0..240)"},
        {GeqBandOffset(1, 30), 241, "InB GEQ band 31 gain 241 (0..240)"},
        {LinkMaskOffset(0), 0xFFFF, "InA link mask 65535 (0..3)"},
        {LinkMaskOffset(5), 16, "Out4 link mask 16 (0..15)"},
        {LinkMaskOffset(1), 3, ""},
        {LinkMaskOffset(2), 15, ""},
        {GateOffset(0) + 4, 9, ""},
        {CompOffset(3), 15, ""},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        ParameterImage image = DefaultImage;
        image.SetWord(c.offset, c.value);
        LUnitControl scene;
        scene.SetImage(image);
        const QString path = dir.filePath("scene.prs");
        // The file from the previous case is removed first, so the exists check sees only what
        // this save wrote.
        QFile::remove(path);
        const FileResult saved = SavePresetFile(path, scene);
        EXPECT_EQ(saved.Detail, QString::fromLatin1(c.named));
        if (*c.named) {
            EXPECT_EQ(saved.ErrorKey, KeyErrorSave);
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        ASSERT_TRUE(saved.Ok());
        LUnitControl reopened;
        ASSERT_TRUE(OpenPresetFile(path, reopened).Ok());
        // The edge value must survive the reopen unchanged, so saving and opening agree on the
        // ends of each range.
        EXPECT_EQ(reopened.GetImage().Word(c.offset), c.value);
    }
}

TEST(PresetFileTest, LoadSendsEveryParameterInOrder)
{
    // Each body byte holds its own index modulo 256, so a byte seen in a frame shows where in the
    // body it came from; body offset j is image offset j + 2, e.g. frame 1 carries 0E to 15, body
    // bytes 14 to 21, which are image offsets 16 to 23, the InA name.
    QByteArray body(PresetBodySize, '\0');
    for (int j = 0; j < PresetBodySize; ++j)
        body[j] = static_cast<char>(j & 0xFF);
    RecordingUnitHost host;
    host.Updating = true; // not consulted: the load always sends
    LUnitControl model(&host);
    ASSERT_TRUE(model.LoadImageAndSend(body));
    ASSERT_EQ(host.Commands.size(), 185u);
    for (const auto& sent : host.Commands) {
        EXPECT_TRUE(sent.NoCoalesce);
        EXPECT_EQ(sent.Mode, FrameMode::Framed);
    }
    std::map<int, int> perCode;
    for (const auto& sent : host.Commands)
        ++perCode[sent.Code];
    // The counts add up to 185; the 62 commands of code 0x48 are frames 3 to 33 for channel 0 plus
    // 31 more, as many again for channel 1.
    const std::map<int, int> expectedCounts = {{0x26, 1}, {0x3D, 6}, {0x3E, 2}, {0x48, 62}, {0x32, 6}, {0x31, 6},
                                               {0x34, 6}, {0x36, 6}, {0x38, 6}, {0x3B, 6}, {0x3A, 4}, {0x41, 8},
                                               {0x30, 4}, {0x3F, 4}, {0x35, 6}, {0x33, 52}};
    EXPECT_EQ(perCode, expectedCounts);
    const struct {
        int index;
        const char* body;
    } frames[] = {
        {0, "26 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D"},
        {1, "3D 00 0E 0F 10 11 12 13 14 15"},
        {2, "3E 00 16 17 18 19 1A 1B 1C 1D"},
        {3, "48 00 00 1E 1F"},
        {33, "48 00 1E 5A 5B"},
        {34, "32 00 8C 8D 90"},
        {35, "31 00 8E 8F 91"},
        {36, "34 00 92 93"},
        {37, "36 00 01"},
        {38, "38 00 96 97"},
        {39, "3B 00 98"},
        {79, "3D 02 26 27 28 29 2A 2B 2C 2D"},
        {80, "3A 02 2E"},
        {81, "41 02 00 30 31"},
        {82, "41 02 01 32 33"},
        {83, "32 02 34 35 38"},
        {84, "31 02 36 37 39"},
        {85, "30 02 70 71 72 73 74 75 76 77 78 79"},
        {86, "3F 02 7A 7B 7C 7D 7E 7F 80 81"},
        {127, "35 00 00"},
        {128, "35 01 01"},
        {129, "35 02 00"},
        {130, "35 03 00"},
        {131, "35 04 00"},
        {132, "35 05 01"},
        {133, "33 00 00 5C 5D 5E 5F 60 61 00"},
    };
    for (const auto& f : frames)
        EXPECT_EQ(Body(host.Commands[f.index].Frame), ToHex(Hex(f.body))) << "frame " << f.index;
    // Frame 184 is compared whole, so the bytes around its body are pinned as well.
    EXPECT_EQ(ToHex(host.Commands[184].Frame), "10 02 00 01 0A 33 05 08 96 97 98 99 9A 9B 01 10 03 34");
    // Values go into their own channel only, whatever the link masks say.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(model.GetImage().Bytes.data()) + 2, PresetBodySize), body);

    host.Clear();
    // A body one byte short is refused before anything is sent.
    EXPECT_FALSE(model.LoadImageAndSend(body.left(709)));
    EXPECT_TRUE(host.Commands.empty());
}

TEST(PresetFileTest, SaveNamesAndFailures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("my.dir"));
    // The written name gains .prs unless it already ends in .prs; a point elsewhere in the name or
    // in a directory name is kept as it is.
    const struct {
        const char* chosen;
        const char* written;
    } names[] = {
        {"live", "live.prs"},
        {"live.prs", "live.prs"},
        {"live.show.prs", "live.show.prs"}, // the confirmed name, never cut at a point
        {"live.show", "live.show.prs"},
        {"my.dir/show", "my.dir/show.prs"},
    };
    const LUnitControl model;
    for (const auto& n : names) {
        SCOPED_TRACE(n.chosen);
        const FileResult result = SavePresetFile(dir.filePath(n.chosen), model);
        EXPECT_TRUE(result.Ok());
        EXPECT_EQ(result.Path, dir.filePath(n.written));
        // Every successful save writes exactly PresetFileSize bytes.
        EXPECT_EQ(QFileInfo(result.Path).size(), PresetFileSize);
    }

    // A failed save is reported and leaves an existing file as it was.
    const QString blocked = dir.filePath("blocked");
    ASSERT_TRUE(QDir(dir.path()).mkdir("blocked"));
    // A trailing slash names a directory and a missing parent directory cannot take a file; both
    // saves must fail.
    EXPECT_EQ(SavePresetFile(dir.filePath("blocked/x.prs/"), model).ErrorKey, KeyErrorSave);
    EXPECT_EQ(SavePresetFile(dir.filePath("nowhere/x.prs"), model).ErrorKey, KeyErrorSave);
    const QString kept = dir.filePath("kept.prs");
    WriteAll(kept, "old contents");
    // Only the directory loses write permission and kept.prs itself stays writable, so a save that
    // wrote straight into kept.prs would succeed; the expected failure requires the save to create
    // a new file in the directory.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool writable = QFileInfo(dir.path()).isWritable();
    const FileResult failed = SavePresetFile(kept, model);
    // Permissions are restored before any expectation, so QTemporaryDir can still remove the
    // directory if a check fails.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!writable) { // root may write anyway
        EXPECT_EQ(failed.ErrorKey, KeyErrorSave);
        EXPECT_EQ(ReadAll(kept), QByteArray("old contents"));
    }
}

} // namespace
} // namespace marlo
