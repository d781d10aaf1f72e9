#include "shop/PurchaseController.h"

#include "core/CoreReset.h"

namespace {
const bool registered = CoreReset::Register(&PurchaseController::ResetForTests);
}

void PurchaseController::ResetForTests() {
  onPurchaseResult.Reset();
  Purchases.clear();
}
