/*
 * Carries a try from the request to the rent. The ad hook receives a callback, and when that runs,
 * ViewsDone starts the rent, sets the block and stores the records. Availability and the button's
 * text both come from GetActiveItem, which compares the records with server time, so a running
 * block of one kind closes tries for the other too.
 */
#include "rewards/TestItemsByCategory.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/GetServerDateTime.h"
#include "core/PropManager.h"
#include "platform/log/Log.h"
#include "platform/task/Waits.h"
#include "platform/ui/Localization.h"
#include "rewards/UserItemSale.h"

platform::Task TestItemsByCategory::DownloadData() {
  ServiceCallLog::Record("TestItemsByCategory.DownloadData");
  if (DealHooks::requestTries) {
    // Until this reply arrives the list is missing and tries count as open; the reply then
    // replaces whatever is held.
    DealHooks::requestTries([](std::vector<Record> records) { _items = std::move(records); });
  }
  co_await platform::WaitForNextFrame{};
}

std::optional<TestItemsByCategory::Record> TestItemsByCategory::GetActiveItem() {
  if (!_items) return std::nullopt;
  for (const Record& record : *_items) {
    if (GetServerDateTime::dtm < record.end) return record;
  }
  return std::nullopt;
}

double TestItemsByCategory::BlockHours() { return PropManager::GetConfigDouble(BlockKey); }

void TestItemsByCategory::TestGun(const std::string& itemId, std::function<void()> onSuccess) {
  Test(PrizeType::GUN, itemId, std::move(onSuccess));
}

void TestItemsByCategory::TestArmor(const std::string& itemId, std::function<void()> onSuccess) {
  Test(PrizeType::ARMOR, itemId, std::move(onSuccess));
}

void TestItemsByCategory::Test(PrizeType type, const std::string& itemId, std::function<void()> onSuccess) {
  if (!DealHooks::showRewardedAd) {
    platform::Log::Warning("tries: no rewarded ads here; {} is not tried", itemId);
    return;
  }
  // The callback owns copies of the kind, the key and onSuccess, so it can run after this call has
  // returned.
  DealHooks::showRewardedAd(AdsStartEvent, AdCategory, [type, itemId, onSuccess = std::move(onSuccess)] {
    ViewsDone(type, itemId, onSuccess);
  });
}

void TestItemsByCategory::ViewsDone(PrizeType type, const std::string& itemId, const std::function<void()>& onSuccess) {
  if (DealHooks::adWatched) DealHooks::adWatched(AdsWatchedEvent);
  // This also puts the item on, since AddNewSale ends by equipping the new rent.
  UserItemSale::AddNewSale(type, itemId, UserItemSale::MINUTES_DEFAULT, -1);
  const int32_t id = PropManager::GetItemInt(itemId, "ItemID");
  // The configured number is added as seconds: 3600 blocks tries for one hour.
  const DateTime end = GetServerDateTime::dtm.AddSeconds(BlockHours());
  if (!_items) _items.emplace();
  // Looking up by kind keeps the list at one record per kind.
  auto same = std::find_if(_items->begin(), _items->end(), [type](const Record& record) { return record.type == type; });
  if (same != _items->end()) {
    same->end = end;
  } else {
    _items->push_back({id, type, end});
  }
  SaveData();
  if (onSuccess) onSuccess();
}

void TestItemsByCategory::SaveData() {
  if (DealHooks::saveTries) DealHooks::saveTries(_items.value_or(std::vector<Record>{}));
}

std::string TestItemsByCategory::GetButtonText() {
  const std::optional<Record> active = GetActiveItem();
  if (!active) return platform::Localization::Get(Sale::KEY_TEST);
  // Rounded down to whole seconds: 3725.8 left becomes 3725 and shows as 01:02:05.
  const int64_t left = static_cast<int64_t>(std::floor((active->end - GetServerDateTime::dtm).TotalSeconds()));
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}
