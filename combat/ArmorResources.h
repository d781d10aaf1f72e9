#pragma once
// The built-in armor part models: for every piece of the armor catalogs, the parts its slot
// draws ("armor_prefabs/" or "armor_prefabs_royale/" + the set name + "_head", "_body",
// "_hand_l" ... "_leg_r2"), each a small mesh. Registered once the game data is loaded;
// registering again replaces them.
class ArmorResources {
 public:
  static void RegisterAll();
};
