/*
 * Delays an explosion past the player's death: the death handler stores the place and starts a
 * timer on the DateManager, whose callback spawns the blast.
 */
#include "combat/perks/armor/SurpriseArmor.h"

#include <memory>

#include "combat/Weapon.h"
#include "combat/perks/PerkExplosion.h"
#include "core/DateManager.h"
#include "core/GlobalVariables.h"
#include "platform/log/Log.h"

void SurpriseArmor::OnPlayerDeath() {
  platform::GameObject* avatar = GlobalVariables::myPlayer.Get();
  platform::Ref<DateManager> host = DateManager::Instance();
  if (!avatar || !host) return;
  // The position is copied now because the callback must not depend on the avatar still existing.
  const glm::vec3 point = avatar->GetTransform().Position();
  std::weak_ptr<Perk> weak = weak_from_this();
  host->SetTimeCounter(TimeInSeconds(), [weak, point] {
    if (auto perk = std::static_pointer_cast<SurpriseArmor>(weak.lock())) perk->DoExplosion(point);
  }, false);
}

void SurpriseArmor::DoExplosion(const glm::vec3& point) {
  PerkExplosionRequest request;
  request.point = point;
  // Read when the timer fires, not at death: a maximum of 150 and a value of 40 give 60.
  request.damage = GlobalVariables::maxPlayerArmor / 100.0f * GetValue();
  request.layers = Weapon::GetDefaultLayerMask();
  if (!PerkExplosion::Spawn(request)) platform::Log::Error("SurpriseArmor: {} did not explode", EXPLOSION_OBJECT);
}
