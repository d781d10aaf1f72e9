/*
 * Heals from enemy damage: 40 dealt at a value of 10 asks for 4.
 */
#include "combat/perks/gun/Vampire.h"

#include "combat/damage/DamageGetter.h"
#include "combat/perks/OwnPlayer.h"

void Vampire::OnDealDamage(const platform::RaycastHit&, float damage, DamageGetter* getter) {
  if (!getter || !getter->IsEnemy()) return;
  if (OwnPlayer::Heal(damage * Value() / 100.0f)) FireFxOnce();
}
