/*
 * Rents guns, with an optional cashback offer that outlasts the rent. dateEnd is the end of the
 * whole sale: when a cashback applies, the constructor pushes it back by the offer hours, and
 * GetRentTimeEnd subtracts them again. A sale can therefore be past its rent yet still be an
 * offer, which is why GetAllRents and GetAllOffers filter the active sales differently. Equipping
 * works on rents only; buying pays the cashback.
 */
#include "rewards/GunSale.h"

#include <algorithm>
#include <optional>

#include "core/DateManager.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "platform/data/Json.h"
#include "platform/log/Log.h"
#include "rewards/DealHooks.h"
#include "rewards/PrizeManager.h"
#include "rewards/UserItemSale.h"

namespace {

// The prize kind a price's currency pays back in.
PrizeType PrizeTypeOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::ENERGY: return PrizeType::GEM;
    case CurrencyType::KEY: return PrizeType::KEY;
    case CurrencyType::BUILD_MODULES: return PrizeType::BUILD_MODULE;
    case CurrencyType::SHARDS: return PrizeType::SHARD;
    case CurrencyType::ROYALE_TAGS: return PrizeType::ROYALE_TAG;
    case CurrencyType::UPGRADE_POINTS: return PrizeType::UPGRADE_POINTS;
    default: return PrizeType::GOLD;
  }
}

int32_t PriceOf(const std::string& key, CurrencyType& currency) {
  // Set first, so the caller gets a defined currency, and a price of 0, even when the hook is
  // unset.
  currency = CurrencyType::FREE;
  return DealHooks::price ? DealHooks::price(key, currency) : 0;
}

// The balance-to-price ratio at or below which the player's tier gets a cashback offer; none
// when the list lacks the tier (the list is indexed by the tier counted from 1).
std::optional<double> InsufficiencyThreshold() {
  const std::string text = PropManager::GetConfigurationString(GunSale::Insufficiency);
  auto list = platform::Json::Deserialize<std::vector<double>>(text);
  const int tier = PropManager::GetTier();
  if (!list || tier < 0 || static_cast<size_t>(tier) >= list.Value().size()) {
    platform::Log::Warning("rents: \"{}\" has no threshold for tier {}; no cashback offer", GunSale::Insufficiency, tier);
    return std::nullopt;
  }
  return list.Value()[static_cast<size_t>(tier)];
}

}  // namespace

// The unnamed bool only selects this overload, which takes the percent as given and `end` as the
// end of the whole sale, offer hours included.
GunSale::GunSale(std::string key, DateTime end, int32_t cashBack, bool) : Sale(std::move(key), end) {
  cashBackPercent = cashBack;
}

GunSale::GunSale(std::string key, DateTime end, int32_t forceCashback) : Sale(std::move(key), end) {
  // Reads itemId because `key` has already been moved from.
  cashBackPercent = ComputeCashback(itemId, forceCashback);
  // Until here dateEnd is the end of the rent. With 2 offer hours, a rent ending at 12:00 gives a
  // sale ending at 14:00, and GetRentTimeEnd returns 12:00.
  if (cashBackPercent >= 1) dateEnd = dateEnd.AddSeconds(PropManager::GetConfigDouble(OfferHours) * 3600.0);
}

int32_t GunSale::ComputeCashback(const std::string& key, int32_t forceCashback) {
  // Zero or more is used as it is, so 0 forces no cashback; a negative value asks for the
  // calculation below.
  if (forceCashback >= 0) return forceCashback;
  CurrencyType currency = CurrencyType::FREE;
  const int32_t price = PriceOf(key, currency);
  // Also keeps a zero price out of the division below.
  if (currency == CurrencyType::SHARDS || price <= 0) return 0;
  const std::optional<double> threshold = InsufficiencyThreshold();
  if (!threshold) return 0;
  const int32_t balance = DealHooks::balance ? DealHooks::balance(currency) : 0;
  // With a threshold of 0.5 and a price of 1000, a balance of 400 gives 0.4 and gets the offer;
  // 600 gives 0.6 and gets none.
  const float ratio = static_cast<float>(balance) / static_cast<float>(price);
  if (ratio > *threshold) return 0;
  // The server keeps the percent in one byte.
  return std::clamp(PropManager::GetConfigInt(Cashback, 0), 0, 255);
}

DateTime GunSale::GetRentTimeEnd() const {
  if (cashBackPercent == 0) return dateEnd;
  // The hours are read from the configuration on each call, so a changed value moves the rent end
  // of existing sales.
  return dateEnd.AddSeconds(-PropManager::GetConfigDouble(OfferHours) * 3600.0);
}

