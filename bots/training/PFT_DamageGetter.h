#pragma once
// A hit receiver of the training scene: the sergeant and the fairy, who only react to hits,
// and the shooting targets of their lessons. Least form until the training actors are
// built: the kinds and the values the scene sets, and which of them are shooting targets.
#include <cstdint>
#include <vector>

#include "combat/damage/DamageGetter.h"

namespace Training {

class PFT_DamageGetter : public DamageGetter {
 public:
  enum class Type : uint8_t { Sarge = 0, Fairy = 1, TargetSarge = 2, TargetFairy = 3 };

  float life = 50.0f;
  bool autoFire = true;
  Type type = Type::Sarge;

  bool IsTarget() const { return type == Type::TargetSarge || type == Type::TargetFairy; }
  bool IsEnemy() const override { return autoFire; }

  // The shooting targets still standing (a destroyed one is hidden).
  static std::vector<PFT_DamageGetter*> Targets();
};

}  // namespace Training
