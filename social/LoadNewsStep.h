#pragma once
// Starts the news load and succeeds at once, without waiting for the reply.
#include <cstdint>

#include "core/startup/GameStep.h"

class LoadNewsStep : public GameStep {
 public:
  explicit LoadNewsStep(int32_t stepNum);

  std::string ToString() const override { return "LoadNews"; }
  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }
};
