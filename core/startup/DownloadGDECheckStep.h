#pragma once
// Downloads the game data and, once it is in, builds the catalogs made from it (items, maps,
// armor, chat customisation). A failed download ends start-up here without a window.
#include <cstdint>
#include <memory>

#include "core/startup/GameStep.h"

class DownloadGDECheckStep : public GameStep {
 public:
  explicit DownloadGDECheckStep(int32_t stepNum);

  std::string ToString() const override { return "DownloadGDE"; }
  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }

 private:
  void OnLoaded();

  // The download may outlive the step; its actions check that the step still exists.
  std::shared_ptr<DownloadGDECheckStep*> self;
};
