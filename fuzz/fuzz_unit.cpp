// Unit files: the reader refuses what it cannot download, and the download
// images of what it accepts come from inside the records.
#include "model/UnitFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    marlo::FUnitRecords records;
    if (!marlo::ParseUnitFile(bytes, records))
        return 0;
    for (int n = 0; n < marlo::UnitEntryCount; ++n) {
        const marlo::UnitEntry& entry = records.Entries[n];
        if (!marlo::IsEntryUsed(entry))
            continue;
        // Every stored record goes back to the slot it came from.
        if (marlo::EntryPresetIndex(entry) != n)
            std::abort();
        for (int b = 0; b < marlo::DownloadBlockCount; ++b) {
            if (marlo::DownloadBlock(entry, b).size() != marlo::DownloadBlockSize)
                std::abort();
        }
    }
    (void)marlo::DownloadHeaderBytes(records);
    return 0;
}
