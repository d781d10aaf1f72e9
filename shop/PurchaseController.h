#pragma once
// Real-money purchases. Stand-in until the store is built: results are raised by whoever
// plays the store (tests), and the list of purchases is plain state.
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/EventHandler.h"

class PurchaseController {
 public:
  struct Purchase {
    std::string Name;  // the product
    DateTime Date;     // server time of the purchase
  };

  // item id, success; raised after every purchase.
  static inline Event<PurchaseController, const std::string&, bool> onPurchaseResult{EventStart::EmptyHandler};
  // Loaded from the game server, then each purchase of this run appended; never absent.
  static inline std::vector<Purchase> Purchases;

  static void PurchaseResult(const std::string& itemId, bool success) { onPurchaseResult.Invoke(itemId, success); }
  static void ResetForTests();
};
