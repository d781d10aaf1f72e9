/*
 * Opens a new analytics session on each run, then lets the start mode choose which scene to
 * request. After a request the state stays IN_PROGRESS.
 */
#include "scenes/LevelLoadStep.h"

#include "ads/FirebaseAnalyticsEventManager.h"
#include "bots/training/TrainingSceneController.h"
#include "core/loading/LevelLoader.h"
#include "server/storage.h"
#include "server/userdata/UserData.h"

LevelLoadStep::LevelLoadStep(int32_t stepNum) {
  Name = StepName::LEVEL_LOAD;
  IsNeedSendAnalyticEvent = false;
  AddStepInProgressBar(stepNum);
  ResetState();
}

void LevelLoadStep::ProcessStep() {
  // Set before the switch, so that the NotInit case can overwrite it with FAILED.
  State = StartStepState::IN_PROGRESS;
  FirebaseAnalyticsEventManager::NewGameSession();
  switch (DataTransfer::UserData::CurrentStartMode) {
    case DataTransfer::StartMode::Training:
      Training::TrainingSceneController::AskForTrainingScene();
      break;
    case DataTransfer::StartMode::Normal:
      LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER);
      break;
    case DataTransfer::StartMode::NotInit:
      State = StartStepState::FAILED;
      break;
  }
}
