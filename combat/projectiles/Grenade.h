#pragma once
// A projectile that explodes: on its first valid contact (or when shot, or when something
// calls its Death) it shows its explosion on every client and hurts the receivers inside its
// blast sphere, less with distance. No line of sight is tested: the blast reaches through
// walls. A character is hurt once, through the first of its colliders met. Base of every
// explosive projectile.
#include <string>
#include <vector>

#include "combat/projectiles/Whizzbang.h"

class Grenade : public Whizzbang {
 public:
  static constexpr float DefaultBlastRadius = 3.0f;
  static constexpr const char* DefaultExplosionPath = "Explosions/ExplosionGrenade";

  float blastRadius = DefaultBlastRadius;
  std::string ExplosionPath = DefaultExplosionPath;

  void Crush(const platform::RaycastHit& hit) override;
  void Death() override;
  void Explosion(const glm::vec3& pos, const glm::vec3& rot) override;

  virtual void DoDamage();
  virtual std::vector<platform::Collider*> GetVictims();
  virtual float GetTotalDamage(const platform::Collider& collider);
  virtual void DamageVictims(DamageGetter& dg, const platform::Collider& collider, float totalDamage);

  // damage / distance with the distance clamped to 1..999, to the nearest integer, a tie
  // going to the even neighbour.
  static float DamageAtDistance(float damage, float distance);

 protected:
  // The contact is with this client's own avatar, or on a layer the grenade does not hit.
  bool IgnoresContact(const platform::RaycastHit& hit) const;
  // Stops the body and places the grenade `offset` off the surface along its normal.
  void StickTo(const platform::RaycastHit& hit, float offset);
};
