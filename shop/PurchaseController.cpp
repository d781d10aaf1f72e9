/*
 * Runs one store purchase at a time, from the request to the reward. A non-empty _currentItemId
 * marks the running purchase: Purchase sets it, and success or failure clears it. The controller
 * queues its own handlers in the adapter ahead of the caller's, so the reward, the record and the
 * events come first. Currency the game server refuses goes to a stored waiting list, which is
 * retried by GrantPending and at the start of the next accepted purchase. Init has to fill the
 * catalog first, since unlisted products are refused.
 */
#include "shop/PurchaseController.h"

#include <sstream>
#include <utility>

#include "core/Events.h"
#include "ads/FirebaseAnalyticsEventManager.h"
#include "core/GetServerDateTime.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "rewards/Prize.h"
#include "server/userdata/AddToPlayer.h"
#include "server/userdata/NetworkReachability.h"
#include "shop/PurchaseCatalog.h"

namespace {

// The currency goods that waited for the game server, kept on the device until granted.
constexpr const char* kPendingKey = "PendingBankGrants";

// Decides what is granted directly and which stored entries are accepted on loading. A type added
// here also needs a case in Grant, or its grants would be refused on each try and wait without
// end.
bool IsCurrencyReward(PrizeType type) {
  switch (type) {
    case PrizeType::GOLD:
    case PrizeType::GEM:
    case PrizeType::KEY:
    case PrizeType::BUILD_MODULE:
    case PrizeType::ROYALE_TAG:
    case PrizeType::UPGRADE_POINTS:
      return true;
    default:
      return false;
  }
}

// The grant through the shared operations; false when the game server cannot take it now.
bool Grant(PrizeType type, int32_t count) {
  switch (type) {
    case PrizeType::GOLD: return AddToPlayer::AddCoins(count, true);
    case PrizeType::GEM: return AddToPlayer::AddEnergy(count, true);
    case PrizeType::KEY:
      // AddKeys gives no result that is used here, so the connection is checked first to obtain
      // the yes or no that the other operations return.
      if (!NetworkReachability::IsReachable()) return false;
      AddToPlayer::AddKeys(count);
      return true;
    case PrizeType::BUILD_MODULE: return AddToPlayer::AddBuildModules(count);
    case PrizeType::ROYALE_TAG: return AddToPlayer::AddRoyaleTags(count);
    case PrizeType::UPGRADE_POINTS: return AddToPlayer::AddUpgradePoints(count);
    default: return false;
  }
}

std::vector<PurchaseController::PendingGrant>& Pending() {
  static std::vector<PurchaseController::PendingGrant> pending;
  return pending;
}
bool pendingLoaded = false;

void LoadPending() {
  if (pendingLoaded) return;
  // Set before reading so that storage is read once: a second read would append the same entries
  // and grant them twice.
  pendingLoaded = true;
  std::istringstream in(platform::Storage::Protected().GetString(kPendingKey));
  int type = 0;
  int32_t count = 0;
  // The text is a run of pairs, type number then count, and reading stops at the first token that
  // is not a number. Renumbering PrizeType would therefore change what stored entries mean.
  while (in >> type >> count) {
    const auto prize = static_cast<PrizeType>(type);
    if (IsCurrencyReward(prize) && count > 0) Pending().push_back({prize, count});
  }
}

// Rewrites the whole text from memory, so LoadPending must have run before; otherwise grants still
// in storage would be lost.
void SavePending() {
  std::ostringstream out;
  for (const auto& grant : Pending()) out << static_cast<int>(grant.type) << ' ' << grant.count << ' ';
  platform::Storage::Protected().SetString(kPendingKey, out.str());
}

}  // namespace

AbstractPurchaseAdapter& PurchaseController::Adapter() {
  if (!_adapter) _adapter = std::make_unique<StorePurchaseAdapter>();
  return *_adapter;
}

void PurchaseController::SetAdapter(std::unique_ptr<AbstractPurchaseAdapter> adapter) { _adapter = std::move(adapter); }

void PurchaseController::Init() {
  // The catalog comes before the store, because Initialize registers the products it finds there.
  PurchaseCatalog::Init();
  PurchaseCatalogPoki::Init();
  auto store = std::make_unique<StorePurchaseAdapter>();
  store->Initialize();
  _adapter = std::move(store);
}

std::string PurchaseController::GetPriceLocalized(const std::string& itemId) { return Adapter().GetPriceLocalized(itemId); }

