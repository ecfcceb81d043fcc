#pragma once

#include <QByteArray>
#include <QString>

namespace marlo {

// The wire under a link, used only by the link's worker thread (except the destructor, which runs
// wherever the last reference goes).
class LinkWire {
public:
  enum class ReadStatus { Ok, Failed };

  virtual ~LinkWire() = default;
  // Writes one frame; returns the traffic line to log for it, or an empty text.
  virtual QString Write(const QByteArray& frame) = 0;
  // A descriptor the worker polls for received bytes, or -1 when bytes arrive through OnReceive.
  virtual int ReadFd() const { return -1; }
  // Appends the bytes waiting on ReadFd to `out` without blocking.
  virtual ReadStatus ReadAvailable(QByteArray& out) {
    (void)out;
    return ReadStatus::Ok;
  }
  // A short received chunk was neither a frame nor part of one: the peer asks for the last frame again.
  virtual void ShortChunkIgnored() {}
};

}  // namespace marlo
