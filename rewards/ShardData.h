#pragma once
// The player's shards: per item (catalog id and kind) a count, kept on the server as one list.
// Adding shards may hand over the item once its shard price ("Price") is crossed. Loaded
// once during the start-up user-data load; every change rewrites the whole list. Main
// thread only; reset by CoreReset.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Task.h"
#include "rewards/PrizeType.h"

struct ShardRow {
  int16_t id = 0;
  PrizeType type = PrizeType::NONE;
  int32_t amount = 0;
};

class ShardData {
 public:
  static inline std::vector<ShardRow> items;

  // The server's list replaces the one held; a failed load keeps it (empty at start).
  static platform::Task LoadData();
  static int32_t GetAmount(std::string_view itemKey);
  // Adds (or with a negative amount takes) shards of the item. Refused, changing nothing, when
  // the item has no catalog id or the new count would leave 0..2^31-1. When the count
  // crosses the item's price and the player does not own the item yet, the item of
  // `extraType` (GUN, ARMOR, SUIT, a flier or trail) is granted, once. Then the list is stored.
  static bool AddAmount(std::string_view itemKey, int32_t amount, PrizeType extraType);
  static void SaveData();
  static const ShardRow* GetShardData(PrizeType type, int16_t id);

  static void ResetForTests() { items.clear(); }

 private:
  static ShardRow* Find(std::string_view itemKey, bool create);
};
