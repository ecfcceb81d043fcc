#include "link/transport/LinkQueue.h"

namespace marlo {

namespace {

constexpr int CodeIndex = 5;
constexpr int PayloadIndex = 6;

// How many leading payload bytes name the target of a command: the channel, or the channel and
// band / source. Commands not listed carry nothing that tells two targets apart.
int AddressBytes(quint8 code) {
  switch (code) {
    case 0x33:  // parametric band: channel, band
    case 0x41:  // mix: output, source
    case 0x48:  // graphic band: channel, band
      return 2;
    case 0x30: case 0x31: case 0x32: case 0x34: case 0x35: case 0x36: case 0x38:
    case 0x3A: case 0x3B: case 0x3C: case 0x3D: case 0x3E: case 0x3F: case 0x49:
      return 1;
    default:
      return 0;
  }
}

}  // namespace

QByteArray CoalesceKey(const QByteArray& frame) {
  if (frame.size() <= CodeIndex) return frame;  // not a frame: only identical bytes match
  const auto code = static_cast<quint8>(frame[CodeIndex]);
  const int n = AddressBytes(code);
  if (frame.size() < PayloadIndex + n) return frame;
  return frame.mid(CodeIndex, 1 + n);
}

std::optional<QByteArray> LinkQueue::Submit(const QByteArray& frame, bool noCoalesce) {
  if (!FBusy) {
    FBusy = true;
    return frame;
  }
  if (noCoalesce) {
    FQueue.push_back(frame);
    FOpenSlot = false;
  } else if (FOpenSlot && CoalesceKey(FQueue.back()) == CoalesceKey(frame)) {
    FQueue.back() = frame;
  } else {
    FQueue.push_back(frame);
    FOpenSlot = true;
  }
  return std::nullopt;
}

std::optional<QByteArray> LinkQueue::Next() {
  if (FQueue.empty()) {
    FBusy = false;
    return std::nullopt;
  }
  QByteArray frame = std::move(FQueue.front());
  FQueue.pop_front();
  if (FQueue.empty()) FOpenSlot = false;
  return frame;
}

void LinkQueue::Clear() {
  FQueue.clear();
  FOpenSlot = false;
}

void LinkQueue::Reset() {
  Clear();
  FBusy = false;
}

}  // namespace marlo
