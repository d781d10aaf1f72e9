#include "rewards/RewardsModule.h"

#include "core/GameModules.h"
#include "rewards/ArmorSale.h"
#include "rewards/ModificationController.h"
#include "rewards/OffersManager.h"
#include "rewards/QuelBaff.h"
#include "rewards/OfferwallPrizes.h"
#include "rewards/ShardData.h"

namespace RewardsModule {

void Register(GameModules& modules) {
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&ArmorSale::ResetForTests);
  modules.AddReset(&ModificationController::ResetForTests);
  modules.AddReset(&OffersManager::ResetForTests);
  // The booster's notice.
  modules.AddReset(&QuelBaff::ResetForTests);
  modules.AddReset(&OfferwallPrizes::ResetForTests);
  modules.AddReset(&ShardData::ResetForTests);
}

}  // namespace RewardsModule
