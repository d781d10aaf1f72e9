#pragma once
// Gun sets: cosmetic models for the battle-royale weapons of one slot. Keeps the catalogue
// from the game data, the purchased sets (local store and the battle-royale progress record)
// and the set equipped per weapon slot (local store only), attaches set models to weapons
// and publishes the own player's current set to the room. Main thread only; reset by CoreReset.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shop/ShopItem.h"

namespace platform {
class RealtimePlayer;
class Transform;
}

class GunSetManager {
 public:
  static constexpr const char* PREFS_EQUIPPED = "BR_EquippedGunSets";
  static constexpr const char* PLAYER_PROP = "LastGunSet";
  static constexpr int kSlots = 5;

  struct GunSet {
    std::string key;
    int32_t id = 0;
    std::string setName;  // the folder of its models
    int32_t slot = 0;     // the battle-royale weapon slot 0..4
    Price price;
  };

  static GunSetManager& Instance();

  const GunSet* GetGunSet(int32_t id) const;
  bool IsPurchased(int32_t id) const;
  bool IsEquipped(int32_t id) const;
  const std::vector<int32_t>& PurchasedSets() const { return _purchasedSets; }
  const std::vector<int32_t>& EquippedSets() const { return _equippedSets; }
  // Appends the id (an id bought twice is listed twice), stores both lists and saves the
  // battle-royale progress. An id not in the catalogue is ignored.
  void AddGunSet(int32_t id);
  // The set becomes the one of its slot; stored locally only. An unknown id is ignored.
  void EquipGunSet(int32_t id);
  void SpawnGunSetOnMyPlayer(const std::string& weaponKey);
  // Attaches the set's model to the weapon's "Body" part, once per weapon.
  void SpawnGunSet(const std::string& weaponKey, platform::Transform* weapon, int32_t id);
  // Another player's weapon in a battle-royale match: the set that player published, when
  // it is a set of that weapon's slot.
  void SpawnGunSetOfOther(const std::string& weaponKey, platform::Transform* weapon,
                          const std::shared_ptr<platform::RealtimePlayer>& owner);
  std::vector<ShopItem> GetShopItemList() const;

  static void ResetForTests();
  ~GunSetManager();

 private:
  GunSetManager();
  void SaveDataToPrefs() const;

  std::vector<GunSet> _sets;
  std::vector<int32_t> _purchasedSets;
  std::vector<int32_t> _equippedSets = std::vector<int32_t>(kSlots, -1);
};
