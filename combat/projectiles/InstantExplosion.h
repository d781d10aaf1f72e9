#pragma once
// The perks' instant explosion: the "Whizzbangs/InstantExplosion" projectile made at the point
// and blown up at once with the request's damage and hit layers, and its blast radius and
// visual when the request names them. It carries no perk, so its own hits trigger no hook.
struct PerkExplosionRequest;

class InstantExplosion {
 public:
  static constexpr const char* BallVisual = "Explosions/Explosion_Ball_Small";

  // False (and nothing explodes) when the object is no grenade; it is then put away.
  static bool Detonate(const PerkExplosionRequest& request);
  // The model of the explosion object, its visuals, and the perks' hook.
  static void Register();
};
