#pragma once
// What a battle-royale scene holds beside the other battle scenes: the flight road with its
// scene network view, the storm with its edge, the observer screen, and the flier and trail
// templates of the catalog.
namespace BattleRoyale {

// The scene network view id of the flight road ("BRDisconected" travels through it).
inline constexpr int SceneViewId = 12;

void AddBattleRoyaleObjects();

}  // namespace BattleRoyale
