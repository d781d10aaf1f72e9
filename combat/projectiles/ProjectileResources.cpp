/*
 * Registers by path what launches and explosions later ask for, so it has to run before the first
 * projectile is spawned.
 */
#include "combat/projectiles/ProjectileResources.h"

#include "combat/damage/PhysicsExplosion.h"
#include "combat/projectiles/Basketball.h"
#include "combat/projectiles/Grenade.h"
#include "combat/projectiles/InstantExplosion.h"
#include "combat/projectiles/PhotonWhizzbang.h"
#include "combat/projectiles/ProjectileModels.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resource/Resources.h"

void ProjectileResources::RegisterAll() {
  PhotonWhizzbang::RegisterTemplate();
  // Not a Whizzbang, so it goes straight to Resources and SpawnWhizzbangCopy refuses its path.
  platform::Resources::RegisterTemplate(Grenade::DefaultExplosionPath, [](platform::GameObject& root) {
    root.AddComponent<platform::ParticleSystem>();
    root.AddComponent<PhysicsExplosion>();
  });
  InstantExplosion::Register();
  Basketball::RegisterModel();
  ProjectileModels::RegisterAll();
}
