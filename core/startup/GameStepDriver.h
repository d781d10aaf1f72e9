#pragma once
// Runs the ordered start-up steps, one state change per frame: the start controller calls
// Update once per frame. A step READY_TO_START is started, one IN_PROGRESS is waited on, one
// that succeeded is left for the next step, one that failed is started again only when it is
// marked for repeat; any other failed step holds start-up there for good.
#include <memory>
#include <vector>

#include "core/startup/GameStep.h"

class GameStepDriver {
 public:
  void AddStep(std::unique_ptr<GameStep> step) { _steps.push_back(std::move(step)); }
  void Update();

  bool IsFinished() const { return _currentStepIndex >= _steps.size(); }
  size_t CurrentStepIndex() const { return _currentStepIndex; }
  const std::vector<std::unique_ptr<GameStep>>& Steps() const { return _steps; }

 private:
  std::vector<std::unique_ptr<GameStep>> _steps;
  size_t _currentStepIndex = 0;
};
