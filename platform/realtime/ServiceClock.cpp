#include "platform/realtime/ServiceClock.h"

namespace platform {

void ServiceClock::AddSample(int64_t localSentMs, int64_t serverMs, int64_t localReceivedMs) {
  // The times come from the network: only plausible ones are used, so no sum overflows.
  if (localSentMs < 0 || localSentMs > localReceivedMs || serverMs < 0 || serverMs > kMaxServiceMs) return;
  int64_t roundTrip = localReceivedMs - localSentMs;
  if (roundTrip > kMaxRoundTripMs) return;
  // The server stamped its reply about half a round trip before it arrived.
  samples_[next_] = {serverMs + roundTrip / 2 - localReceivedMs, roundTrip};
  next_ = (next_ + 1) % kSamples;
  if (count_ < kSamples) ++count_;
  best_ = 0;
  for (int i = 1; i < count_; ++i) {
    if (samples_[i].roundTripMs < samples_[best_].roundTripMs) best_ = i;
  }
}

int64_t ServiceClock::ServiceMs(int64_t localMs) const {
  return count_ ? localMs + samples_[best_].offsetMs : localMs;
}

int64_t ServiceClock::RoundTripMs() const { return count_ ? samples_[best_].roundTripMs : 0; }

void ServiceClock::Reset() { *this = ServiceClock(); }

}  // namespace platform
