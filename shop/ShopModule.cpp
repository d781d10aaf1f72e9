#include "shop/ShopModule.h"

#include "core/GameModules.h"
#include "ads/AdsHooks.h"
#include "shop/PanelUserCurrency.h"
#include "shop/PurchaseController.h"

namespace ShopModule {

void Register(GameModules& modules) {
  // What the purchase analytics ask of the purchase facade.
  AdsHooks::purchaseCount = [] { return static_cast<int32_t>(PurchaseController::Purchases.size()); };
  AdsHooks::isHaveAnyDonate = [] { return !PurchaseController::Purchases.empty(); };
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&PurchaseController::ResetForTests);
  modules.AddRunSetup(&PanelUserCurrency::RegisterResource);
}

}  // namespace ShopModule
