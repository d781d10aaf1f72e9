#pragma once
// Timed item upgrades in two slots. An owned weapon, armor part or grenade is paid for in its
// upgrade currency, taken out of the loadout and put into a slot for the hours its tier and
// level give ("HoursForUpgradeOnTier"); the upgrade can be shortened for Energy
// ("SpeedUpUpgradePrice" per hour begun) or by rewarded ads ("SpeedUpUpgradeByADS" minutes
// each, "AdsWatchedForUpgradeSpeedUpMaxCount" + 1 per day). The first slot is always open, the
// second only with VIP (an upgrade running in it can still finish without). The running
// upgrades are held on the game server; each slot keeps a deadline on the date manager.
// Main thread only; reset by CoreReset.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventHandler.h"
#include "platform/task/Task.h"
#include "rewards/ModificationItem.h"

enum class TimeCounterType : int32_t;

namespace Modification {

enum class SlotNumber { None = 0, First = 1, Second = 2 };

class ModificationController {
 public:
  static constexpr const char* DEFAULT_WEAPON_NAME_GUN = "Weapon_23";
  static constexpr const char* DEFAULT_WEAPON_NAME_AUTO = "Weapon_1";
  static constexpr const char* DEFAULT_WEAPON_NAME_KNIFE = "Weapon_14";
  static constexpr const char* SPEED_UP_UPGRADE_PRICE_HARD_KEY = "SpeedUpUpgradePrice";
  static constexpr const char* SPEED_UP_ADS_TIME_KEY = "SpeedUpUpgradeByADS";
  static constexpr const char* MAX_ADS_WATCHED_COUNT_KEY = "AdsWatchedForUpgradeSpeedUpMaxCount";
  static constexpr const char* HOURS_FOR_UPGRADE_ON_TIER_KEY = "HoursForUpgradeOnTier";
  static constexpr const char* NEXT_ADS_WATCH_DATE_KEY = "NextAdsWatchDate";
  static constexpr const char* CURRENT_ADS_WATCHED_COUNT_KEY = "CurrentAdsWatchedCount";

  struct Tier {
    std::vector<int32_t> hoursByLevelUpgrade;
    size_t AllLevels() const { return hoursByLevelUpgrade.size(); }
  };

  static inline Event<ModificationController, SlotNumber> OnEndUpgradeTimer{EventStart::EmptyHandler};

  // Reads the configuration once (the first use, which the user-data load is).
  static void EnsureConfig();
  static int32_t SpeedUpUpgradePriceHard();
  static int32_t SpeedUpAdsTimeMinutes();
  static int32_t MaxAdsWatchedCount();
  static const std::vector<Tier>& HoursForUpgradeOnTier();

  // Fills the slots from the game server (each with its deadline); a failed read changes nothing.
  static platform::Task LoadData();

  // Pays the item's next upgrade in its own currency and starts it; false (and nothing
  // started) when the payment did not go through.
  static bool TryStartUpgrade(const ModificationItem& item, SlotNumber slot);
  static void StartUpgrade(ModificationItem item, SlotNumber slot);
  // Pays Energy for the time left and finishes at once (free once the time is up).
  static bool TryBuySpeedUp(SlotNumber slot);
  static bool CanWatchAds();
  static void SpeedUpAdsWatched(SlotNumber slot);
  static void InitTimer(const ModificationItem& item, SlotNumber slot);
  static void SendUpgradeCompleteMessage(const ModificationItem& item);
  static void SaveData(const UpgradeInfo& info);

  // The slot's entry; none when empty.
  static const ModificationItem* GetItemInSlot(SlotNumber slot);
  static bool HasAnyItemInSlot(SlotNumber slot);
  static bool IsHaveVip();
  static bool IsHaveEmptySlot();
  static SlotNumber GetEmptySlot();
  static bool IsItemInAnySlot(const ShopItem& item, SlotNumber& slot);
  // By the item's game-data key: it sits in a slot (running or finished); its time is up.
  static bool IsItemInAnySlot(std::string_view itemKey);
  static bool IsUpgradeFinished(std::string_view itemKey);
  // The item sits in a slot and its time is up (strictly before now).
  static bool GetCurrentModificationItem(const ShopItem& item);
  static TimeCounterType GetModificationSlot(SlotNumber slot);
  static void UnEquipItem(const ShopItem& item);

  // A candidate for a slot: the shop item with the record of its next upgrade.
  static ModificationItem FromShopItem(const ShopItem& item);
  // A slot's entry rebuilt from a server record.
  static ModificationItem FromRecord(const UpgradeInfo& info);
  static UpgradeInfo CreateUpgradeInfo(const ShopItem& item);
  static ShopItem ConvertToShopItem(const UpgradeInfo& info);
  // The owned level of the item (0 when not owned).
  static int32_t GetLevel(const ShopItem& item);
  // Energy for the time left of the slot's upgrade: the price per hour x (hours left + 1),
  // cut to a whole number; 0 or less once the time is up.
  static int32_t SpeedUpPrice(SlotNumber slot);

  static void ResetForTests();

 private:
  static std::optional<ModificationItem>& Slot(SlotNumber slot);
  static inline std::array<std::optional<ModificationItem>, 2> _upgradableItems;
  static inline bool _configRead = false;
  static inline int32_t _speedUpPrice = 0, _speedUpMinutes = 0, _maxAds = 0;
  static inline std::vector<Tier> _tiers;
};

}  // namespace Modification

using Modification::ModificationController;