void PurchaseController::Purchase(const std::string& itemId, Callback successCallback, Callback failCallback,
                                  Callback cancelCallback) {
  // A repeated request returns without running any of its callbacks. An empty id also ends here
  // when nothing is running, because the idle value is empty too.
  if (itemId == _currentItemId) {
    platform::Log::Info("[PurchaseController::Purchase] Current purchasing item id equals new item id: " + itemId);
    return;
  }
  if (!_currentItemId.empty()) {
    platform::Log::Warning("[PurchaseController::Purchase] {} is refused: {} is being bought", itemId, _currentItemId);
    if (failCallback) failCallback(itemId);
    return;
  }
  // A product the catalog does not list never reaches the store.
  if (!PurchaseCatalog::Contains(itemId)) {
    platform::Log::Error("[PurchaseController::Purchase] Product not registered id: " + itemId);
    if (failCallback) failCallback(itemId);
    return;
  }
  // The result is ignored: grants that are still refused stay in the list and do not hold up this
  // purchase.
  GrantPending();
  // Set before the payment starts, because an energy purchase or a refused start reports inside
  // the Purchase call below. Set afterwards, the id would remain after the handler had cleared it
  // and block all further purchases.
  _currentItemId = itemId;
  Events::OnPurchaseStart(itemId);
  platform::Log::Info("[PurchaseController::Purchase] Purchase start: " + itemId);
  AbstractPurchaseAdapter& adapter = Adapter();
  adapter.onPurchasePending = &PurchaseController::OnPurchasePending;
  // The controller's own handling runs before the caller's callbacks. A cancelled payment
  // ends the purchase as a failure does (nothing granted), else nothing could be bought again.
  adapter.AddCallbacks(&PurchaseController::OnPurchaseSuccess, &PurchaseController::OnPurchaseFail,
                       &PurchaseController::OnPurchaseFail);
  adapter.Purchase(PurchaseCatalog::Get(itemId), std::move(successCallback), std::move(failCallback),
                   std::move(cancelCallback));
}

void PurchaseController::OnPurchaseSuccess(const std::string& itemId) {
  // Cleared first, so that a listener or callback reached from here can start the next purchase.
  _currentItemId.clear();
  platform::Log::Info("[PurchaseController::OnPurchaseSuccess] Purchase success: " + itemId);
  if (itemId.empty()) {
    platform::Log::Error("[PurchaseController::OnPurchaseSuccess] Current item id is empty");
  } else if (!PurchaseCatalog::Contains(itemId)) {
    platform::Log::Error("[PurchaseController::OnPurchaseSuccess] Product not registered id: " + itemId);
  } else {
    ApplyCurrencyReward(itemId);
    Purchases.push_back({itemId, GetServerDateTime::dtm});
    FirebaseAnalyticsEventManager::EventBuyingForMoney(itemId);
  }
  // Raised for an empty or unlisted id as well, although nothing was granted or recorded for it.
  onPurchaseResult.Invoke(itemId, true);
  Events::OnPurchaseEnd(itemId);
}

void PurchaseController::OnPurchaseFail(const std::string& itemId) {
  _currentItemId.clear();
  platform::Log::Info("[PurchaseController::OnPurchaseFail] Purchase fail: " + itemId);
  // Cancellation arrives here too, so listeners see the same false result; the caller's own cancel
  // callback still runs afterwards.
  Events::OnPurchaseEnd(itemId);
  onPurchaseResult.Invoke(itemId, false);
}

void PurchaseController::OnPurchasePending(const std::string& itemId) {
  // The overlay goes; the purchase stays the running one until the store settles it.
  platform::Log::Info("[PurchaseController] Purchase pending: " + itemId);
  // The end event comes a second time when the payment settles, so its listeners must accept it
  // twice for one purchase.
  Events::OnPurchaseEnd(itemId);
}

void PurchaseController::ApplyCurrencyReward(const std::string& itemId) {
  const IAP_ItemData& item = PurchaseCatalog::Get(itemId);
  if (!IsCurrencyReward(item.reward_type) || item.reward_count <= 0) return;
  // Stored grants must be in memory before one is added, as the save below replaces the stored
  // text.
  LoadPending();
  if (!Grant(item.reward_type, item.reward_count)) {
    // Paid for but not taken by the game server now: kept, and granted once it can be.
    platform::Log::Warning("[PurchaseController] the {} of {} waits for the game server", item.reward_count, itemId);
    Pending().push_back({item.reward_type, item.reward_count});
    SavePending();
    return;
  }
  if (ShowPrizes) ShowPrizes({Prize{item.reward_type, "", "", item.reward_count}});
}

bool PurchaseController::GrantPending() {
  LoadPending();
  if (Pending().empty()) return true;
  std::vector<PendingGrant> left;
  // One refusal does not stop the others: if the second of three is refused, two are granted and
  // one is kept. The loop walks the live list, so nothing called from it may add to that list.
  for (const PendingGrant& grant : Pending()) {
    if (Grant(grant.type, grant.count)) {
      platform::Log::Info("[PurchaseController] a waiting grant of {} is granted", grant.count);
      if (ShowPrizes) ShowPrizes({Prize{grant.type, "", "", grant.count}});
    } else {
      left.push_back(grant);
    }
  }
  Pending() = std::move(left);
  SavePending();
  return Pending().empty();
}

const std::vector<PurchaseController::PendingGrant>& PurchaseController::PendingGrants() {
  LoadPending();
  return Pending();
}

void PurchaseController::ResetForTests() {
  onPurchaseResult.Reset();
  Purchases.clear();
  _currentItemId.clear();
  _adapter.reset();
  Pending().clear();
  // The next use reads storage again, where the saved text has been left untouched.
  pendingLoaded = false;
}
