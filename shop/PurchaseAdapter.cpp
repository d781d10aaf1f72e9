/*
 * Takes the payment for one good and tells the waiting callbacks how it ended. Purchase notes the
 * item id, queues the callbacks and splits by currency: energy is deducted from the player's
 * balance on the spot, while other prices go to the platform store, which answers through a
 * lambda. Both paths end in Raise, which empties the three callback lists under the lock and then
 * runs the one that matches the result.
 */
#include "shop/PurchaseAdapter.h"

#include <utility>

#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "rewards/CurrencyLogCategory.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/currency/Currency.h"
#include "server/userdata/currency/LogCurrency.h"
#include "shop/BankPanel.h"
#include "shop/PurchaseCatalog.h"

namespace {

constexpr float kShortageSeconds = 2.0f;

}  // namespace

void AbstractPurchaseAdapter::AddCallbacks(Callback success, Callback fail, Callback cancel) {
  std::lock_guard lock(locker);
  if (success) onPurchaseSuccess.push_back(std::move(success));
  if (fail) onPurchaseFail.push_back(std::move(fail));
  if (cancel) onPurchaseCancel.push_back(std::move(cancel));
}

void AbstractPurchaseAdapter::Purchase(const IAP_ItemData& item, Callback success, Callback fail, Callback cancel) {
  {
    std::lock_guard lock(locker);
    _itemId = item.itemId;
  }
  AddCallbacks(std::move(success), std::move(fail), std::move(cancel));
  if (item.price.Type() == CurrencyType::ENERGY) {
    ProcessEnergyPurchase(item);
  } else {
    ProcessPurchase(item);
  }
}

void AbstractPurchaseAdapter::ProcessEnergyPurchase(const IAP_ItemData& item) {
  const int32_t price = item.price.Value;
  // A zero or negative price fails like a shortage, so the negated amount below is a true
  // deduction. With a balance of 50, a price of 50 passes and 51 fails.
  if (price <= 0 || Currency::Energy()->GetUserBalance() < price) {
    OnPurchaseFail();
    PropManager::SendGlobalMessage(platform::Localization::Get("0703"), kShortageSeconds);
    BankPanel::Open(BankPanel::Goods::Gems);
    return;
  }
  // The charge itself may be refused (no network): that is a failure, never a paid good.
  if (!AddToPlayer::AddEnergy(-price, true)) {
    platform::Log::Warning("[AbstractPurchaseAdapter] the energy charge for {} was refused", item.itemId);
    OnPurchaseFail();
    return;
  }
  OnPurchaseSuccess();
  LogCurrency::Write(-price, CurrencyLogCategory::BANK, *Currency::Energy());
}

void AbstractPurchaseAdapter::Raise(Result result) {
  std::vector<Callback> handlers;
  std::string itemId;
  {
    std::lock_guard lock(locker);
    // Copied because a callback below may call Purchase, which overwrites the stored id while the
    // remaining handlers still need this one.
    itemId = _itemId;
    handlers = std::move(result == Result::Success ? onPurchaseSuccess
                         : result == Result::Fail  ? onPurchaseFail
                                                   : onPurchaseCancel);
    // The outcomes that did not happen are dropped too, or a leftover failure callback would fire
    // for the next purchase. A second report for the same purchase finds empty lists and runs
    // nothing.
    onPurchaseSuccess.clear();
    onPurchaseFail.clear();
    onPurchaseCancel.clear();
  }
  // Run outside the lock: a callback may start the next purchase.
  for (const Callback& handler : handlers) handler(itemId);
}

void AbstractPurchaseAdapter::OnPurchaseSuccess() { Raise(Result::Success); }
void AbstractPurchaseAdapter::OnPurchaseFail() { Raise(Result::Fail); }
void AbstractPurchaseAdapter::OnPurchaseCancel() { Raise(Result::Cancel); }

void AbstractPurchaseAdapter::Release() {
  std::lock_guard lock(locker);
  onPurchaseSuccess.clear();
  onPurchaseFail.clear();
  onPurchaseCancel.clear();
}

void StorePurchaseAdapter::Initialize() {
  std::vector<std::pair<std::string, platform::InAppStore::ProductKind>> products;
  // The catalog must be filled before this runs, as goods added later are not registered here.
  for (const auto& [id, item] : PurchaseCatalog::Items) {
    if (item.price.Type() == CurrencyType::REAL) products.emplace_back(id, item.productType);
  }
  platform::InAppStore::Initialize(products);
}

double StorePurchaseAdapter::GetInAppRealPrice(const std::string& inAppId) {
  return platform::InAppStore::RealPrice(inAppId);
}

std::string StorePurchaseAdapter::GetInAppRealCurrencyCode(const std::string& inAppId) {
  return platform::InAppStore::CurrencyCode(inAppId);
}

std::string StorePurchaseAdapter::GetPriceLocalized(const std::string& inAppId) {
  return platform::InAppStore::LocalizedPrice(inAppId);
}

void StorePurchaseAdapter::ProcessPurchase(const IAP_ItemData& item) {
  const bool started = platform::InAppStore::Purchase(
      item.itemId, [this, alive = std::weak_ptr<int>(alive_)](const std::string& productId,
                                                              platform::InAppStore::Outcome outcome) {
        // Checked before any member is touched: once the adapter is destroyed its token has
        // expired and the captured this pointer dangles.
        if (alive.expired()) return;
        // Raising a result for another product would use up the callbacks of the purchase now
        // running.
        if (productId != ItemId()) {
          platform::Log::Warning("[StorePurchaseAdapter] a result for {} while {} is bought is dropped", productId,
                                 ItemId());
          return;
        }
        switch (outcome) {
          case platform::InAppStore::Outcome::Success: OnPurchaseSuccess(); break;
          case platform::InAppStore::Outcome::Failed: OnPurchaseFail(); break;
          case platform::InAppStore::Outcome::Cancelled: OnPurchaseCancel(); break;
          // Nothing is raised here, so the queued callbacks stay in place for the final outcome.
          case platform::InAppStore::Outcome::Pending:
            platform::Log::Info("[StorePurchaseAdapter] the payment for {} is pending", productId);
            if (onPurchasePending) onPurchasePending(productId);
            break;
        }
      });
  // A refused start counts as a failure, or the callbacks would stay queued with no answer.
  if (!started) OnPurchaseFail();
}
