#pragma once
// The shop panel. Least form until the shop is built: its categories, the first of the
// parameters the shop is opened with ([category, page]).
class ShopController {
 public:
  enum class Category { Guns = 0, Armor = 1, Hero = 2, Consumable = 3, BattleRoyal = 4, GunSets = 5 };
};
