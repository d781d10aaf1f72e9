#pragma once
// The start-up step that downloads the configuration. On success it hands the configured realtime
// version id, the local-localisation switch and the game server's address to their owners, raises
// Events::ConfigLoaded and shows the bar; on failure (no answer, not found, or a broken document)
// it shows the version-block window, and start-up ends there.
#include <cstdint>
#include <memory>
#include <string>

#include "core/startup/GameStep.h"
#include "platform/object/GameObject.h"

class DownloadConfigStep : public GameStep {
 public:
  DownloadConfigStep(int32_t stepNum, platform::GameObject *versionBlockWindow);
  DownloadConfigStep(const DownloadConfigStep &) = delete;
  DownloadConfigStep &operator=(const DownloadConfigStep &) = delete;

  std::string ToString() const override { return "DownloadConfig"; }
  void ProcessStep() override;
  void ResetState() override { State = StartStepState::READY_TO_START; }

 private:
  void OnSuccess();
  void OnFailure();
  void ShowVersionBlock(bool shown);

  platform::Ref<platform::GameObject> versionBlockWindow;
  // The download may outlive the step; its actions check that the step still exists.
  std::shared_ptr<DownloadConfigStep *> self;
};
