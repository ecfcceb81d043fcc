/*
 * Builds, writes, reads and checks the unit file of the 20 preset slots, and cuts parsed records
 * into the pieces sent to the processor. UnitFileBytes serialises the model's slots. ParseUnitFile
 * validates a byte image before copying it into FUnitRecords. The download helpers then read those
 * entries, where image byte i sits at entry byte 1 + i.
 */
#include "model/UnitFile.h"

#include "model/LUnitControl.h"
#include "model/PresetFile.h"

#include <QFile>

#include <algorithm>

namespace marlo {

namespace {
constexpr int RecordImageBytes = 721; // image bytes 0..720
// The start of record 20, at byte 13790; its byte 1 still lies inside a file of the minimum size.
constexpr int LastRecordOffset = UnitRecordsOffset + (UnitRecordCount - 1) * UnitRecordSize;
} // namespace

QByteArray UnitFileBytes(const LUnitControl& model)
{
    QByteArray bytes(FileTag.data(), static_cast<qsizetype>(FileTag.size()));
    const auto& info = model.GetUnitInfo();
    bytes.append(reinterpret_cast<const char*>(info.data()), UnitHeaderSize);
    for (int k = 0; k < UnitRecordCount; ++k) {
        const PresetSlot* slot = model.GetPresetSlot(k + 1);
        // A slot counts as stored only when its flag is set and the model returns a slot.
        // Otherwise the record is filled with 722 empty bytes, so every record keeps its 724-byte
        // size.
        if (model.GetPresetFlags()[k] != 0 && slot != nullptr) {
            bytes.append(static_cast<char>(slot->SlotNumber));
            bytes.append(reinterpret_cast<const char*>(slot->Image.data()), RecordImageBytes);
        } else {
            bytes.append(1 + RecordImageBytes, static_cast<char>(UnitEmptyByte));
        }
        bytes.append(LineEnd.data(), static_cast<qsizetype>(LineEnd.size()));
    }
    return bytes;
}

FileResult WriteUnitFile(const QString& path, const LUnitControl& model)
{
    return WriteFileAtomically(WithExtension(path, UnitExtension), UnitFileBytes(model));
}

bool ParseUnitFile(const QByteArray& file, FUnitRecords& records)
{
    if (file.size() < UnitFileMinSize)
        return false;
    if (!file.startsWith(QByteArrayView(FileTag.data(), static_cast<qsizetype>(FileTag.size()))))
        return false;
    // Indexing is unchecked; every index read below is at most LastRecordOffset + 1, which is
    // under the minimum size tested above.
    const auto at = [&file](qsizetype i) { return static_cast<std::uint8_t>(file[i]); };
    // Bytes after the 20 records are not used. Of a short file only the
    // last record can be cut; that is harmless when it is not sent or when
    // only its CR LF is missing.
    if (file.size() < UnitFileSize - 2 && at(LastRecordOffset + 1) == UnitUsedMarker)
        return false;
    for (int k = 0; k < UnitRecordCount; ++k) {
        const int offset = UnitRecordsOffset + k * UnitRecordSize;
        if (at(offset + 1) == UnitUsedMarker && at(offset) != k + 1)
            return false;
    }
    // Built apart and assigned last. Because entries are 742 bytes, each entry's bytes from 724
    // onward and the whole 21st entry keep their zero start.
    FUnitRecords parsed;
    std::copy_n(file.constData() + UnitHeaderOffset, UnitHeaderSize, parsed.Header.begin());
    for (int k = 0; k < UnitRecordCount; ++k) {
        const qsizetype offset = UnitRecordsOffset + qsizetype(k) * UnitRecordSize;
        // A cut last record copies only the bytes present; for a file 2 bytes short, that is 722
        // of its 724.
        const qsizetype available = std::clamp<qsizetype>(file.size() - offset, 0, UnitRecordSize);
        std::copy_n(file.constData() + offset, available, parsed.Entries[k].begin());
    }
    records = parsed;
    return true;
}

FileResult ReadUnitFile(const QString& path, FUnitRecords& records)
{
    FileResult result{path, KeyErrorDownload};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // Only the 20 records are used; anything after them is not read.
    const QByteArray bytes = file.read(UnitFileSize);
    if (!ParseUnitFile(bytes, records))
        return result;
    result.ErrorKey.clear();
    return result;
}

bool IsEntryUsed(const UnitEntry& entry)
{
    return entry[1] == UnitUsedMarker;
}

int UsedEntryCount(const FUnitRecords& records)
{
    return static_cast<int>(std::count_if(records.Entries.begin(), records.Entries.end(), IsEntryUsed));
}

int EntryPresetIndex(const UnitEntry& entry)
{
    // Slot byte 1 gives preset 0.
    return entry[0] - 1;
}

QByteArray DownloadHeaderBytes(const FUnitRecords& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.Header.data()) + 1, UnitHeaderSize - 1);
}

QByteArray DownloadBlock(const UnitEntry& entry, int block)
{
    if (block < 0 || block >= DownloadBlockCount)
        return {};
    QByteArray data(DownloadBlockSize, '\0');
    // Entry byte 1 + i is image byte i.
    const int first = block * DownloadBlockSize;
    // Block 14 starts at image byte 700, so count is 21 and its last 29 bytes stay zero; blocks 0
    // to 13 copy all 50.
    const int count = std::clamp(RecordImageBytes - first, 0, DownloadBlockSize);
    std::copy_n(entry.begin() + 1 + first, count, data.begin());
    return data;
}

} // namespace marlo
