#pragma once
// T seconds after the own player's death an explosion where the avatar was, of GV % of the
// maximum armor at that moment.
#include <glm/vec3.hpp>

#include "combat/ArmorPerk.h"

class SurpriseArmor : public ArmorPerk {
 public:
  Type type() const override { return Type::SurpriseArmor; }
  static constexpr const char* EXPLOSION_OBJECT = "Whizzbangs/InstantExplosion";

  void OnPlayerDeath() override;
  void DoExplosion(const glm::vec3& point);
};
