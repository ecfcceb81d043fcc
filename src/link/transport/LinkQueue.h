#pragma once

#include <QByteArray>

#include <deque>
#include <optional>

namespace marlo {

// The requests of one link: one in flight, the rest waiting oldest first. A request may replace the
// newest waiting one when it addresses the same thing (CoalesceKey), so a fader burst costs one entry.
class LinkQueue {
public:
    // Hands over a frame; returns it when it should go out now (the link was idle).
    std::optional<QByteArray> Submit(const QByteArray& frame, bool noCoalesce);
    // The reply to the request in flight was handled; returns the next frame to send, or none (idle).
    std::optional<QByteArray> Next();
    // Drops every waiting frame (the request in flight, if any, stays in flight).
    void Clear();
    // Forgets everything, in-flight request included.
    void Reset();

    bool IsBusy() const { return FBusy; }
    bool IsEmpty() const { return FQueue.empty(); }
    int Count() const { return static_cast<int>(FQueue.size()); }
    const QByteArray& At(int i) const { return FQueue[static_cast<size_t>(i)]; }

private:
    bool FBusy = false;
    std::deque<QByteArray> FQueue;
    bool FOpenSlot = false;  // the newest entry may still be replaced
};

// What a frame addresses for coalescing: its command code plus the channel (and band or source) bytes
// of per-channel commands. Two frames coalesce only when their keys are equal.
QByteArray CoalesceKey(const QByteArray& frame);

}  // namespace marlo
