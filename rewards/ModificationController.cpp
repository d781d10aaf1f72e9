/*
 * Keeps up to two timed upgrades in the static `_upgradableItems` and carries each from payment to
 * its end. TryStartUpgrade takes the payment, then StartUpgrade fills the slot, sets a deadline on
 * DateManager and saves the record through OfferHooks. Ads and Energy move the end earlier and
 * save again, while LoadData rebuilds the same state from server rows. Whether an upgrade is
 * finished is judged by comparing its end with server time, so an entry whose time has run out
 * still occupies its slot.
 */
#include "rewards/ModificationController.h"

#include <cmath>

#include <fmt/format.h>

#include "core/DateManager.h"
#include "core/extensions/DateTimeExtender.h"
#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "core/TimeCounterType.h"
#include "platform/data/JsonValue.h"
#include "platform/log/Log.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Localization.h"
#include "rewards/OfferHooks.h"
#include "rewards/VipController.h"

namespace Modification {
namespace {

std::string Text(const std::string& key) {
  return platform::Localization::Exists(key) ? platform::Localization::Get(key) : key;
}

// The kind is narrowed to one byte here and cast back to PrizeType in LoadData, so kinds kept in a
// slot must fit 0 to 255.
OfferHooks::UpgradeRecord ToRecord(const UpgradeInfo& info) {
  return {info.Id, static_cast<uint8_t>(info.ItemType), info.End, info.Level, info.Done};
}

// Row 0 holds the hours of tier 1, row 1 those of tier 2. A row without an hours array is still
// added, as an empty tier, because skipping it would shift the later tiers onto the wrong rows.
std::vector<ModificationController::Tier> ParseTiers(const std::string& text) {
  std::vector<ModificationController::Tier> tiers;
  const auto tree = platform::JsonValue::Parse(text);
  if (!tree || !tree.Value().IsArray()) {
    platform::Log::Error("ModificationController: \"{}\" is not a list of tiers",
                         ModificationController::HOURS_FOR_UPGRADE_ON_TIER_KEY);
    return tiers;
  }
  for (size_t i = 0; i < tree.Value().Size(); ++i) {
    ModificationController::Tier tier;
    const platform::JsonValue& hours = tree.Value().At(i)["hoursByLevelUpgrade"];
    for (size_t level = 0; hours.IsArray() && level < hours.Size(); ++level) {
      const int64_t value = hours.At(level).IntOr(0);
      // Limited to 0..8760 hours while still 64 bits wide, so a huge number cannot wrap when
      // narrowed: -5 becomes 0 and 10000 becomes 8760.
      tier.hoursByLevelUpgrade.push_back(value < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(value, 24 * 365)));
    }
    tiers.push_back(std::move(tier));
  }
  return tiers;
}

}  // namespace

void ModificationController::EnsureConfig() {
  if (_configRead) return;
  // Set before the reads, so a tier list that fails to parse is not tried again; the values stay
  // as read until ResetForTests clears the flag.
  _configRead = true;
  _speedUpPrice = PropManager::GetConfigInt(SPEED_UP_UPGRADE_PRICE_HARD_KEY, 0);
  _speedUpMinutes = PropManager::GetConfigInt(SPEED_UP_ADS_TIME_KEY, 0);
  _maxAds = PropManager::GetConfigInt(MAX_ADS_WATCHED_COUNT_KEY, 0);
  _tiers = ParseTiers(PropManager::GetConfigurationString(HOURS_FOR_UPGRADE_ON_TIER_KEY));
}

int32_t ModificationController::SpeedUpUpgradePriceHard() {
  EnsureConfig();
  return _speedUpPrice;
}
int32_t ModificationController::SpeedUpAdsTimeMinutes() {
  EnsureConfig();
  return _speedUpMinutes;
}
int32_t ModificationController::MaxAdsWatchedCount() {
  EnsureConfig();
  return _maxAds;
}
const std::vector<ModificationController::Tier>& ModificationController::HoursForUpgradeOnTier() {
  EnsureConfig();
  return _tiers;
}

