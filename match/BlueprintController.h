#pragma once
// Battle-royale blueprints: the player's progress on every battle-royale weapon and armor
// piece (prints, upgrade level, crafted in this match), built from the game data and the
// stored progress, and kept in the protected local store and on the game server as one
// record that also carries the owned fliers, trails and gun sets. Main thread only; reset
// by CoreReset. Item pointers it hands out are valid until the list is dropped (ReloadData,
// a download).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "match/blueprints/BattleRoyaleItem.h"
#include "platform/data/JsonField.h"
#include "platform/task/Task.h"
#include "rewards/PrizeType.h"

class BlueprintController {
 public:
  static constexpr const char* PREFS_EQUIP = "BattleRoyaleEquip";
  static constexpr const char* PREFS_GUN_SETS = "BattleRoyaleGunSets";
  static constexpr const char* PREFS = "BattleRoyale";
  static constexpr const char* PREFS_CHANCE = "BattleRoyaleChance";
  static constexpr const char* CONFIG_COMPENSATION = "BattleRoyalePrintCompensation";

  // One stored entry; type 0 for a weapon, 1 for armor.
  struct ItemForSave {
    int32_t slot = 0;
    int32_t rank = 0;
    int32_t level = 0;
    int32_t prints = 0;
    int32_t type = 0;
    static constexpr auto JsonFields() {
      return std::tuple{platform::JsonField("slot", &ItemForSave::slot), platform::JsonField("rank", &ItemForSave::rank),
                        platform::JsonField("level", &ItemForSave::level),
                        platform::JsonField("prints", &ItemForSave::prints),
                        platform::JsonField("type", &ItemForSave::type)};
    }
  };
  // The server's progress record.
  struct ResponseForSave {
    float chance = 0.0f;
    std::vector<ItemForSave> items;
    std::optional<std::vector<int32_t>> equipItems;
    std::optional<std::vector<int32_t>> gunSets;
    static constexpr auto JsonFields() {
      return std::tuple{platform::JsonField("chance", &ResponseForSave::chance),
                        platform::JsonField("items", &ResponseForSave::items),
                        platform::JsonField("equipItems", &ResponseForSave::equipItems),
                        platform::JsonField("gunSets", &ResponseForSave::gunSets)};
    }
  };

  static BlueprintController& Instance();

  // Built on first use from the game data, then the stored progress: armor first, then guns.
  std::vector<BattleRoyale::Item>& MyItemsData();
  BattleRoyale::Item* GetItem(PrizeType type, int32_t slot, int32_t rank);
  BattleRoyale::Item* FindByName(std::string_view name);
  // The item's level; 1 when no item has that key.
  static int32_t GetUpgradeLevel(const std::string& name);
  void AddPrints(std::string_view name, int32_t count);
  // Marks the item created without spending resources; nothing for an unknown key.
  void PickupItem(std::string_view name);
  // Each item: a locked one opens, and gets one print. Not saved here.
  static void ApplyReward(const std::vector<BattleRoyale::Item*>& items);
  bool HaveAllArmor();
  bool HaveAllWeapon();
  // The item a print reward goes to: neededRank -1 for any rank, filter NONE for any type.
  // None when the rank's items all hold their maximum prints.
  BattleRoyale::Item* GetRewardBlueprint(int32_t neededRank, PrizeType filter);
  // The configured compensation for a print of that rank; 0 beyond the configured list.
  static int32_t GetCompensation(int32_t rank);
  // Stores the progress locally and queues it for the server.
  void SaveData();
  // Stores a server record locally; an unreadable, empty or null one changes nothing.
  static void WriteBrDataToPrefs(std::string_view reply);
  static platform::Task DownloadDataFromDb();
  void ReloadData() { _myItemsData.reset(); }

  static void ResetForTests();

 private:
  BlueprintController() = default;
  static std::vector<BattleRoyale::Item> GetNewItemsData();
  static void LoadData(std::vector<BattleRoyale::Item>& items);
  bool HaveAll(bool armor);

  std::vector<int32_t> _rewardChances{30, 25, 20, 15, 10};
  std::optional<std::vector<BattleRoyale::Item>> _myItemsData;
};
