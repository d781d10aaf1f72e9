#include "shop/ShopModule.h"

#include "core/CoreReset.h"
#include "shop/PurchaseController.h"

namespace ShopModule {

void Register() { CoreReset::Register(&PurchaseController::ResetForTests); }

}  // namespace ShopModule
