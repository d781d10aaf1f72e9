#pragma once
// Starts the attribution service with the configured application token (ServiceKeys; without
// one the service stays off); completes at once.
#include <cstdint>

#include "core/startup/GameStep.h"

class InitAdjustStep : public GameStep {
 public:
  explicit InitAdjustStep(int32_t stepNum);

  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }
};
