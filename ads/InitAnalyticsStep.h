#pragma once
// Starts the analytics layer and waits for its initialised notification. There is no failure
// path: without the notification start-up waits here.
#include <cstdint>

#include "core/startup/GameStep.h"

class InitAnalyticsStep : public GameStep {
 public:
  explicit InitAnalyticsStep(int32_t stepNum);
  ~InitAnalyticsStep() override;

  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }

 private:
  void OnInitialized();
};
