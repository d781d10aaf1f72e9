/*
 * Flashes on enemy hits and gives out the burn's numbers.
 */
#include "combat/perks/gun/Burner.h"

#include <memory>

#include "combat/PerkList.h"
#include "combat/damage/DamageGetter.h"

void Burner::OnDealDamage(const platform::RaycastHit&, float, DamageGetter* getter) {
  if (getter && getter->IsEnemy()) FireFxOnce();
}

namespace {
// The static getters have no perk instance, so they read the one in PerkList.
std::shared_ptr<Perk> Shared() { return PerkList::Find(static_cast<int>(Perk::Type::Burner)); }
}  // namespace

float Burner::GetDamagePercent() { return Shared()->Value(); }
float Burner::GetDuration() { return Shared()->TimeInSeconds(); }
