#pragma once
// The player's main tutorial stage for the whole run. Stand-in until training is built: the
// stage is plain state that tests may set, taken from the profile's training state at Init.
#include <cstdint>

#include "core/ServiceCallLog.h"

namespace Training {

enum class TrainingMainStage : uint8_t { None = 0, TrainingScene = 1, TrainingFinish = 2 };

class Tutorial {
 public:
  static inline TrainingMainStage stage = TrainingMainStage::None;
  static inline bool IsEnterNameNeeded = false;

  static bool IsFinished() { return stage == TrainingMainStage::TrainingFinish; }
  // Takes the stage from the profile's training state: 0 (nothing loaded yet) means the
  // first stage, and any state past the last stage counts as finished.
  static void Init();
  static void ResetForTests() {
    stage = TrainingMainStage::None;
    IsEnterNameNeeded = false;
  }
};

}  // namespace Training
