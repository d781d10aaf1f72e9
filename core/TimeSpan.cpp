#include "core/TimeSpan.h"

#include <cmath>
#include <limits>

TimeSpan TimeSpan::FromSeconds(int64_t seconds) {
  constexpr int64_t limit = std::numeric_limits<int64_t>::max() / TicksPerSecond;
  if (seconds > limit) return TimeSpan(std::numeric_limits<int64_t>::max());
  if (seconds < -limit) return TimeSpan(std::numeric_limits<int64_t>::min());
  return TimeSpan(seconds * TicksPerSecond);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return TimeSpan();
  // Whole milliseconds, rounded half away from zero, as the game's runtime does it.
  const double millis = std::round(seconds * 1000.0);
  constexpr double limit = static_cast<double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
  if (millis >= limit) return TimeSpan(std::numeric_limits<int64_t>::max());
  if (millis <= -limit) return TimeSpan(std::numeric_limits<int64_t>::min());
  return TimeSpan(static_cast<int64_t>(millis) * TicksPerMillisecond);
}
