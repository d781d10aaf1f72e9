#pragma once
// Starts the ads orchestrator unless the build has no ads; never waits for the ad services.
#include <cstdint>

#include "core/startup/GameStep.h"

class InitAdsStep : public GameStep {
 public:
  explicit InitAdsStep(int32_t stepNum);

  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }
};
