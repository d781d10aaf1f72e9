#pragma once
// Chooses how the client starts: the web-portal build and a player who finished the tutorial go
// to the garage; a new player who was not migrated from an older account goes to training with
// the default local settings; everyone else follows the tutorial stage.
#include <cstdint>

#include "core/startup/GameStep.h"

class InitStartModeStep : public GameStep {
 public:
  explicit InitStartModeStep(int32_t stepNum);

  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }
};
