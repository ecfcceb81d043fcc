/*
 * Runs one open link's worker loop and carries everything it shares with the UI thread. UI calls
 * (Send, Receive, Stop) set a flag under FLinkLock and bump an eventfd. Run waits on that eventfd
 * and the wire's port, then handles port data, queued chunks, a send, stop or a reply time-out, in
 * that order. Results go back to the owning LinkProc as queued calls stamped with this channel's
 * generation.
 */
#include "link/transport/LinkChannel.h"

#include "link/transport/LinkProc.h"
#include "link/transport/LinkTiming.h"

#include <QMetaObject>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace marlo {

// A failed eventfd leaves FWakeFd at -1, so IsValid is false and Open gives the channel up.
LinkChannel::LinkChannel(RetryPolicy::Kind kind, std::shared_ptr<LinkWire> wire, LinkProc* owner, quint64 generation)
    : FWire(std::move(wire)),
      FWakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      FPolicy(kind),
      FReplyTimeout(LinkTiming::ReplyTimeout),
      FRetryLimit(LinkTiming::RetryLimit),
      FOwner(owner),
      FGeneration(generation) {}

LinkChannel::~LinkChannel() {
  if (FWakeFd >= 0) ::close(FWakeFd);
}

// Each write adds to the eventfd counter, so several wakes before the worker reads collapse into
// one readable state.
void LinkChannel::Wake() {
  const quint64 one = 1;
  [[maybe_unused]] ssize_t n = ::write(FWakeFd, &one, sizeof one);
}

void LinkChannel::Send(const QByteArray& frame) {
  {
    std::lock_guard lock(FLinkLock);
    FTx = frame;
    FSendFlag = true;
  }
  Wake();
}

void LinkChannel::Receive(const QByteArray& chunk) {
  if (chunk.isEmpty()) return;
  {
    std::lock_guard lock(FLinkLock);
    // Pending bytes are capped: with 4 bytes of room, a 10-byte chunk queues 4 and counts 6 as
    // dropped. With no room nothing is queued and the worker is not woken.
    const int room = LinkTiming::MaxPendingReceive - FRxBytes;
    const int take = chunk.size() < room ? static_cast<int>(chunk.size()) : room;
    if (take < chunk.size()) FDroppedRx += chunk.size() - take;
    if (take <= 0) return;
    FRx.push_back(chunk.left(take));
    FRxBytes += take;
    FReceiveFlag = true;
  }
  Wake();
}

void LinkChannel::Stop() {
  {
    std::lock_guard lock(FLinkLock);
    FStopFlag = true;
  }
  Wake();
}

// Taking FPostLock waits out a Post already in progress, and every later Post is dropped.
void LinkChannel::DetachOwner() {
  std::lock_guard lock(FPostLock);
  FOwner = nullptr;
}

bool LinkChannel::WaitFinished(int ms) {
  std::unique_lock lock(FDoneLock);
  return FDoneCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return FDone; });
}

void LinkChannel::SetExtraResends(int n) {
  std::lock_guard lock(FLinkLock);
  FPolicy.SetExtraResends(n);
}

// The lock is held while queueing, so the owner cannot be detached between the null check and the
// invokeMethod call.
void LinkChannel::Post(std::function<void(LinkProc*)> call) {
  std::lock_guard lock(FPostLock);
  if (!FOwner) return;
  LinkProc* owner = FOwner;
  QMetaObject::invokeMethod(owner, [owner, call = std::move(call)] { call(owner); }, Qt::QueuedConnection);
}

void LinkChannel::PostFrame(const QByteArray& frame) {
  // The generation lets the owner ignore posts left over from an earlier Open.
  const quint64 g = FGeneration;
  Post([g, frame](LinkProc* link) { link->HandleFrame(g, frame); });
}

void LinkChannel::PostError(int code, int id) {
  const quint64 g = FGeneration;
  Post([g, code, id](LinkProc* link) { link->HandleError(g, code, id); });
}

void LinkChannel::PostTraffic(const QString& line) {
  if (line.isEmpty()) return;
  const quint64 g = FGeneration;
  Post([g, line](LinkProc* link) { link->HandleTraffic(g, line); });
}

