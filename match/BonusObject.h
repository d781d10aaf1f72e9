#pragma once
// A bonus loot place: equipment (an armor piece or a gun of a drawn level) at a place named
// "equip", a consumable at any other.
#include "match/BattleRoyaleObject.h"

class BonusObject : public BattleRoyaleObject {
 public:
  static constexpr const char* EQUIP_NAME = "equip";
  // The start weapon of the mode is never lying around.
  static constexpr const char* START_WEAPON = "BR_Weapon_82";

  GroupBonus typeBonus = GroupBonus::CONSUMBLES;

  void CreateObject() override;
  // The group is not used: the place's name decides.
  int GetObjectID(int group) override;

  // The 1-based level at which r (0 to 99) first drops below 0 when the weights are taken
  // off in turn; 0 when they sum to r or less.
  static int LevelOf(int r);

 private:
  int ConsumableID() const;
  int ArmorID(int level);
  int GunID(int level) const;
};