std::optional<ModificationItem>& ModificationController::Slot(SlotNumber slot) {
  // Every value other than First, None included, lands on the second entry, so callers have to
  // pass a real slot. The reference lets them change the stored entry in place.
  return _upgradableItems[slot == SlotNumber::First ? 0 : 1];
}

// The record carries no slot number, so rows fill the slots in list order. An upgrade started in
// the second slot comes back in the first when its row is the only one.
platform::Task ModificationController::LoadData() {
  EnsureConfig();
  if (!OfferHooks::loadUpgrades) co_return;
  // Both locals live in the coroutine's frame, so the loader can still fill them while this
  // function is suspended.
  std::vector<OfferHooks::UpgradeRecord> rows;
  bool loaded = false;
  platform::Task load = OfferHooks::loadUpgrades(rows, loaded);
  co_await std::move(load);
  if (!loaded) co_return;
  _upgradableItems = {};
  if (rows.size() > _upgradableItems.size())
    platform::Log::Warning("ModificationController: {} running upgrades, the slots hold two", rows.size());
  for (size_t i = 0; i < rows.size() && i < _upgradableItems.size(); ++i) {
    const OfferHooks::UpgradeRecord& row = rows[i];
    ModificationItem item = FromRecord({row.id, static_cast<PrizeType>(row.itemType), row.end, row.level, row.done});
    item.InProcess = true;
    const SlotNumber slot = i == 0 ? SlotNumber::First : SlotNumber::Second;
    Slot(slot) = item;
    InitTimer(item, slot);
  }
}

ModificationItem ModificationController::FromShopItem(const ShopItem& item) {
  ModificationItem result;
  result.Shop = item;
  result.Info = CreateUpgradeInfo(item);
  return result;
}

ModificationItem ModificationController::FromRecord(const UpgradeInfo& info) {
  ModificationItem result;
  result.Shop = ConvertToShopItem(info);
  result.Info = info;
  return result;
}

// Restores only the id, kind, key and category; the other ShopItem fields keep their defaults.
// Kinds outside the switch get no key, so the lookups by key cannot find them.
ShopItem ModificationController::ConvertToShopItem(const UpgradeInfo& info) {
  ShopItem item;
  item.id = info.Id;
  item.Type = info.ItemType;
  switch (info.ItemType) {
    case PrizeType::GUN:
    case PrizeType::ARMOR:
      if (OfferHooks::itemKeyById) item.ItemId = OfferHooks::itemKeyById(info.ItemType, info.Id);
      item.ShopCategory = item.ItemId.empty() ? "" : PropManager::GetItemString(item.ItemId, "Slot");
      break;
    case PrizeType::GRENADE:
      if (OfferHooks::itemKeyById) item.ItemId = OfferHooks::itemKeyById(info.ItemType, info.Id);
      item.ShopCategory = "1";
      break;
    default:
      break;
  }
  return item;
}

int32_t ModificationController::GetLevel(const ShopItem& item) {
  return OfferHooks::ownedItemLevel ? OfferHooks::ownedItemLevel(item.Type, item.ItemId) : 0;
}

