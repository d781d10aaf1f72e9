#pragma once
#include <cstdint>

namespace platform {

// Round half to even, as C#'s Math.Round and Mathf.RoundToInt do: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
class Rounding {
 public:
  static double Round(double value);
  static float Round(float value);
  // To a number of decimals (clamped to 0..15) by scaling, like Math.Round(value, decimals):
  // the halfway test sees the scaled binary value, so 1.005 (just below in binary) gives 1
  // while 2.675 gives 2.68.
  static double Round(double value, int decimals);
  static float Round(float value, int decimals);
  // Beyond the int range the result saturates; NaN gives 0.
  static int32_t RoundToInt(double value);
};

}  // namespace platform
