/*
 * Checks the unit backup file. The writer turns a model, filled as a preset upload fills it, into
 * a fixed layout: a 16-byte tag, the 18-byte unit info and twenty 724-byte records. The reader
 * checks such bytes before it fills FUnitRecords. Those records then feed the download side:
 * DownloadHeaderBytes, DownloadBlock and the framed CM_MCS_DOWNLOAD message. Most tests build
 * their input with ModelWithPresets and UnitFileBytes and read it back with ParseUnitFile, and the
 * last test goes through the file system with WriteUnitFile and ReadUnitFile.
 */
#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "model/UnitFile.h"

#include "HexBytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace marlo {
namespace {

using test::Hex;
using test::ToHex;

// A preset stream as the processor sends it: used marker, then an image.
QByteArray PresetStream(int seed)
{
    // Every byte follows (i * 13 + seed) & 0xFF, so the streams of different slots differ and a
    // misplaced byte shows in a comparison; for seed 3, byte 2 is 2 * 13 + 3 = 29.
    QByteArray stream(UploadBufferSize, '\0');
    for (int i = 0; i < UploadBufferSize; ++i)
        stream[i] = static_cast<char>((i * 13 + seed) & 0xFF);
    // Byte 0 is overwritten last, so each stream starts with the FF used marker, which the written
    // record shows right after its slot byte as "01 FF".
    stream[0] = static_cast<char>(0xFF);
    return stream;
}

// A model holding stored presets in the given usedSlots, filled the way the
// upload fills them.
LUnitControl ModelWithPresets(std::initializer_list<int> usedSlots)
{
    LUnitControl model;
    // One flag byte per slot, zero for empty; slot n sets index n - 1, so slot 1 is flags[0].
    QByteArray flags(PresetSlotCount, '\0');
    for (int slot : usedSlots) {
        flags[slot - 1] = static_cast<char>(0xFF);
        const QByteArray stream = PresetStream(slot);
        // Each stream goes in as UploadBlockCount payloads, each one block-number byte followed by
        // UploadBlockSize stream bytes, as the upload delivers them.
        for (int b = 0; b < UploadBlockCount; ++b) {
            QByteArray payload(1, static_cast<char>(b));
            payload.append(stream.mid(b * UploadBlockSize, UploadBlockSize));
            model.StorePresetUpload(slot, payload);
        }
    }
    // Flags are stored after all uploads; the 18 unit info bytes reappear at file offsets 16 to
    // 33.
    model.StorePresetFlags(flags);
    model.StoreUnitInfo(Hex("A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF B0 B1"));
    return model;
}

TEST(UnitFileTest, TheWriterLaysOutTwentyRecords)
{
    const QByteArray file = UnitFileBytes(ModelWithPresets({1, 3}));
    ASSERT_EQ(file.size(), UnitFileSize);
    ASSERT_EQ(file.size(), 14514);
    // Record k starts at 34 + 724 * k. A stored record holds its slot byte and 721 stream bytes,
    // and an empty one holds 722 'd' bytes; both end with CR LF at 756 + 724 * k, so 34 + 20 * 724
    // = 14514.
    EXPECT_EQ(file.left(16), QByteArray("****MarloV020***"));
    EXPECT_EQ(ToHex(file.mid(16, 18)), "A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE AF B0 B1");
    EXPECT_EQ(ToHex(file.mid(34, 2)), "01 FF");
    EXPECT_EQ(file.mid(35, 721), PresetStream(1).left(721));
    // Record 1 (slot 2) is empty and has no slot byte: its 722 'd' bytes start at 34 + 724 = 758.
    EXPECT_EQ(file.mid(758, 722), QByteArray(722, 'd'));
    EXPECT_EQ(ToHex(file.mid(1482, 2)), "03 FF");
    EXPECT_EQ(file.mid(1483, 721), PresetStream(3).left(721));
    // The last record starts at 34 + 19 * 724 = 13790.
    EXPECT_EQ(file.mid(13790, 722), QByteArray(722, 'd'));
    for (int k = 0; k < UnitRecordCount; ++k)
        EXPECT_EQ(file.mid(756 + 724 * k, 2), QByteArray("\r\n")) << k;
}

// A unit file with its records as the writer makes them.
QByteArray UnitFile(std::initializer_list<int> usedSlots) { return UnitFileBytes(ModelWithPresets(usedSlots)); }

TEST(UnitFileTest, TheReaderChecksBeforeAnythingIsSent)
{
    // withLast has slot 20 stored and so a full last record; withoutLast leaves the last record
    // empty.
    const QByteArray withLast = UnitFile({1, 20});
    const QByteArray withoutLast = UnitFile({1, 4});
    QByteArray wrongTag = withoutLast;
    wrongTag[3] = 'x';
    QByteArray wrongSlot = withoutLast;
    wrongSlot[34 + 3 * 724] = 7; // record 3 claims slot 7
    QByteArray slotZero = withoutLast;
    slotZero[34] = 0;
    // A whole extra record's length of FF after the twenty records.
    QByteArray longer = withoutLast + QByteArray(724, static_cast<char>(0xFF));
    const struct {
        const char* name;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"whole file", withLast, true},
        {"14473 bytes", withoutLast.left(14473), false},
        {"14474 bytes, last record empty", withoutLast.left(14474), true},
        {"14474 bytes, last record stored", withLast.left(14474), false},
        {"only the final CR LF missing", withLast.left(14512), true},
        {"one byte of the last preset missing", withLast.left(14511), false},
        {"wrong tag", wrongTag, false},
        {"stored record in the wrong slot", wrongSlot, false},
        {"slot byte 0", slotZero, false},
        {"bytes after the 20 records are ignored", longer, true},
        {"empty", QByteArray(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FUnitRecords records;
        records.Entries[0][5] = 0x77; // left alone by a refusal
        // The last record starts at 13790, so an empty last record passes from 14474 bytes (684 of
        // its bytes), while a stored one needs 14512 bytes, its slot byte and all 721 image bytes;
        // only the final CR LF may be missing.
        EXPECT_EQ(ParseUnitFile(c.bytes, records), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(records.Entries[0][5], 0x77);
        }
    }
}

TEST(UnitFileTest, RecordsHoldTheFileWithZeroFill)
{
    const QByteArray file = UnitFile({1, 4});
    FUnitRecords records;
    // Cut to 14474 bytes, the shortest length that an empty last record passes with.
    ASSERT_TRUE(ParseUnitFile(file.left(14474), records));
    EXPECT_EQ(ToHex(QByteArray(reinterpret_cast<const char*>(records.Header.data()), 18)),
              ToHex(file.mid(16, 18)));
    // Each entry copies its whole 724-byte record, CR LF included, here from offset 34 + 3 * 724.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(records.Entries[3].data()), 724), file.mid(34 + 3 * 724, 724));
    // The cut-short last record reads as zero past the file's end, and no
    // entry holds anything after its 724 bytes.
    const UnitEntry& last = records.Entries[19];
    EXPECT_EQ(last[683], 'd');
    EXPECT_EQ(last[684], 0);
    EXPECT_EQ(last[723], 0);
    for (const UnitEntry& entry : records.Entries)
        for (int i = 724; i < UnitEntrySize; ++i)
            EXPECT_EQ(entry[i], 0);
    EXPECT_EQ(UsedEntryCount(records), 2);
    EXPECT_TRUE(IsEntryUsed(records.Entries[0]));
    EXPECT_FALSE(IsEntryUsed(records.Entries[1]));
    // Record 3 holds slot 4 and gives preset index 3.
    EXPECT_EQ(EntryPresetIndex(records.Entries[3]), 3);
    // The download header is the unit info without its first byte: file bytes 17 to 33.
    EXPECT_EQ(ToHex(DownloadHeaderBytes(records)), ToHex(file.mid(17, 17)));
}

TEST(UnitFileTest, DownloadBlocksCarryTheStoredImage)
{
    FUnitRecords records;
    ASSERT_TRUE(ParseUnitFile(UnitFile({2}), records));
    // Slot 2 lives in entry 1.
    const UnitEntry& entry = records.Entries[1];
    const QByteArray stream = PresetStream(2);
    // Blocks skip the entry's slot byte, so block b is stream bytes 50 * b to 50 * b + 49,
    // starting with the FF marker in block 0.
    for (int b = 0; b < 14; ++b)
        EXPECT_EQ(DownloadBlock(entry, b), stream.mid(50 * b, 50)) << b;
    // Block 14: image bytes 700..720 from the file, zeros for 721..749
    // (never the record's CR LF or the next record).
    const QByteArray last = DownloadBlock(entry, 14);
    ASSERT_EQ(last.size(), 50);
    EXPECT_EQ(last.left(21), stream.mid(700, 21));
    EXPECT_EQ(last.mid(21), QByteArray(29, '\0'));
    // Only blocks 0 to 14 exist; a number outside that gives an empty array.
    EXPECT_TRUE(DownloadBlock(entry, 15).isEmpty());
    EXPECT_TRUE(DownloadBlock(entry, -1).isEmpty());

    const QByteArray frame = EncodeFrame(CM_MCS_DOWNLOAD(1, EntryPresetIndex(entry), 0, DownloadBlockSize, DownloadBlock(entry, 0)));
    // Slot 2's preset index is 1; only the frame's first 8 bytes are pinned.
    EXPECT_EQ(ToHex(frame.left(8)), ToHex(Hex("10 02 00 01 35 25 00 01")));
}

TEST(UnitFileTest, DefaultPresetBlockZeroFrame)
{
    // A default preset as stored by the processor: used marker FF.
    LUnitControl model;
    // The default image padded with 26 zero bytes, with byte 0 set to FF, uploaded into slot 1 in
    // 50-byte blocks.
    QByteArray stream(reinterpret_cast<const char*>(DefaultImage.Bytes.data()), ImageSize);
    stream.append(26, '\0');
    stream[0] = static_cast<char>(0xFF);
    for (int b = 0; b < UploadBlockCount; ++b)
        model.StorePresetUpload(1, QByteArray(1, static_cast<char>(b)) + stream.mid(50 * b, 50));
    QByteArray flags(PresetSlotCount, '\0');
    flags[0] = static_cast<char>(0xFF);
    model.StorePresetFlags(flags);
    FUnitRecords records;
    ASSERT_TRUE(ParseUnitFile(UnitFileBytes(model), records));
    const QByteArray frame = EncodeFrame(CM_MCS_DOWNLOAD(1, EntryPresetIndex(records.Entries[0]), 0, DownloadBlockSize,
                                                         DownloadBlock(records.Entries[0], 0)));
    EXPECT_EQ(ToHex(frame.left(14)), "10 02 00 01 35 25 00 00 FF 00 44 65 66 61");
    // Both ends of the framed block 0 are pinned: its first 14 bytes and its last 5.
    EXPECT_EQ(ToHex(frame.right(5)), "78 00 10 03 BF");
}

TEST(UnitFileTest, FilesAreWrittenWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const LUnitControl model = ModelWithPresets({5});
    // Given a path without an extension, WriteUnitFile saves under path + ".unt" and reports that
    // path.
    const FileResult saved = WriteUnitFile(dir.filePath("backup"), model);
    ASSERT_TRUE(saved.Ok());
    EXPECT_EQ(saved.Path, dir.filePath("backup.unt"));
    FUnitRecords records;
    ASSERT_TRUE(ReadUnitFile(saved.Path, records).Ok());
    EXPECT_EQ(UsedEntryCount(records), 1);
    // A write into a missing directory reports KeyErrorSave; reading a missing file reports
    // KeyErrorDownload.
    EXPECT_EQ(WriteUnitFile(dir.filePath("no/such/dir/x"), model).ErrorKey, KeyErrorSave);
    EXPECT_EQ(ReadUnitFile(dir.filePath("missing.unt"), records).ErrorKey, KeyErrorDownload);
}

} // namespace
} // namespace marlo