bool GunSale::RentTimeExpired() const {
  if (cashBackPercent == 0) return TimeExpired();
  return GetServerDateTime::dtm >= GetRentTimeEnd();
}

// The "Slot" property counts from 1 and the result from 0: a 3 there becomes slot 2.
int32_t GunSale::GetGunSlot() const { return PropManager::GetItemInt(itemId, "Slot") - 1; }

void GunSale::OnEquip() {
  _equipped = true;
  const int32_t slot = GetGunSlot();
  for (const std::shared_ptr<GunSale>& other : GetAllRents()) {
    if (other.get() != this && other->GetGunSlot() == slot) other->_equipped = false;
  }
  if (DealHooks::setLastSlot) DealHooks::setLastSlot(slot);
}

void GunSale::OnUnequip() {
  _equipped = false;
  // The last slot falls back to 0 only if it is this gun's; another slot's choice is kept.
  if (DealHooks::lastSlot && DealHooks::setLastSlot && DealHooks::lastSlot() == GetGunSlot()) DealHooks::setLastSlot(0);
}

int32_t GunSale::GetItemId() const { return PrizeManager::GetCatalogID(PrizeType::GUN, itemId); }

Prize GunSale::GetCashbackPrize() const {
  Prize prize;
  if (cashBackPercent == 0) return prize;
  CurrencyType currency = CurrencyType::FREE;
  const int32_t price = PriceOf(itemId, currency);
  prize.type = PrizeTypeOf(currency);
  // The fraction is cut off: 15 percent of 999 is 149.85 and pays 149.
  prize.count = static_cast<int32_t>(static_cast<float>(price) / 100.0f * static_cast<float>(cashBackPercent));
  return prize;
}

void GunSale::OnBuy() {
  // The grant removes this sale; keep what the cashback needs first.
  const Prize cashback = cashBackPercent > 0 ? GetCashbackPrize() : Prize{};
  if (DealHooks::buy) DealHooks::buy(PrizeType::GUN, itemId);
  if (cashback.type == PrizeType::NONE) return;
  cashback.ApplyReward(CurrencyLogCategory::PRIZE_MANAGER);
  if (DateManager::Instance()) {
    // The reward is already applied; only the reveal waits three seconds. The prize is captured by
    // value, so the callback does not depend on this sale still existing.
    DateManager::Instance()->SetTimeCounter(3.0f, [cashback] {
      PrizeItem item;
      item.type = cashback.type;
      item.count = cashback.count;
      if (DealHooks::showPrizes) DealHooks::showPrizes({item});
    }, false);
  }
}

int32_t GunSale::GetPower() const { return DealHooks::gunPower ? DealHooks::gunPower(itemId) : 0; }

std::vector<std::shared_ptr<GunSale>> GunSale::GetAllRents() {
  std::vector<std::shared_ptr<GunSale>> rents;
  for (const std::shared_ptr<Sale>& sale : UserItemSale::GetActiveSales()) {
    if (auto gun = std::dynamic_pointer_cast<GunSale>(sale); gun && !gun->RentTimeExpired()) rents.push_back(gun);
  }
  return rents;
}

std::vector<std::shared_ptr<GunSale>> GunSale::GetAllOffers() {
  std::vector<std::shared_ptr<GunSale>> offers;
  for (const std::shared_ptr<Sale>& sale : UserItemSale::GetActiveSales()) {
    // The rent's end is not checked, so a gun still being rented is listed too if it has a
    // cashback.
    if (auto gun = std::dynamic_pointer_cast<GunSale>(sale); gun && gun->cashBackPercent > 0) offers.push_back(gun);
  }
  return offers;
}

std::vector<std::shared_ptr<GunSale>> GunSale::GetAllEquippedRents() {
  std::vector<std::shared_ptr<GunSale>> worn;
  for (const std::shared_ptr<GunSale>& gun : GetAllRents()) {
    if (gun->_equipped) worn.push_back(gun);
  }
  return worn;
}

void GunSale::UnequipBySlot(int32_t slot) {
  for (const std::shared_ptr<GunSale>& gun : GetAllRents()) {
    if (gun->GetGunSlot() == slot && gun->equipped()) {
      UserItemSale::UnequipSale(gun->itemId);
      return;
    }
  }
}

// Matches the item key among unexpired rents, and does nothing if that gun is not worn.
void GunSale::UnequipByName(const std::string& weapon) {
  for (const std::shared_ptr<GunSale>& gun : GetAllRents()) {
    if (gun->itemId == weapon && gun->equipped()) {
      UserItemSale::UnequipSale(gun->itemId);
      return;
    }
  }
}
