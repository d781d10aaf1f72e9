#pragma once
// How much one sender of a room may have done for it per second: a burst of `burst` events,
// refilled at `perSecond` (a token bucket per sender). A flood from one sender is cut to that
// rate while every other sender keeps its own allowance. Times are seconds of any steady
// clock, given by the caller; a clock that goes back restarts the sender's allowance.
#include <algorithm>
#include <unordered_map>

namespace platform {

class SenderBudget {
 public:
  enum class Verdict {
    Taken,
    FirstRefused,  // the first refusal since the sender last had room: worth one log line
    Refused,
  };

  SenderBudget(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

  Verdict Take(int sender, double now) {
    auto [it, fresh] = buckets_.try_emplace(sender, Bucket{burst_, now, false});
    Bucket& bucket = it->second;
    if (!fresh) {
      bucket.tokens = now < bucket.at ? burst_ : std::min(burst_, bucket.tokens + (now - bucket.at) * perSecond_);
      bucket.at = now;
    }
    if (bucket.tokens >= 1.0) {
      bucket.tokens -= 1.0;
      bucket.refusing = false;
      return Verdict::Taken;
    }
    const bool first = !bucket.refusing;
    bucket.refusing = true;
    return first ? Verdict::FirstRefused : Verdict::Refused;
  }

  void Forget(int sender) { buckets_.erase(sender); }
  void Clear() { buckets_.clear(); }

 private:
  struct Bucket {
    double tokens;
    double at;
    bool refusing;
  };
  double perSecond_;
  double burst_;
  std::unordered_map<int, Bucket> buckets_;
};

}  // namespace platform