// Tier 2 reads row 1 and the owned level is the index in it: with hours 1, 2, 4, 8 and level 3 the
// upgrade takes 8 hours and leads to level 4. The end is counted from this call, not from the
// payment.
UpgradeInfo ModificationController::CreateUpgradeInfo(const ShopItem& item) {
  const std::vector<Tier>& tiers = HoursForUpgradeOnTier();
  const int32_t tier = PropManager::GetItemInt(item.ItemId, "Tier");
  // A tier or a level past the configured rows takes the last one there is, never a read
  // beyond the list.
  int32_t hours = 0;
  size_t index = 0;
  if (!tiers.empty()) {
    // A tier of 0 or below uses the first row, which also keeps the subtraction from wrapping
    // below zero.
    const size_t row = tier <= 0 ? 0 : std::min<size_t>(static_cast<size_t>(tier) - 1, tiers.size() - 1);
    if (tier > 0 && static_cast<size_t>(tier) > tiers.size())
      platform::Log::Warning("ModificationController: {} is of tier {}, the configuration has {}", item.ItemId, tier, tiers.size());
    const Tier& hoursOfTier = tiers[row];
    const auto level = static_cast<size_t>(std::max(0, GetLevel(item)));
    const size_t count = hoursOfTier.AllLevels();
    if (count > 0) {
      index = level >= count ? count - 1 : level;
      hours = hoursOfTier.hoursByLevelUpgrade[index];
    }
  } else {
    platform::Log::Error("ModificationController: no upgrade hours configured for {}", item.ItemId);
  }
  UpgradeInfo info;
  info.End = GetServerDateTime::dtm.AddSeconds(static_cast<double>(hours) * 3600.0);
  info.Id = item.id;
  info.ItemType = item.Type;
  // The index counts from 0 and is the owned level, so the level led to is one more; the cap at
  // 255 fits the one-byte field.
  info.Level = static_cast<uint8_t>(std::min<size_t>(index + 1, 255));
  info.Done = false;
  return info;
}

// Whether the slot is free is not tested here, and StartUpgrade overwrites what it finds, so
// callers check IsHaveEmptySlot first and take the slot from GetEmptySlot.
bool ModificationController::TryStartUpgrade(const ModificationItem& item, SlotNumber slot) {
  if (!item.Shop) return false;
  const Price price = item.Shop->GetUpgradePrice();
  if (price.IsInvalid() || price.Value <= 0) {
    platform::Log::Warning("ModificationController: {} has no next upgrade to pay for", item.Shop->ItemId);
    return false;
  }
  // The upgrade starts only once its price has been paid, in the currency it is priced in;
  // a refused payment has shown its shortage message and opened the bank.
  if (!OfferHooks::pay || !OfferHooks::pay(price, CurrencyLogCategory::UPGRADE)) return false;
  StartUpgrade(item, slot);
  return true;
}

// Takes the item by value, so marking it InProcess leaves the caller's candidate as it was. The
// mark is set before the slot and the timer each take their copy.
void ModificationController::StartUpgrade(ModificationItem item, SlotNumber slot) {
  if (item.Shop) UnEquipItem(*item.Shop);
  item.InProcess = true;
  Slot(slot) = item;
  InitTimer(item, slot);
  SaveData(item.Info);
}

// The three default weapons return before the hook is called, so they stay in the loadout during
// their upgrade.
void ModificationController::UnEquipItem(const ShopItem& item) {
  if (item.Type == PrizeType::GUN && (item.ItemId == DEFAULT_WEAPON_NAME_GUN || item.ItemId == DEFAULT_WEAPON_NAME_AUTO ||
                                      item.ItemId == DEFAULT_WEAPON_NAME_KNIFE))
    return;
  if (OfferHooks::unEquipItem) OfferHooks::unEquipItem(item.Type, item.ItemId, item.id, item.ShopCategory);
}

TimeCounterType ModificationController::GetModificationSlot(SlotNumber slot) {
  return slot == SlotNumber::First ? TimeCounterType::ModificationSlot1 : TimeCounterType::ModificationSlot2;
}

void ModificationController::InitTimer(const ModificationItem& item, SlotNumber slot) {
  platform::Ref<DateManager> dates = DateManager::Instance();
  if (!dates) return;
  dates->SetTimeCounter(
      GetModificationSlot(slot), item.Info.End,
      [slot, item] {
        OnEndUpgradeTimer.Invoke(slot);
        SendUpgradeCompleteMessage(item);
      },
      false);
}

