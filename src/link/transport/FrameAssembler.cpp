#include "link/transport/FrameAssembler.h"

#include "link/transport/LinkTiming.h"

namespace marlo {

namespace {
constexpr char Dle = 0x10;
constexpr char Stx = 0x02;
constexpr int LengthIndex = 4;
}  // namespace

void FrameAssembler::Reset() {
  FFrame.clear();
  FComplete = false;
}

// Drops the first byte of a false start and looks for a frame start among the bytes kept, so a
// real frame that began inside the corrupt one is not lost.
void FrameAssembler::Resync() {
  const QByteArray rest = FFrame.mid(1);
  FFrame.clear();
  FDropped += 1;
  for (char b : rest) {
    Feed(b);
  }
}

bool FrameAssembler::Feed(char byte) {
  if (FComplete) {
    FFrame.clear();
    FComplete = false;
  }
  if (FFrame.isEmpty()) {
    if (byte == Dle) FFrame.append(byte);
    else ++FDropped;
    return false;
  }
  if (FFrame.size() == 1) {
    if (byte == Stx) FFrame.append(byte);
    else ++FDropped;  // the 0x10 stays and waits for its 0x02
    return false;
  }
  FFrame.append(byte);
  if (FFrame.size() == LengthIndex + 1 && static_cast<quint8>(FFrame[LengthIndex]) == 0) {
    Resync();
    return FComplete;
  }
  if (FFrame.size() > LengthIndex && FFrame.size() == static_cast<quint8>(FFrame[LengthIndex]) + 8) {
    FComplete = true;
    return true;
  }
  if (FFrame.size() >= LinkTiming::MaxFrame) Resync();  // cannot happen with a one-byte length; kept as a bound
  return false;
}

}  // namespace marlo
