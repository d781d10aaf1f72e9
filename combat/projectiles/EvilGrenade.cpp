/*
 * Replaces the inherited sphere search with one distance test against the local player, whose
 * manager takes the damage directly.
 */
#include "combat/projectiles/EvilGrenade.h"

#include <glm/geometric.hpp>

#include "core/GlobalVariables.h"
#include "match/BattleController.h"
#include "rooms/PlayerManager_2.h"

void EvilGrenade::DoDamage() {
  if (_isAlreadyDestroyed) return;
  PlayerManager_2* own = GlobalVariables::myPlayerManager();
  platform::GameObject* me = GlobalVariables::myPlayer.Get();
  if (!own || !me || !BattleController::IsBattleActive()) return;
  const float d = glm::distance(GetTransform().Position(), me->GetTransform().Position());
  // A player exactly at blastRadius is still hurt: 60 damage at 2.5 units gives 24.
  if (d > blastRadius) return;
  own->GetDamage(DamageAtDistance(Damage, d), 0, NameWeapon);
}
