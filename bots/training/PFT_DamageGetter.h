#pragma once
// A hit receiver of the training scene: the sergeant and the fairy, who only react to hits,
// and the shooting targets of their lessons, which count their life down and are destroyed
// at 0 (the fairy's only once her lesson has begun).
#include <cstdint>
#include <string>
#include <vector>

#include "combat/damage/DamageGetter.h"

namespace Training {

class PFT_DamageGetter : public DamageGetter {
 public:
  enum class Type : uint8_t { Sarge = 0, Fairy = 1, TargetSarge = 2, TargetFairy = 3 };
  static constexpr const char* ExplosionPath = "Explosions/ExplosionGrenade";

  float life = 50.0f;
  bool autoFire = true;
  Type type = Type::Sarge;

  bool IsTarget() const { return type == Type::TargetSarge || type == Type::TargetFairy; }
  bool IsEnemy() const override { return autoFire; }
  void TakeDamage(float damage, const VirtualPlayer& killer, const platform::RaycastHit& hitPoint,
                  const std::string& weaponName) override;
  void Death();

  // The shooting targets still standing (a destroyed one is hidden).
  static std::vector<PFT_DamageGetter*> Targets();
};

}  // namespace Training
