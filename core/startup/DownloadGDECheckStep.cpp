#include "core/startup/DownloadGDECheckStep.h"

#include "core/DownloadGDE.h"
#include "core/GameModules.h"

DownloadGDECheckStep::DownloadGDECheckStep(int32_t stepNum) : self(std::make_shared<DownloadGDECheckStep*>(this)) {
  Name = StepName::DOWNLOAD_GDE;
  IsNeedSendAnalyticEvent = true;
  AddStepInProgressBar(stepNum);
  ResetState();
}

void DownloadGDECheckStep::ProcessStep() {
  State = StartStepState::IN_PROGRESS;
  std::weak_ptr<DownloadGDECheckStep*> step = self;
  DownloadGDE::LoadGDE(
      [step] {
        if (auto alive = step.lock()) (*alive)->OnLoaded();
      },
      [step] {
        if (auto alive = step.lock()) (*alive)->State = StartStepState::FAILED;
      });
}

void DownloadGDECheckStep::OnLoaded() {
  // The catalogue's readers, the scenes of the maps it adds and the models that follow it.
  GameModules::Installed().GameDataLoaded();
  State = StartStepState::SUCCESS;
}
