#include "link/transport/RetryPolicy.h"

#include "link/transport/LinkTiming.h"

namespace marlo {

void RetryPolicy::OnSend() {
  FPending = true;
  FRetryCount = 0;
}

RetryPolicy::Action RetryPolicy::OnTimeout(int retryLimit) {
  if (!FPending) return Action::Nothing;
  if (FKind == Kind::Serial && FExtraResends > 0) {
    --FExtraResends;  // uncounted
    return Action::Resend;
  }
  if (FRetryCount < retryLimit) {
    FGraceCount = 0;
    ++FRetryCount;
    return Action::Resend;
  }
  // USB devices are slow to answer after a resend storm; grant a few silent time-outs first.
  if (FKind == Kind::Usb && FGraceCount < LinkTiming::UsbGraceTimeouts) {
    ++FGraceCount;
    return Action::Nothing;
  }
  FRetryCount = 0;
  FPending = false;
  return Action::ReportNoReply;
}

}  // namespace marlo
