/*
 * Flashes on enemy hits and gives out the poison's numbers, read from PerkList because the getters
 * are static.
 */
#include "combat/perks/gun/Poison.h"

#include <memory>

#include "combat/PerkList.h"
#include "combat/damage/DamageGetter.h"

void Poison::OnDealDamage(const platform::RaycastHit&, float, DamageGetter* getter) {
  if (getter && getter->IsEnemy()) FireFxOnce();
}

namespace {
std::shared_ptr<Perk> Shared() { return PerkList::Find(static_cast<int>(Perk::Type::Poison)); }
}  // namespace

// This is a multiplier, not a percentage: a value of 30 gives 0.7.
float Poison::GetSpeedCoef() { return 1.0f - Shared()->Value() / 100.0f; }
float Poison::GetDamagePercent() { return Shared()->ExtraValue(); }
float Poison::GetPoisonTime() { return Shared()->TimeInSeconds(); }
