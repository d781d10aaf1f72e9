#include "ui/ExitBattlePanel.h"

#include "ads/AfterMatchAdsController.h"
#include "core/Events.h"
#include "core/loading/LevelLoader.h"
#include "match/BattleController.h"
#include "match/RatingController.h"
#include "platform/log/Log.h"
#include "platform/realtime/Realtime.h"
#include "rooms/ModeController.h"
#include "rooms/PhotonController.h"
#include "server/storage.h"
#include "server/userdata/ConsumableData.h"
#include "ui/LoadingPanel.h"

void ExitBattlePanel::ExitBattle() {
  platform::Log::Info("ExitBattlePanel: leaving the battle");
  if (ModeController::isOnline && BattleController::IsBattleActive())
    RatingController::Instance().FinishRatingBattle(MatchResult::Lose);
  ConsumableData::Instance().SaveData();
  const bool deathmatch = ModeController::Mode() == GameMode::Death_Match;
  ModeController::Reset();
  Events::MatchAbandoned();
  LoadingPanel::Show(LoadingPanel::TypeLoading::NonTransparent);
  if (platform::Ref<PhotonController> photon = PhotonController::Instance())
    photon->DisconnectFromPhoton();
  else if (platform::SharedRealtime().IsConnected())
    platform::SharedRealtime().Disconnect();
  ModeController::IsInBattle = false;
  const auto toGarage = [] { LevelLoader::LoadLevel(storage::Scene::GARAGE_PLAYER); };
  if (deathmatch)
    toGarage();
  else
    AfterMatchAdsController::Instance().Show(toGarage);
}
