#pragma once
// A straight, gravity-free shot: its explosion hurts only the receiver it hit, at full damage,
// and leaves a mark on the surface it hit (none on surfaces tagged "NonStainable"). Copies
// store no hit and show no mark.
#include "combat/projectiles/Grenade.h"

class Impulse : public Grenade {
 public:
  static constexpr const char* NonStainableTag = "NonStainable";

  void InitOrigin() override;
  void Crush(const platform::RaycastHit& hit) override;
  void Explosion(const glm::vec3& pos, const glm::vec3& rot) override;
  void DoDamage() override;

  const platform::RaycastHit& CrushHit() const { return _crushRaycastHit; }

 private:
  platform::RaycastHit _crushRaycastHit;
};
