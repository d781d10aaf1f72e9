#pragma once
// The effects quality level of the device. Only the level itself lives here so far; the
// effects that switch by it come with the quality switches.
#include <cstdint>

class QualityEffectsController {
 public:
  enum class QualityLevel : int32_t { Low = 0, Medium = 1, Hight = 2, VeryHight = 3 };

  static inline QualityLevel currentQualityLevel = QualityLevel::Low;
};
