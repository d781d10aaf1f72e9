#pragma once
// A mine: thrown, it lies where it lands (a wall or the ground) and explodes when an enemy
// comes into its trigger, or at once when it is thrown straight at an enemy; it bounces off
// other characters at half speed. Its blast takes its full damage from everyone inside and
// sets off no other projectile. Only the owner's mine triggers; a copy can still be shot.
#include "combat/projectiles/VelcroGrenade.h"
#include "platform/object/Ref.h"

class CheckCollidersObjects;

class MineGrenade : public VelcroGrenade {
 public:
  static constexpr float BounceFactor = 0.5f;

  platform::Ref<CheckCollidersObjects> ColliderChecker;

  void InitOrigin() override;
  void InitCopy(::PhotonWhizzbang& twin) override;
  void Crush(const platform::RaycastHit& hit) override;
  void OnCrushActivation() override;
  void RefreshGrenade() override;
  float GetTotalDamage(const platform::Collider& collider) override;
  void DamageVictims(DamageGetter& dg, const platform::Collider& collider, float totalDamage) override;
};
