#pragma once
// A battle-royale loot place of a map. One client draws what lies at every place once per
// match and adds it to the loot pack; GetPathByID turns a pack entry back into the resource
// path of the object to create, on every client. The tables and drop chances are read from
// the game data and the configuration once per run, when first needed.
#include <array>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"

class BattleRoyaleObject : public platform::Component {
 public:
  enum class GroupBonus : int { ARMOR = 0, GUNS = 1, CONSUMBLES = 2, RESOURCES = 3 };

  // One resource or consumable object ("BR_Resources").
  struct ObjectRecord {
    std::string name;
    std::vector<int> groups;
    int ID = 0;
    std::string ToString() const;
  };

  static inline const std::array<const char*, 4> slotNames{"_head", "_body", "_hand_l", "_leg_l"};
  static constexpr const char* ResourcePath = "BattleRoyalRes/Objects/";
  static constexpr const char* ConsumablePath = "Consumbles/";
  static constexpr const char* WeaponPath = "Weapons/";
  static constexpr const char* ArmorPath = "Armor/";
  static constexpr int AMMO_ID = 55;
  static constexpr int GRENADE_ID = 56;
  static constexpr int HEALTH_VIP = 57;
  static constexpr int HEALTH_BASE = 58;
  static constexpr int RESOURCE_PICKUP_ID = 59;
  // Loot-entry kinds below the GroupBonus ones.
  static constexpr int TYPE_RESOURCE_OBJECT = -1;
  static constexpr int TYPE_BUILT_ELEMENT = -2;

  int IndexOfPlace = 0;
  std::vector<int> sampleIds;

  // Decides the place's loot (the base decides none), then deactivates the place's object.
  virtual void CreateObject();
  virtual void AddInList() {}
  // Returned by GetObjectID when there is no candidate: the place stays empty.
  static constexpr int NO_LOOT = -1;

  // The id of a random object record of that group; NO_LOOT when the group has none.
  virtual int GetObjectID(int group);

  static std::string GetPathByID(int id, int type);

  static const std::array<int, 5>& RewardChances();
  // Mutable: a gun draw shuffles the shared list in place.
  static std::vector<std::string>& BRGunKeys();
  static const std::vector<ObjectRecord>& BRObjects();
  // True (a draw from 0 to 99 below the drop chance): the place stays empty.
  static bool IsBonusFalse();
  static bool IsResourceFalse();

  static void ResetForTests();

 protected:
  // Adds (id, this place, kind) to the loot pack of the scene's instantiater.
  void AddToPack(int id, int kind) const;
  // Ids of the records whose groups hold that group.
  static std::vector<int> IdsOfGroup(int group);
};
