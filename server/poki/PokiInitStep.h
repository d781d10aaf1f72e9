#pragma once
// The web-portal start: nothing to wait for, so it succeeds at once. Its constructor does not
// reset its state and it shows nothing.
#include <cstdint>

#include "core/startup/GameStep.h"

class PokiInitStep : public GameStep {
 public:
  explicit PokiInitStep(int32_t stepNum) {
    Name = StepName::INIT_POKI;
    IsNeedSendAnalyticEvent = false;
    AddStepInProgressBar(stepNum);
  }

  std::string ToString() const override { return "PokiInitStep"; }
  void ProcessStep() override { State = StartStepState::SUCCESS; }
  void ResetState() override { State = StartStepState::READY_TO_START; }
};
