#include "shop/ShopModule.h"

#include "core/GameModules.h"
#include "shop/PurchaseController.h"

namespace ShopModule {

void Register(GameModules& modules) {
  // The static hubs and singletons of this folder, reset before every run.
  modules.AddReset(&PurchaseController::ResetForTests);
}

}  // namespace ShopModule