int32_t ModificationController::SpeedUpPrice(SlotNumber slot) {
  const ModificationItem* item = GetItemInSlot(slot);
  if (!item) return 0;
  const double left = (item->Info.End - GetServerDateTime::dtm).TotalHours();
  // Each hour begun is charged: at 50 per hour, 2.5 hours left give trunc(3.5) = 3 and a price of
  // 150. Half an hour past the end gives trunc(0.5) = 0, so nothing is charged.
  const double price = static_cast<double>(SpeedUpUpgradePriceHard()) * std::trunc(left + 1.0);
  // Checked while still a double, because converting a value outside the int32 range is undefined
  // behavior.
  if (!std::isfinite(price) || price > INT32_MAX) return INT32_MAX;
  return price < INT32_MIN ? INT32_MIN : static_cast<int32_t>(price);
}

bool ModificationController::TryBuySpeedUp(SlotNumber slot) {
  std::optional<ModificationItem>& entry = Slot(slot);
  if (!entry) return false;
  const int32_t price = SpeedUpPrice(slot);
  // A price of 0 or less skips the payment hook altogether. Nothing in the slot has changed yet,
  // so a refused payment leaves the upgrade running.
  if (price > 0 && (!OfferHooks::pay || !OfferHooks::pay(Price::GetPrice(price, CurrencyType::ENERGY), CurrencyLogCategory::BUY_GOODS)))
    return false;
  // Works on a copy, which is saved and announced; unlike an upgrade finished by an ad, this one
  // is removed from its slot at the end.
  ModificationItem item = *entry;
  item.Info.End = GetServerDateTime::dtm;
  item.Info.Done = true;
  SaveData(item.Info);
  // Finished now: the slot's deadline would announce the same upgrade a second time later.
  if (platform::Ref<DateManager> dates = DateManager::Instance()) dates->RemoveTimeCounter(GetModificationSlot(slot));
  SendUpgradeCompleteMessage(item);
  entry.reset();
  return true;
}

// Both conditions must hold: the stored waiting date has passed, and the count is within the
// limit.
bool ModificationController::CanWatchAds() {
  platform::KeyValueStore& store = platform::Storage::Protected();
  const int64_t next = store.GetLong(NEXT_ADS_WATCH_DATE_KEY, 0);
  if (next > DateTimeExtender::ToUnixTime(GetServerDateTime::dtm)) return false;
  return store.GetInt(CURRENT_ADS_WATCHED_COUNT_KEY, 0) <= MaxAdsWatchedCount();
}

void ModificationController::SpeedUpAdsWatched(SlotNumber slot) {
  std::optional<ModificationItem>& entry = Slot(slot);
  if (!entry) return;
  entry->Info.End = entry->Info.End.AddSeconds(-60.0 * SpeedUpAdsTimeMinutes());
  SaveData(entry->Info);
  // Strictly before now, as in the finished checks; an end equal to now goes to the other branch
  // and gets a timer.
  if (entry->Info.End < GetServerDateTime::dtm) {
    // Done already: the deadline at the old end would announce it once more.
    if (platform::Ref<DateManager> dates = DateManager::Instance()) dates->RemoveTimeCounter(GetModificationSlot(slot));
    OnEndUpgradeTimer.Invoke(slot);
    SendUpgradeCompleteMessage(*entry);
  } else {
    // The running counter was set with the old end, so it has to be set again with the shortened
    // one.
    InitTimer(*entry, slot);
  }
  platform::KeyValueStore& store = platform::Storage::Protected();
  const int32_t count = store.GetInt(CURRENT_ADS_WATCHED_COUNT_KEY, 0) + 1;
  // With a maximum of 3 the first three ads store 1, 2 and 3. The fourth makes 4, which resets the
  // count to 0 and blocks ads for one day from now.
  if (count > MaxAdsWatchedCount()) {
    store.SetInt(CURRENT_ADS_WATCHED_COUNT_KEY, 0);
    store.SetLong(NEXT_ADS_WATCH_DATE_KEY, DateTimeExtender::ToUnixTime(GetServerDateTime::dtm.AddDays(1)));
  } else {
    store.SetInt(CURRENT_ADS_WATCHED_COUNT_KEY, count);
  }
}

