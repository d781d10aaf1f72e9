/*
 * Holds the shard list in memory and matches rows on kind and catalog id, both resolved from the
 * item's key through PrizeManager. Reading a count never creates a row. AddAmount checks the new
 * count first, then finds or creates the row, grants the item if its price was crossed, and
 * finally hands the whole list to the save hook.
 */
#include "rewards/ShardData.h"

#include "core/PropManager.h"
#include "core/ServiceCallLog.h"
#include "platform/log/Log.h"
#include "rewards/PrizeManager.h"
#include "rewards/RewardHooks.h"

platform::Task ShardData::LoadData() {
  ServiceCallLog::Record("ShardData.LoadData");
  if (!RewardHooks::loadShards) co_return;
  std::vector<ShardRow> rows;
  bool loaded = false;
  co_await RewardHooks::loadShards(rows, loaded);
  if (loaded) items = std::move(rows);
}

ShardRow* ShardData::Find(std::string_view itemKey, bool create) {
  const PrizeType type = PrizeManager::GetItemType(itemKey);
  const int32_t id = PrizeManager::GetCatalogID(type, itemKey);
  // The id has to fit the 16-bit field of ShardRow, and a negative one names no item.
  if (id < INT16_MIN || id > INT16_MAX || id < 0) return nullptr;
  for (ShardRow& row : items) {
    if (row.type == type && row.id == id) return &row;
  }
  if (!create) return nullptr;
  // Growing the vector can move its rows, so a pointer from an earlier Find must not be used after
  // this.
  items.push_back({static_cast<int16_t>(id), type, 0});
  return &items.back();
}

const ShardRow* ShardData::GetShardData(PrizeType type, int16_t id) {
  for (const ShardRow& row : items) {
    if (row.type == type && row.id == id) return &row;
  }
  return nullptr;
}

int32_t ShardData::GetAmount(std::string_view itemKey) {
  const ShardRow* row = Find(itemKey, false);
  return row ? row->amount : 0;
}

bool ShardData::AddAmount(std::string_view itemKey, int32_t amount, PrizeType extraType) {
  const int64_t before = GetAmount(itemKey);
  // Summed in 64 bits so that the range check sees the true result: 3 held and -5 added gives -2
  // and is refused.
  const int64_t after = before + amount;
  if (after < 0 || after > INT32_MAX) {
    platform::Log::Warning("shards: {} shards of {} refused (held {})", amount, itemKey, before);
    return false;
  }
  ShardRow* row = Find(itemKey, true);
  if (!row) {
    platform::Log::Warning("shards: {} has no catalog id; {} shards refused", itemKey, amount);
    return false;
  }
  row->amount = static_cast<int32_t>(after);
  // With a price of 10, going from 8 to 13 crosses it; going on from 13 to 18 does not, because
  // the count before was no longer below 10.
  const int32_t price = PropManager::GetItemInt(itemKey, "Price");
  const std::string key(itemKey);
  // Crossing the price hands the item over once; the shards stay for its upgrades.
  if (price > 0 && before < price && after >= price && !PrizeManager::CheckWeHaveThis(extraType, key)) {
    switch (extraType) {
      case PrizeType::GUN:
      case PrizeType::ARMOR:
      case PrizeType::SUIT:
        if (RewardHooks::grantUserItem) RewardHooks::grantUserItem(extraType, key, 1);
        break;
      case PrizeType::FLY_PARASHUTE:
      case PrizeType::FLY_TRAIL:
        if (RewardHooks::addRoyaleEquip) RewardHooks::addRoyaleEquip(PropManager::GetItemInt(key, "ItemID"));
        break;
      default:
        break;
    }
  }
  SaveData();
  return true;
}

void ShardData::SaveData() {
  if (RewardHooks::saveShards) RewardHooks::saveShards(items);
}
