#include "bots/training/TrainingSceneController.h"

#include "ads/FirebaseAnalyticsEventManager.h"
#include "bots/training/Tutorial.h"
#include "core/loading/LevelLoader.h"
#include "core/ServiceCallLog.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "rooms/ModeController.h"
#include "server/library/account/api/LegacyUserAPI.h"
#include "server/storage.h"
#include "server/userdata/UserData.h"
#include "ui/LoadingPanel.h"
#include "ui/QuestionPanel.h"

void TrainingSceneController::AskForTrainingScene() {
  ServiceCallLog::Record("TrainingSceneController.AskForTrainingScene");
  Training::Tutorial::IsEnterNameNeeded = true;
  auto play = [] {
    FirebaseAnalyticsEventManager::EventOnNotSkipTutor();
    LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
    ModeController::SetModeGame(GameMode::Tutorial);
    LevelLoader::LoadLevel(storage::Scene::TRAINING);
  };
  auto skip = [] {
    platform::Storage::Protected().SetString(FirstJumpKey, FirstJumpValue);
    FirebaseAnalyticsEventManager::EventOnSkipTutor();
    FinishTraining();
  };
  QuestionPanel::Show(platform::Localization::Get(AskForTrainingKey), "", "", play, skip);
}

void TrainingSceneController::FinishTraining() {
  ++TrainingSceneController::finished;
  constexpr auto finished = Training::TrainingMainStage::TrainingFinish;
  Training::Tutorial::SetStage(finished);
  DataTransfer::UserData::TrainingState = static_cast<uint8_t>(finished);
  DAL::Legacy::UserAPI::SetTrainingState(static_cast<int32_t>(finished));
  LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER);
}
