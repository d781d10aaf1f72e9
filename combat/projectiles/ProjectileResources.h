#pragma once
// The built-in resources of projectiles: the network twin every online projectile is carried
// by, the grenade explosion effect (which pushes loose bodies), the perks' instant explosion
// the battle-royale ball and the models of the shipped weapons' projectiles
// (ProjectileModels). Registering again replaces them.
class ProjectileResources {
 public:
  // How long a pooled explosion effect or mark stays before the pool takes it back.
  static constexpr double EffectSeconds = 3.0;

  static void RegisterAll();
};
