#pragma once
// The last step: starts the analytics game session and opens the first scene by the start
// mode (the garage, or the question whether to play the training level). It never succeeds:
// the scene change ends the start scene. A start mode never set ends start-up here.
#include <cstdint>

#include "core/startup/GameStep.h"

class LevelLoadStep : public GameStep {
 public:
  explicit LevelLoadStep(int32_t stepNum);

  std::string ToString() const override { return "LevelLoadStep"; }
  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }
};