void ModificationController::SendUpgradeCompleteMessage(const ModificationItem& item) {
  const std::string key = item.Shop ? item.Shop->ItemId : std::string();
  // The title's text key is the item key plus "Title", as in "Weapon_1Title"; where a text is
  // missing, Text shows the key itself.
  const std::string text = Text("1213") + "\n" + Text(key + "Title");
  platform::Log::Info("upgrade: {} is done", key);
  if (OfferHooks::globalMessage) OfferHooks::globalMessage(text, 3.0f);
}

void ModificationController::SaveData(const UpgradeInfo& info) {
  if (OfferHooks::saveUpgrade) OfferHooks::saveUpgrade(ToRecord(info));
}

// The pointer leads into `_upgradableItems`, so it must not be kept past a call that loads,
// replaces or empties the slot.
const ModificationItem* ModificationController::GetItemInSlot(SlotNumber slot) {
  const std::optional<ModificationItem>& entry = Slot(slot);
  return entry ? &*entry : nullptr;
}

bool ModificationController::HasAnyItemInSlot(SlotNumber slot) {
  const ModificationItem* item = GetItemInSlot(slot);
  return item && item->Shop;
}

bool ModificationController::IsHaveVip() { return VipController::Instance().HaveVip(); }

bool ModificationController::IsHaveEmptySlot() {
  return !HasAnyItemInSlot(SlotNumber::First) || (IsHaveVip() && !HasAnyItemInSlot(SlotNumber::Second));
}

SlotNumber ModificationController::GetEmptySlot() {
  // Second is returned without looking at that slot or at VIP, so the answer holds only after
  // IsHaveEmptySlot has returned true.
  return HasAnyItemInSlot(SlotNumber::First) ? SlotNumber::Second : SlotNumber::First;
}

bool ModificationController::IsItemInAnySlot(const ShopItem& item, SlotNumber& slot) {
  // Cleared first, so the caller reads None when the item is in neither slot. The match is by id
  // and kind, not by key.
  slot = SlotNumber::None;
  const ModificationItem* first = GetItemInSlot(SlotNumber::First);
  const ModificationItem* second = GetItemInSlot(SlotNumber::Second);
  if (first && first->Is(&item)) {
    slot = SlotNumber::First;
    return true;
  }
  if (second && second->Is(&item)) {
    slot = SlotNumber::Second;
    return true;
  }
  return false;
}

bool ModificationController::IsItemInAnySlot(std::string_view itemKey) {
  // An entry can hold an empty key when its id could not be resolved, and an empty search would
  // match it.
  if (itemKey.empty()) return false;
  for (const std::optional<ModificationItem>& entry : _upgradableItems)
    if (entry && entry->Shop && entry->Shop->ItemId == itemKey) return true;
  return false;
}

bool ModificationController::IsUpgradeFinished(std::string_view itemKey) {
  if (itemKey.empty()) return false;
  for (const std::optional<ModificationItem>& entry : _upgradableItems)
    if (entry && entry->Shop && entry->Shop->ItemId == itemKey && entry->Info.End < GetServerDateTime::dtm) return true;
  return false;
}

bool ModificationController::GetCurrentModificationItem(const ShopItem& item) {
  SlotNumber slot = SlotNumber::None;
  if (!IsItemInAnySlot(item, slot)) return false;
  // The pointer needs no null check, since the search above has just found an entry in this slot.
  return GetItemInSlot(slot)->Info.End < GetServerDateTime::dtm;
}

void ModificationController::ResetForTests() {
  OnEndUpgradeTimer.Reset();
  _upgradableItems = {};
  // Clearing the flag is enough for the prices and limits, which the next use reads again.
  _configRead = false;
  _tiers.clear();
}

}  // namespace Modification
