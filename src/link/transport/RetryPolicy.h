#pragma once

namespace marlo {

// What a link does when its reply time-out runs out. A time-out counts only while a request is
// pending; a request that got its reply is never written again.
class RetryPolicy {
public:
    enum class Kind { Net, Usb, Serial };
    enum class Action { Nothing, Resend, ReportNoReply };

    explicit RetryPolicy(Kind kind) : FKind(kind) {}

    // A request was written: it is pending and the count starts again.
    void OnSend();
    // A frame arrived for the pending request.
    void OnAnswered() { FPending = false; }
    // The reply time-out ran out.
    Action OnTimeout(int retryLimit);
    // Serial only: resends granted on top of the retry limit (set on every page change).
    void SetExtraResends(int n) { FExtraResends = n; }

    bool IsPending() const { return FPending; }
    int RetryCount() const { return FRetryCount; }

private:
    Kind FKind;
    bool FPending = false;
    int FRetryCount = 0;
    int FGraceCount = 0;
    int FExtraResends = 0;
};

}  // namespace marlo
