#pragma once
// A sphere: it settles on floor-like ground and then, every RapidDamage seconds of its
// grenade item, hurts the enemies around it (a damaging sphere) or heals the allies around it
// (a healing one), until its Death. It bounces off characters at half speed; a damaging one
// also bounces off slopes and walls, a healing one sticks to any surface.
#include <glm/vec3.hpp>

#include "combat/projectiles/VelcroGrenade.h"
#include "platform/task/Task.h"

class SphereGrenade : public VelcroGrenade {
 public:
  // The period used when the grenade item gives none (or one that is not positive).
  static constexpr float DefaultTimeForDamage = 1.0f;
  static constexpr float BounceFactor = 0.5f;
  // The largest distance between the unit normal and straight up a damaging sphere settles
  // on (a tilt of about 29 degrees).
  static constexpr float MaxFloorDistance = 0.5f;

  bool isHealth = false;
  glm::vec3 CollidersOffset{0.0f};

  void InitOrigin() override;
  void SetWeapon(const std::string& nameWeapon, float damage, uint32_t layerMask) override;
  void Crush(const platform::RaycastHit& hit) override;
  void Death() override;
  std::vector<platform::Collider*> GetVictims() override;
  float GetTotalDamage(const platform::Collider& collider) override;

  // One healing pass: every ally collider inside, once per collider.
  void DoHealth();

  float TimeForDamage() const { return _timeForDamage; }
  bool IsSettled() const { return static_cast<bool>(_passes); }

 private:
  // The passes once settled: the damaging or the healing one.
  platform::Task DoEffectOnVictims();
  bool BouncesOff(const platform::RaycastHit& hit) const;
  void Bounce(const platform::RaycastHit& hit);

  float _timeForDamage = DefaultTimeForDamage;
  platform::TaskHandle _passes;
};
