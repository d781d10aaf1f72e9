#pragma once
// Loads the whole user state after authorization, as a task hosted by DateManager: first the
// writes kept from earlier runs are sent again, then every part of the user data loads in
// its order. A part that fails keeps its defaults and does not fail the step.
#include <cstdint>
#include <memory>

#include "core/startup/GameStep.h"
#include "platform/task/Task.h"

class InitUserStep : public GameStep {
 public:
  explicit InitUserStep(int32_t stepNum);

  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }

 private:
  static platform::Task Load(std::weak_ptr<InitUserStep*> step);
  void OnLoaded();

  // The load outlives the step when the scene goes early; it checks that the step exists.
  std::shared_ptr<InitUserStep*> self;
};
