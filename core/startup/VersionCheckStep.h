#pragma once
// Blocks a closed version on the phone builds: configuration "VersionClosed" = "1" shows the
// version-block window and ends start-up there. Other builds pass at once.
#include <cstdint>

#include "core/startup/GameStep.h"
#include "platform/object/GameObject.h"

class VersionCheckStep : public GameStep {
 public:
  VersionCheckStep(int32_t stepNum, platform::GameObject* versionBlockWindow);

  std::string ToString() const override { return "VersionCheck"; }
  void ProcessStep() override;
  void ResetState() override;

 private:
  void Show(bool blocked);

  platform::Ref<platform::GameObject> versionBlockWindow;
};
