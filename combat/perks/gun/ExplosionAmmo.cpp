/*
 * Both triggers, an enemy hit and an obstacle hit, lead to Explode, which needs the weapon in hand
 * for its damage.
 */
#include "combat/perks/gun/ExplosionAmmo.h"

#include "combat/Weapon.h"
#include "combat/damage/DamageGetter.h"
#include "combat/perks/PerkExplosion.h"
#include "platform/log/Log.h"

void ExplosionAmmo::OnDealDamage(const platform::RaycastHit& hit, float, DamageGetter* getter) {
  if (getter && getter->IsEnemy()) Explode(hit.point);
}

void ExplosionAmmo::OnHitObstacle(const platform::RaycastHit& hit) { Explode(hit.point); }

void ExplosionAmmo::Explode(const glm::vec3& point) {
  Weapon* gun = MyGun();
  if (!gun) return;
  PerkExplosionRequest request;
  request.point = point;
  // A modified damage of 80 and a value of 25 give 20.
  request.damage = gun->ModifiedDamage() / 100.0f * Value();
  request.layers = Weapon::GetDefaultLayerMask();
  request.radius = 1.0f;
  request.visual = "Explosions/Explosion_Ball_Small";
  // The flash comes before the spawn, so it shows even when no explosion could be created.
  FireFxOnce();
  if (!PerkExplosion::Spawn(request)) {
    platform::Log::Error("ExplosionAmmo Created whizzbang Whizzbangs/InstantExplosion is not a Grenade!!!");
  }
}
