#pragma once
// The loot of a battle-royale scene: the networked scene objects that place the loot pack on
// every client, the pickup holder that makes a placed object pickable, and the models of the
// consumables and resource containers of the catalog ("BR_Resources").
class SceneObjectInstantiater;

namespace BattleRoyale {

// The scene network view id of the networked scene objects (the loot's remote calls).
inline constexpr int SceneObjectsViewId = 13;
// Radius of a pickup's trigger, metres.
inline constexpr float PickupRadius = 1.0f;
inline constexpr const char* PickupHolderName = "PickupHolder";

// One template per "BR_Resources" record: "Consumbles/<key>" (a pickup's model) and
// "BattleRoyalRes/Objects/<key>" (a solid container that yields resources when broken).
void RegisterLootTemplates();

// The scene's networked scene objects under the map's "BonusPlaces" (made when missing).
SceneObjectInstantiater* AddSceneObjects();

}  // namespace BattleRoyale
