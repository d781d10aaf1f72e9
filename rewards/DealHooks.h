#pragma once
// What the chests, the item rents and the item tries ask of the folders above them, handed down
// by their modules: the server's records of them (ServerModule), prices, payments and balances
// (ShopModule), the shop catalogues an item prize is chosen from (ShopModule: guns and suits;
// CombatModule: armor; MatchModule: fliers and trails), buying an item and the worn armor
// (CombatModule), the battle-royale prints (MatchModule), rewarded ads (AdsModule) and the
// reveal screen (UiModule). Unset, a load gives nothing, a payment is refused, a catalogue is
// empty, an ad never succeeds and nothing is shown.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "platform/task/Task.h"
#include "rewards/PrizeItem.h"
#include "rewards/PrizeType.h"
#include "server/CurrencyType.h"

struct DealHooks {
  // One shop item an item prize may become.
  struct ShopEntry {
    std::string key;
    int32_t openLevel = 0;
    CurrencyType currency = CurrencyType::FREE;
    bool owned = false;
    int32_t rank = 0;
  };
  // (prize id, issue count) rows of the server's history.
  using HistoryRows = std::vector<std::pair<int32_t, int32_t>>;

  // Reads the history; sets `loaded` when the server answered.
  static inline platform::Task (*loadHistory)(HistoryRows& rows, bool& loaded) = nullptr;
  // A queued write of a group of history rows.
  static inline void (*saveHistory)(const HistoryRows& rows) = nullptr;
  // Pays an open price through the shop's purchase rules (too little opens the bank there).
  static inline bool (*pay)(CurrencyType currency, int32_t amount) = nullptr;
  static inline int32_t (*balance)(CurrencyType currency) = nullptr;
  static inline int32_t (*playerLevel)() = nullptr;
  // The shop items of a kind (GUN, ARMOR, SUIT, FLY_PARASHUTE, FLY_TRAIL).
  static inline std::map<PrizeType, std::vector<ShopEntry> (*)()> catalogs;
  // The consumable key of a catalog id; "" when unknown.
  static inline std::string (*consumableKey)(int32_t id) = nullptr;
  // A battle-royale item of that rank and kind (NONE: any) still short of prints.
  static inline std::optional<std::string> (*royalePrintItem)(PrizeType kind, int32_t rank) = nullptr;
  static inline void (*addPrints)(const std::string& name, int32_t count) = nullptr;
  static inline void (*showPrizes)(const std::vector<PrizeItem>& prizes) = nullptr;

  // --- Rents.
  // One rent as the server keeps it: the item's legacy catalog id, the cashback percent, the
  // PrizeType, whether it is worn and the end of the whole sale.
  struct SaleRecord {
    int32_t id = 0;
    uint8_t discount = 0;
    uint8_t itemType = 0;
    bool isEquipped = false;
    DateTime end;
  };
  static inline platform::Task (*loadSales)(std::vector<SaleRecord>& rows, bool& loaded) = nullptr;
  static inline void (*saveSales)(const std::vector<SaleRecord>& rows) = nullptr;
  // The key of a legacy catalog id of a gun or an armor part; "" when unknown.
  static inline std::string (*itemName)(PrizeType type, int32_t id) = nullptr;
  // The shop price of an item: its amount, and its currency in `currency`.
  static inline int32_t (*price)(const std::string& key, CurrencyType& currency) = nullptr;
  static inline int32_t (*lastSlot)() = nullptr;
  static inline void (*setLastSlot)(int32_t slot) = nullptr;
  // Buys the item for good (GUN or ARMOR); the price was paid by the caller.
  static inline void (*buy)(PrizeType type, const std::string& key) = nullptr;
  static inline int32_t (*gunPower)(const std::string& key) = nullptr;
  // The worn armor set must be built again.
  static inline void (*armorChanged)() = nullptr;

  // --- Item tries.
  struct TryRecord {
    int32_t id = 0;
    PrizeType type = PrizeType::GUN;
    DateTime end;
  };
  // Sends the read; `onReply` runs on a later frame with the records (none on a failure).
  static inline void (*requestTries)(std::function<void(std::vector<TryRecord>)> onReply) = nullptr;
  static inline void (*saveTries)(const std::vector<TryRecord>& rows) = nullptr;
  // The ad-start analytics, then a rewarded ad of that purpose; `onSuccess` only when watched.
  static inline void (*showRewardedAd)(int32_t startEvent, int32_t category, std::function<void()> onSuccess) = nullptr;
  static inline void (*adWatched)(int32_t event) = nullptr;

};
