#pragma once
// What the reward code asks of the folders above it, handed down by their modules: the game
// server's user data (ServerModule: the network state, the grant operations, owned items and
// catalog ids, the shard list's server rows) and the battle-royale stores (MatchModule).
// Unset, an owned check reads false, a catalog id -1, and a grant does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/task/Task.h"
#include "rewards/ShardData.h"

#include "rewards/PrizeType.h"
#include "server/CurrencyType.h"

struct RewardHooks {
  // The device reports a reachable network.
  static inline std::function<bool()> isReachable;
  // Grants one item or amount of a kind the user data owns (GUN, ARMOR, GOLD, GEM, KEY, SKIN,
  // EMOTION, GRENADE, HEALTH, CONSUMABLE, UPGRADE, SUIT, BUILD_MODULE, ROYALE_TAG,
  // UPGRADE_POINTS, CUSTOM_SKIN); false when the record refused it.
  static inline std::function<bool(PrizeType, const std::string& key, int32_t count)> grantUserItem;
  // Whether the player owns the item of that kind (GUN, ARMOR, SKIN, EMOTION, SUIT, CUSTOM_SKIN).
  static inline std::function<bool(PrizeType, const std::string& key)> ownsUserItem;
  // The numeric catalog id of the item (GUN, ARMOR, SKIN, SUIT, CUSTOM_SKIN); -1 when unknown.
  static inline std::function<int32_t(PrizeType, const std::string& key)> userCatalogId;
  // The shard list's server rows: read (sets `loaded` when a list came) and written whole.
  static inline std::function<platform::Task(std::vector<ShardRow>& rows, bool& loaded)> loadShards;
  static inline std::function<void(const std::vector<ShardRow>& rows)> saveShards;
  // The offer-wall rewards owed: the energy of each pending row (sets `loaded` on a reply).
  static inline std::function<platform::Task(std::vector<int32_t>& counts, bool& loaded)> loadOfferWall;
  // The currency-log entry point of the user data.
  static inline std::function<void(int32_t amount, int32_t category, CurrencyType currency)> writeCurrencyLog;

  // Battle royale: fliers and trails by "ItemID", gun sets by "ID", one print of an item.
  static inline std::function<bool(int32_t id)> addRoyaleEquip;
  static inline std::function<bool(int32_t id)> ownsRoyaleEquip;
  static inline std::function<bool(int32_t id)> addGunSet;
  static inline std::function<bool(int32_t id)> ownsGunSet;
  // Adds one print to the player's battle-royale item of that name; false when there is none.
  static inline std::function<bool(const std::string& name)> addRoyalePrint;
  // The rank of the player's battle-royale item of that name; -1 when there is none.
  static inline std::function<int32_t(const std::string& name)> royaleItemRank;

  static bool Reachable() { return !isReachable || isReachable(); }
};
