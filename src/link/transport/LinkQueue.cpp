#include "link/transport/LinkQueue.h"

#include "model/CommandCodes.h"

namespace marlo {

namespace {

constexpr int CodeIndex = 5;
constexpr int PayloadIndex = 6;

// How many leading payload bytes name the target of a command: the channel, or the channel and
// band / source. Commands not listed carry nothing that tells two targets apart.
int AddressBytes(quint8 code) {
  switch (code) {
    case CmdPeq:  // channel, band
    case CmdMix:  // output, source
    case CmdGeq:  // channel, band
      return 2;
    case CmdComp: case CmdLowPass: case CmdHighPass: case CmdGain: case CmdMute: case CmdPolarity:
    case CmdDelay: case CmdMatrix: case CmdLink: case CmdPeqBypass: case CmdChannelName: case CmdGate:
    case CmdLimit: case CmdGeqBypass:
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
