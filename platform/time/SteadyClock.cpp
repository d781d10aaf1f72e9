/*
 * Reads the standard monotonic clock and converts its ticks to fractional seconds.
 */
#include "platform/time/SteadyClock.h"

#include <chrono>

namespace platform {

double SteadyClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
