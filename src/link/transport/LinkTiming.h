#pragma once

namespace marlo {

// The link's intervals in milliseconds; one place so tests and the links agree.
struct LinkTiming {
    static constexpr int ReplyTimeout = 800;                  // reply time-out of a new link
    static constexpr int RetryLimit = 2;                      // resends of a new link before error 0
    static constexpr int KeepAliveInterval = 2000;            // idle time after the last send before a keep-alive
    static constexpr int KeepAliveReplyTimeout = 5000;        // reply time-out a TCP or USB keep-alive leaves behind
    static constexpr int SerialKeepAliveReplyTimeout = 2000;  // the same on the serial link
    static constexpr int StopWait = 5000;                     // how long Close waits for the worker
    static constexpr int UsbGraceTimeouts = 4;                // silent time-outs the USB link grants before error 0
    static constexpr int MaxFrame = 263;                      // length byte 255 + 8
    static constexpr int MaxPendingReceive = 64 * 1024;       // received bytes the worker has not taken yet
    static constexpr int NetReadChunk = 100;                  // the TCP socket is read in chunks of this size
    static constexpr int NetLastFrameSize = 70;               // the copy of the last frame written to the socket
    static constexpr int NetPort = 9761;                      // the processor's TCP port
};

}  // namespace marlo
