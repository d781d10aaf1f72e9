#include "shop/PurchaseController.h"

void PurchaseController::ResetForTests() {
  onPurchaseResult.Reset();
  Purchases.clear();
}
