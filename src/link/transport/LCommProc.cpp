/*
 * Serial transport for LinkProc. OpenWire checks the baud rate and port location, opens the port
 * through the environment, flushes it and wraps the descriptor in a SerialWire, which the link's
 * worker writes to and reads from. The wire owns the descriptor and flushes and closes it when
 * destroyed. Traffic lines are logged when a frame is handed over or delivered, never by the wire
 * itself.
 */
#include "link/transport/LCommProc.h"

#include "link/transport/LinkChannel.h"
#include "link/transport/LinkWire.h"
#include "link/transport/TrafficLine.h"
#include "link/transport/TransportEnvironment.h"

#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace marlo {

namespace {

class SerialWire : public LinkWire {
public:
  explicit SerialWire(int fd) : FFd(fd) {}
  ~SerialWire() override {
    ::tcflush(FFd, TCIOFLUSH);
    ::close(FFd);
  }

  QString Write(const QByteArray& frame) override {
    const char* p = frame.constData();
    qsizetype left = frame.size();
    int stalls = 0;
    while (left > 0) {
      const ssize_t n = ::write(FFd, p, static_cast<size_t>(left));
      if (n > 0) {
        p += n;
        left -= n;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      // On EAGAIN it waits up to 100 ms for the port to take more, at most 10 times, then gives up
      // the rest of the frame.
      if (n < 0 && errno == EAGAIN && stalls++ < 10) {
        pollfd pfd{FFd, POLLOUT, 0};
        ::poll(&pfd, 1, 100);
        continue;
      }
      break;  // write results are not used: a lost frame shows as a missing reply
    }
    return {};  // logged when handed over
  }

  int ReadFd() const override { return FFd; }

  ReadStatus ReadAvailable(QByteArray& out) override {
    char buf[512];
    // At most 64 reads of 512 bytes per call, so a port that never runs dry cannot hold the worker
    // in this loop.
    for (int rounds = 0; rounds < 64; ++rounds) {
      const ssize_t n = ::read(FFd, buf, sizeof buf);
      if (n > 0) {
        out.append(buf, static_cast<qsizetype>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      // A raw line with no minimum count reads 0 when it is empty; a hang-up shows in poll.
      if (n == 0 || errno == EAGAIN) return ReadStatus::Ok;
      return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
  }

private:
  int FFd;
};

}  // namespace

LCommProc::LCommProc(TransportEnvironment& env, const QString& portLocation, int baudRate, LinkSink& sink,
                     QObject* parent)
    : LinkProc(RetryPolicy::Kind::Serial, sink, parent), FEnv(env), FPortLocation(portLocation), FBaudRate(baudRate) {}

// Closing here releases the wire and its port even when the link is deleted without Close.
LCommProc::~LCommProc() { Close(); }

void LCommProc::SetExtraResends(int count) {
  if (Channel()) Channel()->SetExtraResends(count);
}

std::shared_ptr<LinkWire> LCommProc::OpenWire() {
  // A bad rate or empty location fails before the system is asked; 115200, for example, lies
  // inside 1200 to 128000.
  if (FBaudRate < MinBaudRate || FBaudRate > MaxBaudRate || FPortLocation.isEmpty()) return nullptr;
  const int fd = FEnv.OpenSerialPort(FPortLocation, FBaudRate);
  if (fd < 0) return nullptr;
  ::tcflush(fd, TCIOFLUSH);
  return std::make_shared<SerialWire>(fd);
}

void LCommProc::OnHandOver(const QByteArray& frame) {
  Sink().OnLinkTraffic(TrafficLine(QString::fromLatin1(ComWritePrefix), frame));
}

void LCommProc::OnFrameDelivered(const QByteArray& frame) {
  Sink().OnLinkTraffic(ReceivedTrafficLine(QString::fromLatin1(ComReadPrefix), frame));
}

}  // namespace marlo
