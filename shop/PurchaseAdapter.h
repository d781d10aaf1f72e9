#pragma once
// The bridge between the purchase entry and whatever takes the payment. A good priced in
// energy is paid here in-game; every other good goes to the platform's in-app store through
// ProcessPurchase. Each purchase reports at most once: success, failure or cancellation runs
// that purchase's callbacks, then forgets them. Results are raised holding the lock (a store
// may report from elsewhere) and on the main thread (the local store reports from its frame
// update).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/InAppStore.h"

struct IAP_ItemData;

class AbstractPurchaseAdapter {
 public:
  using Callback = std::function<void(const std::string& itemId)>;

  virtual ~AbstractPurchaseAdapter() = default;

  virtual void CheckUncompletedPurchases(Callback) {}
  virtual double GetInAppRealPrice(const std::string&) { return 0; }
  virtual std::string GetInAppRealCurrencyCode(const std::string&) { return {}; }
  // The store's localised price text of a product; "" when it has none.
  virtual std::string GetPriceLocalized(const std::string&) { return {}; }

  // Adds callbacks for the next result without starting a payment (they run before any added
  // later).
  void AddCallbacks(Callback success, Callback fail, Callback cancel);
  // Adds the callbacks (any may be empty) and pays: energy here, anything else at the store.
  void Purchase(const IAP_ItemData& item, Callback success, Callback fail, Callback cancel);
  void OnPurchaseSuccess();
  void OnPurchaseFail();
  void OnPurchaseCancel();
  // Forgets every callback.
  void Release();

  const std::string& ItemId() const { return _itemId; }

  // Heard when the store holds a payment open (the purchase goes on until it settles).
  Callback onPurchasePending;

 protected:
  virtual void ProcessPurchase(const IAP_ItemData& item) = 0;
  void ProcessEnergyPurchase(const IAP_ItemData& item);

 private:
  enum class Result { Success, Fail, Cancel };
  void Raise(Result result);

  std::string _itemId;
  std::mutex locker;
  std::vector<Callback> onPurchaseSuccess, onPurchaseFail, onPurchaseCancel;
};

// The platform's in-app store: products registered from the bank catalog; a pending payment
// keeps the purchase open until the store settles it.
class StorePurchaseAdapter : public AbstractPurchaseAdapter {
 public:
  // Registers the catalog's products with the store.
  void Initialize();

  double GetInAppRealPrice(const std::string& inAppId) override;
  std::string GetInAppRealCurrencyCode(const std::string& inAppId) override;
  std::string GetPriceLocalized(const std::string& inAppId) override;

 protected:
  void ProcessPurchase(const IAP_ItemData& item) override;

 private:
  // The store may answer after this adapter is gone (a new run): the answer is then dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
