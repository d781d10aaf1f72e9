#include "rewards/RewardsModule.h"

#include "core/GameModules.h"
#include "rewards/ModificationController.h"
#include "rewards/OfferKinds.h"
#include "rewards/OfferDataLoader.h"
#include "rewards/OffersManager.h"
#include "platform/object/GameObject.h"
#include "platform/ui/UILabel.h"
#include "rewards/QuelBaff.h"
#include "rewards/OfferwallPrizes.h"
#include "rewards/PromoDailyGifts.h"
#include "rewards/ShardData.h"
#include "rewards/TestItemsByCategory.h"

namespace RewardsModule {

void Register(GameModules& modules) {
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&OffersManager::ResetForTests);
  modules.AddReset(&OfferDataLoader::ResetForTests);
  modules.AddReset(&ModificationController::ResetForTests);
  // The mini banner an active offer puts on the garage's offers button.
  modules.AddTemplate("UI/OfferMini", [](platform::GameObject& root) {
    root.AddComponent<platform::UILabel>()->SetText("OFFER");
  });
  // The marathon's garage decoration and its days granted on this device (read again per run).
  modules.AddTemplate(OfferCrystal::RoboCatPath, [](platform::GameObject& root) { root.SetName("RoboCat"); });
  modules.AddReset(&OfferCrystal::ResetForTests);
  // The booster's notice.
  modules.AddReset(&QuelBaff::ResetForTests);
  modules.AddReset(&OfferwallPrizes::ResetForTests);
  modules.AddReset(&ShardData::ResetForTests);
  modules.AddReset(&PromoDailyGifts::ResetForTests);
  // The try blocks; the rents and the chests are singletons that reset themselves.
  modules.AddReset(&TestItemsByCategory::ResetForTests);
}

}  // namespace RewardsModule
