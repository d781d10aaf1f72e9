#pragma once
// The service clock as this client sees it: the room server stamps its replies and pongs
// with its own milliseconds; the client keeps the offset from its steady clock measured on
// the exchange with the shortest round trip of the recent ones (the least skewed sample).
#include <array>
#include <cstdint>

namespace platform {

class ServiceClock {
 public:
  static constexpr int64_t kMaxRoundTripMs = 60'000;
  static constexpr int64_t kMaxServiceMs = int64_t{1} << 50;  // some 35'000 years

  // A ping sent at localSentMs, answered with serverMs, received at localReceivedMs.
  // Implausible samples (negative or minute-long round trips, service times out of range)
  // are ignored.
  void AddSample(int64_t localSentMs, int64_t serverMs, int64_t localReceivedMs);
  bool HasEstimate() const { return count_ > 0; }
  // Service time in ms at the given local time; the local time itself before any sample.
  int64_t ServiceMs(int64_t localMs) const;
  int64_t RoundTripMs() const;
  void Reset();

 private:
  struct Sample {
    int64_t offsetMs;
    int64_t roundTripMs;
  };
  static constexpr int kSamples = 8;
  std::array<Sample, kSamples> samples_{};
  int count_ = 0;
  int next_ = 0;
  int best_ = 0;
};

}  // namespace platform
