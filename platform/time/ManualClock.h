#pragma once
// A clock that moves only when told: tests advance it by hand between frames.
#include "platform/time/Clock.h"

namespace platform {

class ManualClock final : public Clock {
 public:
  double Now() const override { return now_; }
  // A negative step is ignored: the clock never runs backwards.
  void Advance(double seconds) {
    if (seconds > 0) now_ += seconds;
  }

 private:
  double now_ = 0;
};

}  // namespace platform
