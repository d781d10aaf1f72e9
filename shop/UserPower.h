#pragma once
// The player's power rating from the equipped loadout: the strongest equipped or rented gun,
// the start health of the configuration and the armor points of the equipped armor. The story
// level scales its opponents by it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class UserPower {
 public:
  UserPower() = delete;

  // The keys of the armor pieces worn in the current set (rented ones included); combat
  // installs it.
  static inline std::function<std::vector<std::string>()> EquippedArmor;

  // The power of the main-mode weapon at the level plus the start health ("StartXP").
  static int32_t GetWeaponPower(std::string_view key, int32_t level);
  static int32_t GetCurrentPower();
};
