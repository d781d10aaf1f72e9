#pragma once
// Perks of guns and armor sets.
#include <cstdint>

class Perk {
 public:
  // Gun perks take 1 to 20, armor perks 100 to 112. The game data names a perk by its
  // number; a perk's own record is "ItemPerk_" + the number.
  enum class Type : int16_t {
    None = 0,
    Collector = 1,
    Poison = 2,
    Burner = 3,
    Sprinter = 4,
    SmartReload = 5,
    Survivor = 6,
    RiseReload = 7,
    ExplosionAmmo = 8,
    Rage = 9,
    Camper = 10,
    Marksman = 11,
    LastBullet = 12,
    Trickster = 13,
    SaveBullet = 14,
    Berserk = 15,
    TasteVictory = 16,
    Hunter = 17,
    SurpriseAmmo = 18,
    ReserveAmmo = 19,
    Vampire = 20,
    Regeneration = 100,
    BattlePatches = 101,
    SurpriseArmor = 102,
    VulkanEdge = 103,
    Pyrotech = 104,
    FastOrDead = 105,
    Healer = 106,
    ForTheArmor = 107,
    Ricochet = 108,
    DareDevil = 109,
    FastEye = 110,
    Kleptoman = 111,
    Grenader = 112,
  };
};
