#pragma once
// Starts the attribution service with the build's token; completes at once.
#include <cstdint>

#include "core/startup/GameStep.h"

class InitAdjustStep : public GameStep {
 public:
  // The build's application token (12 lower-case letters and digits).
  static constexpr const char* AppToken = "k7v2m9q4x1wz";

  explicit InitAdjustStep(int32_t stepNum);

  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }
};
