#pragma once

#include "model/FileResult.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace marlo {

class LUnitControl;

// A unit file: tag, the 18 bytes of unit information, then 20 records of
// 724 bytes, one per preset slot: slot number and image bytes 0..720 of a
// stored preset (or 722 'd' bytes for an empty slot), then CR LF.
inline constexpr int UnitHeaderOffset = 16;
inline constexpr int UnitHeaderSize = 18;
inline constexpr int UnitRecordsOffset = UnitHeaderOffset + UnitHeaderSize;
inline constexpr int UnitRecordSize = 724;
inline constexpr int UnitRecordCount = 20;
inline constexpr int UnitFileSize = UnitRecordsOffset + UnitRecordCount * UnitRecordSize;
// A file may lack up to 40 bytes at its end where these hold no preset data.
inline constexpr int UnitFileMinSize = UnitFileSize - 40;
inline constexpr std::uint8_t UnitEmptyByte = 'd';
inline constexpr std::uint8_t UnitUsedMarker = 0xFF;
inline const QString UnitExtension = QStringLiteral(".unt");

// The records of a unit file being downloaded: room for 21 entries of 742
// bytes (the 21st and every byte after 723 stay zero).
inline constexpr int UnitEntryCount = 21;
inline constexpr int UnitEntrySize = 742;
using UnitEntry = std::array<std::uint8_t, UnitEntrySize>;
struct FUnitRecords {
    std::array<std::uint8_t, UnitHeaderSize> Header{};
    std::array<UnitEntry, UnitEntryCount> Entries{};
};

// Download images: 15 blocks of 50 bytes per stored preset.
inline constexpr int DownloadBlockCount = 15;
inline constexpr int DownloadBlockSize = 50;

QByteArray UnitFileBytes(const LUnitControl& model);
// Writes the unit file of the model's preset slots (".unt" appended when
// missing).
FileResult WriteUnitFile(const QString& path, const LUnitControl& model);

// Checks and cuts a unit file into records. Refused, with `records` left
// alone: a file shorter than 14474 bytes, a wrong tag, a stored record whose
// slot byte is not its position + 1, or a short file whose missing bytes
// belong to a stored preset.
bool ParseUnitFile(const QByteArray& file, FUnitRecords& records);
// Reads and checks a unit file; a refused one gives "SID_INFO_ERROR_DOWNLAOD"
// before anything is sent to the processor.
FileResult ReadUnitFile(const QString& path, FUnitRecords& records);

// A stored preset's entry: byte 1 (its used marker) is 0xFF.
bool IsEntryUsed(const UnitEntry& entry);
int UsedEntryCount(const FUnitRecords& records);
// The preset number an entry is downloaded to (its slot byte - 1).
int EntryPresetIndex(const UnitEntry& entry);
// The 17 unit-information bytes written back (byte 0 is never written).
QByteArray DownloadHeaderBytes(const FUnitRecords& records);
// Block 0..14 of an entry: image bytes 50b..50b+49. The file holds image
// bytes up to 720 only; block 14 sends zeros for 721..749. An empty result
// for a block outside 0..14.
QByteArray DownloadBlock(const UnitEntry& entry, int block);

} // namespace marlo
