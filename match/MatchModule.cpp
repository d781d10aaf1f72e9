#include "match/MatchModule.h"

#include "core/GameModules.h"
#include "ui/MatchHooks.h"
#include "match/BattleController.h"
#include "match/RatingController.h"
#include "match/BattleRoyaleObject.h"
#include "match/BattleRoyalePanel.h"
#include "match/BlueprintController.h"
#include "match/CapturePointController.h"
#include "match/CapturePointSync.h"
#include "match/ExpController.h"
#include "match/LevelController.h"
#include "match/SceneStuff.h"
#include "match/battleroyale/BattleRoyaleController.h"
#include "match/battleroyale/BattleRoyaleTimer.h"
#include "match/battleroyale/PlayerFlightController.h"
#include "match/battleroyale/RoyalRebirthData.h"
#include "match/battleroyale/RoyaleTagsData.h"
#include "match/battleroyale/StormController.h"
#include "match/battleroyale/SyncBattleRoyaleStep.h"
#include "match/blueprints/BattleRoyaleCraftState.h"
#include "match/blueprints/BattleRoyaleEquipData.h"
#include "match/blueprints/GunSetManager.h"
#include "match/modes/KillingInfo.h"

namespace MatchModule {

void Register(GameModules& modules) {
  // The menus (pause key, room list) read the match and the rating through these.
  MatchHooks::isBattleActive = &BattleController::IsBattleActive;
  MatchHooks::ownRating = [] { return RatingController::Instance().PlayerRating(); };
  MatchHooks::playerList = [] {
    std::vector<VirtualPlayer> players;
    for (const auto& player : BattleController::GetPlayerList(false))
      if (player) players.push_back(*player);
    return players;
  };
  MatchHooks::sortRoomsByRating = [](const std::vector<platform::RoomInfo>& rooms) {
    return RatingController::Instance().SortRoomsByRating(rooms);
  };
  modules.AddStep(150, [](int32_t order, const GameModules::StepWindows&) {
    return std::make_unique<SyncBattleRoyaleStep>(order);
  });
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&BattleController::ResetForTests);
  modules.AddReset(&BattleRoyaleObject::ResetForTests);
  modules.AddReset(&BattleRoyalePanel::ResetForTests);
  modules.AddReset(&BlueprintController::ResetForTests);
  modules.AddReset(&CapturePointController::ResetForTests);
  modules.AddReset(&CapturePointSync::ResetForTests);
  modules.AddReset(&ExpController::ResetForTests);
  modules.AddReset(&LevelController::ResetForTests);
  modules.AddReset(&SceneStuff::ResetForTests);
  modules.AddReset(&BattleRoyaleController::ResetForTests);
  modules.AddReset(&BattleRoyale::BattleRoyaleTimer::ResetForTests);
  modules.AddReset(&BattleRoyale::PlayerFlightController::ResetForTests);
  modules.AddReset(&RoyalRebirthData::ResetForTests);
  modules.AddReset(&RoyaleTagsData::ResetForTests);
  modules.AddReset(&BattleRoyale::StormController::ResetForTests);
  modules.AddReset(&BattleRoyaleCraftState::ResetForTests);
  modules.AddReset(&BattleRoyaleEquipData::ResetForTests);
  modules.AddReset(&GunSetManager::ResetForTests);
  modules.AddReset(&KillingInfo::ResetForTests);
}

}  // namespace MatchModule
