#pragma once

#include "link/session/SessionLink.h"

// Timer intervals and reply time-outs of the link session, in ms: the one
// place for them. Private to the session's own files.

namespace marlo::session_timing {

// ---- timers -----------------------------------------------------------------
inline constexpr int StartConnectMs = 300;  // the window shows before the first scan
inline constexpr int DisconnectMs = 300;
inline constexpr int ComScanMs = 1;
inline constexpr int LinkBrokenMs = 300;
inline constexpr int LockPromptMs = 1000;
inline constexpr int ProcessShowMs = 100;  // a read that ends sooner never flashes its dialog
inline constexpr int UploadMs = 300;
inline constexpr int LevelPollMs = 300;
inline constexpr int LevelResumeMs = 300;
inline constexpr int DrainPollMs = 10;
// Only the first interval: NoteProgress sets the real one from the reply time-out.
inline constexpr int TransferWatchMs = 10000;

// ---- reply time-outs ----------------------------------------------------------
// Reading scene and preset blocks, and the identify step of the handshake.
inline constexpr int ReplyTimeoutMs = 5000;
// Recall, store, factory reset and unit download: the processor answers only
// once it has loaded or written its preset memory.
inline constexpr int PresetMemoryTimeoutMs = 10000;
// Between RspConnect and sending CmdIdentify.
inline constexpr int ConnectedTimeoutMs = 100;
inline constexpr int IdentifyRetryLimit = 1;
// A retired link gets at least this long to send its last frames.
inline constexpr int RetiredLinkMinMs = 100;

// The link's reply time-out and retry limit by phase of the handshake.
struct LinkPhaseTiming {
    int OpenTimeoutMs;    // link opened, CmdConnect sent
    int OpenRetryLimit;
    int OnlineTimeoutMs;  // identify passed: the lock status and everything after
};

constexpr LinkPhaseTiming PhaseTimingOf(SessionLink::Kind kind)
{
    switch (kind) {
    case SessionLink::Kind::Comm:
        return {100, 0, 1000};
    case SessionLink::Kind::Usb:
        return {100, 3, 5000};
    case SessionLink::Kind::Net:
    default:
        return {4000, 0, 1000};
    }
}

// About twice the reply time-out without a step forward means a sequence is
// stuck (a reply that never leads on), not merely slow.
constexpr int StallBoundMs(int replyTimeoutMs)
{
    const int timeout = replyTimeoutMs > 0 ? replyTimeoutMs : ReplyTimeoutMs;
    return 2 * timeout + 500;
}

}  // namespace marlo::session_timing
