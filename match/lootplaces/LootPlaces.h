#pragma once
// Turns the loot places a battle-royale map lays out under "BattleRoyaleObjects" (their
// "place", "IndexOfPlace" and "group" values) into loot-place components, and the container
// into the box that draws them.
namespace LootPlaces {

// The number of places set up; 0 when the scene has no such container.
int Attach();

}  // namespace LootPlaces
