#pragma once
// The groups of the chest information pad: what a chest's table can give, by kind.
#include <cstdint>

enum class ItemGroup : int32_t {
  None = -1,
  Gold = 0,
  Gem = 1,
  PrintWeapon = 2,
  PrintArmor = 3,
  PrintSuit = 4,
  Medkit = 5,
  Grenade = 6,
  GeneralItem = 7,
  FlyMechanism = 8,
  FlyTrail = 9,
};
