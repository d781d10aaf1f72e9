#pragma once
// The effects quality level of the device (chosen from memory size on first run, changed in
// the options) and the fog distance that follows it. The switches on scene objects read the
// level (SetupObjectQualityEffects).
#include <cstdint>

class QualityEffectsController {
 public:
  enum class QualityLevel : int32_t { Low = 0, Medium = 1, Hight = 2, VeryHight = 3 };

  static inline QualityLevel currentQualityLevel = QualityLevel::Low;

  // The render fog ends at the distance given for the current level; a level outside Low to
  // VeryHight sets -1.
  static void SetupFog(float low, float medium, float hight, float veryHight);

  static void ResetForTests() { currentQualityLevel = QualityLevel::Low; }
};
