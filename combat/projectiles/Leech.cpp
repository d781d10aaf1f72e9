#include "combat/projectiles/Leech.h"

#include "combat/damage/DamageGetter.h"
#include "combat/projectiles/DamageTimer.h"
#include "platform/physics/Collider.h"

::DamageTimer* Leech::damageTimer() const { return GetComponentInChildren<::DamageTimer>(true); }

void Leech::Crush(const platform::RaycastHit& hit) {
  Arrow::Crush(hit);
  platform::GameObject* object = hit.GetGameObject();
  if (!object || !hit.collider || !object->GetComponent<DamageGetter>()) return;
  // Arrow::Crush left a movement collider of another avatar alone: nothing to drain then.
  if (GetTransform().Parent() != &object->GetTransform()) return;
  if (::DamageTimer* timer = damageTimer()) timer->StartDamageOverTime(Damage, NameWeapon);
}
