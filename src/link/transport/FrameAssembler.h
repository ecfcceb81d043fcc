#pragma once

#include <QByteArray>

namespace marlo {

// Finds frames in a byte stream: 0x10 0x02, then the length byte decides the size (length + 8).
// There is no byte stuffing, so a corrupt length byte 0 makes the assembler hunt for the next
// 0x10 0x02 after the false start; a frame never grows past the largest legal size.
class FrameAssembler {
public:
    // Takes one byte; true when it completed a frame, which Frame() then holds until the next Feed.
    bool Feed(char byte);
    const QByteArray& Frame() const { return FFrame; }
    // True while some bytes of a frame are gathered (a frame is in progress).
    bool InProgress() const { return !FFrame.isEmpty() && !FComplete; }
    // Bytes dropped while hunting for a frame start (noise, corrupt frames).
    qint64 DroppedBytes() const { return FDropped; }
    void Reset();

private:
    void Resync();

    QByteArray FFrame;
    bool FComplete = false;
    qint64 FDropped = 0;
};

}  // namespace marlo
