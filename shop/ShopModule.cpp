#include "shop/ShopModule.h"

#include "core/GameModules.h"
#include "ads/AdsHooks.h"
#include "shop/ItemLoader.h"
#include "shop/PanelUserCurrency.h"
#include "shop/PurchaseCatalog.h"
#include "shop/PurchaseController.h"

namespace ShopModule {

void Register(GameModules& modules) {
  // What the purchase analytics ask of the purchase facade.
  AdsHooks::purchaseCount = [] { return static_cast<int32_t>(PurchaseController::Purchases.size()); };
  AdsHooks::isHaveAnyDonate = [] { return !PurchaseController::Purchases.empty(); };
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&PurchaseController::ResetForTests);
  modules.AddReset(&PurchaseCatalog::ResetForTests);
  modules.AddReset(&PurchaseCatalogPoki::ResetForTests);
  modules.AddReset(&ItemLoader::ResetForTests);
  // The bank catalogs follow the configuration, read before the game data.
  modules.AddGameDataHook(&PurchaseController::Init);
  modules.AddRunSetup(&PanelUserCurrency::RegisterResource);
}

}  // namespace ShopModule
