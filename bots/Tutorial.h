#pragma once
// The player's main tutorial stage for the whole run. Stand-in until training is built: the
// stage is plain state that tests may set.
#include <cstdint>

#include "core/CoreReset.h"
#include "core/ServiceCallLog.h"

namespace Training {

enum class TrainingMainStage : uint8_t { None = 0, TrainingScene = 1, TrainingFinish = 2 };

class Tutorial {
 public:
  static inline TrainingMainStage stage = TrainingMainStage::None;
  static inline bool IsEnterNameNeeded = false;

  static bool IsFinished() { return stage == TrainingMainStage::TrainingFinish; }
  // Takes the stage from the profile's training state; with no profile yet that state is 0,
  // which means the first stage.
  static void Init() {
    ServiceCallLog::Record("Tutorial.Init");
    stage = TrainingMainStage::TrainingScene;
  }
  static void ResetForTests() {
    stage = TrainingMainStage::None;
    IsEnterNameNeeded = false;
  }
  static inline const bool registered = CoreReset::Register(&ResetForTests);
};

}  // namespace Training
