#pragma once
// A daily or main task of the player.
#include <cstdint>

class SoftTask {
 public:
  enum class Type : int32_t {
    SpendCoins = 1,
    SpendGems = 2,
    UpgradeWeapon = 5,
    UpgradeArmor = 6,
    BuyWeapon = 8,
    ChangeSkin = 10,
    GetFullArmorSet = 16,
    GetSpecificItem = 19,
    GetAllWeaponsTypes = 20,
    UpgradeGrenade = 46,
  };
};
