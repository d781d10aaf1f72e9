#pragma once
// The instant explosion a perk sets off at a point ("Whizzbangs/InstantExplosion"): its
// damage, hit layers, and for some perks their own blast radius and visual. The projectile
// side installs Detonate, which creates the object, hands it the numbers and blows it up at
// once, answering false when the object is not a grenade (it is then destroyed). Until one is
// installed no explosion happens and the request answers false.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

struct PerkExplosionRequest {
  glm::vec3 point{0.0f};
  float damage = 0.0f;
  uint32_t layers = 0;
  std::optional<float> radius;  // none: the object's own
  std::string visual;           // empty: the object's own
};

class PerkExplosion {
 public:
  static constexpr const char* EXPLOSION_OBJECT = "Whizzbangs/InstantExplosion";

  static inline std::function<bool(const PerkExplosionRequest&)> Detonate;

  static bool Spawn(const PerkExplosionRequest& request) { return Detonate && Detonate(request); }
  static void ResetForTests() { Detonate = nullptr; }
};
