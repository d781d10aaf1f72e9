#pragma once
// What the reward code asks of the folders above it, handed down by their modules: the game
// server's user data (ServerModule: the network state, the grant operations, owned items and
// catalog ids, the shard list's server rows) and the battle-royale stores (MatchModule).
// Unset, an owned check reads false, a catalog id -1, and a grant does nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/task/Task.h"
#include "rewards/ShardData.h"

#include "rewards/Prize.h"
#include "rewards/PrizeType.h"
#include "server/CurrencyType.h"

struct RewardHooks {
  // The device reports a reachable network.
  static inline bool (*isReachable)() = nullptr;
  // Grants one item or amount of a kind the user data owns (GUN, ARMOR, GOLD, GEM, KEY, SKIN,
  // EMOTION, GRENADE, HEALTH, CONSUMABLE, UPGRADE, SUIT, BUILD_MODULE, ROYALE_TAG,
  // UPGRADE_POINTS, CUSTOM_SKIN); false when the record refused it.
  static inline bool (*grantUserItem)(PrizeType, const std::string& key, int32_t count) = nullptr;
  // Whether the player owns the item of that kind (GUN, ARMOR, SKIN, EMOTION, SUIT, CUSTOM_SKIN).
  static inline bool (*ownsUserItem)(PrizeType, const std::string& key) = nullptr;
  // The numeric catalog id of the item (GUN, ARMOR, SKIN, SUIT, CUSTOM_SKIN); -1 when unknown.
  static inline int32_t (*userCatalogId)(PrizeType, const std::string& key) = nullptr;
  // The shard list's server rows: read (sets `loaded` when a list came) and written whole.
  static inline platform::Task (*loadShards)(std::vector<ShardRow>& rows, bool& loaded) = nullptr;
  static inline void (*saveShards)(const std::vector<ShardRow>& rows) = nullptr;
  // The offer-wall rewards owed: the energy of each pending row (sets `loaded` on a reply).
  static inline platform::Task (*loadOfferWall)(std::vector<int32_t>& counts, bool& loaded) = nullptr;
  // The currency-log entry point of the user data.
  static inline void (*writeCurrencyLog)(int32_t amount, int32_t category, CurrencyType currency) = nullptr;

  // Battle royale: fliers and trails by "ItemID", gun sets by "ID", one print of an item.
  static inline bool (*addRoyaleEquip)(int32_t id) = nullptr;
  static inline bool (*ownsRoyaleEquip)(int32_t id) = nullptr;
  static inline bool (*addGunSet)(int32_t id) = nullptr;
  static inline bool (*ownsGunSet)(int32_t id) = nullptr;
  // Adds one print to the player's battle-royale item of that name; false when there is none.
  static inline bool (*addRoyalePrint)(const std::string& name) = nullptr;
  // The rank of the player's battle-royale item of that name; -1 when there is none.
  static inline int32_t (*royaleItemRank)(const std::string& name) = nullptr;

  // The daily gifts' stored state (ServerModule): read (sets `loaded` on a reply) and written;
  // and their showing on the pack details menu (UiModule).
  static inline platform::Task (*loadDailyGifts)(int32_t& index, int64_t& dateTicks, bool& loaded) = nullptr;
  static inline void (*saveDailyGifts)(int32_t index, int64_t dateTicks) = nullptr;
  static inline void (*showDailyGifts)(const std::string& title, int32_t dayIndex, const std::vector<Prize>& prizes) = nullptr;

  static bool Reachable() { return !isReachable || isReachable(); }
};
