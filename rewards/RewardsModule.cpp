#include "rewards/RewardsModule.h"

#include "core/GameModules.h"
#include "rewards/OffersManager.h"
#include "rewards/QuelBaff.h"
#include "rewards/OfferwallPrizes.h"
#include "rewards/ShardData.h"
#include "rewards/TestItemsByCategory.h"

namespace RewardsModule {

void Register(GameModules& modules) {
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&OffersManager::ResetForTests);
  // The booster's notice.
  modules.AddReset(&QuelBaff::ResetForTests);
  modules.AddReset(&OfferwallPrizes::ResetForTests);
  modules.AddReset(&ShardData::ResetForTests);
  // The try blocks; the rents and the chests are singletons that reset themselves.
  modules.AddReset(&TestItemsByCategory::ResetForTests);
}

}  // namespace RewardsModule
