#pragma once
// The built-in skin materials: one "Skins/<key>" material for every record of the game data's
// "Skins" table, so an avatar can wear any skin of the catalog. Registered once the game data
// is loaded; registering again replaces them.
class SkinResources {
 public:
  static void RegisterAll();
};
