#pragma once
// What the offers, the VIP status and the timed upgrades ask of the folders above them,
// handed down by their modules: the game server's records (ServerModule: the VIP end, the
// offer records, the upgrade slots, the player's level and owned items), the store and the one
// payment path, the analytics and the menus (UiModule), the loadout (CombatModule) and the
// local notifications (SocialModule).
// Unset, a load finds nothing, a write goes nowhere, a purchase or payment is refused and the
// player reads as level 0 with nothing owned.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "platform/task/Task.h"
#include "rewards/CurrencyLogCategory.h"
#include "rewards/PrizeItem.h"
#include "rewards/PrizeType.h"
#include "server/CurrencyType.h"
#include "shop/Price.h"
#include "ui/MenuType.h"

struct OfferHooks {
  // One reply of a read from the game server: `replied` for a parsed reply, `error` its code
  // (0 is none), `hasValue` when it carried a value.
  struct VipReply {
    bool replied = false;
    int32_t error = -1;
    bool hasValue = false;
    DateTime end;
  };
  struct OfferRecord {
    uint8_t id = 0;
    uint8_t state = 0;
    DateTime start;
    DateTime end;
  };
  struct UpgradeRecord {
    int16_t id = 0;
    uint8_t itemType = 0;
    DateTime end;
    uint8_t level = 0;
    bool done = false;
  };
  // A store product the VIP panel sells: id, days and the store's price text.
  struct StoreProduct {
    std::string id;
    int32_t days = 0;
    std::string price;
  };

  // The game server.
  static inline platform::Task (*loadVip)(VipReply& reply) = nullptr;
  static inline void (*saveVip)(const DateTime& end) = nullptr;
  static inline platform::Task (*loadOffers)(std::vector<OfferRecord>& rows, bool& loaded) = nullptr;
  static inline void (*saveOffers)(const std::vector<OfferRecord>& rows) = nullptr;
  static inline platform::Task (*loadUpgrades)(std::vector<UpgradeRecord>& rows, bool& loaded) = nullptr;
  static inline void (*saveUpgrade)(const UpgradeRecord& row) = nullptr;
  static inline int32_t (*playerLevel)() = nullptr;
  // The level of the owned item of that kind (GUN, ARMOR, GRENADE); 0 when not owned.
  static inline int32_t (*ownedItemLevel)(PrizeType type, const std::string& key) = nullptr;
  // Raises the owned item's level by one (saved, task progress reported).
  static inline void (*applyUpgrade)(const std::string& key) = nullptr;
  // The item key of a kind's legacy id (GUN, ARMOR, GRENADE); empty when unknown.
  static inline std::string (*itemKeyById)(PrizeType type, int16_t id) = nullptr;
  // Takes the item out of the loadout while it is upgraded (kind, key, id, shop category).
  static inline void (*unEquipItem)(PrizeType type, const std::string& key, int16_t id, const std::string& category) = nullptr;

  // The store and the one payment path.
  static inline void (*purchase)(const std::string& productId, std::function<void()> onSuccess) = nullptr;
  static inline bool (*isInAppPurchased)(const std::string& productId) = nullptr;
  static inline std::vector<StoreProduct> (*vipStoreProducts)() = nullptr;
  // Pays the price through the one payment path (a shortage shows its message and opens the
  // bank); true when paid.
  static inline bool (*pay)(const Price& price, CurrencyLogCategory category) = nullptr;

  // The store's purchase history (product id, server date), oldest first.
  struct PurchaseRecord {
    std::string productId;
    DateTime date;
  };
  static inline std::vector<PurchaseRecord> (*purchaseHistory)() = nullptr;
  // The prize screen.
  static inline void (*showPrizes)(const std::vector<PrizeItem>& prizes) = nullptr;
  // Matches won in this run, and whether the last leave of a match showed an interstitial.
  static inline int32_t (*sessionWins)() = nullptr;
  static inline bool (*aftermatchAdViewed)() = nullptr;

  // The analytics event of an offer purchase (product id).
  static inline void (*offerBought)(const std::string& productId) = nullptr;

  // The menus.
  static inline void (*openMenu)(MenuType type, std::vector<std::any> parameters) = nullptr;
  static inline void (*globalMessage)(const std::string& text, float seconds) = nullptr;
  static inline bool (*tutorialFinished)() = nullptr;

  // The local notifications: (kind, title, text, delay in seconds).
  static inline void (*sendNotification)(int32_t type, const std::string& title, const std::string& text, int64_t seconds) = nullptr;

  static int32_t PlayerLevel() { return playerLevel ? playerLevel() : 0; }
  static void OpenMenu(MenuType type, std::vector<std::any> parameters = {}) {
    if (openMenu) openMenu(type, std::move(parameters));
  }
};