// Feeds one chunk to the assembler. A short chunk from the socket that neither completed nor started
// a frame is the peer's request to hear the last frame again.
void LinkChannel::FeedChunk(const QByteArray& chunk, bool fromOnReceive) {
  const bool idleBefore = !FAssembler.InProgress();
  bool completed = false;
  for (char b : chunk) {
    if (FAssembler.Feed(b)) {
      completed = true;
      {
        std::lock_guard lock(FLinkLock);
        // The retry state is shared with Send and SetExtraResends on the UI thread, hence the
        // lock.
        FPolicy.OnAnswered();
      }
      PostFrame(FAssembler.Frame());
    }
  }
  // Only chunks from OnReceive count: a chunk of at most 5 bytes that arrived while idle and left
  // the assembler idle.
  if (fromOnReceive && chunk.size() <= 5 && idleBefore && !completed && !FAssembler.InProgress()) {
    FWire->ShortChunkIgnored();
  }
}

void LinkChannel::Run() {
  // A negative fd means the wire has no port of its own, so only the eventfd is polled.
  const int wireFd = FWire->ReadFd();
  for (;;) {
    bool flagged;
    {
      std::lock_guard lock(FLinkLock);
      // Pending work is handled at once, without a pass through poll.
      flagged = FSendFlag || FReceiveFlag || FStopFlag;
    }
    bool timedOut = false;
    short wireEvents = 0;
    if (!flagged) {
      pollfd fds[2] = {{FWakeFd, POLLIN, 0}, {wireFd, POLLIN, 0}};
      // Waiting one reply time-out means n == 0 is a whole time-out without a wake or port data.
      const int n = ::poll(fds, wireFd >= 0 ? 2 : 1, FReplyTimeout.load());
      if (n < 0) {
        if (errno == EINTR) continue;
        if (wireFd >= 0) {
          QByteArray tx;
          {
            std::lock_guard lock(FLinkLock);
            tx = FTx;
          }
          // The id is the fourth byte of the pending frame when it has one, else 0.
          PostError(LinkErrorWait, tx.size() > 3 ? static_cast<quint8>(tx[3]) : 0);
        }
        break;
      }
      if (n == 0) timedOut = true;
      if (fds[0].revents & POLLIN) {
        quint64 v;
        // Reading resets the eventfd counter, so an old wake does not make the next poll return at
        // once.
        [[maybe_unused]] ssize_t r = ::read(FWakeFd, &v, sizeof v);
      }
      if (wireFd >= 0) wireEvents = fds[1].revents;
    }

    // The port comes first, as received bytes do on the other links.
    if (wireEvents != 0) {
      QByteArray bytes;
      LinkWire::ReadStatus status = LinkWire::ReadStatus::Ok;
      if (wireEvents & POLLIN) {
        std::lock_guard lock(FLinkLock);
        status = FWire->ReadAvailable(bytes);
      }
      // A hang-up may come with the last bytes; they are taken first, the failure shows next time.
      if (bytes.isEmpty() && (wireEvents & (POLLHUP | POLLERR | POLLNVAL))) status = LinkWire::ReadStatus::Failed;
      FeedChunk(bytes, false);
      if (status == LinkWire::ReadStatus::Failed) {
        QByteArray tx;
        {
          std::lock_guard lock(FLinkLock);
          tx = FTx;
        }
        PostError(LinkErrorWait, tx.size() > 3 ? static_cast<quint8>(tx[3]) : 0);
        break;
      }
      // Port data is drained before queued chunks or sends are looked at.
      continue;
    }

    std::unique_lock lock(FLinkLock);
    if (FReceiveFlag) {
      FReceiveFlag = false;
      std::deque<QByteArray> chunks;
      // The chunks are swapped out under the lock, so they are assembled without holding it.
      chunks.swap(FRx);
      FRxBytes = 0;
      lock.unlock();
      for (const QByteArray& chunk : chunks) FeedChunk(chunk, true);
      continue;
    }
    if (FSendFlag) {
      FSendFlag = false;
      FPolicy.OnSend();
      const QByteArray tx = FTx;
      lock.unlock();
      // The write happens without the lock because it may block.
      PostTraffic(FWire->Write(tx));
      continue;
    }
    if (FStopFlag) break;
    if (!timedOut) continue;  // a wake whose flag was already taken

    // The policy decides from the retry limit whether to resend, report no reply, or wait again.
    const RetryPolicy::Action action = FPolicy.OnTimeout(FRetryLimit.load());
    const QByteArray tx = FTx;
    lock.unlock();
    if (action == RetryPolicy::Action::Resend) {
      PostTraffic(FWire->Write(tx));
    } else if (action == RetryPolicy::Action::ReportNoReply) {
      PostError(LinkErrorNoReply, tx.size() > 3 ? static_cast<quint8>(tx[3]) : 0);
    }
  }
  // FRunning drops first, so IsOpen reads false before WaitFinished is released.
  FRunning.store(false);
  {
    std::lock_guard lock(FDoneLock);
    FDone = true;
  }
  FDoneCv.notify_all();
}

}  // namespace marlo
