/*
 * Turns a perk's explosion request into a grenade that is spawned, set up and ended within one
 * call, so the blast comes from the grenade's own Death. Register has to run before the first
 * request, as it supplies the template that Detonate spawns from and puts Detonate into the perks'
 * hook.
 */
#include "combat/projectiles/InstantExplosion.h"

#include <string>

#include "combat/perks/PerkExplosion.h"
#include "combat/projectiles/Grenade.h"
#include "combat/projectiles/Whizzbang.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resource/Resources.h"

bool InstantExplosion::Detonate(const PerkExplosionRequest& request) {
  Whizzbang* whizzbang =
      Whizzbang::SpawnWhizzbangOrigin(PerkExplosion::EXPLOSION_OBJECT, request.point, glm::quat(1, 0, 0, 0));
  if (!whizzbang) return false;
  auto* grenade = dynamic_cast<Grenade*>(whizzbang);
  if (!grenade) {
    whizzbang->Death();
    return false;
  }
  // The object is pooled: one request's radius and visual must not stay for the next.
  const float ownRadius = grenade->blastRadius;
  // A copy of the text, not a reference, because the field itself may be overwritten below.
  const std::string ownVisual = grenade->ExplosionPath;
  if (request.radius) grenade->blastRadius = *request.radius;
  if (!request.visual.empty()) grenade->ExplosionPath = request.visual;
  grenade->MyPerk = nullptr;
  grenade->SetWeapon(std::string(), request.damage, request.layers);
  // Radius, visual and damage must be set before this call, and the own values go back only after
  // it.
  grenade->Death();
  grenade->blastRadius = ownRadius;
  grenade->ExplosionPath = ownVisual;
  return true;
}

void InstantExplosion::Register() {
  Whizzbang::RegisterTemplate(PerkExplosion::EXPLOSION_OBJECT, [](platform::GameObject& root) {
    root.AddComponent<platform::Rigidbody>()->SetUseGravity(false);
    root.AddComponent<Grenade>();
  });
  platform::Resources::RegisterTemplate(BallVisual,
                                        [](platform::GameObject& root) { root.AddComponent<platform::ParticleSystem>(); });
  PerkExplosion::Detonate = &InstantExplosion::Detonate;
}
