#pragma once
// A small explosion of V % of the shot's damage where a shot hits an enemy or an obstacle.
// The explosion carries no perk, so its own hits trigger none.
#include <glm/vec3.hpp>

#include "combat/perks/GunPerkWithFx.h"

class ExplosionAmmo : public GunPerkWithFx {
 public:
  Type type() const override { return Type::ExplosionAmmo; }
  void OnDealDamage(const platform::RaycastHit& hit, float damage, DamageGetter* getter) override;
  void OnHitObstacle(const platform::RaycastHit& hit) override;

 private:
  void Explode(const glm::vec3& point);
};
