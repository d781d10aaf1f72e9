#pragma once
// The one entry of every purchase of a store product: bank goods, offers, VIP and sticker
// packs. One purchase runs at a time: a second tap on the running product is ignored and any
// other product is refused until the running one reports, so no purchase ever receives
// another's goods. On success the currency goods of the bank are granted here (a grant the
// game server cannot take now waits, stored, and is granted once it can), then the prize is
// shown, the purchase recorded and the results raised before the caller's callback runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/EventHandler.h"
#include "rewards/Prize.h"
#include "rewards/PrizeType.h"
#include "shop/PurchaseAdapter.h"

class PurchaseController {
 public:
  struct PurchaseInfo {
    std::string Name;  // the product
    DateTime Date;     // server time of the purchase
  };
  struct PendingGrant {
    PrizeType type = PrizeType::NONE;
    int32_t count = 0;
  };
  using Callback = AbstractPurchaseAdapter::Callback;

  // item id, success; raised after every purchase.
  static inline Event<PurchaseController, const std::string&, bool> onPurchaseResult{EventStart::EmptyHandler};
  // The prize screen (the interface shell installs it).
  static inline std::function<void(const std::vector<Prize>&)> ShowPrizes;
  // Loaded from the game server, then each purchase of this run appended; never absent.
  static inline std::vector<PurchaseInfo> Purchases;

  // Builds the bank catalogs and registers the store's products (once per run, at start-up).
  static void Init();
  static void Purchase(const std::string& itemId, Callback successCallback = {}, Callback failCallback = {},
                       Callback cancelCallback = {});
  static const std::string& CurrentItemId() { return _currentItemId; }
  static bool Purchasing() { return !_currentItemId.empty(); }
  // The store's price text of a product ("" when the store has none).
  static std::string GetPriceLocalized(const std::string& itemId);
  // Grants the currency goods that waited for the game server; true when none waits now.
  static bool GrantPending();
  static const std::vector<PendingGrant>& PendingGrants();

  static void PurchaseResult(const std::string& itemId, bool success) { onPurchaseResult.Invoke(itemId, success); }
  // The adapter in use (a test may put another one in).
  static AbstractPurchaseAdapter& Adapter();
  static void SetAdapter(std::unique_ptr<AbstractPurchaseAdapter> adapter);
  static void ResetForTests();

 private:
  static void OnPurchaseSuccess(const std::string& itemId);
  static void OnPurchaseFail(const std::string& itemId);
  static void OnPurchasePending(const std::string& itemId);
  static void ApplyCurrencyReward(const std::string& itemId);

  static inline std::string _currentItemId;
  static inline std::unique_ptr<AbstractPurchaseAdapter> _adapter;
};
