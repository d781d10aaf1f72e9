#pragma once
// The client's clock: the monotonic system clock.
#include "platform/time/Clock.h"

namespace platform {

class SteadyClock final : public Clock {
 public:
  double Now() const override;
};

}  // namespace platform
